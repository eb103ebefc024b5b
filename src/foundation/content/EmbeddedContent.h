#pragma once
#include <string_view>

namespace bridgehold {

// The records container built from content/tables by the content converter and compiled into
// the game (its definition is generated at build time into bh_content_data).
std::string_view EmbeddedContent();

} // namespace bridgehold
