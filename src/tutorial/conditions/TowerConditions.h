#pragma once
#include "src/foundation/content/TowerType.h"
#include "src/tutorial/TutorialCondition.h"

#include <optional>

namespace bridgehold {

// A tower on the grid has lost more than a tenth of its health (or, with m_alsoOnWaveEnd, no
// wave runs).
class AnyTowerDamagedCondition : public TutorialCondition {
public:
    static constexpr float DamagedBelow = 0.9f;

    bool m_alsoOnWaveEnd = false;

protected:
    bool CheckCondition() override;
};

// The towers bought and waiting to be placed are at least m_count.
class BoughtInShopCondition : public TutorialCondition {
public:
    int m_count = 1;

protected:
    bool CheckCondition() override;
};

// Some open cell has been upgraded to m_level.
class CellLevelCondition : public TutorialCondition {
public:
    int m_level = 1;

protected:
    bool CheckCondition() override;
};

// The grid has at least m_count open cells.
class CellsOnGridCondition : public TutorialCondition {
public:
    int m_count = 1;

protected:
    bool CheckCondition() override;
};

// A tower of that type and level (counted from 1) stands on the grid.
class TowerTypeCondition : public TutorialCondition {
public:
    TowerType m_type = TowerType::Turret;
    int m_level = 1;

    void StartCondition() override;

protected:
    bool CheckCondition() override;

private:
    std::optional<int> m_id;
};

// The grid holds at least m_count objects.
class TowersCountCondition : public TutorialCondition {
public:
    int m_count = 1;

protected:
    bool CheckCondition() override;
};

// Every tower on the grid stands at exactly m_percent of its health (an empty grid does).
class TowersHealthCondition : public TutorialCondition {
public:
    int m_percent = 100;

protected:
    bool CheckCondition() override;
};

} // namespace bridgehold
