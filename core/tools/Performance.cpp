#include "core/tools/Performance.h"

#include <utility>

#include "engine/loop/App.h"

namespace Orvanta::Core::Tools {
namespace {

struct PerformanceState {
    std::shared_ptr<IPerformancePlatform> platform;
};

IPerformancePlatform* CurrentPlatform() {
    engine::App* app = engine::App::TryCurrent();
    return app ? app->Local<PerformanceState>().platform.get() : nullptr;
}

}  // namespace

void Performance::StartNetworkMetric(std::string_view url, std::string_view httpMethod) {
    if (IPerformancePlatform* platform = CurrentPlatform())
        platform->StartNetworkMetric(url, httpMethod);
}

void Performance::StopNetworkMetric(std::string_view url, std::int32_t responseCode, std::int64_t responseSize) {
    if (IPerformancePlatform* platform = CurrentPlatform())
        platform->StopNetworkMetric(url, responseCode, responseSize);
}

IPerformancePlatform* Performance::Platform() {
    return engine::App::Current().Local<PerformanceState>().platform.get();
}

void Performance::SetPlatform(std::shared_ptr<IPerformancePlatform> platform) {
    engine::App::Current().Local<PerformanceState>().platform = std::move(platform);
}

}  // namespace Orvanta::Core::Tools
