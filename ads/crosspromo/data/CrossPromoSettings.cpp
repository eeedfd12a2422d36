/*
 * Looks the settings up in the current App on each call.
 */
#include "ads/crosspromo/data/CrossPromoSettings.h"

#include "engine/loop/App.h"

namespace Orvanta::CrossPromo {

CrossPromoSettings& CrossPromoSettings::Current() {
    return engine::App::Current().Local<CrossPromoSettings>();
}

}  // namespace Orvanta::CrossPromo
