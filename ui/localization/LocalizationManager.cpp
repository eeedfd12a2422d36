#include "ui/localization/LocalizationManager.h"

#include <optional>

#include "core/tools/KeyTranslation.h"
#include "engine/loop/App.h"

namespace Orvanta::Localizations {
namespace {

class ManagerTranslator final : public Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool emptyIfNotFound) override {
        return LocalizationManager::TranslateKey(key, emptyIfNotFound);
    }
};

struct ManagerState {
    bool isLoaded = false;
    SystemLanguageOrvanta currentLanguage = SystemLanguageOrvanta::English;
    ManagerTranslator translator;
    // Installed by Initialize; put back when the App ends.
    std::optional<Core::Tools::ScopedKeyTranslator> installed;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

}  // namespace

engine::Task<bool> LocalizationManager::Initialize(SystemLanguageOrvanta language, bool loadDefault) {
    ManagerState& state = State();
    if (!state.installed)
        state.installed.emplace(state.translator);
    state.isLoaded = true;
    return engine::Task<bool>::FromResult(true);
}

bool LocalizationManager::IsLoaded() {
    return State().isLoaded;
}

engine::Task<bool> LocalizationManager::SetLanguage(SystemLanguageOrvanta language) {
    State().currentLanguage = language;
    return engine::Task<bool>::FromResult(true);
}

SystemLanguageOrvanta LocalizationManager::CurrentLanguage() {
    return State().currentLanguage;
}

std::string LocalizationManager::TranslateKey(std::string_view key, bool emptyIfNotFound) {
    if (key.empty() || emptyIfNotFound)
        return "";
    return std::string(key);
}

}  // namespace Orvanta::Localizations
