// Any bytes are either a message catalogue or are refused with the parser's own error.

#include "app/i18n/GetTextParser.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        qv::GetTextParser::parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        // Refused, as it may be.
    }
    return 0;
}
