/*
 * Marks itself initialised, then runs the callback at once, without waiting a frame.
 */
#include "platform/analytics/platforms/HuaweiAnalyticsPlatform.h"

namespace Orvanta::Analytics {

engine::Task<> HuaweiAnalyticsPlatform::Initialize(std::function<void()> onInitCallback) {
    _isInitialized = true;
    onInitCallback();
    co_return;
}

}  // namespace Orvanta::Analytics
