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
class ResourceView : public engine::Component {
public:
    Currency m_currency = Currency::Gold;
    engine::Ref<engine::Text> m_resourceValue;
    // True while the bump runs, so that a burst of changes gives one bump.
    bool isPlaying = false;

protected:
    void Start() override;

private:
    void OnResourceChange(Currency currency);
    void Show();
    engine::Task EndBump();

    engine::Subscription m_subscription;
};

} // namespace bridgehold
