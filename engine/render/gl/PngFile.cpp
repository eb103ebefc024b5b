/*
 * Encodes a bitmap as PNG in memory and hands the finished bytes to the atomic file write, so a
 * failed encoding throws before the target file is touched.
 */
#include "engine/render/gl/PngFile.h"

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <string>

namespace engine {
namespace {

// Appends instead of assigning, since the encoder may deliver its output in several pieces.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        throw FileError("there is no picture to write to " + file.string());
    }
    std::string encoded;
    // The picture is passed as four bytes per pixel with no padding between rows; a result of zero
    // means failure.
    if (stbi_write_png_to_func(AppendBytes, &encoded, bitmap.Width(), bitmap.Height(), 4, bitmap.Bytes(),
                               bitmap.Width() * 4) == 0) {
        throw FileError("cannot encode the picture for " + file.string());
    }
    WriteFileAtomically(file, encoded);
}

} // namespace engine
