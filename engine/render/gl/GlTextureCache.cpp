/*
 * Turns library bitmaps into GL textures on first request and keeps them by name until the cache
 * is destroyed. Find tries the cache, then the library, and stores what Upload makes; a name
 * without a usable picture gets one shared substitute. The GL context must be current throughout,
 * destruction included.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextureLibrary.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

GlTextureCache::GlTextureCache(std::shared_ptr<const TextureLibrary> library) : m_library(std::move(library)) {
    // Seeding the empty name means Find answers it without asking the library. White leaves a
    // draw's colour unchanged when the shader multiplies the two.
    m_textures.emplace("", Upload(Bitmap(1, 1, {255, 255, 255, 255})));
    m_missing = Upload(Bitmap(1, 1, {255, 0, 255, 255}));
}

GlTextureCache::~GlTextureCache() {
    for (const auto& [name, texture] : m_textures) {
        glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &m_missing);
}

unsigned int GlTextureCache::Find(const std::string& name) {
    if (const auto found = m_textures.find(name); found != m_textures.end()) {
        return found->second;
    }
    const Bitmap* bitmap = m_library != nullptr ? m_library->Find(name) : nullptr;
    if (bitmap == nullptr || bitmap->IsEmpty()) {
        // The insert succeeds only the first time, which keeps a name drawn every frame from
        // flooding the log. The miss itself is not cached, so the library is asked again next
        // time.
        if (m_reportedMissing.insert(name).second) {
            Log::Error("no texture named '" + name + "'");
        }
        return m_missing;
    }
    return m_textures.emplace(name, Upload(*bitmap)).first->second;
}

unsigned int GlTextureCache::Upload(const Bitmap& bitmap) {
    // GL's first row is the bottom one.
    const auto rowBytes = static_cast<std::size_t>(bitmap.Width()) * 4;
    std::vector<std::uint8_t> flipped(rowBytes * static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Row y lands in row height - 1 - y: of three rows, row 0 becomes row 2.
        std::copy_n(bitmap.Bytes() + static_cast<std::size_t>(y) * rowBytes, rowBytes,
                    flipped.data() + static_cast<std::size_t>(bitmap.Height() - 1 - y) * rowBytes);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    // The minifying filter below reads mipmaps; without a full chain the texture would be
    // incomplete and sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeat, so a material can tile a surface texture through the texture window's scale.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

} // namespace engine
