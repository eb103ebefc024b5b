#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. World values are
// derived on demand from the parents: the game has few scene objects and many entities, and the
// entities do not use transforms. The world matrix, which drawing asks of every visible object
// each frame, and the world rotation, which turning towers ask each frame, are kept until the
// object or one of its parents moves.
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return m_owner; }
    SceneObject* Parent() const { return m_parent; }
    const std::vector<SceneObject*>& Children() const { return m_children; }
    // With worldPositionStays the object keeps its place in the world; otherwise its local
    // values are kept and it moves with the new parent.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const SceneObject& ancestor) const;

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        m_localPosition = position;
        Moved();
    }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        m_localRotation = rotation;
        Moved();
    }
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        m_localScale = scale;
        Moved();
    }
    // Euler angles in degrees, applied in the order Z, X, Y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const { return m_rotationKnown ? m_worldRotation : KeepRotation(); }
    void SetRotation(const glm::quat& rotation);
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

private:
    friend class SceneObject;
    friend class Engine;
    void DetachFromParent();
    // Forgets the kept world values here and below. Whatever is forgotten is forgotten below too,
    // since a kept value is only ever worked out from its parent's, so the walk stops at the first
    // object that keeps nothing.
    void Moved() {
        if (m_worldKnown || m_rotationKnown) {
            ForgetWorldBelow();
        }
    }
    void ForgetWorldBelow();
    // Works the world rotation out from the parent's, which it keeps on the way, and keeps it.
    glm::quat KeepRotation() const;

    SceneObject& m_owner;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable glm::mat4 m_localToWorld{1.0f};
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_worldKnown = false;
    mutable bool m_rotationKnown = false;
};

glm::quat EulerDegrees(const glm::vec3& degrees);
// The rotation whose forward (+z) points along direction, with +y up as far as it can be.
glm::quat LookRotation(const glm::vec3& direction);
// A step of a turn from `from` towards `to`: a linear blend along the shorter way round, clamped
// to the goal, so a turn never overshoots however long the frame.
glm::quat TurnTowards(const glm::quat& from, glm::quat to, float fraction);

} // namespace engine
