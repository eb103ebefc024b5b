#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform and components.
// Scene objects are created and destroyed through the Engine; destruction takes effect at the end
// of the frame, after which Refs to the object answer null.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(std::string name, Scene* scene);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    // Active itself, under active parents, in a scene that has finished loading, and not in the
    // middle of being built from a template.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return m_destroyed; }

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }
    Ref<SceneObject> GetRef() { return Ref<SceneObject>(weak_from_this()); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->IsDestroyed()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const SceneObject* child : m_transform.Children()) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

    // A direct child by name, or a path of names separated by '/'.
    SceneObject* FindChild(std::string_view path) const;

private:
    friend class Engine;
    friend class Transform;

    void Attach(std::shared_ptr<Component> component);
    void OnParentChanged();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->IsDestroyed()) {
                found.push_back(typed);
            }
        }
        for (const SceneObject* child : m_transform.Children()) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyed = false;
    // True while a template's builder is filling this object in: its hooks wait until it is done.
    bool m_building = false;
    Scene* m_scene;
    Transform m_transform;
    std::vector<std::shared_ptr<Component>> m_components;
};

} // namespace engine
