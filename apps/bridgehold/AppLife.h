#pragma once
#include <functional>

namespace bridgehold {

// The app's life on a device, told to the game as a phone's system tells it: focus goes before the
// app is paused, and comes back after it resumes. Every front end reports here and nowhere else:
// the protocol's background and foreground, the desktop window's focus, minimise and close, the
// stop signals, and a web page's hide and show (a minimise and a restore).
namespace AppLife {

// Another window took the focus, or gave it back. In the background focus waits for the resume,
// as no phone app is focused while paused.
void FocusChanged(bool focused);
// Minimised or hidden: focus lost, then paused.
void SentToBackground();
// Restored or shown: resumed, then focused if the window holds the focus.
void BroughtToForeground(bool focused);
// The game is about to end: it goes to the background, so it saves what a phone's game would,
// and one more frame runs to handle that before the end.
void Leave(const std::function<void(float deltaSeconds)>& runFrame);

} // namespace AppLife
} // namespace bridgehold
