#include "services/daily/DailyService.h"

#include <string>

#include "gametools/GameConstants.h"
#include "core/tools/KeyTranslation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace Client::Scripts::DataManger::Services {

engine::Task<> DailyService::LoadLocalDataAsync() {
    co_return;
}

engine::Task<> DailyService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    co_await LoadLocalDataAsync();
}

bool DailyService::UnlockedPopupWasShown() const {
    return engine::PlayerPrefs::GetInt(GameConstants::PlayerPrefsKeys::DailyUnlockedPopupWasShown, 0) == 1;
}

void DailyService::SetUnlockedPopupWasShown(bool shown) {
    engine::PlayerPrefs::SetInt(GameConstants::PlayerPrefsKeys::DailyUnlockedPopupWasShown, shown ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void DailyService::UpdateReactUnlockedPopupWasShown() {
    _recorder.Record("OnDailyUnlockPopupShown");
}

void DailyService::OpenDailyWindow(std::function<void()>, bool needToAnimate, bool isBackFromDailyGameplay) {
    _recorder.Record(std::string("OpenDailyWindow(") + (needToAnimate ? "true" : "false") + ", " +
                     (isBackFromDailyGameplay ? "true" : "false") + ")");
}

engine::DateTime DailyService::CurrentDate() const {
    return engine::DateTime::Today();
}

std::string DailyService::GetCurrentDailyDateTitle() const {
    const engine::DateTime date = CurrentDate();
    const std::string month = Orvanta::Core::Tools::KeyTranslation::TranslateKey(
        "month_" + std::to_string(date.Month() - 1), false);
    // Three characters, not bytes: most languages' month names are not ASCII.
    const std::string shortMonth = engine::ToUtf8(engine::ToUtf16(month).substr(0, 3));
    return shortMonth + " " + std::to_string(date.Day()) + ", " + std::to_string(date.Year());
}

void DailyService::CompleteDailyLevel(std::int32_t countOfWordsInLevel) {
    _recorder.Record("CompleteDailyLevel(" + std::to_string(countOfWordsInLevel) + ")");
}

}  // namespace Client::Scripts::DataManger::Services
