#pragma once
#include "engine/render/Bitmap.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pictures that materials and UI sprites name, made by the art generators at start-up.
// A backend looks names up when it first meets them and keeps its own copy on the device.
class TextureLibrary {
public:
    // Adding a name again replaces its picture for backends that have not met it yet.
    void Add(std::string name, Bitmap bitmap);
    // Null for a name nobody added.
    const Bitmap* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<const Bitmap>, std::less<>> m_bitmaps;
};

} // namespace engine
