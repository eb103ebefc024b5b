#include "src/game/save/BrokenSaves.h"

#include "engine/core/Files.h"

#include <charconv>
#include <map>
#include <string>
#include <system_error>

namespace bridgehold::BrokenSaves {
namespace {

namespace fs = std::filesystem;

fs::path CopyName(const fs::path& save, int number) {
    fs::path name = save;
    name += ".broken";
    if (number > 1) {
        name += "." + std::to_string(number);
    }
    return name;
}

// Numbers past this are no copies of ours, and the next one after them cannot overflow.
constexpr int MostCopyNumber = 999999;

// The copy number a file name stands for, or 0 for a name that is no copy of this save.
int CopyNumber(const std::string& name, const std::string& first) {
    if (name == first) {
        return 1;
    }
    if (name.size() <= first.size() + 1 || name.compare(0, first.size(), first) != 0 || name[first.size()] != '.') {
        return 0;
    }
    int number = 0;
    const char* digits = name.data() + first.size() + 1;
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() && number > 1 && number <= MostCopyNumber ? number : 0;
}

// Every copy there is, by number; anything of such a name counts, a folder in the way too.
std::map<int, fs::path> Copies(const fs::path& save) {
    std::map<int, fs::path> copies;
    const std::string first = CopyName(save, 1).filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(save.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (const int number = CopyNumber(entry->path().filename().string(), first)) {
            copies.emplace(number, entry->path());
        }
    }
    return copies;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (!fs::is_regular_file(b, error) || fs::file_size(a, error) != fs::file_size(b, error) || error) {
        return false;
    }
    const auto left = engine::ReadWholeFile(a);
    const auto right = engine::ReadWholeFile(b);
    return left && right && *left == *right;
}

} // namespace

std::optional<fs::path> Keep(const fs::path& save) {
    const std::map<int, fs::path> copies = Copies(save);
    if (!copies.empty() && SameBytes(save, copies.rbegin()->second)) {
        return copies.rbegin()->second;
    }
    const int number = copies.empty() ? 1 : copies.rbegin()->first + 1;
    const fs::path copy = CopyName(save, number);
    try {
        engine::CopyFileAtomically(save, copy);
    } catch (const engine::FileError&) {
        return std::nullopt;
    }
    // Only files are let go, and only once the new copy is safe; a folder in the way stays.
    for (const auto& [older, path] : copies) {
        std::error_code error;
        if (older <= number - KeptCopies && fs::is_regular_file(fs::symlink_status(path, error))) {
            fs::remove(path, error);
        }
    }
    return copy;
}

} // namespace bridgehold::BrokenSaves
