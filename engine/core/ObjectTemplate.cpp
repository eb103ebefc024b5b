/*
 * Stores templates by name, refusing one without a builder or with a name already taken, and
 * throws when an unknown name is looked up.
 */
#include "engine/core/ObjectTemplate.h"

namespace engine {

void ObjectTemplates::Register(ObjectTemplate objectTemplate) {
    if (!objectTemplate.build) {
        throw TemplateError("template " + objectTemplate.name + " has no builder");
    }
    // Copied first, since the move below may empty the original before the error text needs it.
    const std::string name = objectTemplate.name;
    if (!m_templates.emplace(name, std::move(objectTemplate)).second) {
        throw TemplateError("template " + name + " is registered twice");
    }
}

const ObjectTemplate& ObjectTemplates::Get(std::string_view name) const {
    const auto found = m_templates.find(name);
    if (found == m_templates.end()) {
        throw TemplateError("no object template named " + std::string(name));
    }
    return found->second;
}

} // namespace engine
