/*
 * Drives the real window template through a window manager with English texts and a silent audio
 * backend. The tests tap rows and set the scroll position, then step the frames so that animations
 * settle before the result is read. Row numbers in them are positions in SUPPORT_LANGUAGES, so a
 * change in that order has to be carried over to the rows used here.
 */
#include "screens/windows/SelectLanguageWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/SelectLanguageWindowTemplate.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Windows {
namespace {

using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;

class SelectLanguageWindowTest : public testing::ScreensFixture {
  protected:
    // English is loaded before the window opens because Initialize translates the row names as it
    // runs. The steps at the end let the opening and the first mark's animation finish.
    void Open() {
        LoadEnglish();
        StartAudio();
        config->AddWindow("SelectLanguageWindow", BuildSelectLanguageWindowTemplate());
        window = manager->Open<SelectLanguageWindow>([this](SelectLanguageWindow& w) {
            w.SetAudioManager(audio);
            w.Initialize();
        });
        Steps(30);
    }
    // Asks for both the row's own state and a visible check image, since the image is still active
    // while a dropped mark animates away.
    bool Marked(size_t row) const {
        const auto& view = window->Rows()[row];
        return view->IsChosen() && view->ChooseImage()->GetGameObject().ActiveSelf();
    }

    SelectLanguageWindow* window = nullptr;
};

TEST_F(SelectLanguageWindowTest, OpensWithOneRowPerOfferedLanguageInOrderAndEnglishMarked) {
    Open();
    ASSERT_EQ(window->Rows().size(), AppLocalization::SUPPORT_LANGUAGES.size());
    const std::vector<std::string> titles{"Deutsch",  "English", "Español",          "Français",
                                          "Italiano", "Polski",  "Português",        "Русский",
                                          "Svenska",  "Türkçe",  "Bahasa Indonesia", "Bahasa Melayu"};
    // Index 1 is English, so it is the one row that may be marked; the rest must be unmarked.
    for (size_t i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(window->Rows()[i]->Language(), AppLocalization::SUPPORT_LANGUAGES[i]);
        EXPECT_EQ(window->Rows()[i]->GetGameObject().GetComponentInChildren<engine::ui::Text>()->GetText(),
                  titles[i]);
        EXPECT_EQ(Marked(i), i == 1) << titles[i];
    }
    EXPECT_EQ(window->SelectedLanguage(), SystemLanguageOrvanta::English);
    EXPECT_FLOAT_EQ(window->Rows()[1]->ChooseImage()->GetTransform().LocalScale().x, 1.0f) << "settled at 1";
    EXPECT_FALSE(window->TopIndicator()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->BottomIndicator()->GetGameObject().ActiveSelf());
    Render("select_language_window");
}

TEST_F(SelectLanguageWindowTest, TheIndicatorsFadeByTheScrollPosition) {
    Open();
    struct Case {
        float position;
        bool top, bottom;
    };
    // The values sit on both sides of the 0.01 margins: 0.005 and 0.995 count as the ends, while
    // 0.02 already shows both marks. Each case starts from the state the previous one left, so
    // going from 0.0 to 0.005 also checks that an unchanged state holds.
    const Case cases[] = {{0.5f, true, true}, {0.0f, true, false}, {0.005f, true, false},
                          {0.3f, true, true}, {1.0f, false, true}, {0.995f, false, true},
                          {0.02f, true, true}};
    for (const Case& c : cases) {
        window->Scroll()->SetVerticalNormalizedPosition(c.position);
        Steps(15);  // both fades are over in 0.18 s
        EXPECT_EQ(window->TopIndicator()->GetGameObject().ActiveSelf(), c.top) << c.position;
        EXPECT_EQ(window->BottomIndicator()->GetGameObject().ActiveSelf(), c.bottom) << c.position;
        // The alpha is read only for a shown mark, because a hidden one has faded out.
        if (c.top) {
            EXPECT_FLOAT_EQ(window->TopIndicator()->GetColor().a, 1.0f) << c.position;
        }
    }
}

TEST_F(SelectLanguageWindowTest, TappingRowsMovesTheMarkAndTheChoiceIsHandedBackBeforeClosing) {
    Open();
    auto& backend = dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend());
    // Sounds are counted from here, so those played before the first tap do not matter.
    const size_t tapsBefore = backend.History().size();
    std::vector<SystemLanguageOrvanta> chosen;
    window->OnChooseLanguage.Add([&](SystemLanguageOrvanta language) {
        chosen.push_back(language);
        EXPECT_TRUE(window->IsShowing()) << "raised before the window closes";
    });

    window->Rows()[1]->ChooseButton()->OnClick().Invoke();  // the marked row
    Steps(30);
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(backend.History().size(), tapsBefore + 1) << "the tap still sounds";

    window->Rows()[7]->ChooseButton()->OnClick().Invoke();  // Russian
    // Five steps stop inside the old mark's leaving animation, where its turn can be seen. The
    // next 30 let it end and switch the image off.
    Steps(5);
    engine::Transform& oldMark = window->Rows()[1]->ChooseImage()->GetTransform();
    EXPECT_GT(oldMark.LocalEulerAngles().z, 180.0f) << "the old mark spins away";
    Steps(30);
    EXPECT_FALSE(Marked(1));
    EXPECT_FALSE(window->Rows()[1]->ChooseImage()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Marked(7));
    EXPECT_FLOAT_EQ(window->Rows()[7]->ChooseImage()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(window->SelectedLanguage(), SystemLanguageOrvanta::Russian);

    // French's mark is still appearing when Russian is tapped again. The last tap must win, and
    // the interrupted mark must not stay behind active.
    window->Rows()[3]->ChooseButton()->OnClick().Invoke();  // French, then back to Russian mid-animation
    Steps(3);
    window->Rows()[7]->ChooseButton()->OnClick().Invoke();
    Steps(30);
    EXPECT_TRUE(Marked(7));
    EXPECT_FALSE(Marked(3));
    EXPECT_FALSE(window->Rows()[3]->ChooseImage()->GetGameObject().ActiveSelf());

    window->ChooseButton()->OnClick().Invoke();
    // Checked without stepping, since the event is raised within the click itself. The window
    // needs further steps before it stops showing.
    EXPECT_EQ(chosen, std::vector<SystemLanguageOrvanta>{SystemLanguageOrvanta::Russian});
    Steps(30);
    EXPECT_FALSE(window->IsShowing());
}

}  // namespace
}  // namespace Client::Windows
