/*
 * Logs each URL, then appends it to the list Opened returns.
 */
#include "engine/services/LocalUrlOpener.h"

#include "engine/core/Log.h"

namespace engine {

void LocalUrlOpener::OpenChecked(const std::string& url) {
    Log::Info("Opened URL " + url);
    m_opened.push_back(url);
}

} // namespace engine
