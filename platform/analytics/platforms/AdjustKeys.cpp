/*
 * Binds AdjustKeys to its asset name, so Resources can load it.
 */
#include "platform/analytics/platforms/AdjustKeys.h"

#include "engine/resources/Resources.h"

namespace Orvanta::Analytics {

void AdjustKeys::RegisterAssetType() {
    engine::Resources::RegisterAssetType<AdjustKeys>(kAssetName);
}

}  // namespace Orvanta::Analytics
