#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace bridgehold {

// The loading scene's screen: a wheel that keeps turning, the logo sequence and the progress
// read-out.
class LoadingScreenView : public engine::Component {
public:
    engine::Ref<engine::Image> m_loadindWheel;
    engine::Ref<engine::Image> m_logo;
    engine::Ref<engine::Image> m_logoBg;
    engine::Ref<engine::Text> m_loadingProgres;
    // True while no wheel turn runs, so that the next frame may begin one.
    bool m_loadingTweenActive = true;

    void StartLoading();
    void ChangeProgres(float progres);

protected:
    void Start() override;

private:
    engine::Task SpinWheel();
    engine::Task LogoSequence();
};

} // namespace bridgehold
