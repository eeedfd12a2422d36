/*
 * Runs the platform against a fake phone, a controlled consent service and a recording ads
 * controller, and checks the gate's answers, the stored preferences and when ads start. Make
 * builds the platform and sets the vendor list, and tests then reach the gate through the ads
 * controller, where Inject installed it. Preferences serve both as input, to set up an earlier
 * consent, and as the result to check. Where a wait or another thread matters, the test advances
 * the app with Steps or StepUntil.
 */
#include "platform/consent/GoogleConsentPlatform.h"

#include <gtest/gtest.h>

#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/platform/testing/FakePlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/consent/tcf/TcfClient.h"
#include "platform/consent/testing/RecordingAdsController.h"
#include "sdks/consent/ConsentControl.h"
#include "sdks/consent/TcString.h"

namespace Orvanta::Legal {
namespace {

using engine::PlayerPrefs;
using sdks::Timing;
using sdks::consent::ConsentControl;
using sdks::consent::ConsentStatus;
using sdks::consent::FormError;
using Prefs = Core::Tools::Extensions::PlayerPrefsExtensions;

// Begins with content that has all ad purposes consented and replaces both purpose sets, so the
// remaining fields keep their values.
std::string TcConsenting(std::set<int> consents, std::set<int> legitimateInterests = {}) {
    sdks::consent::TcStringContent content =
        sdks::consent::AllAdPurposesConsented(engine::DateTime::UtcNow());
    content.purposesConsent = std::move(consents);
    content.purposesLegitimateInterest = std::move(legitimateInterests);
    return sdks::consent::EncodeTcString(content);
}

class ErrorView final : public IErrorView {
  public:
    void Show(GdprError error, std::function<void()> onCloseView) override {
        shown.push_back(error);
        // Kept and not called, so that a test picks the moment at which the player closes the
        // view.
        close = std::move(onCloseView);
    }
    std::vector<GdprError> shown;
    std::function<void()> close;
};

class GoogleConsentPlatformTest : public engine::testing::AppFixture {
  protected:
    GoogleConsentPlatformTest() {
        app->GetPlatform() = phone.platform;
        // With answers given at once, PrepareConsent finishes its update and form load before it
        // returns, and a test can check the outcome without stepping.
        consent.Update().Succeed(Timing::AtOnce());
        consent.Load().Succeed(Timing::AtOnce());
        consent.Show().Succeed(Timing::AtOnce());
        consent.PrivacyOptions().Succeed(Timing::AtOnce());
    }

    // The platform as OrvantaLegal makes it, over the packaged purposes 1 to 10.
    void Make(bool blockedFlow = false, std::shared_ptr<IErrorView> errorView = nullptr) {
        // The lambda reads the member on each call, so a test can change the day count after Make.
        platform = std::make_shared<GoogleConsentPlatform>(errorView, blockedFlow, [this] { return days; });
        platform->Inject(ads);
        // Initialized after Inject so that this list is the one in force. Purposes from 11 up are
        // unknown to it.
        Tcf::TcfScriptable config;
        for (int id = 1; id <= 10; ++id)
            config.Purposes.push_back({id, "Purpose " + std::to_string(id), true, false});
        Tcf::TcfClient::I().Initialize(config);
    }

    // Keeps the recorded order, so a test can check the sequence of events and not just their
    // presence.
    std::vector<std::string> Events(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& event : Analytics::AnalyticsEventRecorder::Events())
            if (event.Name.starts_with(prefix))
                names.push_back(event.Name);
        return names;
    }

    engine::FakePlatform phone;  // online
    ConsentControl& consent = ConsentControl::Current();
    std::shared_ptr<testing::RecordingAdsController> ads =
        std::make_shared<testing::RecordingAdsController>();
    std::shared_ptr<GoogleConsentPlatform> platform;
    // A partial consent evaluated during a test is well within this count; tests of expiry change
    // it.
    std::int32_t days = 7;
};

TEST_F(GoogleConsentPlatformTest, AFirstRunInAConsentRegionShowsTheFormAtTheFirstAdAndStartsAdsAfterIt) {
    consent.SetConsentRequired(true);
    Make();
    EXPECT_TRUE(platform->IsConsentRegion()) << "an unknown status counts as a consent region";
    EXPECT_TRUE(platform->IsConsentNeed());

    platform->PrepareConsent();
    EXPECT_EQ(platform->GetConsentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(platform->IsLoadedConsent());
    EXPECT_EQ(ads->InitializeCalls, 0) << "no ads before consent";

    std::vector<bool> answers;
    ASSERT_TRUE(ads->Gate);
    // False because the form takes over. The form is answered at once, so the caller's true has
    // already arrived when the gate returns.
    EXPECT_FALSE(ads->Gate([&](bool allowed) { answers.push_back(allowed); }));
    EXPECT_EQ(consent.FormsShown(), 1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(ads->WindowsHidden, false);

    // Obtained is stored as 3.
    EXPECT_EQ(PlayerPrefs::GetInt(GoogleConsentPlatform::PREF_CMP_STATUS_KEY), 3);
    EXPECT_FALSE(GoogleConsentPlatform::IsNeedCmpShow());
    EXPECT_TRUE(GoogleConsentPlatform::AllAdsPermissionAccepted());
    EXPECT_EQ(GoogleConsentPlatform::ConsentAdsPermissionCount(), 10);
    EXPECT_EQ(GoogleConsentPlatform::ConsentPermissionCount(), 10);
    EXPECT_EQ(GoogleConsentPlatform::CMPString(), consent.StoredTcString());
    // The first status event is Required from the update, the second Obtained from the closed
    // form. The action comes last, after the status is stored.
    EXPECT_EQ(Events("consent_"), (std::vector<std::string>{"consent_status", "consent_show",
                                                            "consent_status", "consent_action"}));

    ASSERT_EQ(ads->InitializeCalls, 1);
    ads->FinishInitializing();
    EXPECT_EQ(ads->ConsentStates, std::vector<bool>{true});
    EXPECT_EQ(ads->Activations, 1);
    // The need flag is now off and a full consent is stored, so CanShowAd passes without opening a
    // form.
    EXPECT_TRUE(ads->Gate(nullptr)) << "the next ad may show at once";
    EXPECT_EQ(consent.FormsShown(), 1);
}

TEST_F(GoogleConsentPlatformTest, PurposesAreCountedOnlyWhenTheVendorListKnowsThemAndAdsOnlyByConsent) {
    // Consents {1, 2} with interests {2, 3, 4} give 2 for ads and 4 in all, as purpose 2 is
    // counted once and as a consent. From {1, 11, 12} only 1 is left, since the list ends at 10.
    const struct {
        const char* name;
        std::optional<std::string> tc;
        bool saved;
        int ads, all;
    } cases[] = {
        {"the ten ad purposes", TcConsenting({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), true, 10, 10},
        {"legitimate interest only", TcConsenting({1, 2}, {2, 3, 4}), true, 2, 4},
        {"an unknown purpose", TcConsenting({1, 11, 12}), true, 1, 1},
        {"no string", std::nullopt, false, 0, 0},
        {"a string that does not parse", std::string("not-a-tc-string!"), false, 0, 0},
    };
    Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SaveCmp leaves the preferences alone when there is no string, so without this the counts
        // of the previous case would remain.
        PlayerPrefs::DeleteAll();
        consent.SetStoredTcString(c.tc);
        EXPECT_EQ(platform->SaveCmp(), c.saved);
        EXPECT_EQ(GoogleConsentPlatform::ConsentAdsPermissionCount(), c.ads);
        EXPECT_EQ(GoogleConsentPlatform::ConsentPermissionCount(), c.all);
        EXPECT_EQ(GoogleConsentPlatform::AllAdsPermissionAccepted(), c.ads == 10);
        EXPECT_EQ(platform->IsExistCmp(), c.saved) << "only a readable string is kept to start ads on";
    }
}

TEST_F(GoogleConsentPlatformTest, APartialConsentStartsAdsOnlyWithinTheDayCount) {
    // The third row sits on the limit: time that passes after the date is stored only adds to the
    // 7 days, so the consent has expired. A count of 0 expires at once, -1 never does, and a full
    // consent outlasts its 7 days even after 100.
    const struct {
        bool all;
        int days;
        double elapsedDays;
        bool canInitialize;
    } cases[] = {
        {true, 7, 100, true}, {false, 7, 6.9, true},   {false, 7, 7, false},
        {false, 0, 0, false}, {false, -1, 1000, true},
    };
    Make();
    for (const auto& c : cases) {
        SCOPED_TRACE("all " + std::to_string(c.all) + ", days " + std::to_string(c.days) + ", elapsed " +
                     std::to_string(c.elapsedDays));
        // CanInitializeAds only checks that the string is not empty and never parses it, so any
        // text will do.
        PlayerPrefs::SetString(GoogleConsentPlatform::PREF_CMP_KEY, "CP-stored");
        Prefs::SetBool(GoogleConsentPlatform::PREF_ADS_ALL_PERMISSION_ACCEPT_KEY, c.all);
        Prefs::SetDate(GoogleConsentPlatform::PREF_LAST_TIME_KEY,
                       engine::DateTime::Now().AddDays(-c.elapsedDays));
        days = c.days;
        EXPECT_EQ(platform->CanInitializeAds(), c.canInitialize);
    }
    PlayerPrefs::DeleteKey(GoogleConsentPlatform::PREF_CMP_KEY);
    // A negative count never expires, so the missing string alone is what refuses here.
    days = -1;
    EXPECT_FALSE(platform->CanInitializeAds()) << "never without a stored string";
}

TEST_F(GoogleConsentPlatformTest, ARefusalIsPassedOnToTheAdNetworks) {
    consent.SetConsentRequired(true);
    // One purpose short of ten, which makes the consent partial.
    consent.SetFormTcString(TcConsenting({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Make();
    platform->PrepareConsent();
    EXPECT_FALSE(ads->Gate(nullptr));
    EXPECT_FALSE(GoogleConsentPlatform::AllAdsPermissionAccepted());
    // The string was evaluated a moment ago, so the count of 7 days has not passed.
    ASSERT_EQ(ads->InitializeCalls, 1) << "a partial consent starts ads within the day count";
    ads->FinishInitializing();
    // Starting ads and passing on consent are separate answers: IsAdsConsentGiven stays false
    // until all ten purposes are consented.
    EXPECT_EQ(ads->ConsentStates, std::vector<bool>{false});
}

TEST_F(GoogleConsentPlatformTest, PreparationIsRetriedEvery3SecondsWhileTheUpdateFails) {
    consent.SetConsentRequired(true);
    // Two failures are queued ahead of the fixture's success, so the third call is the one that
    // succeeds.
    consent.Update().FailOnce(FormError{2, "offline"}, Timing::AtOnce());
    consent.Update().FailOnce(FormError{2, "offline"}, Timing::AtOnce());
    Make();
    platform->PrepareConsent();
    EXPECT_FALSE(platform->IsInfoUpdated());
    // The 3 s run out between 170 and 190 steps, which fits about 60 steps a second. The second
    // wait starts with the second call, so 185 more steps are enough to cover it.
    Steps(170);
    EXPECT_EQ(consent.Update().Calls(), 1);
    Steps(20);
    EXPECT_EQ(consent.Update().Calls(), 2);
    Steps(185);
    EXPECT_EQ(consent.Update().Calls(), 3);
    EXPECT_TRUE(platform->IsInfoUpdated());
    EXPECT_TRUE(platform->IsLoadedConsent());
    // Longer than two waits of 3 s, so a retry that was still pending would show up as a fourth
    // call.
    Steps(400);
    EXPECT_EQ(consent.Update().Calls(), 3) << "a success ends the retries";
}

TEST_F(GoogleConsentPlatformTest, TheUpdateAnsweredOnAnotherThreadChangesNothingBeforeTheMainThread) {
    consent.SetConsentRequired(true);
    consent.Update().Succeed(Timing::OtherThread());
    Make();
    platform->PrepareConsent();
    // Whether or not the other thread has answered yet, its result has to wait for the main
    // thread, which has not stepped.
    EXPECT_FALSE(platform->IsInfoUpdated());
    StepUntil([&] { return platform->IsInfoUpdated(); });
    EXPECT_EQ(platform->GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(GoogleConsentPlatformTest, AnExpiredConsentAsksThroughThePrivacyOptionsAndTheBlockedFlowRetries) {
    consent.SetConsentRequired(true);
    consent.SetStoredTcString(TcConsenting({1, 2}));
    auto view = std::make_shared<ErrorView>();
    Make(true, view);
    // Stores {1, 2} as a partial consent, so there is a string on record but not every ad purpose.
    platform->SaveCmp();
    // With the need flag off, the expired day count is the reason the gate does not pass.
    Prefs::SetBool(GoogleConsentPlatform::PREF_CMP_NEED_KEY, false);
    days = 0;  // expired at once
    platform->PrepareConsent();

    // Only the first request fails; the one made by the retry gets the fixture's success.
    consent.PrivacyOptions().FailOnce(FormError{3, "closed"}, Timing::AtOnce());
    std::vector<bool> answers;
    EXPECT_FALSE(ads->Gate([&](bool allowed) { answers.push_back(allowed); }));
    EXPECT_EQ(consent.PrivacyFormsShown(), 1);
    // A string is stored, so the error is Form and not Cmp.
    EXPECT_EQ(view->shown, std::vector<GdprError>{GdprError::Form});
    EXPECT_TRUE(answers.empty()) << "the caller waits while the error view shows";

    consent.SetFormTcString(TcConsenting({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    view->close();
    // The gate's retry waits 1 s: 55 steps fall short of it, 65 in all are past it.
    Steps(55);
    EXPECT_EQ(consent.PrivacyFormsShown(), 1);
    Steps(10);
    EXPECT_EQ(consent.PrivacyFormsShown(), 2) << "asked again a second after the view closed";
    // The retried gate opens a form and returns false as well, so the single answer comes from
    // that form's callback.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(GoogleConsentPlatformTest, EveryGateRequestIsAnswered) {
    // Offline, the privacy options answer false before any form opens. In the blocked flow,
    // waiting needs an error view to close; with none, the gate answers false after the failed
    // form instead of leaving the caller waiting.
    const struct {
        const char* name;
        bool blocked, online;
        int formsShown, privacyFormsShown;
    } cases[] = {
        {"the privacy options while offline", false, false, 0, 0},
        {"the blocked flow without an error view", true, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroyed first, because assigning alone would build the new App while the old one still
        // lived.
        app.reset();
        app = std::make_unique<engine::App>();
        // Fetched again for the new App; the fixture's own reference was bound when the fixture
        // was constructed.
        ConsentControl& control = ConsentControl::Current();
        control.SetConsentRequired(true);
        control.Update().Succeed(Timing::AtOnce());
        control.PrivacyOptions().Fail(FormError{3, "closed"}, Timing::AtOnce());
        phone = engine::FakePlatform();
        app->GetPlatform() = phone.platform;
        if (!c.online)
            phone.network->SetReachability(engine::NetworkReachability::NotReachable);
        ads = std::make_shared<testing::RecordingAdsController>();
        Make(c.blocked);
        // The stored string sends the gate to the privacy options, and the count of 0 keeps this
        // partial consent from passing without them.
        PlayerPrefs::SetString(GoogleConsentPlatform::PREF_CMP_KEY, "CP-stored");
        days = 0;
        std::vector<bool> answers;
        EXPECT_FALSE(ads->Gate([&](bool allowed) { answers.push_back(allowed); }));
        EXPECT_EQ(control.PrivacyFormsShown(), c.privacyFormsShown);
        EXPECT_EQ(answers, std::vector<bool>{false});
    }
}

TEST_F(GoogleConsentPlatformTest, AConsentFromAnEarlierRunIsReadWithoutAFormOrAnAction) {
    consent.SetConsentRequired(true);
    consent.SetStoredTcString(TcConsenting({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    consent.Show().Succeed(Timing::AtOnce());
    // The device kept an agreement the game's preferences do not know of.
    consent.PrivacyOptions().SucceedOnce(Timing::AtOnce());
    // Calls the SDK directly and not through the platform, so the agreement is on the device while
    // the game's preferences stay empty.
    sdks::consent::ConsentForm::ShowPrivacyOptionsForm([](std::optional<FormError>) {});
    Make();
    // The update moves the status from Unknown to Obtained while no string is stored, so
    // OnConsentInfoUpdated evaluates the device's string silently and ads start.
    platform->PrepareConsent();
    EXPECT_EQ(platform->GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(GoogleConsentPlatform::ConsentAdsPermissionCount(), 10);
    EXPECT_EQ(consent.FormsShown(), 0);
    // The player acted on no form of the platform in this run, so OnConsentShown is told to leave
    // the action event out.
    EXPECT_TRUE(Events("consent_action").empty());
    EXPECT_EQ(ads->InitializeCalls, 1);
}

TEST_F(GoogleConsentPlatformTest, OutsideAConsentRegionAdsStartAtPreparationWithConsent) {
    Make();
    // SetConsentRequired is not called here; the update gives NotRequired, and CheckInitAd then
    // starts ads without a stored string.
    platform->PrepareConsent();
    EXPECT_FALSE(platform->IsConsentRegion());
    // NotRequired passes the gate before the need flag or the string is looked at.
    EXPECT_TRUE(ads->Gate(nullptr));
    ads->FinishInitializing();
    // Outside a consent region IsAdsConsentGiven is true with no purposes counted.
    EXPECT_EQ(ads->ConsentStates, std::vector<bool>{true});
    EXPECT_EQ(consent.FormsShown(), 0);
}

}  // namespace
}  // namespace Orvanta::Legal
