#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bridgehold {

class LoseScreenView;

// The lose screen as the rest of the game sees it.
class LoseScreenManagerUI : public engine::Component {
public:
    engine::Ref<LoseScreenView> m_loseScreen;

    void LoseScreenActivate();
    bool IsLoseScreenActivate() const;
};

} // namespace bridgehold
