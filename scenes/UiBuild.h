#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {
class BounceNotification;
}

namespace bridgehold::scenes {

// Small builders for the widgets the scenes lay out by hand.

// A screen-space canvas scaled to the logical screen.
engine::SceneObject& MakeCanvas(const std::string& name, int sortingOrder);
// A child box placed by anchors (0..1 of the parent), pivot, position and size in canvas units.
engine::SceneObject& MakeBox(const std::string& name, engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size);
// A box that fills its parent.
engine::SceneObject& MakeFill(const std::string& name, engine::SceneObject& parent);
engine::Image& AddImage(engine::SceneObject& box, const std::string& sprite, glm::vec4 color);
engine::Text& AddText(engine::SceneObject& box, const std::string& text, int fontSize, glm::vec4 color);
// A button's face over a glow of the same size (the child "Glow"), which shows only when an
// attention marker tints it and pulses it out round the edge: a marker at rest is not seen.
engine::Image& AddFaceOverGlow(engine::SceneObject& button, const std::string& sprite, glm::vec4 color);
// A button centred on `position`, its face over a glow, with its label in a child "Label".
engine::Button& MakeButton(const std::string& name, engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& label, int fontSize,
                           glm::vec4 color = {0.95f, 0.55f, 0.15f, 1});
// The attention marker of a button whose face lies over a glow (as AddFaceOverGlow and MakeButton
// build it): it tints the glow and pulses it out round the face, and is not seen at rest.
bridgehold::BounceNotification& AddMarker(engine::SceneObject& button);
// The top bar's content, which the windows' buttons hang from; built with the HUD.
engine::SceneObject& TopBarContent();

// A manager of an earlier stage of the scene being built. It registers only when the scene
// wakes, and objects of a scene still being built are not active, so it is looked for among all
// objects.
template <class T> T& StagedManager(const char* name) {
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (T* manager = object->GetComponent<T>()) {
            return *manager;
        }
    }
    throw std::logic_error(std::string("The gameplay scene builds its HUD before its ") + name);
}

} // namespace bridgehold::scenes
