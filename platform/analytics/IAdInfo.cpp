/*
 * Turns an ad state into its fixed text; unknown, like a number matching no enumerator, leaves the
 * switch and gives "unknown".
 */
#include "platform/analytics/IAdInfo.h"

namespace Orvanta::Ads {

const char* ToString(AdState state) {
    switch (state) {
        case AdState::success:
            return "success";
        case AdState::no_internet:
            return "no_internet";
        case AdState::not_loaded:
            return "not_loaded";
        case AdState::need_cmp:
            return "need_cmp";
        case AdState::unknown:
            break;
    }
    return "unknown";
}

}  // namespace Orvanta::Ads
