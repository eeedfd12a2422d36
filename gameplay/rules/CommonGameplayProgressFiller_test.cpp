/*
 * Tests the restoring and recording of level progress against a prepared level rather than
 * hand-made cells. The fixture prepares two clues and a phrase, builds their views, indexes the
 * cells by letter number and hands the board to the filler. Tests then feed it a small record and
 * read the cells, words, red marks and sounds, or let it change a record and read that. Word
 * numbers in the tests are positions in the container list: 0 is TEA, 1 is CAT and 2 is EAT.
 */
#include "gameplay/rules/CommonGameplayProgressFiller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/board/GameplayScrollElement.h"
#include "gameplay/board/PhraseWordViewContainer.h"
#include "gameplay/common/LevelPreparation.h"
#include "gameplay/testing/BoardFixture.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Gameplay {
namespace {

namespace pb = com::orvanta::quintavo;
using Board::GameplayScrollElement;
using Board::IWordContainer;
using Board::WordLetterView;
using Orvanta::Localizations::SystemLanguageOrvanta;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// The board of a prepared level, laid out as the game screen lays it out: clue rows, then phrase words, and
// every cell indexed by its letter number.
class TestBoard final : public IGameBoard {
  public:
    const std::unordered_map<int32_t, std::vector<WordLetterView*>>& AllLetterViews() const override {
        return letters;
    }
    const std::vector<IWordContainer*>& AllWordsContainers() const override { return containers; }
    // Logs the word index and cell of each selection for the caret test and selects the cell in
    // the word, with no caret or scrolling.
    void InitSelectElement(IWordContainer& container, int letterIndex) override {
        selections.emplace_back(container.GetWordView().WordIndex(), letterIndex);
        container.GetWordView().SelectLetter(letterIndex);
    }

    std::unordered_map<int32_t, std::vector<WordLetterView*>> letters;
    std::vector<IWordContainer*> containers;
    std::vector<GameplayScrollElement*> rows;
    std::vector<std::pair<int32_t, int>> selections;
};

class ProgressFillerTest : public Board::testing::BoardFixture {
  protected:
    // Clues TEA (its E locked by "*") and CAT (its C is not in the phrase); the phrase EAT: E 1, A 2, T 3.
    ProgressFillerTest() {
        // Set before the level is prepared, because letters are reduced to their base form in the
        // current language.
        engine::PlayerPrefs::SetInt("lang", static_cast<int>(SystemLanguageOrvanta::English));
        pb::ThemeLevel level;
        level.set_key(5);
        level.set_solution("eat");
        auto* tea = level.add_words();
        tea->set_question("Hot drink");
        tea->set_word("tea");
        tea->set_mask("-*");
        auto* cat = level.add_words();
        cat->set_question("Feline");
        cat->set_word("cat");
        std::set<Scripts::Data::LockType> locks;
        prepared = GameLifecycle::Data::LevelPreparation::Prepare(level, 16, 0.5f, locks);

        rowTemplate = Board::BuildClueRowTemplate(settings, false);
        for (const auto& question : prepared.LevelData.QuestionDataList) {
            auto& row = engine::Instantiate(*rowTemplate->GetComponent<GameplayScrollElement>(), &canvasRect);
            row.Init(question, 1);
            board.rows.push_back(&row);
            board.containers.push_back(&row);
        }
        // Phrase words follow the clue rows, the order IGameBoard promises, so EAT lands at index
        // 2.
        for (const auto& row : prepared.LevelData.Solution)
            for (const auto& data : row) {
                Board::WordView& word = BuildWord(data);
                auto& container = word.GetGameObject().AddComponent<Board::PhraseWordViewContainer>();
                container.SetParts(nullptr, &word);
                board.containers.push_back(&container);
            }
        // Runs once all containers are in place and indexes a shared letter under one number: 1
        // gets TEA's second cell and EAT's first, 2 gets the A of all three words.
        for (IWordContainer* container : board.containers)
            for (WordLetterView* cell : container->GetWordView().LetterViews())
                board.letters[cell->Index()].push_back(cell);

        validator.Init(prepared.Words);
        sounds.Init(static_cast<int>(prepared.Words.size()));
        filler.Init(board, prepared.LettersMapping);
        // Counts the solved event, so a test can show that restoring does not raise it.
        validator.OnAllWordsValidated().Add([this] { ++solvedEvents; });
    }

    WordLetterView& Cell(int word, int position) const {
        return *board.containers.at(word)->GetWordView().LetterViews().at(position);
    }
    bool Completed(int word) const { return board.containers.at(word)->GetWordView().Completed(); }
    // Writes the fields directly, without the filler, so a restore test does not depend on the
    // collecting methods.
    static pb::ThemeLevelProgressData Record(std::vector<int32_t> completed,
                                             std::vector<std::pair<int32_t, std::string>> filled) {
        pb::ThemeLevelProgressData record;
        for (int32_t number : completed)
            record.add_completedlettersindexes(number);
        for (auto& [number, text] : filled)
            (*record.mutable_filledletters())[number] = text;
        return record;
    }

    GameLifecycle::Data::PreparedLevel prepared;
    std::shared_ptr<engine::GameObject> rowTemplate;
    TestBoard board;
    WordsValidator validator;
    IncorrectSoundValidator sounds;
    CommonGameplayProgressFiller filler{validator, sounds};
    int solvedEvents = 0;
};

// Number 1 is E, found in TEA at position 1, where the mask locks it, and in EAT at position 0.
// The other letters stay open, so no word completes.
TEST_F(ProgressFillerTest, ACompletedNumberCompletesEveryCellAndOpensItsLocksAtOnce) {
    filler.InitProgress(Record({1}, {}));
    for (auto [word, position] : {std::pair{0, 1}, std::pair{2, 0}}) {
        EXPECT_TRUE(Cell(word, position).IsComplete()) << word;
        EXPECT_FALSE(Cell(word, position).IsLocked()) << "opened with neither neighbour complete";
        EXPECT_EQ(Cell(word, position).Symbol(), u'E');
    }
    EXPECT_FALSE(Cell(0, 0).IsComplete());
    for (int word = 0; word < 3; ++word)
        EXPECT_FALSE(Completed(word)) << word;
}

// The typed letters spell the right answers, yet their cells are only filled, not complete, so the
// clue rows count as wrong.
TEST_F(ProgressFillerTest, TypedLettersFillCellsCompleteNoWordAndMarkFullRows) {
    filler.InitProgress(Record({}, {{1, "E"}, {2, "A"}, {3, "T"}}));
    EXPECT_EQ(Cell(0, 1).Symbol(), u'E') << "a locked cell keeps its letter";
    EXPECT_TRUE(Cell(0, 1).IsLocked());
    for (int word = 0; word < 3; ++word)
        EXPECT_FALSE(Completed(word)) << "typed letters complete no word";
    EXPECT_TRUE(board.rows[0]->RedHighlightIsEnable());
    EXPECT_TRUE(board.rows[1]->RedHighlightIsEnable());
    // This call marks as well as asks, so a false on the first ask here proves the restore had
    // marked the word.
    for (int32_t word = 0; word < 3; ++word)
        EXPECT_FALSE(sounds.ShouldPlayIncorrectSound(word)) << "restored full words have sounded: " << word;
}

// All phrase letters are completed, in mixed order, and 2 is also listed as typed, so the typed
// pass runs over complete cells without undoing them.
TEST_F(ProgressFillerTest, RestoredCompleteWordsAreValidatedWithoutTheSolvedEvent) {
    filler.InitProgress(Record({3, 2, 1}, {{2, "A"}}));
    for (int word = 0; word < 3; ++word)
        EXPECT_TRUE(Completed(word)) << word;
    EXPECT_FALSE(board.rows[0]->RedHighlightIsEnable());
    EXPECT_EQ(solvedEvents, 0);
    // The words are already complete at this point; the later check still raises the event, so
    // restoring has not used it up.
    validator.ValidateAllWords(board.containers);
    EXPECT_EQ(solvedEvents, 1) << "only the gameplay's own check raises it";
}

// E and T are completed and O is typed under number 2, the A of every word, so one wrong letter
// spoils all three.
TEST_F(ProgressFillerTest, AWrongLetterBesideCompletedOnesLeavesTheWordsMarkedRed) {
    // TEA reads T, E, O and CAT reads C, O, T: full, not complete, wrong.
    filler.InitProgress(Record({1, 3}, {{2, "O"}}));
    for (int word = 0; word < 3; ++word)
        EXPECT_FALSE(Completed(word)) << word;
    EXPECT_TRUE(board.rows[0]->RedHighlightIsEnable());
    EXPECT_TRUE(board.rows[1]->RedHighlightIsEnable());
    EXPECT_EQ(Cell(1, 1).Symbol(), u'O');
}

// Number 99 has no cells, the empty text is too short and "AB" too long, so nothing is written and
// no row becomes full.
TEST_F(ProgressFillerTest, EntriesTheBoardCannotTakeAreSkipped) {
    filler.InitProgress(Record({99, -1, 0}, {{1, ""}, {2, "AB"}, {99, "X"}}));
    for (const auto& [number, cells] : board.letters)
        for (const WordLetterView* cell : cells)
            if (number > 0) {
                EXPECT_TRUE(cell->IsEmpty() && !cell->IsComplete()) << number;
            }
    EXPECT_FALSE(board.rows[0]->RedHighlightIsEnable());
}

TEST_F(ProgressFillerTest, TheCaretGoesToTheSavedCellOrTheWordsFirstOpenCell) {
    const struct {
        int32_t word;
        int32_t caret;
        std::vector<std::pair<int32_t, int>> selected;
    } cases[] = {
        {0, 0, {{0, 0}}},  {1, 2, {{1, 2}}},
        {2, 1, {{2, 1}}},  {1, 3, {{1, 1}}},  // past the end: C is fixed, so A
        {1, -4, {{1, 1}}},                    // before the start
        {9, 0, {}},                           // no such word
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the last one can show that an unknown word selects nothing.
        board.selections.clear();
        pb::ThemeLevelProgressData record;
        record.set_wordindex(c.word);
        record.set_caretletterindexinword(c.caret);
        filler.SetCaretToPosition(record);
        EXPECT_EQ(board.selections, c.selected) << c.word << " / " << c.caret;
    }
}

TEST_F(ProgressFillerTest, TheRecordFollowsTypedCompletedAndRemovedLetters) {
    pb::ThemeLevelProgressData record;
    record.set_wordindex(2);
    record.set_caretletterindexinword(1);
    record.set_totalwronganswers(4);
    filler.CollectSetedLetterSymbol(record, "E", 1);
    filler.CollectSetedLetterSymbol(record, "A", 2);
    // Typing under a number again replaces its text, and the accent is stored as typed.
    filler.CollectSetedLetterSymbol(record, "Á", 2);
    EXPECT_THAT(record.filledletters(), UnorderedElementsAre(Pair(1, "E"), Pair(2, "Á")));

    // These cells are T, number 3, and E, number 1, so the list becomes 3, 1 and the typed E goes;
    // the repeated 3 then adds nothing.
    filler.CollectCompletedLetters(record, {&Cell(2, 2), &Cell(2, 0)});
    filler.CollectCompletedLetter(record, 3);
    EXPECT_THAT(record.completedlettersindexes(), ElementsAre(3, 1));
    EXPECT_THAT(record.filledletters(), UnorderedElementsAre(Pair(2, "Á")));
    // Number 1 is already completed, so collecting it again returns before the erase and the new E
    // stays.
    filler.CollectSetedLetterSymbol(record, "E", 1);
    filler.CollectCompletedLetter(record, 1);
    EXPECT_THAT(record.filledletters(), UnorderedElementsAre(Pair(1, "E"), Pair(2, "Á")))
        << "a number completed before keeps what is typed after";
    filler.RemoveLetterFromSave(record, 2);
    EXPECT_THAT(record.filledletters(), UnorderedElementsAre(Pair(1, "E")));

    filler.ResetProgress(record);
    EXPECT_TRUE(record.completedlettersindexes().empty());
    EXPECT_TRUE(record.filledletters().empty());
    EXPECT_EQ(record.totalwronganswers(), 0);
    EXPECT_EQ(record.wordindex(), 2);
    EXPECT_EQ(record.caretletterindexinword(), 1);
    filler.SetWordIndex(record, 1);
    filler.SetCaretIndex(record, 0);
    EXPECT_EQ(record.wordindex(), 1);
    EXPECT_EQ(record.caretletterindexinword(), 0);
}

}  // namespace
}  // namespace Client::Gameplay
