// The content converter's reading of spreadsheets on any bytes: a sheet is converted or refused
// with a ContentSheetException, never anything worse.
#include "src/foundation/content/records/ContentSheets.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bridgehold;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ReadCsv(text, "fuzz.csv");
        ConvertSheets({ContentSheet{"Fuzz", "fuzz.csv", text}});
    } catch (const ContentSheetException&) {
    }
    return 0;
}
