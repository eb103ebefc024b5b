#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Toggle.h"
#include "src/presentation/IPage.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace bridgehold {

// The base of tabbed windows: one page per tab toggle of an exclusive group. Choosing a tab
// hides every other page at once and shows the chosen one a moment later, so the page that goes
// can play its way out first. A tab change reports the tab switched off and then the one
// switched on; the later request cancels the earlier one, so only the chosen page ends up active.
template <class Page>
    requires std::derived_from<Page, IPage>
class PagesPanelBaseView : public engine::Component {
public:
    static constexpr float ActivationDelaySeconds = 0.15f;

    struct PageSet {
        engine::Ref<Page> PageView;
        engine::Ref<engine::Toggle> ActivateButton;
    };

    engine::Event<> OnWindowOpen;
    engine::Event<> OnWindowClose;
    std::vector<PageSet> m_pages;

    // Called by the window when it starts.
    void InitializePages() {
        for (std::size_t i = 0; i < m_pages.size(); ++i) {
            if (engine::Toggle* tab = m_pages[i].ActivateButton.Get()) {
                Keep(tab->OnValueChanged().Subscribe([this, i](bool) { PageActivate(i); }));
            }
            const engine::Ref<Page> page = m_pages[i].PageView;
            Keep(OnWindowOpen.Subscribe([page] {
                if (Page* shown = page.Get()) {
                    shown->OnWindowOpen();
                }
            }));
            Keep(OnWindowClose.Subscribe([page] {
                if (Page* shown = page.Get()) {
                    shown->OnWindowClose();
                }
            }));
        }
    }

    void PageActivate(std::size_t pageId) {
        const unsigned request = ++m_activationRequest;
        StartTask(WaitForClosePanel(pageId, request));
        for (std::size_t i = 0; i < m_pages.size(); ++i) {
            if (Page* page = m_pages[i].PageView.Get(); page != nullptr && i != pageId) {
                page->Deactivate();
            }
        }
    }

protected:
    void InvokeOnWindowOpen() { OnWindowOpen.Invoke(); }
    void InvokeOnWindowClose() { OnWindowClose.Invoke(); }

private:
    // A request that a later one has replaced ends without activating its page.
    engine::Task WaitForClosePanel(std::size_t pageId, unsigned request) {
        co_await engine::WaitForSeconds(ActivationDelaySeconds);
        if (request != m_activationRequest || pageId >= m_pages.size()) {
            co_return;
        }
        if (Page* page = m_pages[pageId].PageView.Get()) {
            page->Activate();
        }
    }

    unsigned m_activationRequest = 0;
};

} // namespace bridgehold
