/*
 * Turns a camera's pose and lens settings into view and projection matrices, and uses these to
 * convert between logical screen points and world space. The setters reject values that would make
 * a projection degenerate. Enabled cameras register themselves in a list belonging to the current
 * engine, which the main-camera lookup scans in order.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/LogicalScreen.h"
#include "engine/render/RenderError.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// The enabled ones of the current engine, in the order they were enabled.
struct EnabledCameras : std::vector<Camera*> {};

// The list is held by the current engine, so an engine must be current whenever a camera is
// enabled, disabled or destroyed.
std::vector<Camera*>& EnabledList() { return Engine::Current().Local<EnabledCameras>(); }

void RequirePositive(float value, const char* what) {
    // Negated so that NaN, which fails every comparison, is refused as well.
    if (!(value > 0.0f)) {
        throw RenderError(std::string("a camera's ") + what + " must be positive, not " + std::to_string(value));
    }
}

} // namespace

Camera* Camera::Main() {
    for (Camera* camera : EnabledList()) {
        if (camera->Object().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::Enabled() { return EnabledList(); }

// Erasing a camera that OnDisable has already removed does nothing, so this guards against a
// dangling pointer without needing to know its state.
Camera::~Camera() { std::erase(EnabledList(), this); }

void Camera::OnEnable() { EnabledList().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledList(), this); }

void Camera::SetFieldOfView(float degrees) {
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        throw RenderError("a camera's field of view must lie between 0 and 180 degrees, not " + std::to_string(degrees));
    }
    m_fieldOfView = degrees;
}

void Camera::SetOrthographicSize(float size) {
    RequirePositive(size, "orthographic size");
    m_orthographicSize = size;
}

void Camera::SetNearClipPlane(float distance) {
    RequirePositive(distance, "near clip plane");
    // Compared with the present far plane, so the order of calls matters: moving from 0.3..1000 to
    // 2000..3000 needs the far plane set first, while moving to 0.1..0.2 needs the near one first.
    if (distance >= m_farClipPlane) {
        throw RenderError("a camera's near clip plane must be nearer than its far one");
    }
    m_nearClipPlane = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (!(distance > m_nearClipPlane)) {
        throw RenderError("a camera's far clip plane must be farther than its near one");
    }
    m_farClipPlane = distance;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Built from position and rotation alone, since including the scale would stretch the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // Our forward is +z; GL's cameras look down -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (m_orthographic) {
        // The size is half the height, so at 1080 x 1920 a size of 5 gives a half width of 2.8125.
        const float halfWidth = m_orthographicSize * LogicalScreen::kAspect;
        return glm::ortho(-halfWidth, halfWidth, -m_orthographicSize, m_orthographicSize, m_nearClipPlane, m_farClipPlane);
    }
    return glm::perspective(glm::radians(m_fieldOfView), LogicalScreen::kAspect, m_nearClipPlane, m_farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    // Maps pixels to -1..1: (0, 0) becomes (-1, -1) and the centre (540, 960) becomes (0, 0).
    const glm::vec2 ndc = screenPoint / LogicalScreen::Size() * 2.0f - 1.0f;
    const glm::mat4 clipToWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    // Dividing by w undoes the perspective; both ends need it before they can be subtracted.
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    return Ray(origin, glm::vec3(farPoint) / farPoint.w - origin);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(worldPoint, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // In perspective w equals the distance in front of the camera; in orthographic view it is 1.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // View space looks down -z, so negating z makes distances in front positive.
    return glm::vec3((ndc + 1.0f) * 0.5f * LogicalScreen::Size(), -view.z);
}

} // namespace engine
