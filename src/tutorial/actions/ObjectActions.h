#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "src/tutorial/CustomAction.h"

#include <glm/vec3.hpp>

namespace engine {
class Canvas;
class SceneObject;
} // namespace engine

namespace bridgehold {

class EnableCanvasAction : public CustomAction {
public:
    engine::Ref<engine::Canvas> m_canvas;
    bool m_enable = true;

protected:
    void Step() override;
};

class EnableObjectAction : public CustomAction {
public:
    engine::Ref<engine::SceneObject> m_object;
    bool m_enable = true;

protected:
    void Step() override;
};

// Makes a button call for the finger: it swells and shrinks in a loop until the step is over,
// then settles back to its own size.
class ButtonBounceAction : public CustomAction {
public:
    static constexpr float PauseSeconds = 0.2f;
    static constexpr float BeatSeconds = 0.2f;
    static constexpr float SettleSeconds = 0.2f;

    engine::Ref<engine::SceneObject> m_button;

protected:
    void Step() override;
    void OnDisable() override;

private:
    engine::Sequence m_loop;
    glm::vec3 m_scale{1.0f};
    bool m_bouncing = false;
};

} // namespace bridgehold
