/*
 * Scans the text once, character by character, keeping a depth count and a flag for being inside a
 * string, and builds nothing on the way.
 */
#include "src/foundation/content/records/JsonNesting.h"

namespace bridgehold {

bool NestsDeeperThan(std::string_view json, int most) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > most) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace bridgehold
