#pragma once
#include <string>
#include <string_view>

namespace engine {

// A shader property's name turned into a small number once, so that per-draw property lookups
// compare integers. A name converts implicitly; hot loops keep the id.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    int Value() const { return m_value; }
    const std::string& Name() const;

    friend bool operator==(PropertyId a, PropertyId b) { return a.m_value == b.m_value; }

private:
    int m_value;
};

} // namespace engine
