/*
 * Checks the keyboard view on real layouts: the sizes and places of keys, rows and backspace, the
 * labels, which key objects survive a change of layout, and which layouts are refused.
 * CreateKeyboard supplies a view without rows, Init or ChangeKeyboardType lays it out, and the
 * expectations read rectangles, labels and colours back through the rows.
 */
#include "keyboard/view/KeyboardView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/TransformExtensions.h"
#include "engine/errors/Errors.h"
#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/testing/KeyboardFixture.h"
#include "keyboard/view/KeyboardRowWithBackspace.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {
namespace {

namespace pb = com::orvanta::quintavo;

using KeyboardViewTest = testing::KeyboardFixture;

engine::ui::RectTransform& RectOf(const engine::Component& component) {
    return engine::ui::RequireRectTransform(component);
}

// Joins the labels in key order, so one comparison covers both the letters and their places.
// Hidden keys are included, as the active state is not looked at.
std::string Labels(const KeyboardRow& row) {
    std::string labels;
    for (const auto& key : row.LettersForTutorial())
        labels += key->Label().GetText();
    return labels;
}

// The sizes of a keyboard, worked out by hand from the sizing rules in single precision.
struct SizingCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    float width;
    std::string locale;
    pb::KeyboardType type;
    // What the first row's keys share once gaps of 12 between and outside them are taken off:
    // (1080 - 11 * 12) / 10 = 94.8.
    float letterWidth;
    // The key width times 1.3333, kept between 120 and 148.
    float letterHeight;
    // Three key heights, two gaps of 30 and margins of 36 above and below: 3 * 120 + 60 + 72 =
    // 492.
    float keyboardHeight;
    // The top margin, one key height and one gap, downwards: -(36 + 120 + 30) = -186.
    float secondRowY;              // anchored Y of the second row, from the top edge
    // Rows are centred: nine keys of 94.8 with eight gaps of 12 take 949.2 of 1080, so the first
    // starts at (1080 - 949.2) / 2 = 65.4.
    std::vector<float> rowStarts;  // x of each row's first key
    // The space beside the bottom row's keys less 12 at each side: 190 - 24 = 166.
    float backspaceWidth;
};

class KeyboardSizing : public KeyboardViewTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(KeyboardSizing, KeysRowsAndBackspaceFollowTheWidthAndTheFirstRow) {
    const SizingCase& c = GetParam();
    KeyboardView& view = CreateKeyboard(c.width);
    KeyboardLayout layout = KeyboardData::GetKeyboardSymbols(c.locale, c.type);
    view.Init(layout);

    KeyboardCreatorHelper& creator = view.CreatorHelper();
    EXPECT_FLOAT_EQ(creator.ScreenWidth(), c.width);
    EXPECT_FLOAT_EQ(creator.LetterWidth(), c.letterWidth);
    EXPECT_FLOAT_EQ(creator.LetterHeight(), c.letterHeight);
    EXPECT_FLOAT_EQ(RectOf(view).GetRect().height, c.keyboardHeight);

    const auto& rows = view.KeyboardRowsForTutorial();
    // Stops the test on a wrong count, because expectedY and rowStarts hold three entries and are
    // indexed by row below.
    ASSERT_EQ(rows.size(), 3u);
    // The upper rows are anchored to the top edge, so their y is negative; the last is anchored to
    // the bottom edge and stands 36 above it.
    const float expectedY[] = {-36, c.secondRowY, 36};
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::ui::RectTransform& rowRect = RectOf(*rows[i]);
        EXPECT_EQ(rowRect.AnchorMin().y, i + 1 < rows.size() ? 1.0f : 0.0f) << "row " << i;
        EXPECT_FLOAT_EQ(rowRect.AnchoredPosition().y, expectedY[i]) << "row " << i;
        EXPECT_FLOAT_EQ(rowRect.GetRect().height, c.letterHeight) << "row " << i;
        EXPECT_FLOAT_EQ(rowRect.GetRect().width, c.width) << "row " << i;

        const auto& keys = rows[i]->LettersForTutorial();
        ASSERT_EQ(keys.size(), layout[i].size()) << "row " << i;
        for (size_t k = 0; k < keys.size(); ++k) {
            engine::ui::RectTransform& key = RectOf(*keys[k]);
            // Each key is one key width and one gap further on: with keys of 94.8, the second key
            // of a row starting at 12 is at 118.8.
            const float x = c.rowStarts[i] + static_cast<float>(k) * (c.letterWidth + 12);
            EXPECT_NEAR(key.AnchoredPosition().x, x, 1e-3f) << "row " << i << " key " << k;
            EXPECT_EQ(key.GetRect().Size(), engine::Vector2(c.letterWidth, c.letterHeight));
            // The anchored x is the key's left edge in its row.
            EXPECT_NEAR(key.GetWorldCorners()[0].x - rowRect.GetWorldCorners()[0].x, x, 1e-3f);
        }
    }
    auto& bottom = dynamic_cast<KeyboardRowWithBackspace&>(*rows.back());
    EXPECT_FLOAT_EQ(RectOf(bottom.BackspaceButton()).GetRect().width, c.backspaceWidth);
    // The rows keep the vertical gap between them and the margins at the edges.
    auto keyboardCorners = RectOf(view).GetWorldCorners();
    // Corner 1 is the top left and corner 0 the bottom left, so these differences are the top
    // margin, the gap between two rows and the bottom margin.
    EXPECT_NEAR(keyboardCorners[1].y - RectOf(*rows[0]).GetWorldCorners()[1].y, 36, 1e-3f);
    EXPECT_NEAR(RectOf(*rows[0]).GetWorldCorners()[0].y - RectOf(*rows[1]).GetWorldCorners()[1].y, 30, 1e-3f);
    EXPECT_NEAR(RectOf(*rows[2]).GetWorldCorners()[0].y - keyboardCorners[0].y, 36, 1e-3f);
}

// Between them the cases reach both height limits and the range between, with first rows of 10, 11
// and 12 keys.
INSTANTIATE_TEST_SUITE_P(
    Widths, KeyboardSizing,
    ::testing::Values(
        // As computed: 948 / 10 wide, x 1.3333 high; the seven bottom keys leave 172.2 at each side.
        SizingCase{"Width1080TenKeys",
                   1080,
                   "en",
                   pb::QWERTY,
                   94.8000031f,
                   126.396843f,
                   511.190521f,
                   -192.396851f,
                   {12, 65.3999939f, 172.199982f},
                   148.199982f},
        // Clamped up: 77 x 1.3333 is below 120.
        SizingCase{"Width1080TwelveKeys", 1080, "tr", pb::TURKISH_F, 77, 120, 492, -186, {12, 12, 190}, 166},
        // Clamped down: 130.8 x 1.3333 is above 148.
        SizingCase{"Width1440TenKeys",
                   1440,
                   "en",
                   pb::QWERTY,
                   130.800003f,
                   148,
                   576,
                   -214,
                   {12, 83.3999634f, 226.199982f},
                   202.199982f},
        // As computed at another width: 1056 / 11.
        SizingCase{"Width1200ElevenKeys",
                   1200,
                   "ru",
                   pb::QWERTY,
                   96,
                   127.996796f,
                   515.990356f,
                   -193.996796f,
                   {12, 12, 120},
                   96}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardViewTest, InitShowsUpperCaseLabelsAndUpperCasesTheLayoutsListsInPlace) {
    KeyboardView& view = CreateKeyboard();
    KeyboardLayout layout = KeyboardData::GetKeyboardSymbols("tr", pb::QWERTY);
    // Taken before Init, so that the later comparison proves the key holds this very list and not
    // an equal copy.
    std::shared_ptr<SymbolList> dotted = layout[0][7].Symbols;  // İ(i î)
    view.Init(layout);
    const auto& rows = view.KeyboardRowsForTutorial();
    EXPECT_EQ(Labels(*rows[0]), "QWERTYUİOP");
    EXPECT_EQ(Labels(*rows[1]), "ASDFGHJKL");
    // Upper-casing is invariant, not Turkish: a plain i becomes the dotless I, while İ stays as it
    // is.
    EXPECT_EQ(*dotted, (SymbolList{u'İ', u'I', u'Î'}));
    EXPECT_EQ(*layout[0][8].Symbols, (SymbolList{u'O', u'Ö'}));
    EXPECT_EQ(Key(0, 7).Symbols(), dotted) << "the key holds the layout's own list";
    EXPECT_EQ(Key(0, 7).Symbol(), u'İ');
}

// The English rows of 10, 9 and 7 keys grow to 12, 12 and 8, so two, three and one keys are new.
TEST_F(KeyboardViewTest, ALongerFirstRowKeepsEveryRowAndCreatesOnlyTheMissingKeys) {
    KeyboardView& view = CreateKeyboard();
    view.Init(KeyboardData::GetKeyboardSymbols("en"));
    // A copy, because the view returns a reference to its own vector, which would show the later
    // state.
    const std::vector<engine::Ref<KeyboardRow>> rowsBefore = view.KeyboardRowsForTutorial();
    std::vector<std::vector<LetterButton*>> keysBefore;
    for (const auto& row : rowsBefore) {
        keysBefore.emplace_back();
        for (const auto& key : row->LettersForTutorial())
            keysBefore.back().push_back(key.Get());
    }

    view.ChangeKeyboardType(KeyboardData::GetKeyboardSymbols("tr", pb::TURKISH_F));
    const auto& rows = view.KeyboardRowsForTutorial();
    ASSERT_EQ(rows.size(), 3u);
    const size_t counts[] = {12, 12, 8};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i], rowsBefore[i]) << "row " << i << " is the same object";
        const auto& keys = rows[i]->LettersForTutorial();
        ASSERT_EQ(keys.size(), counts[i]);
        // Runs over the old keys only; the new ones follow them at the end of the row.
        for (size_t k = 0; k < keysBefore[i].size(); ++k)
            EXPECT_EQ(keys[k].Get(), keysBefore[i][k]) << "row " << i << " key " << k << " is kept";
        for (const auto& key : keys) {
            EXPECT_EQ(RectOf(*key).GetRect().Size(), engine::Vector2(77, 120));
            // The key template is inactive, so a new key is visible only if it was switched on.
            EXPECT_TRUE(key->GetGameObject().ActiveSelf());
        }
    }
    EXPECT_EQ(Labels(*rows[0]), "FGĞIODRNHPQW");
    EXPECT_EQ(Labels(*rows[1]), "UİEAÜTKMLYŞX");
    EXPECT_EQ(Labels(*rows[2]), "JÖVCÇZSB");
    EXPECT_FLOAT_EQ(RectOf(*rows[1]).AnchoredPosition().y, -186);
    EXPECT_FLOAT_EQ(RectOf(view).GetRect().height, 492);
    auto& bottom = dynamic_cast<KeyboardRowWithBackspace&>(*rows.back());
    EXPECT_FLOAT_EQ(RectOf(bottom.BackspaceButton()).GetRect().width, 166);

    // Back to the shorter rows: the surplus keys at the ends are destroyed, the others kept.
    view.ChangeKeyboardType(KeyboardData::GetKeyboardSymbols("en"));
    EXPECT_EQ(Labels(*rows[0]), "QWERTYUIOP");
    EXPECT_EQ(rows[1]->CountOfLetters(), 9);
    // Index 6 is the last of the seven English keys, so only the eighth key was dropped.
    EXPECT_EQ(rows[2]->LettersForTutorial()[6].Get(), keysBefore[2][6]);
    EXPECT_FLOAT_EQ(RectOf(*rows[0]->LettersForTutorial()[0]).GetRect().width, 94.8000031f);
}

TEST_F(KeyboardViewTest, AnUnusableLayoutIsRefusedAndChangesNothing) {
    KeyboardView& view = CreateKeyboard();
    EXPECT_THROW(view.Init({}), engine::ArgumentError);
    // The layout itself is usable here; the call fails because no rows have been built.
    EXPECT_THROW(view.ChangeKeyboardType(KeyboardData::GetKeyboardSymbols("en")),
                 engine::InvalidOperationError);
    KeyboardLayout withEmptyRow = KeyboardData::GetKeyboardSymbols("en");
    withEmptyRow[0].clear();
    EXPECT_THROW(view.Init(withEmptyRow), engine::ArgumentError);
    // Refusal comes before building, so no half-made rows are left for the next Init to find.
    EXPECT_TRUE(view.KeyboardRowsForTutorial().empty());

    view.Init(KeyboardData::GetKeyboardSymbols("de"));
    KeyboardLayout twoRows = KeyboardData::GetKeyboardSymbols("en");
    twoRows.pop_back();
    // One layout for each reason to refuse: no rows, two rows against the three built, and three
    // rows with an empty one.
    for (const KeyboardLayout& refused : {KeyboardLayout{}, twoRows, withEmptyRow})
        EXPECT_THROW(view.ChangeKeyboardType(refused), engine::ArgumentError);
    EXPECT_EQ(Labels(*view.KeyboardRowsForTutorial()[0]), "QWERTYUIOPÜ");
    // Still the German width for 11 keys, about 85.09; had sizes been renewed before the check,
    // twoRows with its 10 keys would have left 94.8.
    EXPECT_FLOAT_EQ(view.CreatorHelper().LetterWidth(), (1080.0f - 144) / 11);
}

// A row made without the creator helper has no key list. The error is caught by hand so that its
// message can be compared, and FAIL covers the case where nothing is thrown.
TEST_F(KeyboardViewTest, ARowWhoseKeyListWasNeverMadeRefusesInit) {
    auto& row = engine::GameObject::Create("Row").AddComponent<KeyboardRow>();
    try {
        row.Init(KeyboardData::GetKeyboardSymbols("en")[0]);
        FAIL() << "Init went through";
    } catch (const Orvanta::Core::Tools::Extensions::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "keyboard row letters is null");
    }
}

TEST_F(KeyboardViewTest, KeysBeyondTheRowsDataAreHidden) {
    KeyboardView& view = CreateKeyboard();
    view.Init(KeyboardData::GetKeyboardSymbols("de"));  // 11 keys in the first row
    KeyboardRow& first = *view.KeyboardRowsForTutorial()[0];
    // Called on the row directly, so ResizeRows does not first destroy the surplus key: ten
    // letters meet eleven keys, and the one at index 10 is hidden.
    first.ReInit(KeyboardData::GetKeyboardSymbols("en")[0]);
    EXPECT_FALSE(first.LettersForTutorial()[10]->GetGameObject().ActiveSelf());
    EXPECT_EQ(first.LettersForTutorial()[9]->Label().GetText(), "P");
}

// The expected colours are the defaults of KeyboardTemplateSettings.
TEST_F(KeyboardViewTest, TheTemplateColoursTheBackgroundAndTheBackspace) {
    KeyboardView& view = CreateKeyboard();
    view.Init(KeyboardData::GetKeyboardSymbols("en"));
    EXPECT_EQ(view.GetGameObject().GetComponent<engine::ui::Image>()->GetColor(),
              engine::Color::FromBytes(234, 234, 234));
    auto& bottom = dynamic_cast<KeyboardRowWithBackspace&>(*view.KeyboardRowsForTutorial().back());
    EXPECT_EQ(bottom.BackspaceButton().GetGameObject().GetComponent<engine::ui::Image>()->GetColor(),
              engine::Color::FromBytes(215, 215, 215));
}

}  // namespace
}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
