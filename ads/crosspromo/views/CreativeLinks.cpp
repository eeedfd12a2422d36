/*
 * Checks a link's scheme before handing it to the platform.
 */
#include "ads/crosspromo/views/CreativeLinks.h"

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"

namespace Orvanta::CrossPromo {

bool OpenCreativeLink(const std::string& link) {
    if (!link.starts_with("https://") && !link.starts_with("market://")) {
        engine::Log::Warning(
            "[CrossPromo] A creative link that is neither https nor the store's is not opened: " + link);
        return false;
    }
    if (const auto& opener = engine::App::Current().GetPlatform().urlOpener)
        opener->OpenUrl(link);
    // True means the scheme passed, even when the platform has no opener.
    return true;
}

}  // namespace Orvanta::CrossPromo
