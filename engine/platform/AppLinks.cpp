/*
 * Stores the link first, so listeners reading AbsoluteUrl see it.
 */
#include "engine/platform/AppLinks.h"

namespace engine {

void AppLinks::Activate(const std::string& url) {
    _absoluteUrl = url;
    _deepLinkActivated.Invoke(url);
}

}  // namespace engine
