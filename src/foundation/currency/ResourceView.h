#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/currency/Currency.h"

namespace engine {
class Text;
}

namespace bridgehold {

// A balance on screen. It follows the wallet and gives the number a little bump when it changes.
// Gold that comes in is counted up to the new balance rather than jumping there, so the income
// is seen ticking in; money spent leaves at once, so a price is seen paid.
class ResourceView : public engine::Component {
public:
    // Shorter than the wallet's batch of kill income, so the count keeps pace with the income.
    static constexpr float CountUpSeconds = 0.6f;

    Currency m_currency = Currency::Gold;
    engine::Ref<engine::Text> m_resourceValue;
    // True while the bump runs, so that a burst of changes gives one bump.
    bool isPlaying = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnResourceChange(Currency currency);
    // Counts up to a higher gold balance when `mayCount`, shows any other at once.
    void Show(bool mayCount);
    double ShownGold() const;
    engine::Task EndBump();

    engine::Subscription m_subscription;
    // The gold the text shows while it counts from m_countFrom up to the balance.
    double m_countFrom = 0;
    double m_countTo = 0;
    float m_countSeconds = CountUpSeconds;
};

} // namespace bridgehold
