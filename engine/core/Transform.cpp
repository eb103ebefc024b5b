/*
 * Derives world position, rotation and scale from local values by going up the parent chain, and
 * turns world values back into local ones for the setters. The world matrix and world rotation are
 * each kept behind their own flag once asked for; local setters and parent changes clear both
 * flags here and down through the children. A parent link has two halves, m_parent here and an
 * entry in the parent's m_children, and both must change together.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace engine {
namespace {

const Transform* ParentOf(const Transform& transform) {
    const SceneObject* parent = transform.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

} // namespace

glm::quat EulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts on a vector first, so z turns first, then x, then y.
    return qy * qx * qz;
}

// The direction may have any length but zero, since normalize divides by it.
glm::quat LookRotation(const glm::vec3& direction) {
    // glm's quatLookAt looks down -Z; our forward is +Z.
    return glm::quatLookAt(-glm::normalize(direction), glm::vec3(0, 1, 0));
}

glm::quat TurnTowards(const glm::quat& from, glm::quat to, float fraction) {
    // A quaternion and its negative are the same rotation, but blending between opposite signs
    // goes the long way round. From (1,0,0,0) to (-1,0,0,0) the halfway blend would even be zero,
    // with nothing to normalize.
    if (glm::dot(from, to) < 0) {
        to = -to;
    }
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // A linear blend cuts inside the unit sphere: halfway through a 90 degree turn its length is
    // about 0.92, so it is scaled back to 1.
    return glm::normalize(from * (1.0f - t) + to * t);
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(m_localRotation)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

// Clears its own flags without looking at them, while the children go through Moved, which ends
// the walk at a child that keeps nothing.
void Transform::ForgetWorldBelow() {
    m_worldKnown = false;
    m_rotationKnown = false;
    for (SceneObject* child : m_children) {
        child->GetTransform().Moved();
    }
}

// Local values stay as they are, so the object's place in the world may shift, and OnParentChanged
// is not called from here.
void Transform::DetachFromParent() {
    if (m_parent != nullptr) {
        auto& siblings = m_parent->GetTransform().m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &m_owner), siblings.end());
        m_parent = nullptr;
        ForgetWorldBelow();
    }
}

// Looks at parents of any depth; an object does not count as its own child.
bool Transform::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = m_parent; p != nullptr; p = p->GetTransform().m_parent) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent) {
        return;
    }
    // A loop in the parent chain would keep every walk up to the root from ending. The check comes
    // before any link is touched, so a refused call changes nothing.
    if (parent == &m_owner || (parent != nullptr && parent->GetTransform().IsChildOf(m_owner))) {
        throw std::invalid_argument("cannot parent " + m_owner.Name() + " under itself or its own child");
    }
    // World values are read through m_parent, so they must be taken before the old link goes.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent != nullptr) {
        parent->GetTransform().m_children.push_back(&m_owner);
    }
    // Under a new parent whatever was kept here and below is stale, known or not.
    ForgetWorldBelow();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // Dividing by the parent's world scale gives the local one: a world scale of 2 under a
        // parent of 4 becomes 0.5.
        const glm::vec3 parentScale = parent != nullptr ? parent->GetTransform().LossyScale() : glm::vec3(1.0f);
        SetLocalScale(scale / parentScale);
    }
    // Told last, when links and local values are final.
    m_owner.OnParentChanged();
}

// The reference is to the kept matrix, whose contents are replaced when it is asked for again
// after a move; copy it to hold on to a value.
const glm::mat4& Transform::LocalToWorld() const {
    if (!m_worldKnown) {
        // Translation x rotation x scale, composed directly: the rotation's columns scaled, the
        // position in the last column.
        glm::mat4 local = glm::mat4_cast(m_localRotation);
        local[0] *= m_localScale.x;
        local[1] *= m_localScale.y;
        local[2] *= m_localScale.z;
        local[3] = glm::vec4(m_localPosition, 1.0f);
        m_localToWorld = m_parent != nullptr ? m_parent->GetTransform().LocalToWorld() * local : local;
        m_worldKnown = true;
    }
    return m_localToWorld;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const {
    return m_parent != nullptr ? m_parent->GetTransform().TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_parent != nullptr ? m_parent->GetTransform().InverseTransformPoint(position) : position);
}

glm::quat Transform::KeepRotation() const {
    m_worldRotation = m_parent != nullptr ? m_parent->GetTransform().Rotation() * m_localRotation : m_localRotation;
    m_rotationKnown = true;
    return m_worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(m_parent != nullptr ? glm::inverse(m_parent->GetTransform().Rotation()) * rotation : rotation);
}

// Multiplies axis by axis and leaves rotations out, so it is not exact for a rotated object under
// an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
    return m_parent != nullptr ? m_parent->GetTransform().LossyScale() * m_localScale : m_localScale;
}

// Points go through the chain of scale, rotation and position one parent at a time: the same
// result as the composed matrices, without building and inverting a 4 x 4 matrix per level.
// Entities do the heavy work, but a frame still asks scene objects for hundreds of positions.
glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 point = local;
    for (const Transform* level = this; level != nullptr; level = ParentOf(*level)) {
        // Scale comes first, then rotation, then position. With scale 2, position x = 1 and no
        // rotation, a local x of 3 ends at 7.
        point = level->m_localPosition + level->m_localRotation * (level->m_localScale * point);
    }
    return point;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // The recursion undoes the outermost parent first, then each level in reverse order: x = 7
    // gives (7 - 1) / 2 = 3. It divides by the scale, so no axis may be scaled to 0.
    const glm::vec3 inParent = m_parent != nullptr ? m_parent->GetTransform().InverseTransformPoint(world) : world;
    return (glm::inverse(m_localRotation) * (inParent - m_localPosition)) / m_localScale;
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // Closer than about a millionth of a unit there is no direction to normalize, so the rotation
    // stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    // glm's quatLookAt looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAt(-glm::normalize(direction), worldUp));
}

} // namespace engine
