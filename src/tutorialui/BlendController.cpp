/*
 * Holds one target at a time, a control or a world object's collider, and turns its place on the
 * screen into the position and size of the cut-out. Both EnableBlendMask overloads store the
 * target, set the scaler mode that the matching fit method counts on, show the canvas and fit
 * once. After that LateUpdate fits a control again each frame, and the camera subscription fits
 * whichever target is held. DisableBlendMask drops the target, clears the veil and hides the
 * canvas, after which both paths do nothing until the next target.
 */
#include "src/tutorialui/BlendController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "src/camera/CameraManager.h"
#include "src/tutorialui/ScreenRenderBounds.h"

namespace bridgehold {

void BlendController::Start() {
    CanvasPixels();
    if (engine::Button* button = m_blendButton.Get()) {
        m_blendClick = button->OnClick().Subscribe([this] {
            OnBlendClick.Invoke();
            SetDimAlpha(kStrayTouchAlpha);
        });
    }
}

void BlendController::LateUpdate() {
    if (m_targetRect && isBlendEnabled()) {
        FitToRect();
    }
}

// The first caller fixes the size, be it Start or an earlier fit, and later calls return the same
// value.
glm::vec2 BlendController::CanvasPixels() {
    if (!m_canvasPixels) {
        m_canvasPixels = engine::Screen::Size();
    }
    return *m_canvasPixels;
}

void BlendController::EnableBlendMask(engine::RectTransform& control) {
    m_targetRect = engine::RefTo(control);
    // The other target is cleared because FollowCamera looks at the collider first and ShownTarget
    // at the control first; with both set they would disagree.
    m_targetCollider = {};
    if (engine::CanvasScaler* scaler = m_canvasScaler.Get()) {
        scaler->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    }
    Show();
    FitToRect();
    if (engine::CutOutMask* mask = m_cutOutMask.Get()) {
        const engine::Image* image = control.Object().GetComponent<engine::Image>();
        // A control without an image, or with an image that has no sprite, gets the default shape.
        mask->SetHoleSprite(image != nullptr && !image->Sprite().empty() ? image->Sprite() : m_defaultCutOutSprite);
    }
}

void BlendController::EnableBlendMask(engine::BoxCollider& collider) {
    m_targetCollider = engine::RefTo(collider);
    m_targetRect = {};
    if (engine::CanvasScaler* scaler = m_canvasScaler.Get()) {
        // This mode lets FitToCollider write pixels straight into the cut-out, without the
        // division by the scale factor that FitToRect makes.
        scaler->SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    }
    Show();
    FitToCollider();
    if (engine::CutOutMask* mask = m_cutOutMask.Get()) {
        mask->SetHoleSprite(m_defaultCutOutSprite);
    }
}

void BlendController::DisableBlendMask() {
    m_targetRect = {};
    m_targetCollider = {};
    if (engine::CutOutMask* mask = m_cutOutMask.Get()) {
        mask->SetHoleSprite(m_defaultCutOutSprite);
    }
    if (engine::CanvasScaler* scaler = m_canvasScaler.Get()) {
        scaler->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    }
    // A stray touch leaves the veil deepened until this call, even if the target changes in
    // between.
    SetDimAlpha(0.0f);
    if (engine::RectTransform* cutOut = m_cutOut.Get()) {
        const engine::Canvas* canvas = m_canvas.Get();
        const glm::vec2 size = canvas != nullptr ? canvas->Size() : engine::Screen::Size();
        cutOut->SetAnchoredPosition({0.0f, 0.0f});
        // On a canvas 1000 units wide the cut-out becomes 2100 wide, so from the centre it reaches
        // 550 units past each side.
        cutOut->SetSizeDelta(size * 2.0f + 100.0f);
        cutOut->Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    if (engine::Canvas* canvas = m_canvas.Get()) {
        canvas->Object().SetActive(false);
    }
}

bool BlendController::isBlendEnabled() const {
    const engine::Canvas* canvas = m_canvas.Get();
    return canvas != nullptr && canvas->Object().ActiveInHierarchy();
}

std::optional<BlendTarget> BlendController::ShownTarget() const {
    const engine::RectTransform* cutOut = m_cutOut.Get();
    const engine::SceneObject* target = m_targetRect ? &m_targetRect->Object()
                                        : m_targetCollider ? &m_targetCollider->Object()
                                                           : nullptr;
    if (!isBlendEnabled() || cutOut == nullptr || target == nullptr) {
        return std::nullopt;
    }
    // The point is read from the cut-out and not from the target, so it tells where the mask
    // stands after its last fit.
    const std::optional<engine::UiRect> screen = cutOut->ScreenRect();
    if (!screen) {
        return std::nullopt;
    }
    return BlendTarget{m_targetRect ? BlendTarget::Kind::Button : BlendTarget::Kind::WorldObject, target->Name(),
                       screen->Center()};
}

void BlendController::Show() {
    if (engine::Canvas* canvas = m_canvas.Get()) {
        canvas->Object().SetActive(true);
    }
    // The rig's manager may wake after the mask, so it is looked for whenever the mask shows.
    if (!m_cameraMovement.IsActive()) {
        // With no manager yet the subscription stays inactive, and the next Show tries again.
        if (CameraManager* cameras = CameraManager::Instance()) {
            m_cameraMovement = cameras->OnCameraMovement.Subscribe([this] { FollowCamera(); });
        }
    }
}

void BlendController::FollowCamera() {
    // The subscription outlives DisableBlendMask, so camera movements also arrive while the mask
    // is hidden.
    if (!isBlendEnabled()) {
        return;
    }
    if (m_targetCollider) {
        FitToCollider();
    } else if (m_targetRect) {
        FitToRect();
    }
}

void BlendController::FitToRect() {
    engine::RectTransform* cutOut = m_cutOut.Get();
    const engine::RectTransform* control = m_targetRect.Get();
    const engine::Canvas* canvas = m_canvas.Get();
    if (cutOut == nullptr || control == nullptr || canvas == nullptr) {
        return;
    }
    const std::optional<engine::UiRect> screen = control->ScreenRect();
    if (!screen) {
        return;
    }
    const float scale = canvas->ScaleFactor();
    // Turns screen pixels into canvas units counted from the centre. With a screen of 1000 by 2000
    // pixels and a scale of 2, a control centred at (700, 1200) gives ((700 - 500) / 2, (1200 -
    // 1000) / 2) = (100, 100).
    cutOut->SetAnchoredPosition((screen->Center() - CanvasPixels() * 0.5f) / scale);
    cutOut->SetSizeDelta(screen->Size() / scale);
    // The size above is already the full one; a scale other than 1 would stretch it again.
    cutOut->Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void BlendController::FitToCollider() {
    engine::RectTransform* cutOut = m_cutOut.Get();
    const engine::BoxCollider* collider = m_targetCollider.Get();
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    // Without a live camera or a collider the cut-out keeps its last place and size.
    if (cutOut == nullptr || collider == nullptr || camera == nullptr) {
        return;
    }
    const ScreenRenderBounds bounds =
        CalculateScreenRenderBounds(*camera, collider->Object().GetTransform().Position(), collider->Size());
    // Constant pixel size: one canvas unit is one screen pixel.
    cutOut->SetAnchoredPosition(bounds.position - CanvasPixels() * 0.5f);
    cutOut->SetSizeDelta({bounds.width, bounds.height});
    cutOut->Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void BlendController::SetDimAlpha(float alpha) const {
    if (engine::Image* dimming = m_dimming.Get()) {
        dimming->SetColor({kDimColor.r, kDimColor.g, kDimColor.b, alpha});
    }
}

} // namespace bridgehold
