#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/presentation/ToggleModeButtonView.h"

namespace bridgehold {

// The repair mode: the camera turns to the grid's towers, each damaged one shows its health and
// the price of a full repair, and a tap on a tower repairs it as far as the gold goes.
class RepairModeView : public ToggleModeButtonView {
public:
    static constexpr const char* RepairText = "REPAIR";

    bool isRepairModeActive = false;
    // The line that tells the player what a tap does while the mode is on: with every tower at
    // full health no label shows, and the screen would otherwise say nothing.
    engine::Ref<engine::SceneObject> m_hint;

    static RepairModeView* Current();

protected:
    void Start() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Task BindWhenReady();
    void ShowHint(bool shown);
};

} // namespace bridgehold
