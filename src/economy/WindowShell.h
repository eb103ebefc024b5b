#pragma once

namespace bridgehold {

// What a full window does to the screen around it. Opening: the money panel goes, the game
// behind is blurred and both bars slide out. Closing: the bars come back at once, and the
// backdrop once the window is gone (the blur stays while the offline screen shows).
namespace WindowShell {

// Every full window slides in and out with the same timing, so they feel like one family.
inline constexpr float OpenDelaySeconds = 0.1f;
inline constexpr float OpenSeconds = 0.21f;
inline constexpr float CloseSeconds = 0.31f;

void ClearForWindow();
void BringBarsBack();
void RestoreBackdrop();

} // namespace WindowShell

} // namespace bridgehold
