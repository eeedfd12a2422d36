/*
 * Keeps the loaded user record in memory and writes it back through the provider. LoadDataAsync
 * must complete first, because the record's getters, setters and saves go through UserData(),
 * which throws while there is none. Setters change the live record and start a background save,
 * except UpdateFontSize, which leaves saving to its caller. The completed-levels counter lives
 * outside the record, in the preferences, and its growth is announced by an event.
 */
#include "services/user/UserDataService.h"

#include <algorithm>

#include "engine/errors/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/CharacterClass.h"
#include "engine/text/Utf.h"
#include "model/user/UserDataMasks.h"
#include "services/user/BackgroundSave.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services {
namespace {

bool IsBlank(const std::string& text) {
    // Working on UTF-16 lets spaces such as U+00A0, two bytes in UTF-8, be tested as one
    // character. An empty text counts as blank, since all_of is true for an empty range.
    std::u16string letters = engine::ToUtf16(text);
    return std::all_of(letters.begin(), letters.end(), [](char16_t c) { return engine::IsWhiteSpace(c); });
}

}  // namespace

UserDataService::UserDataService(std::shared_ptr<UserDataProvider> userDataProvider)
    : _userDataProvider(std::move(userDataProvider)) {}

engine::Task<> UserDataService::LoadDataAsync() {
    _userData = co_await _userDataProvider->LoadUserDataAsync();
}

engine::Task<bool> UserDataService::SaveUserDataAsync() {
    // No coroutine itself: UserData() runs during the call, so a record not yet loaded throws
    // straight at the caller and not through the task.
    return _userDataProvider->SaveUserDataAsync(UserData());
}

com::orvanta::quintavo::UserData& UserDataService::UserData() {
    if (!_userData)
        throw engine::InvalidOperationError("The user record is read before it was loaded");
    return *_userData;
}

const std::string& UserDataService::UserId() {
    return UserData().userid();
}

void UserDataService::SetUserId(std::string userId) {
    UserData().set_userid(std::move(userId));
    SaveUserDataWithoutWaiting();
}

const std::string& UserDataService::UserName() {
    // This getter can write: a blank name is replaced and saved on the first read, and later reads
    // find the stored one.
    if (IsBlank(UserData().username())) {
        UserData().set_username(_userDataProvider->GetFirstUserName());
        SaveUserDataWithoutWaiting();
    }
    return UserData().username();
}

void UserDataService::SetUserName(std::string userName) {
    if (IsBlank(userName))
        return;
    UserData().set_username(std::move(userName));
    SaveUserDataWithoutWaiting();
}

bool UserDataService::TutorialCompleted() {
    return com::orvanta::quintavo::IsTutorialCompleted(UserData());
}

void UserDataService::SetTutorialCompleted(bool completed) {
    com::orvanta::quintavo::SetIsTutorialCompleted(UserData(), completed);
    SaveUserDataWithoutWaiting();
}

Orvanta::Localizations::SystemLanguageOrvanta UserDataService::LevelsLanguage() const {
    return Orvanta::Localizations::AppLocalization::CurrentLanguage();
}

void UserDataService::CompletedLevelsCountAdd(std::int32_t count) {
    CompletedLevelsCount.Add(count, true);
    // The total is written before the event fires, so listeners are told of a count that has
    // already been handed to storage.
    engine::PlayerPrefs::Save();
    _onCompletedLevelsWasIncreased.Invoke(CompletedLevelsCount.GetValue());
}

void UserDataService::UpdateFontSize(com::orvanta::quintavo::FontSize fontSize) {
    UserData().set_fontsize(fontSize);
}

std::int32_t UserDataService::LevelsCompleted() const {
    // The cast lets this const method call GetValue on the counter. A fresh player with 0
    // completed levels gets -1, one with 3 gets 2.
    return const_cast<Orvanta::Core::DataManager::ComplexPrefsInt&>(CompletedLevelsCount).GetValue() - 1;
}

void UserDataService::Dispose() {
    // Later increases are still counted and stored, but reach none of the former listeners.
    _onCompletedLevelsWasIncreased.RemoveAll();
}

void UserDataService::SaveUserDataWithoutWaiting() {
    StartBackgroundSave(SaveUserDataAsync(), _userDataProvider->CacheUserPath());
}

}  // namespace Client::Scripts::DataManger::Services
