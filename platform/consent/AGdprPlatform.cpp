/*
 * Goes to PlayerPrefs on each call and caches nothing, so a changed preference shows at the next
 * query.
 */
#include "platform/consent/AGdprPlatform.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Legal {

bool AGdprPlatform::IsGDPRAccepted() const {
    return engine::PlayerPrefs::GetInt(_overrideGdprKey, 0) == 1;
}

void AGdprPlatform::SetIsGDPRAccepted(bool accepted) {
    engine::PlayerPrefs::SetInt(_overrideGdprKey, accepted ? 1 : 0);
}

}  // namespace Orvanta::Legal
