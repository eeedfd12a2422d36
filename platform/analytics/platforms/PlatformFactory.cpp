/*
 * Turns an analytics flag into a platform object behind the common interface, and decides whether
 * the container injects it.
 */
#include "platform/analytics/platforms/PlatformFactory.h"

#include "core/container/InstantiateManager.h"
#include "platform/analytics/platforms/AdjustAnalyticsPlatform.h"
#include "platform/analytics/platforms/EngineAnalyticsPlatform.h"
#include "platform/analytics/platforms/FacebookAnalyticsPlatform.h"
#include "platform/analytics/platforms/FirebaseAnalyticsPlatform.h"
#include "platform/analytics/platforms/HuaweiAnalyticsPlatform.h"

namespace Orvanta::Analytics {
namespace {

// T needs a default constructor for the plain path. The container is looked for at each call, and
// an object made without it is not injected here later. A Facebook platform made that way has no
// configuration, so its Initialize starts the SDK.
template <class T>
std::shared_ptr<IAnalyticsPlatform> Injected() {
    using Core::Container::InstantiateManager;
    if (InstantiateManager::HasInstance())
        return InstantiateManager::NewAndInject<T>();
    return std::make_shared<T>();
}

}  // namespace

std::shared_ptr<IAnalyticsPlatform> CreatePlatform(AnalyticPlatforms flag) {
    switch (flag) {
        case AnalyticPlatforms::Firebase:
            return Injected<FirebaseAnalyticsPlatform>();
        case AnalyticPlatforms::Adjust:
            return Injected<AdjustAnalyticsPlatform>();
        case AnalyticPlatforms::Facebook:
            return Injected<FacebookAnalyticsPlatform>();
        // This platform and Huawei's hold only a flag and take no dependencies, so they skip the
        // container.
        case AnalyticPlatforms::Engine:
            return std::make_shared<EngineAnalyticsPlatform>();
        case AnalyticPlatforms::Huawei:
            return std::make_shared<HuaweiAnalyticsPlatform>();
        // Callers have to test for null before using the result.
        default:
            return nullptr;
    }
}

}  // namespace Orvanta::Analytics
