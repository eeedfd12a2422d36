/*
 * Checks the user data service over a real data folder: the choice of a first name, the refusal of
 * blank names, the completed-levels counter and the saving of the record. Setters save in the
 * background, so a test steps the app before it reads the file or restarts. Restart replaces
 * provider and service over the same folder, so what is read afterwards comes from storage.
 */
#include "services/user/UserDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "services/user/testing/UserServiceFixture.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using ::testing::MatchesRegex;

class UserDataServiceTest : public testing::UserServiceFixture {
  protected:
    // Loads through the provider, past the service's live record, so it shows what was really
    // written.
    std::string StoredName() { return Await(userDataProvider->LoadUserDataAsync()).username(); }
};

TEST_F(UserDataServiceTest, ANewPlayersFirstNameIsChosenOnceSavedAndKeptAcrossRestartsAndLanguages) {
    const std::string name = userDataService->UserName();
    // The pattern admits the numbers 1 to 33. The "(en)" comes from the fixture's translator,
    // which appends the language the key was asked in.
    EXPECT_THAT(name, MatchesRegex("user_([1-9]|[12][0-9]|3[0-3]) \\(en\\)"));
    Step();
    EXPECT_EQ(StoredName(), name);
    EXPECT_EQ(userDataService->UserName(), name);

    Restart();
    // A name chosen anew would now carry another language code, so an equal name must be the
    // stored one.
    AppLocalization::SetCurrentLanguage(SystemLanguageOrvanta::German);
    EXPECT_EQ(userDataService->UserName(), name);
}

TEST_F(UserDataServiceTest, ABlankNameIsNeverStored) {
    userDataService->SetUserName("Ada");
    // The last text consists of a no-break space and an em space, both outside ASCII.
    for (const char* blank : {"", " ", "\t\n ", "\u00a0\u2003"})
        userDataService->SetUserName(blank);
    EXPECT_EQ(userDataService->UserName(), "Ada");

    // Written straight into the live record, because SetUserName would ignore it.
    userDataService->UserData().set_username(" \t");  // a stored blank is replaced when read
    EXPECT_THAT(userDataService->UserName(), MatchesRegex("user_[0-9]+ \\(en\\)"));
}

TEST_F(UserDataServiceTest, CompletedLevelsCountFromMinusOneAndEachIncreaseIsAnnouncedAndStoredAtOnce) {
    std::vector<std::int32_t> announced;
    userDataService->OnCompletedLevelsWasIncreased().Add(
        [&](std::int32_t total) { announced.push_back(total); });
    EXPECT_EQ(userDataService->LevelsCompleted(), -1);

    userDataService->CompletedLevelsCountAdd(1);
    EXPECT_EQ(userDataService->LevelsCompleted(), 0);
    userDataService->CompletedLevelsCountAdd(1);
    // Listeners get the new total and not the amount added: two increases of 1 announce 1 and 2.
    EXPECT_EQ(announced, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(userDataService->CompletedLevelsCount.GetVisibleValue(), 2);

    Restart();
    // The new service reads back the stored total of 2, which gives 2 - 1 = 1.
    EXPECT_EQ(userDataService->LevelsCompleted(), 1);
    userDataService->Dispose();
    userDataService->CompletedLevelsCountAdd(1);
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(UserDataServiceTest, TheRecordsFlagsAndIdAreSavedAndAFailedSaveIsReportedWithTheFile) {
    userDataService->SetUserId("player-7");
    userDataService->SetTutorialCompleted(true);
    // Lets the background saves reach the file before Restart drops the service.
    Step();
    Restart();
    EXPECT_EQ(userDataService->UserId(), "player-7");
    EXPECT_TRUE(userDataService->TutorialCompleted());

    // With its folder gone the file can't be written; the save then answers false instead of
    // throwing, and the logged error names the path.
    engine::io::DeleteFolder(DataPath("cache/user"));
    EXPECT_FALSE(Await(userDataService->SaveUserDataAsync()));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, userDataProvider->CacheUserPath()));
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
