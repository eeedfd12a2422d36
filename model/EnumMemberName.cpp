/*
 * Builds a member name in one pass over the schema name, choosing the case of each letter from the
 * character just before it in the input.
 */
#include "model/EnumMemberName.h"

#include <cctype>

namespace com::orvanta::quintavo {

std::string PascalCaseMemberName(std::string_view schemaName) {
    std::string name;
    // Starting as if after an underscore makes the first letter a capital.
    char previous = '_';
    for (const char current : schemaName) {
        const auto c = static_cast<unsigned char>(current);
        if (!std::isalnum(c)) {
            previous = current;
            continue;
        }
        const auto p = static_cast<unsigned char>(previous);
        if (!std::isalnum(p) || std::isdigit(p)) {
            name += static_cast<char>(std::toupper(c));
        } else if (std::isupper(p)) {
            name += static_cast<char>(std::tolower(c));
        } else {
            name += current;
        }
        // The input character is kept, not the converted one, so in "RANG" the N still follows a
        // capital and is lowered.
        previous = current;
    }
    return name;
}

}  // namespace com::orvanta::quintavo
