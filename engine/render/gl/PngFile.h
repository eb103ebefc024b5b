#pragma once
#include <filesystem>

namespace engine {

class Bitmap;

// Writes the picture as a PNG file, replacing any file of that name. Throws FileError when the
// file cannot be written.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace engine
