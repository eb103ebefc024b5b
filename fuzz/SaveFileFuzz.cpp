// The save loader on any bytes: it never crashes, and what it makes of them is a save it writes
// and reads back whole, with nothing more to repair.
#include "src/game/save/SaveBounds.h"
#include "src/game/save/SaveData.h"
#include "src/game/save/SaveExceptions.h"
#include "src/game/save/SaveFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace bridgehold;

// The shipped content's bounds: 4 tower types of 10 levels, 100 cell levels, 15 enemy kinds.
const SaveBounds kBounds{40, 100, 15, 1000000};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GlobalUpgrades live;
    SaveData save(live);
    try {
        SaveFile::Read(text, save, kBounds);
    } catch (const SaveFormatException&) {
        return 0;
    }
    const std::string written = SaveFile::ToText(save, kBounds);
    SaveData again(live);
    const auto changes = SaveFile::Read(written, again, kBounds);
    if (!changes.empty() || SaveFile::ToText(again, kBounds) != written) {
        std::fprintf(stderr, "the save written does not read back as it was:\n%s\n%s\n", written.c_str(),
                     changes.empty() ? "(no changes)" : changes.front().c_str());
        std::abort();
    }
    return 0;
}
