#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/currency/Premium.h"
#include "src/prestige/PrestigeActions.h"
#include "src/prestige/PrestigeButtonData.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
}

namespace bridgehold {

class PrestigeContainerView;

// One node of the prestige tree. It opens once each of its prerequisites has been bought its
// UnlockNextAfterUsing times, and can then be bought up to its ReusingLimit times; each
// purchase runs its action on the global upgrades.
class Prestige : public engine::Component {
public:
    static constexpr int LockedCode = -1;
    static constexpr float GlowSeconds = 0.31f;

    int m_id = 0;
    std::vector<engine::Ref<Prestige>> m_prerequisites;
    std::vector<engine::Ref<Prestige>> m_nextPrestiges;
    engine::Ref<PrestigeContainerView> m_model;
    std::vector<engine::Ref<engine::Image>> m_treeGlowConections;

    // Binds the card's button and loads the node's content. A node whose content cannot be used
    // is reported and stays locked for good.
    void LoadOnStart();
    // The card's button.
    void ClickAction();
    void TryToUnlock();
    // From a save: negative locks the node; a count past the limit is reported and taken as the
    // limit.
    void SetStateCode(int code);

    bool HasContent() const { return m_data.has_value(); }
    const PrestigeButtonData* Data() const { return m_data ? &*m_data : nullptr; }
    bool Locked() const { return m_usingCounter == LockedCode; }
    bool IsUsed() const { return m_data && m_usingCounter >= m_data->ReusingLimit; }
    bool AllowToUnlockNext() const { return m_data && m_usingCounter >= m_data->UnlockNextAfterUsing; }
    bool IsClickable() const { return m_data && !Locked() && m_usingCounter < m_data->ReusingLimit; }
    int StatusCode() const { return m_usingCounter; }
    Premium Cost() const { return m_data ? m_data->Cost : Premium(0u); }

private:
    void IncreaseUsing();
    void ShowState();
    void FillConnections(float seconds);

    std::optional<PrestigeButtonData> m_data;
    PrestigeActions::Action m_clickEvent;
    int m_usingCounter = LockedCode;
    engine::Subscription m_clickSubscription;
};

} // namespace bridgehold
