/*
 * Handles the scene's panels as a group and gathers its controls. CloseAllPanels and IsUIOpen both
 * go through the list that Panels builds afresh from the references, while AddAllSelectables takes
 * a snapshot that stays as it is until the next call.
 */
#include "src/presentation/GlobalReferenceManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace bridgehold {
namespace {

// The tutorial's highlight mask has controls of its own that its locks must never touch.
constexpr const char* kBlendButtonTag = "BlendButton";

} // namespace

void GlobalReferenceManager::SetCrateSpwn(engine::SceneObject& crateSpawnPoint) {
    m_crateSpwn = crateSpawnPoint.GetRef();
}

void GlobalReferenceManager::AddAllSelectables() {
    // Cleared first, so that another call replaces the list instead of doubling it.
    m_allSelectables.clear();
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (object->CompareTag(kBlendButtonTag)) {
            continue;
        }
        for (const auto& component : object->Components()) {
            if (auto* control = dynamic_cast<engine::Selectable*>(component.get())) {
                m_allSelectables.push_back(engine::RefTo(*control));
            }
        }
    }
}

std::vector<IPanelView*> GlobalReferenceManager::Panels() const {
    std::vector<IPanelView*> panels;
    // Shop() would need the definition of ShopView for its cast; the interface is enough here, so
    // m_shop is read directly.
    for (IPanelView* panel : {Settings(), m_shop.Get(), PremiumShop(), Prestige(), GridUpgradeMode(), RepairMode()}) {
        if (panel != nullptr) {
            panels.push_back(panel);
        }
    }
    return panels;
}

void GlobalReferenceManager::CloseAllPanels() {
    for (IPanelView* panel : Panels()) {
        if (panel->IsOpen()) {
            panel->Close();
        }
    }
}

bool GlobalReferenceManager::IsUIOpen() const {
    const std::vector<IPanelView*> panels = Panels();
    // With no panel set the list is empty and the answer is false.
    return std::any_of(panels.begin(), panels.end(), [](const IPanelView* panel) { return panel->IsOpen(); });
}

void GlobalReferenceManager::ShowMoneyPanel(bool shown) const {
    if (engine::SceneObject* money = MoneyPanel()) {
        money->SetActive(shown);
    }
}

} // namespace bridgehold
