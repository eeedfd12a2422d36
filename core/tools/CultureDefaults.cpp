#include "core/tools/CultureDefaults.h"

#include <locale>

namespace Orvanta::Core::Tools {

void CultureDefaults::UseInvariantCulture() {
    std::locale::global(std::locale::classic());
}

}  // namespace Orvanta::Core::Tools
