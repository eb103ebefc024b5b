/*
 * Keeps each picture under its name in a map that accepts string views without building a string.
 * A pointer from Find must not be kept across an Add of the same name.
 */
#include "engine/render/TextureLibrary.h"

namespace engine {

void TextureLibrary::Add(std::string name, Bitmap bitmap) {
    m_bitmaps[std::move(name)] = std::make_shared<const Bitmap>(std::move(bitmap));
}

const Bitmap* TextureLibrary::Find(std::string_view name) const {
    const auto found = m_bitmaps.find(name);
    return found != m_bitmaps.end() ? found->second.get() : nullptr;
}

std::vector<std::string> TextureLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(m_bitmaps.size());
    for (const auto& [name, bitmap] : m_bitmaps) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
