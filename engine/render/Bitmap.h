#pragma once
#include "engine/render/RenderError.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: 8-bit red, green, blue and alpha per pixel, rows from the top down (the
// way picture files store them). Textures, generated art and screenshots are bitmaps.
class Bitmap {
public:
    Bitmap() = default;
    // Throws RenderError unless both sides are positive.
    Bitmap(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0}) : m_width(width), m_height(height) {
        if (width <= 0 || height <= 0) {
            throw RenderError("a bitmap needs a positive size, got " + std::to_string(width) + " x " +
                              std::to_string(height));
        }
        m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_pixels.empty(); }

    // (0, 0) is the top-left pixel; the caller keeps x and y inside the bitmap.
    glm::u8vec4& At(int x, int y) { return m_pixels[Index(x, y)]; }
    const glm::u8vec4& At(int x, int y) const { return m_pixels[Index(x, y)]; }

    const std::vector<glm::u8vec4>& Pixels() const { return m_pixels; }
    std::vector<glm::u8vec4>& Pixels() { return m_pixels; }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(m_pixels.data()); }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<glm::u8vec4> m_pixels;
};

static_assert(sizeof(glm::u8vec4) == 4, "bitmap pixels are packed bytes");

} // namespace engine
