#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/presentation/IPanelView.h"

#include <vector>

namespace engine {
class SceneObject;
class Selectable;
} // namespace engine

namespace bridgehold {

class BlendController;
class BlurBackgroundView;
class BossProgresView;
class CrateSpawnView;
class BottomPanelView;
class DPSView;
class EnemyDeadExplosion;
class FreeCashView;
class LoadingView;
class LoseScreenManagerUI;
class NextWaveButtonView;
class OfflineScreenManagerUI;
class PrestigeProggresBarView;
class ProgresBarView;
class QuickTimeEventManagerUI;
class RateUsView;
class ShopView;
class ToastView;
class TopPanelView;
class TowerDragAndDrop;
class TowerRangeView;
class WarningScreenView;
class WavePrizeView;

// The one place through which the game reaches the scene's single views. The scene sets the
// references up when it is built; the game only reads them. A view that the game does not have
// yet reads as null. It has no start work, so it is ready as soon as it is registered.
class GlobalReferenceManager : public SceneSingleton<GlobalReferenceManager> {
public:
    engine::Ref<bridgehold::TowerDragAndDrop> m_towerDragAndDrop;
    engine::Ref<bridgehold::TowerRangeView> m_towerRangeView;
    engine::Ref<bridgehold::EnemyDeadExplosion> m_enemyDeadExplosion;
    engine::Ref<BottomPanelView> m_bottomPanel;
    engine::Ref<NextWaveButtonView> m_nextWaveButton;
    engine::Ref<ProgresBarView> m_progresBar;
    engine::Ref<BossProgresView> m_bossProgresBar;
    engine::Ref<TopPanelView> m_topPanel;
    engine::Ref<LoadingView> m_loadingScreen;
    engine::Ref<OfflineScreenManagerUI> m_offlineScreen;
    engine::Ref<LoseScreenManagerUI> m_loseScreen;
    engine::Ref<QuickTimeEventManagerUI> m_qteScreenManager;
    engine::Ref<bridgehold::BlendController> m_blendController;
    engine::Ref<WavePrizeView> m_wavePrize;
    engine::Ref<bridgehold::PrestigeProggresBarView> m_prestigeProgresBarView;
    engine::Ref<RateUsView> m_rateUS;
    engine::Ref<WarningScreenView> m_warningScreen;
    engine::Ref<bridgehold::ToastView> m_toastView;
    engine::Ref<bridgehold::CrateSpawnView> m_crateSpawnView;
    engine::Ref<IPanelView> m_repairMode;
    engine::Ref<IPanelView> m_gridUpgradeMode;
    engine::Ref<IPanelView> m_settings;
    engine::Ref<IPanelView> m_shop;
    engine::Ref<IPanelView> m_prestige;
    engine::Ref<IPanelView> m_premiumShop;
    engine::Ref<engine::SceneObject> m_moneyPanel;
    engine::Ref<bridgehold::DPSView> m_dpsView;
    engine::Ref<FreeCashView> m_shopPremiumFreeCash;
    engine::Ref<BlurBackgroundView> m_blurBackground;
    engine::ObjectTemplate m_waitingIndicatorTemplate;

    bridgehold::TowerDragAndDrop* TowerDragAndDrop() const { return m_towerDragAndDrop.Get(); }
    bridgehold::TowerRangeView* TowerRangeView() const { return m_towerRangeView.Get(); }
    bridgehold::EnemyDeadExplosion* EnemyDeadExplosion() const { return m_enemyDeadExplosion.Get(); }
    BottomPanelView* BottomPanel() const { return m_bottomPanel.Get(); }
    NextWaveButtonView* NextWaveButton() const { return m_nextWaveButton.Get(); }
    ProgresBarView* ProgresBar() const { return m_progresBar.Get(); }
    BossProgresView* BossProgresBar() const { return m_bossProgresBar.Get(); }
    TopPanelView* TopPanel() const { return m_topPanel.Get(); }
    // The crate drop point behind the grid, where enemies head when no tower is left to attack.
    engine::SceneObject* CrateSpwn() const { return m_crateSpwn.Get(); }
    void SetCrateSpwn(engine::SceneObject& crateSpawnPoint);
    // The crates' countdown indicator.
    bridgehold::CrateSpawnView* CrateSpawnView() const { return m_crateSpawnView.Get(); }
    LoadingView* LoadingScreen() const { return m_loadingScreen.Get(); }
    OfflineScreenManagerUI* OfflineScreen() const { return m_offlineScreen.Get(); }
    LoseScreenManagerUI* LoseScreen() const { return m_loseScreen.Get(); }
    QuickTimeEventManagerUI* QteScreenManager() const { return m_qteScreenManager.Get(); }
    bridgehold::BlendController* BlendController() const { return m_blendController.Get(); }
    WavePrizeView* WavePrize() const { return m_wavePrize.Get(); }
    bridgehold::PrestigeProggresBarView* PrestigeProgresBarView() const { return m_prestigeProgresBarView.Get(); }
    RateUsView* RateUS() const { return m_rateUS.Get(); }
    WarningScreenView* WarningScreen() const { return m_warningScreen.Get(); }
    bridgehold::ToastView* ToastView() const { return m_toastView.Get(); }
    IPanelView* RepairMode() const { return m_repairMode.Get(); }
    IPanelView* GridUpgradeMode() const { return m_gridUpgradeMode.Get(); }
    IPanelView* Settings() const { return m_settings.Get(); }
    // The shop window, when the scene's shop slot holds one. A template only so that the shop,
    // which lies above this library, is known where the window is asked for, not here.
    template <class Window = ShopView>
    Window* Shop() const {
        return dynamic_cast<Window*>(m_shop.Get());
    }
    IPanelView* Prestige() const { return m_prestige.Get(); }
    IPanelView* PremiumShop() const { return m_premiumShop.Get(); }
    engine::SceneObject* MoneyPanel() const { return m_moneyPanel.Get(); }
    bridgehold::DPSView* DPSView() const { return m_dpsView.Get(); }
    FreeCashView* ShopPremiumFreeCash() const { return m_shopPremiumFreeCash.Get(); }
    BlurBackgroundView* BlurBackground() const { return m_blurBackground.Get(); }
    // Empty (no builder) until the scene has an ad button that waits for a video.
    const engine::ObjectTemplate& WaitingIndicatorTemplate() const { return m_waitingIndicatorTemplate; }
    // Every clickable control of the scene, inactive ones included, except the tutorial mask's own.
    const std::vector<engine::Ref<engine::Selectable>>& AllSelectables() const { return m_allSelectables; }

    // Gathers AllSelectables from the scene as it stands; the scene calls it once it is built.
    void AddAllSelectables();

    // The windows, then the two modes, in this order; each only if it is open.
    void CloseAllPanels();
    // Whether any of the windows or modes is open.
    bool IsUIOpen() const;
    // Shows or hides the money panel, if the scene has one.
    void ShowMoneyPanel(bool shown) const;

private:
    // In the order CloseAllPanels closes them and IsUIOpen reads them.
    std::vector<IPanelView*> Panels() const;

    engine::Ref<engine::SceneObject> m_crateSpwn;
    std::vector<engine::Ref<engine::Selectable>> m_allSelectables;
};

} // namespace bridgehold
