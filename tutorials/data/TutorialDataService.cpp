/*
 * Answers whether a tutorial is still due and loads the content of the first-level tutorial.
 * Queries and marks go straight to the user record, so a mark shows in the next query at once,
 * while saving is started and not awaited. The loaded level and its language are kept here and
 * feed the word and keyboard lookups.
 */
#include "tutorials/data/TutorialDataService.h"

#include <stdexcept>
#include <utility>

#include "data/providers/DM.h"
#include "data/providers/MessageParser.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/text/Format.h"
#include "keyboard/data/KeyboardData.h"
#include "model/user/UserDataMasks.h"
#include "services/reload/GlobalReinitService.h"
#include "tutorials/data/TutorialLevelQueries.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Tutorials {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::AppLocalization;

TutorialDataService::TutorialDataService(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService,
    std::shared_ptr<Routing::GameplayRouting> gameplay,
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progressDataService)
    : _gameplay(std::move(gameplay)),
      _userDataService(std::move(userDataService)),
      _progressDataService(std::move(progressDataService)) {}

engine::Task<> TutorialDataService::LoadDataAsync() {
    // Registered before the check, so a language change reaches the service even when the tutorial
    // is already completed. shared_from_this needs the service to be owned by a shared_ptr.
    Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    if (!IsNeededShowGameplayTutorial())
        co_return;
    co_await LoadTutorialLevelAsync();
}

engine::Task<> TutorialDataService::ReInit(Language) {
    co_await LoadTutorialLevelAsync();
}

engine::Task<> TutorialDataService::LoadTutorialLevelAsync() {
    _language = AppLocalization::GetCurrentLanguageString();
    // A language string of "en", for example, gives "embedded/tutorials/tutorial_en".
    const std::string file =
        std::string(FILE_TUTORIAL_PATH) + "/" + engine::Format(FILE_TUTORIAL_NAME, _language);
    std::optional<pb::ThemeLevel> level =
        co_await Orvanta::Core::DataManager::DM::Streaming().LoadProtobufAsync(
            Orvanta::Core::DataManager::Provider::MessageParser<pb::ThemeLevel>(),
            engine::StreamingAssets::FileUrl(file));
    if (!level)
        throw std::runtime_error("The tutorial level \"" + file + "\" of the language \"" + _language +
                                 "\" is missing or does not parse.");
    // Replaced only after the check above, so a failed load leaves the previous level in place.
    _currentTutorialLevel = std::move(level);
}

// The pointer leads into the record held by the user service. Null means that there is no record
// yet, which the queries below treat as nothing shown.
const pb::UserData* TutorialDataService::StoredUserData() const {
    if (!_userDataService || !_userDataService->HasUserData())
        return nullptr;
    return &_userDataService->UserData();
}

bool TutorialDataService::IsNeededShowGameplayTutorial() const {
    const pb::UserData* user = StoredUserData();
    return !user || !pb::IsTutorialCompleted(*user);
}

// True without a user record or while the classes flag is unset.
bool TutorialDataService::IsNeededShowTutorialForClasses() const {
    const pb::UserData* user = StoredUserData();
    return !user || !pb::IsShowedTutorialClasses(*user);
}

void TutorialDataService::OpenTutorialGameplay() {
    const bool isNewGame = !_progressDataService->CurrentLevelProgressData().wasstarted();
    _gameplay->StartTutorialGame(isNewGame);
}

void TutorialDataService::SetCachedLockTypes(std::shared_ptr<const LockTypes> lockTypes) {
    _cachedLockTypes = std::move(lockTypes);
}

// Two kinds keep their bits swapped: the two-letter lock reads and writes bit 3, the one letter with a
// question bit 2.
std::optional<pb::TutorialType> TutorialDataService::LockBit(LockType lockType) {
    // There is no default label, so a compiler that checks switches can report a kind added later.
    // None leaves the switch and yields no bit.
    switch (lockType) {
        case LockType::OneLetter:
            return pb::TutorialType::ShowedLock1;
        case LockType::TwoLetters:
            return pb::TutorialType::ShowedLock3;
        case LockType::OneLetterAndQuestion:
            return pb::TutorialType::ShowedLock2;
        case LockType::TwoLettersAndQuestion:
            return pb::TutorialType::ShowedLock4;
        case LockType::None:
            break;
    }
    return std::nullopt;
}

// A kind outside the prepared level never locks, whatever the record says. For a kind in the
// level, a missing record counts as not shown. With TwoLetters in the level and ShowedLock3 set,
// the result is false.
bool TutorialDataService::IsTutorialLocksGameplay(LockType lockType) const {
    if (!CachedLockTypes().contains(lockType))
        return false;
    const std::optional<pb::TutorialType> bit = LockBit(lockType);
    const pb::UserData* user = StoredUserData();
    return !bit || !user || !pb::GetTutorial(*user, *bit);
}

void TutorialDataService::CompletedShownTutorialLock(LockType lockType) {
    if (const std::optional<pb::TutorialType> bit = LockBit(lockType))
        pb::SetTutorial(_userDataService->UserData(), *bit, true);
    // The save is started for None too, although no bit changed.
    _userDataService->SaveUserDataWithoutWaiting();
}

void TutorialDataService::CompletedShownTutorialClasses() {
    pb::SetIsShowedTutorialClasses(_userDataService->UserData(), true);
    _userDataService->SaveUserDataWithoutWaiting();
}

// Each call with true adds one to the count, and a call with false does not take it back, so call
// it with true once per completion.
void TutorialDataService::SetCompletedTutorial(bool value) {
    _userDataService->SetTutorialCompleted(value);
    if (value)
        _userDataService->CompletedLevelsCountAdd(1);
}

// Points into the stored level, so a later load changes what the pointer shows; null before the
// first load.
const pb::ThemeLevel* TutorialDataService::GetCurrentTutorialLevel() const {
    return _currentTutorialLevel ? &*_currentTutorialLevel : nullptr;
}

std::vector<std::string> TutorialDataService::GetAllWords() const {
    std::vector<std::string> words;
    if (_currentTutorialLevel)
        for (const pb::ThemeLevelWord& word : _currentTutorialLevel->words())
            words.push_back(word.word());
    return words;
}

std::string TutorialDataService::GetCorrectWordForStep(int step) const {
    return _currentTutorialLevel ? CorrectWordForStep(*_currentTutorialLevel, step) : std::string();
}

// Stored keyboard types are keyed by the language's number, hence the cast. Without a record or an
// entry the type stays empty, and GetKeyboardSymbols is called without a choice.
ClientMigration::Scripts::KeyboardLayout TutorialDataService::Keyboard() const {
    using ClientMigration::Scripts::KeyboardData;
    std::optional<pb::KeyboardType> type;
    if (const pb::UserData* user = StoredUserData()) {
        const auto language = static_cast<std::int32_t>(AppLocalization::CurrentLanguage());
        if (auto stored = user->keyboardtypes().find(language); stored != user->keyboardtypes().end())
            type = stored->second;
    }
    return KeyboardData::GetKeyboardSymbols(_language, type);
}

// A key in row 2, column 5 has the id 205; ids stay distinct while a row has at most 100 keys.
// Each call builds the layout again, so a changed keyboard type takes effect at once.
int TutorialDataService::GetIdForChar(const std::string& inputChar) const {
    return KeyIdForChar(Keyboard(), inputChar);
}

}  // namespace Client::Tutorials
