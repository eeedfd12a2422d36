/*
 * Tests the user record's life on disk, from the wait for a session through saving and loading to
 * a damaged file, and then the choice of the first user name. The record tests run on a provider
 * that most of them initialize first, since its path is empty before that. The name tests replace
 * the random source or the translator, so that the key drawn can be observed.
 */
#include "services/providers/UserDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/tools/KeyTranslation.h"
#include "core/tools/SessionManager.h"
#include "core/tools/testing/ScriptedRandomSource.h"
#include "engine/io/Files.h"
#include "services/testing/ProvidersFixture.h"

namespace Client::DataManger::AppDataProvider {
namespace {

namespace io = engine::io;
using com::orvanta::quintavo::UserData;
using Orvanta::Core::Tools::SessionManager;

class UserDataProviderTest : public Client::testing::ProvidersFixture {
  protected:
    void Initialize() { Await(provider.InitializeAsync()); }

    UserDataProvider provider;
};

TEST_F(UserDataProviderTest, InitializationWaitsForTheFirstSessionThenMakesTheUserFolder) {
    SessionManager::SetSessionStarted(false);
    engine::Task<> initialized = provider.InitializeAsync();
    // Several frames pass without a session, so the wait must hold and not merely start.
    Steps(5);
    EXPECT_FALSE(initialized.IsCompleted());
    EXPECT_TRUE(provider.CacheUserPath().empty());

    SessionManager::SetSessionStarted(true);
    // One frame is enough, because the session flag is checked on every frame.
    Step();
    ASSERT_TRUE(initialized.IsCompletedSuccessfully());
    EXPECT_EQ(provider.CacheUserPath(), DataPath("cache/user/cached_user.bin"));
    EXPECT_TRUE(io::FolderExists(DataPath("cache/user")));
}

TEST_F(UserDataProviderTest, AFreshInstallationGivesAnEmptyRecordAndWritesNothing) {
    Initialize();
    UserData user = Await(provider.LoadUserDataAsync());
    // A size of zero means that no field at all is set, not only that the name is empty.
    EXPECT_EQ(user.ByteSizeLong(), 0u);
    EXPECT_TRUE(user.username().empty());
    // Loading must not create the file: an empty folder shows that the default record stayed in
    // memory.
    EXPECT_TRUE(io::ListFiles(DataPath("cache/user")).empty());
}

TEST_F(UserDataProviderTest, ASavedRecordLoadsBack) {
    Initialize();
    UserData user;
    user.set_username("Reader");
    // Too large for 32 bits, so a narrowed field would not load back equal.
    user.set_timegivefreehint(1767225600000);
    EXPECT_TRUE(Await(provider.SaveUserDataAsync(user)));

    UserData loaded = Await(provider.LoadUserDataAsync());
    EXPECT_EQ(loaded.username(), "Reader");
    EXPECT_EQ(loaded.timegivefreehint(), 1767225600000);
}

TEST_F(UserDataProviderTest, ASaveBeforeInitializationFailsAndSaysSo) {
    // Initialize is left out on purpose: the path is still empty, and the save has to report
    // failure instead of writing somewhere.
    UserData user;
    user.set_username("Early");
    EXPECT_FALSE(Await(provider.SaveUserDataAsync(user)));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "could not be written"));
}

TEST_F(UserDataProviderTest, ADamagedUserFileIsCopiedAsideBeforeTheFirstSave) {
    Initialize();
    const io::Bytes damaged{0x0a, 0x7f, 0x41};  // a text field longer than the file
    io::WriteAllBytes(provider.CacheUserPath(), damaged);
    // The stamp is the fixture's clock in UTC, so the exact name of the copy can be expected.
    const std::string aside = provider.CacheUserPath() + ".unreadable-20260101T000000Z";

    EXPECT_EQ(Await(provider.LoadUserDataAsync()).ByteSizeLong(), 0u);
    ASSERT_TRUE(io::FileExists(aside));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, provider.CacheUserPath()));

    // The new save replaces the damaged file, while the copy must still hold the damaged bytes
    // unchanged.
    UserData user;
    user.set_username("Fresh");
    EXPECT_TRUE(Await(provider.SaveUserDataAsync(user)));
    EXPECT_EQ(Await(provider.LoadUserDataAsync()).username(), "Fresh");
    EXPECT_EQ(io::ReadAllBytes(aside), damaged);
}

// Answers every key with a text of its own and remembers the keys asked for.
class RecordingTranslator final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    // The prefix makes the answer differ from the key, so a name returned untranslated would fail
    // the test.
    std::string TranslateKey(std::string_view key, bool) override {
        asked.insert(std::string(key));
        return "name of " + std::string(key);
    }
    // A set, so repeated draws of one key count once and the result compares directly with the
    // expected range.
    std::set<std::string> asked;
};

// A raw value from the random source and the key it must lead to.
struct FirstNameCase {
    std::uint32_t draw;
    std::string key;
};

class FirstUserNameTest : public engine::testing::AppFixture,
                          public ::testing::WithParamInterface<FirstNameCase> {
  protected:
    // The scripted source is handed to the App at construction, before the test body draws from
    // it.
    FirstUserNameTest()
        : AppFixture({.random = std::make_shared<Orvanta::Core::Tools::testing::ScriptedRandomSource>(
                          std::vector<std::uint32_t>{GetParam().draw})}) {}
};

TEST_P(FirstUserNameTest, TheDrawPicksTheKeyAtEachEndOfTheRange) {
    RecordingTranslator translator;
    Orvanta::Core::Tools::ScopedKeyTranslator installed(translator);
    EXPECT_EQ(UserDataProvider().GetFirstUserName(), "name of " + GetParam().key);
}

// The draw is an offset from the lowest number: 0 gives 1 + 0 = 1, and 32 gives 1 + 32 = 33, the
// last number allowed.
INSTANTIATE_TEST_SUITE_P(Ends, FirstUserNameTest,
                         ::testing::Values(FirstNameCase{0, "user_1"}, FirstNameCase{32, "user_33"}));

TEST(FirstUserName, ManyDrawsAskForEveryKeyOfTheRangeAndNoOther) {
    engine::App app;
    RecordingTranslator translator;
    Orvanta::Core::Tools::ScopedKeyTranslator installed(translator);
    UserDataProvider provider;
    // 3000 draws over 33 keys give about 91 for each, so missing one by chance is practically
    // impossible.
    for (int i = 0; i < 3000; ++i)
        provider.GetFirstUserName();
    std::set<std::string> expected;
    for (int n = 1; n <= 33; ++n)
        expected.insert("user_" + std::to_string(n));
    // Equality checks both directions: a key never drawn and a key outside the range would each
    // fail.
    EXPECT_EQ(translator.asked, expected);
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider
