/*
 * Keeps the list of weak token handles behind the Can queries; an expired entry blocks nothing and
 * is dropped when a new token is added or on a removal.
 */
#include "src/foundation/utilities/BlockAccessManager.h"

#include <algorithm>

namespace bridgehold {

void BlockAccessManager::AddToken(const std::shared_ptr<const BlockAccessToken>& token) {
    if (token == nullptr || Holds(token)) {
        return;
    }
    std::erase_if(m_tokens, [](const auto& held) { return held.expired(); });
    m_tokens.push_back(token);
}

void BlockAccessManager::RemoveToken(const std::shared_ptr<const BlockAccessToken>& token) {
    std::erase_if(m_tokens, [&token](const auto& held) { return held.expired() || held.lock() == token; });
}

bool BlockAccessManager::AnyTokenSets(bool BlockAccessToken::*flag) const {
    return std::any_of(m_tokens.begin(), m_tokens.end(), [flag](const auto& held) {
        const auto token = held.lock();
        return token != nullptr && (*token).*flag;
    });
}

bool BlockAccessManager::Holds(const std::shared_ptr<const BlockAccessToken>& token) const {
    // An expired entry locks to null and would match a null token, which is why AddToken tests for
    // null first.
    return std::any_of(m_tokens.begin(), m_tokens.end(), [&token](const auto& held) { return held.lock() == token; });
}

} // namespace bridgehold
