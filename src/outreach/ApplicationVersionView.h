/*
 * Declares a component that fills the text it refers to with the application's version.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace bridgehold {

class ApplicationVersionView : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;

protected:
    void Start() override;
};

} // namespace bridgehold
