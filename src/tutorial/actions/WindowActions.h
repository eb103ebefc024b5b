#pragma once
#include "src/tutorial/CustomAction.h"
#include "src/tutorial/UiWindowType.h"

namespace bridgehold {

// Opens a window or switches a mode on, as its button would, unless it is open already.
class OpenUiIfNotOpen : public CustomAction {
public:
    UiWindowType m_window = UiWindowType::Shop;

protected:
    void Step() override;
};

class ChangeShopPageAction : public CustomAction {
public:
    int m_page = 0;

protected:
    void Step() override;
};

} // namespace bridgehold
