/*
 * Opens the try-again pop-ups and the terms window from their code-built templates and drives them
 * through button, link and close calls. Each test registers a template, opens it through the
 * window manager and steps the app past the slide, then checks what the window reported. The
 * fixture supplies the shared config, manager and URL recorder, while log and analytics output is
 * read back from their own recorders. The order of reporting and closing matters as much as the
 * result, so several checks run before the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/AlertTemplates.h"

namespace Client::Windows {
namespace {

using Orvanta::UI::WindowLayersEnum;

class AlertWindowsTest : public testing::ScreensFixture {
  protected:
    // T comes from the builder's return type and picks the window to open; the name is used just
    // to register the template. The returned pointer does not own the window, so it must not be
    // used after a closed window has been destroyed.
    template <class T>
    T* OpenShown(std::shared_ptr<T> windowTemplate, const std::string& name) {
        config->AddWindow(name, windowTemplate);
        T* window = manager->Open<T>();
        Steps(25);  // past the 0.3 s slide
        return window;
    }
};

TEST_F(AlertWindowsTest, TryAgainIsRaisedWhileThePopUpIsStillOpenAndThenItCloses) {
    // Taking the common TryAgainWindow type lets one check cover both pop-ups.
    auto check = [this](TryAgainWindow* window) {
        std::vector<std::string> journal;
        // The handler looks at the pop-up layer at the moment it is called, which pins the order:
        // had the window closed first, TopWindow would no longer return it and the other text
        // would be recorded.
        window->OnTryAgainClick.Add([&] {
            journal.push_back(manager->TopWindow(WindowLayersEnum::Popup) == window ? "raised while open"
                                                                                    : "raised after closing");
        });
        window->TryAgainButton()->OnClick().Invoke();
        // A single entry also shows that the event is raised once, and within the click itself,
        // since no step has run yet.
        EXPECT_EQ(journal, std::vector<std::string>{"raised while open"});
        EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), nullptr) << "the close started at once";
        Steps(25);
        EXPECT_FALSE(window->IsShowing());
    };
    auto* noInternet = OpenShown(BuildNoInternetConnectionWindowTemplate(), "NoInternetConnectionWindow");
    noInternet->SetDescriptionKey("no_connection_levels_text");
    check(noInternet);
    check(OpenShown(BuildNoVideoAvailableWindowTemplate(), "NoVideoAvailableWindow"));
}

TEST_F(AlertWindowsTest, EachShowPlaysThePicturesFirstAnimationOnceOnTheFirstTrack) {
    auto windowTemplate = BuildNoVideoAvailableWindowTemplate();
    auto& picture = engine::GameObject::Create("Picture");  // a skeleton outside the template, for the test
    auto& view = picture.AddComponent<engine::SkeletonView>();
    // Two differently named animations let the test tell first from second: track 0 must hold
    // "appear", and an empty track 1 shows that "idle" was not started beside it.
    view.SetData(std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(
        R"({"animations": [{"name": "appear", "duration": 1.0}, {"name": "idle", "duration": 2.0}]})")));
    auto& animator = picture.AddComponent<Orvanta::UI::Skeletal::SkeletalAnimator>();
    animator.SetSkeletonObject(&view);
    animator.HasAnimationsReferenceAssets = {"appear", "idle"};
    // The template's own button is passed back in, so just the picture changes. This must come
    // before OpenShown, because showing the window starts the animation.
    windowTemplate->SetTryAgainParts(&animator, windowTemplate->TryAgainButton());
    auto* window = OpenShown(windowTemplate, "NoVideoAvailableWindow");
    engine::TrackEntryPtr entry = animator.AnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Animation(), "appear");
    EXPECT_FALSE(entry->Loop());
    EXPECT_EQ(animator.AnimationState()->GetCurrent(1), nullptr);
    window->Close();
}

TEST_F(AlertWindowsTest, TheTermsWindowAnswersItsOpenerAndOpensOnlyItsTwoPages) {
    struct Case {
        const char* name;
        std::function<void(TermsWindow&)> act;
        bool accepted;
    };
    const Case cases[] = {
        {"accept", [](TermsWindow& w) { w.AcceptButton()->OnClick().Invoke(); }, true},
        {"close button", [](TermsWindow& w) { w.OnCloseButtonClicked(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = OpenShown(BuildTermsWindowTemplate(), "TermsWindow");
        std::vector<bool> answers;
        // The callback holds answers by reference, so the steps that close and destroy the window
        // stay inside the loop body, where answers is still alive.
        window->Initialize([&](bool accepted) { answers.push_back(accepted); });
        c.act(*window);
        // Comparing with a one-element vector checks the count as well as the value: no answer, or
        // a second one within the click, would fail.
        EXPECT_EQ(answers, std::vector<bool>{c.accepted});
        Steps(25);
        EXPECT_FALSE(window->IsShowing());
        Steps(31);  // destroyed half a second after closing
    }

    auto* window = OpenShown(BuildTermsWindowTemplate(), "TermsWindow");
    auto* links = window->GetGameObject().GetComponentInChildren<Orvanta::Localizations::TextLinkHandler>();
    ASSERT_NE(links, nullptr);
    // "other" has no page, so it must add an event but no opened address: three events against two
    // addresses.
    for (const char* id : {"terms", "privacy", "other"})
        links->OnLink.Invoke(id);
    EXPECT_EQ(urls->Opened(), (std::vector<std::string>{"https://quintavo.orvanta.com/terms.html",
                                                        "https://quintavo.orvanta.com/privacy.html"}));
    const auto& events = sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    ASSERT_EQ(events.size(), 3u) << "every link is reported, a page or not";
    for (const auto& event : events) {
        EXPECT_EQ(event.name, "terms_and_privacy_action");
        // ASSERT stops the test before parameters[0] and parameters[1] could be read out of range.
        ASSERT_EQ(event.parameters.size(), 2u);
        EXPECT_EQ(event.parameters[0].name, "session_id");
        EXPECT_FALSE(std::get<std::string>(event.parameters[0].value).empty());
        EXPECT_EQ(event.parameters[1], (sdks::firebase::Parameter{"action", std::string("read")}));
    }
}

TEST_F(AlertWindowsTest, APageSettingThatIsNoWebAddressIsNeverOpened) {
    auto windowTemplate = BuildTermsWindowTemplate();
    windowTemplate->SetPages({"file:///etc/passwd", "javascript:alert(1)"});
    auto* window = OpenShown(windowTemplate, "TermsWindow");
    engine::ScopedLogCapture log;
    auto* links = window->GetGameObject().GetComponentInChildren<Orvanta::Localizations::TextLinkHandler>();
    links->OnLink.Invoke("terms");
    links->OnLink.Invoke("privacy");
    EXPECT_TRUE(urls->Opened().empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not a web address"));
    // The scheme is matched without regard to case, and the address comes back as written.
    const TermsPages upperCase{"HTTPS://quintavo.orvanta.com/t", ""};
    EXPECT_EQ(upperCase.PageFor("terms"), "HTTPS://quintavo.orvanta.com/t");
    // A scheme with nothing after it counts as no page, so PageFor gives nullopt.
    const TermsPages schemeOnly{"https://", ""};
    EXPECT_EQ(schemeOnly.PageFor("terms"), std::nullopt);
}

}  // namespace
}  // namespace Client::Windows
