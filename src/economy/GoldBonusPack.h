#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace bridgehold {

class PremiumShopView;

// A gold pack of the premium shop: premium for minutes of the gold per second, never less than
// its minimum. The offer is worked out again every time the shop opens.
class GoldBonusPack : public engine::Component {
public:
    enum class Type { GSmall = 0, GMedium = 1, GHuge = 2, GLarge = 3 };

    static constexpr const char* TableName = "ShopPremium";

    engine::Ref<engine::Text> m_incomeText;
    engine::Ref<engine::Text> m_costText;
    engine::Ref<engine::Button> m_buyButton;
    engine::Ref<PremiumShopView> m_shop;
    Type m_type = Type::GSmall;

    static const char* NameOf(Type type);

    void ClickAction();
    void UpdateOnShopOpen();
    Gold Income() const { return m_income; }
    Premium Cost() const { return m_cost; }

protected:
    void Start() override;

private:
    engine::Task Initialize();
    void LoadData();
    void SetTexts() const;

    int m_onlineMinutes = 0;
    Gold m_income;
    Premium m_cost;
    Gold m_minimalValue;
};

} // namespace bridgehold
