/*
 * Runs the tutorial's data service against the packaged resource files and a test user record,
 * from loading a level to marking it completed. The fixture builds the progress, routing and
 * tutorial services by hand and loads the progress before a test body starts. The tests then
 * change the user record or the current language directly and look at what the service answers.
 * They cover the level of each listed language, a failed load, the reload on a language change,
 * the counting of starts and completions, and the bits that remember which lock lessons were
 * shown.
 */
#include "tutorials/data/TutorialDataService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/providers/StreamingConfig.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "keyboard/data/KeyboardData.h"
#include "model/user/UserDataMasks.h"
#include "screens/routing/PendingGameplayMachine.h"
#include "services/reload/GlobalReinitService.h"
#include "services/user/testing/UserServiceFixture.h"
#include "tutorials/data/TutorialLevelQueries.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Tutorials {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Data::LockType;
using Scripts::DataManger::Services::ProgressDataService;
using StartArgs = Routing::GameplayRouting::StartArgs;

class TutorialDataServiceTest : public Scripts::DataManger::Services::testing::UserServiceFixture {
  protected:
    // The members below are already built when this body runs, so the services exist before any
    // data is loaded. The asset type is registered and the streaming root set before the data
    // manager starts, and the provider is initialised before the progress loads through it.
    TutorialDataServiceTest() {
        engine::Resources::SetRoot((std::filesystem::current_path() / "resources").string());
        Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
        UseStreamingAssets((std::filesystem::current_path() / "resources/StreamingAssets").string());
        Await(progressProvider->InitializeAsync());
        Await(progress->LoadDataAsync());
    }

    void UseStreamingAssets(const std::string& root) {
        engine::StreamingAssets::SetRoot(root);
        Orvanta::Core::DataManager::DM::Initialize();
    }
    pb::UserData& User() { return userDataService->UserData(); }

    // Declaration order matters from here on: members are initialised from top to bottom and the
    // later ones take the earlier ones as arguments, so moving `routing` or `service` up would
    // pass on members not built yet.
    std::shared_ptr<ProgressDataService::ProgressDataProvider> progressProvider =
        std::make_shared<ProgressDataService::ProgressDataProvider>();
    std::shared_ptr<ProgressDataService> progress =
        std::make_shared<ProgressDataService>(progressProvider, userDataService);
    std::shared_ptr<Routing::PendingGameplayMachine<StartArgs>> tutorialMachine =
        std::make_shared<Routing::PendingGameplayMachine<StartArgs>>("tutorial");
    std::shared_ptr<Routing::GameplayRouting> routing = std::make_shared<Routing::GameplayRouting>(
        nullptr, nullptr, nullptr, tutorialMachine, userDataService);
    std::shared_ptr<TutorialDataService> service =
        std::make_shared<TutorialDataService>(userDataService, routing, progress);
};

TEST_F(TutorialDataServiceTest, EveryPackagedLanguageHasATutorialLevelOfFourClueWords) {
    for (const char* file : {"en", "de", "es", "fr", "id", "it", "ms", "pl", "pt", "ru", "sv", "tr"}) {
        SCOPED_TRACE(file);
        const auto language = AppLocalization::TryGetSupportedLanguage(file);
        ASSERT_TRUE(language.has_value());
        AppLocalization::SetCurrentLanguage(*language);
        Await(service->LoadTutorialLevelAsync());
        ASSERT_NE(service->GetCurrentTutorialLevel(), nullptr);
        // With four words, step 4 is the last one, the step for which CorrectWordForStep searches
        // the phrase instead of returning an answer.
        EXPECT_EQ(service->GetAllWords().size(), 4u);
        EXPECT_FALSE(service->GetCorrectWordForStep(4).empty()) << "the last step has a phrase word to teach";
    }
}

TEST_F(TutorialDataServiceTest, AMissingLevelFailsItsLoadNamingTheFileAndTheLanguage) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "quintavo-no-tutorials";
    std::filesystem::create_directories(empty);
    UseStreamingAssets(empty.string());
    auto load = service->LoadTutorialLevelAsync();
    // Stepped until it completes rather than awaited, so that the faulted state can be checked
    // before GetResult rethrows the error.
    StepUntil([&] { return load.IsCompleted(); });
    ASSERT_TRUE(load.IsFaulted());
    try {
        load.GetResult();
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("embedded/tutorials/tutorial_en"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("\"en\""), std::string::npos);
    }
    EXPECT_EQ(service->GetCurrentTutorialLevel(), nullptr);
    std::filesystem::remove_all(empty);
}

TEST_F(TutorialDataServiceTest, APlayerWhoCompletedTheTutorialLoadsItOnlyOnALanguageChange) {
    pb::SetIsTutorialCompleted(User(), true);
    Await(service->LoadDataAsync());
    EXPECT_FALSE(service->IsNeededShowGameplayTutorial());
    EXPECT_EQ(service->GetCurrentTutorialLevel(), nullptr);

    const auto entities = Services::Reload::GlobalReinitService::ReinitableEntities();
    // Converted to the interface pointer first, so that the search compares pointers of one type.
    const std::shared_ptr<Services::Reload::IGlobalReInitable> registered = service;
    ASSERT_NE(std::find(entities.begin(), entities.end(), registered), entities.end())
        << "registered for language changes";
    AppLocalization::SetCurrentLanguage(SystemLanguageOrvanta::French);
    Await(service->ReInit(SystemLanguageOrvanta::French));
    ASSERT_NE(service->GetCurrentTutorialLevel(), nullptr);
    (*User().mutable_keyboardtypes())[static_cast<int>(SystemLanguageOrvanta::French)] = pb::AZERTY;
    // Ids are row × 100 + column, so 0 is the first key of the first row, where AZERTY has its a;
    // at the start of the second row the answer would be 100.
    EXPECT_EQ(service->GetIdForChar("a"), 0) << "the keys of the French type the player chose";
}

TEST_F(TutorialDataServiceTest, ANewPlayerLoadsTheLevelAtStartUpAndOpensItAsANewGameUntilBegun) {
    Await(service->LoadDataAsync());
    EXPECT_TRUE(service->IsNeededShowGameplayTutorial());
    EXPECT_NE(service->GetCurrentTutorialLevel(), nullptr);

    service->OpenTutorialGameplay();
    // No board plays here, so the test sets by hand the flag that tells a begun level from a new
    // one. Both openings reach the machine, giving 2 starts, but the second finds the flag set and
    // leaves the count of started levels at 1.
    progress->CurrentLevelProgressData().set_wasstarted(true);
    service->OpenTutorialGameplay();
    EXPECT_EQ(tutorialMachine->Starts().size(), 2u);
    EXPECT_EQ(userDataService->StartedLevelsCount.GetVisibleValue(), 1) << "only the first start is new";

    service->SetCompletedTutorial(true);
    EXPECT_TRUE(pb::IsTutorialCompleted(User()));
    EXPECT_FALSE(service->IsNeededShowGameplayTutorial());
    EXPECT_EQ(userDataService->CompletedLevelsCount.GetVisibleValue(), 1);
}

// Two kinds keep swapped bits: the same mapping reads and writes.
TEST_F(TutorialDataServiceTest, EachLockKindReadsAndWritesItsOwnBit) {
    struct Case {
        LockType kind;
        pb::TutorialType bit;
    };
    const std::vector<Case> cases = {{LockType::OneLetter, pb::TutorialType::ShowedLock1},
                                     {LockType::OneLetterAndQuestion, pb::TutorialType::ShowedLock2},
                                     {LockType::TwoLetters, pb::TutorialType::ShowedLock3},
                                     {LockType::TwoLettersAndQuestion, pb::TutorialType::ShowedLock4}};
    // The level is given all four kinds, since a kind it lacks needs no lesson and the first check
    // in the loop would fail.
    service->SetCachedLockTypes(std::make_shared<const TutorialDataService::LockTypes>(
        TutorialDataService::LockTypes{LockType::OneLetter, LockType::TwoLetters,
                                       LockType::OneLetterAndQuestion, LockType::TwoLettersAndQuestion}));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Kinds handled earlier in the loop are already marked by now, so a true here also shows
        // that their writes left this kind's bit alone.
        EXPECT_TRUE(service->IsTutorialLocksGameplay(c.kind));
        service->CompletedShownTutorialLock(c.kind);
        EXPECT_TRUE(pb::GetTutorial(User(), c.bit));
        EXPECT_FALSE(service->IsTutorialLocksGameplay(c.kind));
    }
    // Bits 1 to 4 are set and bit 0 is clear: 2 + 4 + 8 + 16 = 30.
    EXPECT_EQ(User().tutorialid(), 0b11110u) << "no other bit";
}

TEST_F(TutorialDataServiceTest, ALockKindTheLevelLacksNeedsNoTutorialAndNoneMarksNothing) {
    service->SetCachedLockTypes(std::make_shared<const TutorialDataService::LockTypes>(
        TutorialDataService::LockTypes{LockType::None}));
    EXPECT_FALSE(service->IsTutorialLocksGameplay(LockType::OneLetter));
    EXPECT_TRUE(service->IsTutorialLocksGameplay(LockType::None));
    // The book flag, bit 8 or 256, gives the record a value that can be recognised after the
    // restart. Marking None must add no bit to it and still lead to a save.
    pb::SetIsShowedTutorialBook(User(), true);
    service->CompletedShownTutorialLock(LockType::None);
    EXPECT_EQ(User().tutorialid(), 1u << 8) << "no lock bit";
    Steps(5);
    Restart();
    EXPECT_EQ(userDataService->UserData().tutorialid(), 1u << 8) << "the record was saved all the same";
}

}  // namespace
}  // namespace Client::Tutorials
