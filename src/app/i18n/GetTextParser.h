#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qv {

/// Reads message catalogues in the GNU MO format, in either byte order.
class GetTextParser final {
public:
    struct Catalogue {
        std::map<std::string, std::string, std::less<>> translation;
        /// The header's fields, by their lower-cased names.
        std::map<std::string, std::string> info;
        std::string charset;
    };

    /// Throws `std::runtime_error`: "Invalid file" for a wrong magic word, "File is corrupt" for
    /// anything that points outside the bytes, or for texts that add up to more than the bytes.
    static Catalogue parse(std::string_view bytes);
};

} // namespace qv
