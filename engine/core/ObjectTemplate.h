#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// A named builder of a scene object tree. Instantiate creates the root object, hands it to the
// builder, and only when the builder is done do the new components get their first hooks, so a
// builder may add components and then set their fields.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ObjectTemplates {
public:
    void Register(ObjectTemplate objectTemplate);
    const ObjectTemplate& Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return m_templates.find(name) != m_templates.end(); }

private:
    std::map<std::string, ObjectTemplate, std::less<>> m_templates;
};

} // namespace engine
