/*
 * Turns the platform's locale into a culture name on the first call and keeps it in ServiceState,
 * so later calls skip the platform.
 */
#include "core/tools/DeviceCultureInfo.h"

#include <algorithm>
#include <optional>

#include "core/tools/PersistentService.h"
#include "engine/loop/App.h"

namespace Orvanta::Core::Tools {
namespace {

struct CultureState {
    std::optional<CultureInfo> cultureInfo;
};

}  // namespace

const CultureInfo& DeviceCultureInfo::CurrentCulture() {
    std::optional<CultureInfo>& cached = ServiceState<CultureState>().cultureInfo;
    if (!cached) {
        std::string name = engine::App::Current().GetPlatform().device.locale;
        // A locale such as "en_US" becomes "en-US"; one already hyphenated is unchanged.
        std::replace(name.begin(), name.end(), '_', '-');
        cached = CultureInfo{std::move(name)};
    }
    return *cached;
}

}  // namespace Orvanta::Core::Tools
