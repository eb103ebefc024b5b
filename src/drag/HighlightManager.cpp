/*
 * Turns highlights on for the places a carried tower can go, and off again when the carry ends or
 * a merge starts. HighlightMergeable lights the matching cells and reports their number, which the
 * pick-up uses to decide what becomes of a crate tower on a full grid. No list of lit cells is
 * kept, so the reset stops the highlight of each cell the grid lists.
 */
#include "src/drag/HighlightManager.h"

#include "engine/animation/HighlightAnimation.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerSignals.h"

namespace bridgehold {

void HighlightManager::Awake() {
    Keep(TowerSignals::OfThisGame().OnMergeStarted.Subscribe([this] {
        if (const TowerManager* towers = TowerManager::Instance(); towers != nullptr && towers->Highlight() == this) {
            ResetHighlightMergeable();
        }
    }));
}

void HighlightManager::HighlightShredder() {
    if (engine::HighlightAnimation* highlight = m_shredderHighlight.Get();
        highlight != nullptr && BlockAccessManager::Instance().CanShredTowers()) {
        highlight->Restart();
    }
}

void HighlightManager::ResetHighlightShredder() {
    if (engine::HighlightAnimation* highlight = m_shredderHighlight.Get();
        highlight != nullptr && BlockAccessManager::Instance().CanShredTowers()) {
        highlight->Stop();
    }
}

int HighlightManager::HighlightMergeable(const Tower& tower, bool highlightShredder) {
    if (highlightShredder) {
        HighlightShredder();
    }
    const TowerManager* towers = TowerManager::Instance();
    // A merge needs a template at ID + 1 of the same type. If a tower with ID 4 is followed by a
    // template 5 of another type, it has no next level and no cell lights up; the shredder,
    // handled above, is not affected.
    const Tower* next = towers != nullptr ? towers->GetTemplate(tower.ID + 1) : nullptr;
    const GridManager* grid = GridManager::Instance();
    if (next == nullptr || next->Type != tower.Type || grid == nullptr) {
        return 0;
    }
    int count = 0;
    for (const GridCell* cell : grid->GetListOfCells()) {
        const Tower* standing = cell->Tower();
        if (standing == nullptr || standing == &tower || standing->ID != tower.ID) {
            continue;
        }
        if (engine::HighlightAnimation* highlight = cell->Highlight()) {
            highlight->Restart();
        }
        // Counted even if the cell has no highlight to play: the number stands for merge partners.
        ++count;
    }
    return count;
}

void HighlightManager::ResetHighlightMergeable() {
    if (engine::HighlightAnimation* highlight = m_shredderHighlight.Get()) {
        highlight->Stop();
    }
    if (const GridManager* grid = GridManager::Instance()) {
        for (const GridCell* cell : grid->GetListOfCells()) {
            if (engine::HighlightAnimation* highlight = cell->Highlight()) {
                highlight->Stop();
            }
        }
    }
}

} // namespace bridgehold
