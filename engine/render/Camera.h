#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Ray.h"
#include "engine/ui/ICanvasCamera.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// What a camera does to the picture before it draws.
enum class CameraClearFlags {
    Skybox = 0,     // the backend's sky (a plain backend may paint the background colour)
    SolidColor = 1, // colour and depth to the background colour and far
    DepthOnly = 2,  // keep the colour of cameras drawn before, clear depth
    Nothing = 3,    // keep colour and depth
};

// A view of the scene from its object's position and rotation, looking along the object's
// forward (+z) with its up (+y) at the top of the screen and its right (+x) on the right.
// The object's scale does not affect the view.
//
// Screen points are in pixels of the logical screen (LogicalScreen: 1080 x 1920), with (0, 0)
// at the bottom-left corner and y growing upwards.
//
// Matrices follow the GL conventions, so a GL backend uses them as they are: the view matrix
// maps the camera's forward to -z of view space, and the projection maps the visible volume
// to clip space with depth from -1 (near) to 1 (far).
class Camera final : public Component, public ICanvasCamera {
public:
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // The enabled cameras of active objects, in the order they were enabled.
    static const std::vector<Camera*>& Enabled();

    ~Camera() override;

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Vertical, in degrees, in (0, 180).
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the height of the orthographic view, in world units; positive.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);
    // Distances along the forward; 0 < near < far.
    float NearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance);
    // Bit n shows objects and draws on layer n.
    std::uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }
    bool Shows(int layer) const { return ((m_cullingMask >> layer) & 1u) != 0; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    const glm::vec4& BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { m_backgroundColor = color; }
    // Cameras draw in increasing depth, each over the picture of those before it.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // The ray from the near plane through a screen point, towards the far plane.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // x, y: the screen point; z: the distance in front of the camera along its forward, in world
    // units (negative behind it, where x and y mean nothing).
    // World-space canvases are seen through it this way.
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_orthographic = false;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    std::uint32_t m_cullingMask = 0xFFFFFFFFu;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    glm::vec4 m_backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float m_depth = 0.0f;
};

} // namespace engine
