/*
 * Tests the name pop-up with a scripted keyboard in place of the device's. Open fetches the
 * window, injects the script, subscribes to both events and steps through the show animation; the
 * tests then type, press or step time and look at the panel, the field and the recorded events.
 * The height wait is also tested alone, as a static coroutine with its own provider. Time moves
 * only by the fixture's steps, so the number of readings can be predicted.
 */
#include "gameplay/settings/ChangeUserNamePopup.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "gameplay/settings/SettingsPopupTemplates.h"
#include "gameplay/settings/testing/PopupFixture.h"

namespace Client::Scripts::Game {
namespace {

// Answers a scripted height per reading, then the last one for ever; counts the readings.
class ScriptedKeyboardHeight : public Keyboard::IKeyboardHeightProvider {
  public:
    std::int32_t GetKeyboardHeight() override {
        ++readings;
        lastRead = script.empty() ? 0 : script.front();
        // The last entry is left in place, which is what makes it repeat. An empty script reads as
        // 0, like a keyboard that is not there.
        if (script.size() > 1)
            script.pop_front();
        return lastRead;
    }

    std::deque<std::int32_t> script;
    int readings = 0;
    std::int32_t lastRead = 0;
};

// One poll interval in seconds, so a step of this length lets the wait take about one reading.
constexpr float kPoll = ChangeUserNamePopup::KeyboardPollIntervalMs / 1000.0f;

class ChangeUserNamePopupTest : public testing::PopupFixture {
  protected:
    // popupTemplate is already built here, because member initialisers run before the
    // constructor's body.
    ChangeUserNamePopupTest() { config->AddWindow("ChangeUserNamePopup", popupTemplate); }

    // Initialises the pop-up before opening it, as its opener does, and runs the opening to its end.
    ChangeUserNamePopup& Open(const std::string& name, float canvasScale = 1) {
        popup = manager->GetWindow<ChangeUserNamePopup>();
        // Set before the window opens, since the wait starts reading as soon as the pop-up is
        // shown.
        popup->SetKeyboardHeightProvider(heights);
        popup->Initialize(name);
        popup->OnChangeName().Add([this](const std::string& text) { reported.push_back(text); });
        popup->CloseButtonClicked().Add([this] { ++closeClicks; });
        manager->Open<ChangeUserNamePopup>();
        // The layer's scaler fits the 1080 x 1920 layout to the display.
        engine::ui::Display::SetSize(engine::ui::Display::kDefaultSize * canvasScale);
        Steps(25);  // the show animation ends
        return *popup;
    }

    engine::ui::InputField& Field() const { return *popup->GetComponentInChildren<engine::ui::InputField>(); }
    float PanelY() const { return PanelRect().AnchoredPosition().y; }
    engine::ui::RectTransform& PanelRect() const {
        return *popup->GetGameObject()
                    .GetTransform()
                    .Find("AboveBanner/Panel")
                    ->GetComponent<engine::ui::RectTransform>();
    }
    void Type(const std::string& text) { Field().SetText(text); }

    std::shared_ptr<ChangeUserNamePopup> popupTemplate = CreateChangeUserNamePopupTemplate();
    ScriptedKeyboardHeight heights;
    ChangeUserNamePopup* popup = nullptr;
    std::vector<std::string> reported;
    int closeClicks = 0;
};

std::deque<std::int32_t> Alternating(std::int32_t a, std::int32_t b, int count) {
    std::deque<std::int32_t> heights;
    // Even positions get a and odd ones b, so no two neighbours are equal when a and b differ.
    for (int i = 0; i < count; ++i)
        heights.push_back(i % 2 ? b : a);
    return heights;
}

TEST_F(ChangeUserNamePopupTest, TheKeyboardHeightIsTakenOnceItIsStableOrWhenTheWaitTimesOut) {
    struct Case {
        const char* name;
        std::deque<std::int32_t> script;
        std::int32_t answer;  // -1: the last height read
        int readings;         // the reading that answers; 0 for the time-out
    };
    // The alternating script has 60 entries, while three seconds at 0.1 s a poll use about 30. A
    // script that ran out would repeat its last entry and become stable before the time-out. In
    // the second case three readings of 500 give only two repeats, so 640 has to start from
    // nothing and answers at the seventh reading.
    const Case cases[] = {
        {"four equal positive readings, zeros between them skipped", {0, 812, 812, 0, 812, 812}, 812, 6},
        {"a different reading starts the count again", {500, 500, 500, 640, 640, 640, 640}, 640, 7},
        {"never stable: the last height read", Alternating(300, 350, 60), -1, 0},
        {"no keyboard: nothing read", {0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedKeyboardHeight provider;
        provider.script = c.script;
        std::optional<std::int32_t> answer;
        // The coroutine uses the lambda's captures after it suspends, so the lambda is kept in a
        // named variable that outlives the task.
        auto wait = [&]() -> engine::Task<> {
            answer = co_await ChangeUserNamePopup::WaitForStableKeyboardHeightAsync(
                provider, ChangeUserNamePopup::KeyboardWaitTimeout,
                ChangeUserNamePopup::KeyboardStableReadings,
                std::chrono::milliseconds(ChangeUserNamePopup::KeyboardPollIntervalMs), {});
        };
        engine::Task<> task = wait();
        int frames = 0;
        // The limit of 100 frames is ten seconds of stepped time, well past the time-out, so a
        // wait that never ends fails the test and does not hang it.
        for (; !answer && frames < 100; ++frames)
            Step(kPoll);
        ASSERT_TRUE(answer.has_value());
        // Whether 300 or 350 comes last depends on how many readings fit before the time-out, so
        // the provider's own record is compared.
        EXPECT_EQ(*answer, c.answer < 0 ? provider.lastRead : c.answer);
        if (c.readings > 0)
            EXPECT_EQ(provider.readings, c.readings);
        else
            EXPECT_NEAR(frames * kPoll, 3.0f, 1.5f * kPoll) << "it gives up after three seconds";
    }
}

TEST_F(ChangeUserNamePopupTest, ThePanelRisesByTheStableHeightOverTheCanvasScale) {
    heights.script = {0, 900};
    Open("Ada", 2);
    const float resting = -40;  // where the layout puts the panel
    EXPECT_TRUE(Field().IsFocused()) << "the keyboard comes up once shown";

    Steps(30, kPoll);  // four equal readings, then the 0.3 s move
    // 900 px at canvas scale 2 are 450 layout units, which puts the panel at 410.
    EXPECT_NEAR(PanelY(), resting + 450, 0.5f);

    // Shown again, the panel starts from its resting place; without a keyboard it stays there.
    manager->CloseAllPopUps(true);
    Steps(60);
    // The object is reset in place, so a pointer to it held by a pop-up still leads to the new
    // script.
    heights = {};
    heights.script = {0};
    Open("Ada");
    EXPECT_NEAR(PanelY(), resting, 0.5f);
    // Four seconds pass the three-second time-out, so the wait has ended with 0 by now and the
    // check covers its result, not just the time before it.
    Steps(40, kPoll);
    EXPECT_NEAR(PanelY(), resting, 0.5f) << "without a keyboard the panel stays";
}

TEST_F(ChangeUserNamePopupTest, ContinueReportsTheNameAsTypedAndNeverABlankOne) {
    struct Case {
        const char* typed;
        std::vector<std::string> reported;
    };
    // Spaces around a name are kept. The last blank case mixes a tab with the wide space U+3000,
    // which a test for ASCII spaces alone would miss.
    const Case cases[] = {
        {" Ada Lovelace ", {" Ada Lovelace "}}, {"Zoë", {"Zoë"}}, {"   ", {}}, {"", {}}, {"\t\u3000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        reported.clear();
        Open("Player");
        Type(c.typed);
        ButtonAt(*popup, "AboveBanner/Panel/ContinueButton").Press();
        EXPECT_EQ(reported, c.reported);
        // The focus is checked only where a report is expected; for blank names this line passes
        // whatever the field's state.
        EXPECT_FALSE(Field().IsFocused() && !c.reported.empty()) << "the keyboard closes with a report";
        Steps(60);
        EXPECT_FALSE(manager->IsOpenedAny(Orvanta::UI::WindowLayersEnum::Popup)) << "it closes either way";
    }
}

TEST_F(ChangeUserNamePopupTest, EditsBackToTheRememberedNameAreKeptWhenTheFieldIsLeft) {
    Open("Ada");
    Type("Adam");
    Type("Ada");  // typed back to the remembered name
    // The event is raised by hand, so the handler runs without moving the focus.
    Field().OnDeselected().Invoke(Field().GetText());
    EXPECT_EQ(Field().GetText(), "Ada");

    Type("Adam");
    Field().OnDeselected().Invoke(Field().GetText());
    // The previous leave stored "Adam". If this change were dropped, the next leave would write
    // "Adam" back over "Ada".
    Type("Ada");  // back to the name the field last held
    Field().OnDeselected().Invoke(Field().GetText());
    EXPECT_EQ(Field().GetText(), "Ada");
}

TEST_F(ChangeUserNamePopupTest, TheOwnCloseClosesTheKeyboardAndTellsTheOpener) {
    // The capture starts before Open because the first expected message is logged by Initialize.
    engine::ScopedLogCapture log;
    Open("Ada");
    popup->OnCloseButtonClicked();
    EXPECT_EQ(closeClicks, 1);
    // The field holds the valid name "Ada", so an empty list shows that closing does not count as
    // confirming.
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(Field().IsFocused());
    EXPECT_TRUE(log->Contains("[ChangeUserNamePopup] Initialized with: 'Ada'"));
    EXPECT_TRUE(log->Contains("[ChangeUserNamePopup] Keyboard closed"));
}

}  // namespace
}  // namespace Client::Scripts::Game
