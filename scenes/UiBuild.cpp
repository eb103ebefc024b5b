/*
 * Lays out hand-built widgets as small trees of scene objects: MakeCanvas makes a root, MakeBox
 * and MakeFill hang children under a parent, and AddImage and AddText put a graphic on a box.
 * MakeButton combines these, and AddMarker later finds the button's glow again by its child name.
 * New objects are handed back by reference, so callers can go on adding to them. AddMarker and
 * TopBarContent throw when what they look for has not been built yet.
 */
#include "scenes/UiBuild.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "assets/GeneratedArt.h"
#include "src/presentation/BounceNotification.h"

namespace bridgehold::scenes {

engine::SceneObject& MakeCanvas(const std::string& name, int sortingOrder) {
    engine::SceneObject& canvas = engine::CreateObject(name);
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    // Portrait phones differ mostly in height, so the layout follows the width.
    canvas.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0);
    return canvas;
}

engine::SceneObject& MakeBox(const std::string& name, engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size) {
    engine::SceneObject& box = engine::CreateObject(name, &parent);
    auto& rect = box.AddComponent<engine::RectTransform>();
    // Both anchors on one point keep the box from stretching with its parent, so the size delta is
    // simply its size.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return box;
}

engine::SceneObject& MakeFill(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& box = engine::CreateObject(name, &parent);
    auto& rect = box.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners tie the box to the parent's edges; the zero size delta then adds
    // no margin.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return box;
}

engine::Image& AddImage(engine::SceneObject& box, const std::string& sprite, glm::vec4 color) {
    auto& image = box.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

engine::Image& AddFaceOverGlow(engine::SceneObject& button, const std::string& sprite, glm::vec4 color) {
    // The glow is made before the face so that the face lies on top, and neither image is a touch
    // target of its own.
    AddImage(MakeFill("Glow", button), sprite, {1, 1, 1, 1}).SetRaycastTarget(false);
    engine::Image& face = AddImage(MakeFill("Face", button), sprite, color);
    face.SetRaycastTarget(false);
    return face;
}

engine::Text& AddText(engine::SceneObject& box, const std::string& text, int fontSize, glm::vec4 color) {
    auto& label = box.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

engine::Button& MakeButton(const std::string& name, engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& label, int fontSize, glm::vec4 color) {
    engine::SceneObject& box = MakeBox(name, parent, anchor, {0.5f, 0.5f}, position, size);
    AddFaceOverGlow(box, assets::ArtNames::kButton, color);
    auto& button = box.AddComponent<engine::Button>();
    AddText(MakeFill("Label", box), label, fontSize, {1, 1, 1, 1});
    return button;
}

BounceNotification& AddMarker(engine::SceneObject& button) {
    // AddFaceOverGlow gives the child this name, so the two strings must stay the same. The check
    // comes before AddComponent, so a button without a glow gains no marker when this throws.
    engine::SceneObject* glow = button.FindChild("Glow");
    if (glow == nullptr) {
        throw std::logic_error("An attention marker needs a face over a glow on button " + button.Name());
    }
    auto& notification = button.AddComponent<BounceNotification>();
    notification.m_markerImage = engine::RefTo(*glow->GetComponent<engine::Image>());
    return notification;
}

engine::SceneObject& TopBarContent() {
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (object->Name() == "TopBarContent") {
            return *object;
        }
    }
    throw std::logic_error("The gameplay scene builds its windows before its top bar");
}

} // namespace bridgehold::scenes
