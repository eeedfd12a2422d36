#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loader/AParametersProvider.h"
#include "model/SystemLanguageOrvanta.h"
#include "platform/consent/ConsentViews.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Core::Loading {

// The start-up values only the game knows; a game stage stores them early in the start-up and the core stages
// read them.
struct StartupParameters {
    Localizations::SystemLanguageOrvanta CurrentLanguage = Localizations::SystemLanguageOrvanta::Afrikaans;
    RemoteConfig::RemoteDefaults RemoteDefaults;
    std::function<std::int32_t()> CmpDays;
    std::string GdprAcceptValueKey = "gdpr_accept_value";
    bool IsCmpBlockFlow = false;
    std::shared_ptr<Legal::IErrorView> CmpErrorWindow;
    std::shared_ptr<Legal::IGdprPlatformView> GdprWindow;
};

// The set-once holder of the start-up values.
class StartupParametersProvider : public AParametersProvider<StartupParameters> {};

}  // namespace Orvanta::Core::Loading
