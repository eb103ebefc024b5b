#pragma once
#include "src/foundation/lifecycle/Singleton.h"
#include "src/foundation/utilities/BlockAccessToken.h"

#include <memory>
#include <vector>

namespace bridgehold {

// Answers whether a player action is allowed: it is, unless a held token blocks it.
//
// Tokens are held through shared pointers and kept here as weak ones: a holder that goes away
// without removing its token (a tutorial torn down mid-step) simply stops blocking, instead of
// leaving the manager reading freed memory or blocking the game forever.
class BlockAccessManager : public Singleton<BlockAccessManager> {
public:
    // Adds the token unless it is already held; a null token blocks nothing and is ignored.
    void AddToken(const std::shared_ptr<const BlockAccessToken>& token);
    // No effect if the token is not held.
    void RemoveToken(const std::shared_ptr<const BlockAccessToken>& token);

    bool CanAim() const { return !AnyTokenSets(&BlockAccessToken::BlockAiming); }
    bool CanDragTowers() const { return !AnyTokenSets(&BlockAccessToken::BlockTowerDrag); }
    bool CanRepairtowers() const { return !AnyTokenSets(&BlockAccessToken::BlockRepairMode); }
    bool CanUpgradeGrid() const { return !AnyTokenSets(&BlockAccessToken::BlockGridMode); }
    bool CanClickQuickTimeEvent() const { return !AnyTokenSets(&BlockAccessToken::BlockQuickTimeEvent); }
    bool CanSpawnBetweenWaves() const { return !AnyTokenSets(&BlockAccessToken::BlockSpawningBetweenWaves); }
    bool CanShredTowers() const { return !AnyTokenSets(&BlockAccessToken::BlockShredder); }

private:
    friend class Singleton<BlockAccessManager>;
    BlockAccessManager() = default;

    // A plain scan: at most a few tokens are ever held.
    bool AnyTokenSets(bool BlockAccessToken::*flag) const;
    bool Holds(const std::shared_ptr<const BlockAccessToken>& token) const;

    std::vector<std::weak_ptr<const BlockAccessToken>> m_tokens;
};

} // namespace bridgehold
