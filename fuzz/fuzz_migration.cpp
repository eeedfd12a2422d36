// The previous edition's saved data as the conversion reads it: the text is read as every document and
// record, and what reads has its typed views and conversions used and is written back. A reading either
// succeeds or throws the migration's one error; anything else, and every sanitizer finding, is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "migration/fixtures/EveryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Client::Scripts::React::Testing::ReadAsEveryDocument(
        std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
