#include "data/providers/ContentLoadingConfig.h"

#include "engine/loop/App.h"

namespace Orvanta::Core::DataManager::Provider {

namespace {

ContentLoadingConfig& Current() {
    return engine::App::Current().Local<ContentLoadingConfig>();
}

}  // namespace

void ContentLoading::Configure(ContentLoadingConfig config) {
    Current() = config;
}

const ContentLoadingConfig& ContentLoading::Config() {
    return Current();
}

std::uint64_t ContentLoading::MaxDownloadBytes() {
    const std::int64_t limit = Current().MaxDownloadBytes;
    return static_cast<std::uint64_t>(limit > 0 ? limit : ContentLoadingConfig::DefaultMaxDownloadBytes);
}

}  // namespace Orvanta::Core::DataManager::Provider
