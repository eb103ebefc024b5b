#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {

class Bitmap;
class TextureLibrary;

// Textures on the device, uploaded from the texture library the first time a name is drawn.
class GlTextureCache {
public:
    explicit GlTextureCache(std::shared_ptr<const TextureLibrary> library);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture of a name; plain white for the empty name. A name the library lacks is
    // reported once and shows as a loud magenta, so a typo is seen rather than guessed at.
    unsigned int Find(const std::string& name);

    // A texture of the picture, with v = 0 at its bottom row; the caller deletes it.
    static unsigned int Upload(const Bitmap& bitmap);

private:
    std::shared_ptr<const TextureLibrary> m_library;
    std::unordered_map<std::string, unsigned int> m_textures;
    unsigned int m_missing = 0;
    std::set<std::string, std::less<>> m_reportedMissing;
};

} // namespace engine
