/*
 * Runs the preparation state against a recording game window and the services of
 * PrepareStateFixture, and checks what reaches the window, the ads and the game loop. A test sets
 * the language and the records first, because the state reads them during StartLevel, and then
 * looks at Window() and stage.loops. Tests that hold the ad's answer can look at the state between
 * the request and the close. Where a test starts several levels, it leaves the machine and steps a
 * frame in between.
 */
#include "gameplay/common/ACommonPrepareState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/text/Utf.h"
#include "gameplay/testing/PrepareStateFixture.h"
#include "keyboard/view/KeyboardTemplates.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::GameLifecycle::AStates {
namespace {

namespace pb = com::orvanta::quintavo;
using Data::GameLoopArgs;
using Data::StartArgs;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Data::LockType;
using ::testing::ElementsAre;
using Keyboard = ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView;

// The game screen as the preparation sees it; it records what it is told.
class StandInGameWindow : public Orvanta::UI::BaseGameWindow, public Data::IGameWindow {
  public:
    Orvanta::UI::BaseGameWindow& Window() override { return *this; }
    void Initialize(const pb::ThemeLevel& level, const Scripts::Data::DefaultLevelData& levelData,
                    int countOfLetters, pb::FontSize fontSize, const std::string& title) override {
        // Only the key is kept from the level, which is enough to tell which level arrived. The
        // board is copied whole, so it can be compared after the call.
        initializedWith = level.key();
        board = levelData;
        this->countOfLetters = countOfLetters;
        this->fontSize = fontSize;
        this->title = title;
    }
    Keyboard* KeyboardView() const override { return keyboard; }
    void SetHintBadgeText(const std::string& text) override { hintBadge = text; }
    void SetFreeHintBadgeActive(bool active) override { freeHintBadge = active; }
    engine::Task<> PlayConfettiAnimationAsync() override { co_return; }
    // The preparation never reads the board back.
    const std::unordered_map<int32_t, std::vector<Board::WordLetterView*>>& AllLetterViews() const override {
        return letters;
    }
    const std::vector<Board::IWordContainer*>& AllWordsContainers() const override { return containers; }
    void InitSelectElement(Board::IWordContainer&, int) override {}

    // Empty until Initialize is called, so a window that was never set up can't pass for one with
    // a key of 0.
    std::optional<int64_t> initializedWith;
    Scripts::Data::DefaultLevelData board;
    int countOfLetters = 0;
    pb::FontSize fontSize = pb::FontSize::Default;
    std::string title;
    std::string hintBadge;
    // Empty until the state reports the offer. A check against false therefore fails if the state
    // never set the badge at all.
    std::optional<bool> freeHintBadge;
    Keyboard* keyboard = nullptr;
    std::unordered_map<int32_t, std::vector<Board::WordLetterView*>> letters;
    std::vector<Board::IWordContainer*> containers;
};
class PrepareStateTest : public GameLifecycle::testing::PrepareStateFixture {
  protected:
    // The flag goes on to Build, so whether the optional services exist is settled before a test
    // body runs.
    explicit PrepareStateTest(bool withOptionalServices = true) {
        // Kept in a member because the window callback below instantiates it later, after this
        // constructor's locals are gone.
        keyboardTemplate = ClientMigration::Scripts::UI::Elements::Keyboard::BuildKeyboardTemplate();
        config->AddWindow("StandInGameWindow",
                          Orvanta::UI::CreateWindowTemplate<StandInGameWindow>(
                              "StandInGameWindow", Orvanta::UI::WindowLayersEnum::Fullscreen));
        Build(
            [this](Orvanta::UI::WindowsManager& windows) -> Data::IGameWindow& {
                auto* window = windows.GetWindow<StandInGameWindow>();
                // The callback may run for each preparation, but the window gets its keyboard
                // once. Later levels reuse the same view with whatever layout and visibility it
                // was left with.
                if (!window->keyboard)
                    window->keyboard =
                        engine::Instantiate(*keyboardTemplate,
                                            window->GetGameObject().GetComponent<engine::ui::RectTransform>())
                            .GetComponent<Keyboard>();
                return *window;
            },
            withOptionalServices);
    }
    StandInGameWindow* Window() const { return manager->GetCachedWindowByType<StandInGameWindow>(); }
    // The label of the keyboard's first key.
    std::string FirstKey() const {
        // An empty string stands for a keyboard without rows or keys, so a missing layout shows up
        // as a failed comparison and not as an access out of range.
        const auto& rows = Window()->keyboard->KeyboardRowsForTutorial();
        if (rows.empty() || rows[0]->LettersForTutorial().empty())
            return "";
        return rows[0]->LettersForTutorial()[0]->Label().GetText();
    }

    std::shared_ptr<engine::GameObject> keyboardTemplate;
};

class PrepareStateWithoutOptionalServicesTest : public PrepareStateTest {
  protected:
    PrepareStateWithoutOptionalServicesTest() : PrepareStateTest(false) {}
};

// Covers the null branches of both optional services: the badge must be switched off explicitly,
// and the lock types are simply not handed on.
TEST_F(PrepareStateWithoutOptionalServicesTest, NoFreeHintIsOfferedAndThePreparationStillRuns) {
    UseLanguage(SystemLanguageOrvanta::English);
    StartLevel();
    EXPECT_EQ(Window()->freeHintBadge, false);
    EXPECT_EQ(stage.loops.size(), 1u);
}

TEST_F(PrepareStateTest, TheBoardIsHandedToTheWindowAndTheGameLoop) {
    UseLanguage(SystemLanguageOrvanta::English);
    // Set before StartLevel, since ThemeFontSize reads the record while the window is being
    // initialized.
    userData->record.set_fontsize(pb::FontSize::Middle);
    StartLevel();

    StandInGameWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->initializedWith, 11);
    EXPECT_EQ(window->title, "Weather");
    EXPECT_EQ(window->fontSize, pb::FontSize::Middle);
    // Twelve different letters take the numbers 1 to 12 and the count is the next free one, 13. P
    // comes last, which is why the mapping below gives it 12.
    EXPECT_EQ(window->countOfLetters, 13) << "R A I N F L S O T H E P + 1";
    ASSERT_EQ(window->board.QuestionDataList.size(), 2u);
    EXPECT_EQ(window->board.LevelKeyAnalytics, 11) << "the variant's analytics fields are filled first";
    // With the default space of 0.5 the first row takes 14 letters and 3 spaces, 15.5 of 16
    // widths. PLAIN would bring it to 21, so it moves to a second row. Spaces a full letter wide
    // would already make the first row 17.
    EXPECT_EQ(window->board.Solution.size(), 2u) << "RAIN FALLS ON THE | PLAIN in rows of 16";

    ASSERT_EQ(stage.loops.size(), 1u);
    const GameLoopArgs& loop = stage.loops[0];
    std::vector<std::string> words;
    for (const auto& word : loop.Words)
        words.push_back(engine::ToUtf8(word));
    EXPECT_THAT(words, ElementsAre("RAIN", "FALLS", "RAIN", "FALLS", "ON", "THE", "PLAIN"));
    EXPECT_EQ(loop.GameWindow, window);
    EXPECT_EQ(loop.Level.key(), 11);
    EXPECT_EQ(loop.LettersMapping.GetValueByKey(u'P'), 12);
    EXPECT_TRUE(loop.IsKeyboardInitialized);
    // The two clues hold the indexes 0 and 1, so RAIN, the first word of the phrase, gets 2.
    EXPECT_EQ(loop.LevelData.Solution[0][0].WordIndex, 2) << "phrase words follow the clues";
    EXPECT_TRUE(manager->IsOpened<StandInGameWindow>());
    EXPECT_FALSE(manager->IsOpened<Orvanta::UI::BaseLoadingWindow>()) << "no loading window";
    EXPECT_EQ(stage.startedSaves, 1);
    EXPECT_EQ(context->StartArgs.LevelId, 11);
}

// English has one layout and needs no stored type, while French has several. The last row shows
// that without a stored type the level still starts, with the keyboard hidden and the loop told
// so.
TEST_F(PrepareStateTest, TheKeyboardFollowsTheLanguageAndTheStoredType) {
    const struct {
        SystemLanguageOrvanta language;
        std::optional<pb::KeyboardType> stored;
        bool initialized;
        const char* firstKey;
    } cases[] = {
        {SystemLanguageOrvanta::English, std::nullopt, true, "Q"},
        {SystemLanguageOrvanta::French, pb::KeyboardType::AZERTY, true, "A"},
        {SystemLanguageOrvanta::French, pb::KeyboardType::QWERTY, true, "Q"},
        {SystemLanguageOrvanta::French, std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        // Without this the type stored for French by one row would still be there for the next,
        // and the row with nothing stored would pass as initialized.
        userData->record.clear_keyboardtypes();
        if (c.stored)
            (*userData->record.mutable_keyboardtypes())[static_cast<int32_t>(c.language)] = *c.stored;
        stage.loops.clear();
        StartLevel();
        ASSERT_EQ(stage.loops.size(), 1u) << static_cast<int>(c.language);
        EXPECT_EQ(stage.loops[0].IsKeyboardInitialized, c.initialized) << static_cast<int>(c.language);
        EXPECT_EQ(Window()->keyboard->GetGameObject().ActiveSelf(), c.initialized);
        // A failed setup leaves the view as it was, so its first key could be one from an earlier
        // row and says nothing about this one.
        if (c.initialized) {
            EXPECT_EQ(FirstKey(), c.firstKey) << static_cast<int>(c.language);
        }
        // The state hides an unusable keyboard but never shows it again, and the view is shared by
        // all rows. Hence it is switched on here for the next one.
        Window()->keyboard->GetGameObject().SetActive(true);
        machine->Leave();
        Step(1);
    }
}

// A balance of 0 gives "Ad" and 1 already gives the number, so both sides of the boundary are
// covered. The free hint is independent of the balance: it is offered here with 12 hints in hand.
TEST_F(PrepareStateTest, BadgesShowTheHintBalanceOrAdAndTheFreeHintOffer) {
    UseLanguage(SystemLanguageOrvanta::English);
    const struct {
        int hints;
        bool freeHint;
        const char* badge;
    } cases[] = {{0, false, "Ad"}, {12, true, "12"}, {1, false, "1"}};
    for (const auto& c : cases) {
        hints->Set(c.hints, true);
        freeHints->available = c.freeHint;
        StartLevel();
        EXPECT_EQ(Window()->hintBadge, c.badge);
        EXPECT_EQ(Window()->freeHintBadge, c.freeHint);
        machine->Leave();
        Step(1);
    }
}

TEST_F(PrepareStateTest, TheInterstitialFollowsTheProgressAndTheGameLoopWaitsForIt) {
    UseLanguage(SystemLanguageOrvanta::English);
    // Held answers keep the interstitial open until CloseInterstitial, which makes the time
    // between request and handover visible.
    ads->HoldAnswers();
    StartLevel();
    EXPECT_THAT(ads->InterstitialPlacements(), ElementsAre("level_start"));
    EXPECT_TRUE(stage.loops.empty()) << "the game loop waits for the interstitial";
    // The save comes from DoEnter as soon as the ad has been requested, not from the ad's
    // callback.
    EXPECT_EQ(stage.startedSaves, 1) << "the level is marked as started while the ad shows";
    ASSERT_TRUE(ads->CloseInterstitial());
    // Without a forced new game the loop is entered when the change of screens completes, so a
    // frame has to pass first.
    Step(1);
    EXPECT_EQ(stage.loops.size(), 1u);
    machine->Leave();
    Step(1);

    // Now started: the next preparation of the level continues it.
    StartLevel();
    EXPECT_THAT(ads->InterstitialPlacements(), ElementsAre("level_start", "continue_game"));
    // Closing with false must lead to the game loop as well, because the state ignores the ad's
    // result.
    ASSERT_TRUE(ads->CloseInterstitial(false));
    Step(1);
    EXPECT_EQ(stage.loops.size(), 2u);
}

// The forced path opens the screen with OpenFast and enters the loop within the ad's callback. No
// Step stands between the close and the check, so a change to the animated path would fail here.
TEST_F(PrepareStateTest, AForcedNewGameEntersTheGameLoopInsideTheInterstitialsClose) {
    UseLanguage(SystemLanguageOrvanta::English);
    ads->HoldAnswers();
    StartArgs args;
    args.IsForceNewGame = true;
    machine->Start(args);
    EXPECT_TRUE(stage.loops.empty());
    ASSERT_TRUE(ads->CloseInterstitial());
    EXPECT_EQ(stage.loops.size(), 1u) << "no frame passes between the close and the game loop";
    EXPECT_TRUE(manager->IsOpened<StandInGameWindow>());
}

// Leaving makes the state inactive, so HandOver returns at its first check, before any window is
// opened.
TEST_F(PrepareStateTest, AnInterstitialThatClosesAfterTheLevelWasLeftOpensNothing) {
    UseLanguage(SystemLanguageOrvanta::English);
    ads->HoldAnswers();
    StartLevel();
    machine->Leave();
    Step(1);
    ASSERT_TRUE(ads->CloseInterstitial());
    Step(1);
    EXPECT_TRUE(stage.loops.empty());
}

// The first case fails in LoadDataAsync itself, the others on their content. The long word has 21
// letters against a row of 16, and its expected reason is a Russian text saying that it exceeds
// the maximum row length.
TEST_F(PrepareStateTest, ALevelThatCannotBePreparedEndsInDisposeWithOneErrorAndNoSave) {
    UseLanguage(SystemLanguageOrvanta::English);
    const struct {
        std::optional<std::string> solution;  // none: no level delivered
        const char* reason;
        SystemLanguageOrvanta language = SystemLanguageOrvanta::English;
    } cases[] = {
        {std::nullopt, "no level was delivered"},
        {"", "the phrase has no words"},
        {"a phrase with incomprehensibilities", "длинее максимальной длины строки 16"},
        {"große tür", "the letter \"ß\" is typed by no keyboard of the language \"de\"",
         SystemLanguageOrvanta::German},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        if (c.solution) {
            // Each case starts from a fresh sample, so the phrase is the only thing that differs.
            stage.level = SampleLevel();
            stage.level->set_solution(*c.solution);
        } else {
            stage.level.reset();
        }
        stage.disposals = 0;
        // Created inside the loop, so the count of one error applies to each case alone.
        engine::ScopedLogCapture log;
        StartLevel();
        EXPECT_EQ(stage.disposals, 1) << c.reason;
        EXPECT_TRUE(stage.loops.empty());
        // This count is not reset between cases, so it also shows that none of the earlier ones
        // saved anything.
        EXPECT_EQ(stage.startedSaves, 0) << "the saved progress is left as it was";
        EXPECT_TRUE(ads->InterstitialPlacements().empty());
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u) << c.reason;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot be prepared")) << c.reason;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.reason)) << c.reason;
    }
}

TEST_F(PrepareStateTest, TheLockTypesGrowInOneSetSharedWithTheTutorialData) {
    UseLanguage(SystemLanguageOrvanta::English);
    StartLevel();
    machine->Leave();
    Step(1);
    // Changing the first word's mask makes the second level bring a further lock type.
    stage.level->mutable_words(0)->set_mask("#");
    StartLevel();
    ASSERT_EQ(lockTypes->received.size(), 2u);
    // This compares the pointers, not the contents. As both are the same set, the one received
    // first has grown as well.
    EXPECT_EQ(lockTypes->received[0], lockTypes->received[1]) << "one set for the whole run";
    EXPECT_THAT(*lockTypes->received[1],
                ElementsAre(LockType::OneLetter, LockType::TwoLetters, LockType::TwoLettersAndQuestion));
}

TEST_F(PrepareStateTest, ThePackagedTutorialLevelBecomesItsBoard) {
    UseLanguage(SystemLanguageOrvanta::English);
    // The level is a serialized protobuf message, so it is opened as binary to keep line-end
    // conversion from changing its bytes.
    std::ifstream file(
        std::string(QUINTAVO_RESOURCES_DIR) + "/StreamingAssets/embedded/tutorials/tutorial_en",
        std::ios::binary);
    pb::ThemeLevel level;
    ASSERT_TRUE(level.ParseFromIstream(&file));
    stage.level = level;
    StartLevel();

    ASSERT_EQ(stage.loops.size(), 1u);
    const GameLoopArgs& loop = stage.loops[0];
    std::vector<std::string> words;
    for (const auto& word : loop.Words)
        words.push_back(engine::ToUtf8(word));
    EXPECT_THAT(words, ElementsAre("LOW", "SAND", "TEA", "YET", "SLOW", "AND", "STEADY"));
    EXPECT_EQ(Window()->countOfLetters, 11) << "S L O W A N D T E Y, then the next free number";
    std::vector<int32_t> tea;
    for (const auto& letter : Window()->board.QuestionDataList.at(2).WordData.LettersData)
        tea.push_back(letter.Index);
    // In the order S L O W A N D T E Y the numbers run from 1 to 10, so T is 8, E is 9 and A is 5.
    EXPECT_EQ(tea, (std::vector<int32_t>{8, 9, 5}));
    std::vector<int32_t> indexes;
    for (const auto& row : Window()->board.Solution)
        for (const auto& word : row)
            indexes.push_back(word.WordIndex);
    // Four clues take 0 to 3, so the three words of the phrase follow as 4, 5 and 6, in reading
    // order across the rows.
    EXPECT_EQ(indexes, (std::vector<int32_t>{4, 5, 6}));
}

}  // namespace
}  // namespace Client::GameLifecycle::AStates
