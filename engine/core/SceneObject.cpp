/*
 * Connects an object with its components, its place in the tree and the engine. Whether it is
 * active in the hierarchy is worked out on request and not stored, so SetActive and
 * OnParentChanged change one of the inputs and then have the engine refresh the object.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"

#include <stdexcept>

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : m_name(std::move(name)), m_scene(scene), m_transform(*this) {}

SceneObject::~SceneObject() {
    // Freed children have already been unlinked; a live parent must not keep a pointer to us.
    m_transform.DetachFromParent();
    // Children that outlive this object become roots, as their parent pointer would otherwise
    // dangle.
    for (SceneObject* child : m_transform.m_children) {
        child->m_transform.m_parent = nullptr;
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("layer " + std::to_string(layer) + " of " + m_name + " is outside 0..31");
    }
    m_layer = layer;
}

bool SceneObject::ActiveInHierarchy() const {
    if (!m_activeSelf || m_building) {
        return false;
    }
    // One inactive ancestor is enough to switch off everything below it. Only the root's scene is
    // checked, because OnParentChanged keeps a subtree in one scene.
    const SceneObject* parent = m_transform.Parent();
    if (parent != nullptr) {
        return parent->ActiveInHierarchy();
    }
    return m_scene != nullptr && m_scene->IsLoaded();
}

void SceneObject::SetActive(bool active) {
    if (active == m_activeSelf) {
        return;
    }
    m_activeSelf = active;
    Engine::Current().RefreshActivation(*this);
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    // The owner and the list entry are in place before the engine hears of the component, so it
    // can already reach its object.
    component->m_object = this;
    m_components.push_back(component);
    Engine::Current().OnAttached(*component);
}

void SceneObject::OnParentChanged() {
    // An object follows its parent into the parent's scene, and takes on its activity.
    if (const SceneObject* parent = m_transform.Parent()) {
        // Walks the whole subtree with its own stack, so descendants change scene too. An object
        // moved to the root keeps the scene it had.
        std::vector<SceneObject*> pending{this};
        while (!pending.empty()) {
            SceneObject* object = pending.back();
            pending.pop_back();
            object->m_scene = parent->m_scene;
            pending.insert(pending.end(), object->m_transform.Children().begin(), object->m_transform.Children().end());
        }
    }
    if (Engine::HasCurrent()) {
        Engine::Current().RefreshActivation(*this);
    }
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* child : m_transform.Children()) {
        if (child->Name() == head && !child->IsDestroyed()) {
            // For "a/b/c" this finds "a" and searches it for "b/c". Only the first live child
            // named "a" is tried, even if a later one holds the rest.
            return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

} // namespace engine
