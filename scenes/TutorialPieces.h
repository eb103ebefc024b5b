#pragma once
#include "src/foundation/content/TowerType.h"
#include "src/tutorial/UiWindowType.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace bridgehold {
class TutorialStep;
}

namespace bridgehold::scenes {

struct TutorialUi;

// The words the tutorial's script is written in. Each piece makes one action or condition on its
// own child of the step, with its settings; scene objects are named as the scene names them
// ("ShopButton", "ShopItem/10"), and the tutorial's own marks on the battlefield as spots
// ("Cell/13", "Crate", "Bridge").
using TutorialPiece = std::function<void(engine::SceneObject& stepObject, TutorialStep& step, const TutorialUi& ui)>;

// What the player may do during a step; everything else is blocked.
struct Allowed {
    bool towerDrag = false;
    bool aiming = false;
    bool gridMode = false;
    bool repairMode = false;
};

// Actions.
TutorialPiece Allow(Allowed allowed);
TutorialPiece OnlyClickable(const std::string& control);
TutorialPiece NothingClickable();
TutorialPiece Popup(const std::string& text);
TutorialPiece HighlightControl(const std::string& control);
TutorialPiece HighlightSpot(const std::string& spot);
TutorialPiece Bounce(const std::string& button);
TutorialPiece OpenWindow(UiWindowType window);
TutorialPiece ShopPage(int page);
TutorialPiece PlaceTowers(std::vector<int> towers, std::vector<int> cells);
TutorialPiece UnlockCell(int cell);
TutorialPiece OnlyCellToUpgrade(int cell);
TutorialPiece StartTutorialWave();
TutorialPiece KeepTowersStanding();
TutorialPiece WatchForEnemyInRange();
TutorialPiece HideTowerRange();
TutorialPiece DamageTowers(int percent);
TutorialPiece ArrowsOnDamagedTowers();
TutorialPiece CrateWith(TowerType type, int level);
TutorialPiece LetTimeRun();
TutorialPiece SaveGame();
TutorialPiece Report(const std::string& analyticsEvent);

// Conditions.
TutorialPiece PopupConfirmed();
TutorialPiece WindowOpen(UiWindowType window);
TutorialPiece WindowClosed(UiWindowType window);
TutorialPiece BoughtInShop(int count);
TutorialPiece TowerOnGrid(TowerType type, int level);
// Holds once the watch started by WatchForEnemyInRange has reported, showing that tower's range.
TutorialPiece EnemyInRange();
TutorialPiece AimingByHand();
TutorialPiece WaveReached(int wave);
TutorialPiece CellUpgradedTo(int level);
TutorialPiece TowersHealthy();

// A drag step's drop point, for the automation to read.
TutorialPiece DropAt(const std::string& spot);

} // namespace bridgehold::scenes
