/*
 * Writes the application's version into the text once, at start; without a text nothing happens.
 */
#include "src/outreach/ApplicationVersionView.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"

namespace bridgehold {

void ApplicationVersionView::Start() {
    if (engine::Text* text = m_text.Get()) {
        text->SetText(engine::Application::Version());
    }
}

} // namespace bridgehold
