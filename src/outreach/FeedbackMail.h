#pragma once
#include <string>

namespace bridgehold {

// The mail draft of the player's feedback to `address`; its subject and body are percent-encoded,
// since a mail program cuts a link at its first raw space.
std::string FeedbackMailLink(const std::string& address);

// Opens a link through the game's URL opener, which refuses and logs anything but http(s) and
// mailto. False when there is no opener or it refused.
bool OpenLink(const std::string& url);

} // namespace bridgehold
