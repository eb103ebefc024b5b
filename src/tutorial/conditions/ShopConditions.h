#pragma once
#include "engine/core/Ref.h"
#include "src/tutorial/TutorialCondition.h"

namespace bridgehold {

class Prestige;

// The premium shop's free gold strip has paid at least one segment.
class PremiumShopBuyCondition : public TutorialCondition {
protected:
    bool CheckCondition() override;
};

// The prestige node has been bought at least once.
class PrestigeBoughtCondition : public TutorialCondition {
public:
    engine::Ref<Prestige> m_prestige;

protected:
    bool CheckCondition() override;
};

} // namespace bridgehold
