/*
 * Plays runs of the game against fake Firebase services and a fake network, with time advanced
 * frame by frame. Restart begins a new run with a fresh App while saved preferences stay, which is
 * how the tests separate what holds for one run from what holds for one installation. A start
 * calls Initialize and needs a few frames before the check, and the requests it sets off, have
 * answered.
 */
#include "platform/firebase/FirebaseManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "engine/testing/RestartFixture.h"
#include "engine/time/DateTime.h"
#include "platform/firebase/FirebaseInstallations.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "sdks/firebase/FirebaseAppControl.h"
#include "sdks/firebase/InstallationsControl.h"

namespace Orvanta::FirebaseManagers {
namespace {

using sdks::firebase::DependencyStatus;
using sdks::firebase::FirebaseAnalyticsControl;
using sdks::firebase::FirebaseAppControl;
using sdks::firebase::InstallationsControl;

// Runs of the game on one device whose network the test sets.
class FirebaseManagerTest : public engine::testing::RestartFixture {
  protected:
    // Members are constructed before this body runs, so network is already set although it is
    // declared last.
    FirebaseManagerTest() { UseNetwork(); }

    // Has to be called again after Restart, since the new App does not have the fake yet.
    void UseNetwork() { app->GetPlatform().network = network; }
    void SetOnline(bool online) {
        network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }
    void StartFirebase() {
        FirebaseManager::Initialize();
        Steps(2);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(FirebaseManager::IsInitialized());
    }
    static std::string InstallDate() {
        const auto& properties = FirebaseAnalyticsControl::Current().UserProperties();
        auto found = properties.find("custom_install_date");
        return found == properties.end() ? "(unset)" : found->second;
    }

    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
};

TEST_F(FirebaseManagerTest, AFailedCheckInitializesLogsAndIsRepeatedUntilEverythingIsAvailable) {
    engine::ScopedLogCapture log;
    FirebaseAppControl& control = FirebaseAppControl::Current();
    // Two failures are queued, one per check, so the third check is the first to find everything
    // available.
    control.DependencyCheck().FailOnce(DependencyStatus::Missing);
    control.DependencyCheck().FailOnce(DependencyStatus::NeedsUpdate);
    int initialized = 0, fullReady = 0;
    FirebaseManager::OnInitialized().Add([&] { ++initialized; });
    FirebaseManager::OnFullReady().Add([&] { ++fullReady; });

    FirebaseManager::Initialize();
    EXPECT_EQ(control.LogLevel(), sdks::firebase::FirebaseLogLevel::Error);
    Step();
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(FirebaseManager::IsFullReady());
    EXPECT_TRUE(FirebaseAnalyticsControl::Current().CollectionEnabled());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: Missing"));

    // At 60 frames a second 180 steps are the 3-second wait after the first check, which brings
    // the second one and its failure.
    Steps(180);  // 3 s
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: NeedsUpdate"));
    EXPECT_FALSE(FirebaseManager::IsFullReady());
    // Another 180 steps for the second wait, and two to spare for the third check to complete.
    Steps(182);
    EXPECT_TRUE(FirebaseManager::IsFullReady());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(fullReady, 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(InstallationsControl::Current().GetId().Calls(), 1) << "the installation is asked for once";
}

TEST_F(FirebaseManagerTest, TheInstallDateIsZeroOfflineAndTheSecondsOfTheFirstStartOnline) {
    SetOnline(false);
    StartFirebase();
    EXPECT_EQ(InstallDate(), "0");
    EXPECT_FALSE(FirebaseManager::IsCustomInstallDateSet());

    Restart();
    UseNetwork();
    SetOnline(true);
    const std::string now = std::to_string(engine::DateTime::UtcNow().ToUnixTimeSeconds());
    StartFirebase();
    EXPECT_EQ(InstallDate(), now);
    EXPECT_TRUE(FirebaseManager::IsCustomInstallDateSet());

    Restart();
    UseNetwork();
    // The shared fake is still online from the run before, so a missing property is due to the
    // stored flag; an offline start without the flag would have sent "0".
    StartFirebase();
    EXPECT_EQ(InstallDate(), "(unset)") << "sent once per installation";
}

TEST_F(FirebaseManagerTest, TheInstallationKeepsItsIdentifierAndTokenOrTheirFallbacksAndNeverLogsTheToken) {
    struct Case {
        bool fails;
        std::optional<std::string> id, token;
        std::string expectedId, expectedToken;
    };
    // The last case sets usable answers and then makes the requests fail, which shows that a
    // failure alone brings the fallbacks.
    const Case cases[] = {
        {false, "install-1", "secret-token", "install-1", "secret-token"},
        {false, "", "", "empty_firebase_user", "empty_firebase_token"},
        {true, "install-1", "secret-token", "empty_firebase_user", "empty_firebase_token"},
    };
    for (const Case& c : cases) {
        // Each case needs a new App, because a manager that is already initialised does not ask
        // for the installation again.
        Restart();
        UseNetwork();
        engine::ScopedLogCapture log;
        auto& installations = InstallationsControl::Current();
        installations.SetId(c.id);
        installations.SetToken(c.token);
        if (c.fails) {
            installations.GetId().Fail("unreachable");
            installations.GetToken().Fail("unreachable");
        }
        StartFirebase();
        Steps(2);
        EXPECT_EQ(FirebaseInstallations::FirebaseUserId(), c.expectedId);
        EXPECT_EQ(FirebaseInstallations::FirebaseToken(), c.expectedToken);
        EXPECT_TRUE(
            log->Contains(engine::LogLevel::Info, "[FirebaseInstallations] FirebaseUserId: " + c.expectedId));
        // Where the token falls back, this line checks that the fallback stays out of the log too,
        // and the next one covers the real token.
        EXPECT_FALSE(log->Contains(c.expectedToken));
        EXPECT_FALSE(log->Contains("secret-token"));
    }
}

TEST_F(FirebaseManagerTest, DeletingTheInstallationLogsHowItEndedAndThenCallsBack) {
    struct Case {
        bool fails;
        const char* status;
    };
    for (const Case& c : {Case{false, "Succeeded"}, Case{true, "Faulted"}}) {
        engine::ScopedLogCapture log;
        if (c.fails)
            InstallationsControl::Current().Delete().FailOnce("unreachable");
        int calledBack = 0;
        FirebaseInstallations::DeleteData([&] { ++calledBack; });
        EXPECT_EQ(calledBack, 0);
        Steps(2);
        EXPECT_EQ(calledBack, 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info,
                                  std::string("[FirebaseInstallations] DeleteData status: ") + c.status));
    }
    FirebaseInstallations::DeleteData();
    Steps(2);
    // Three deletions were requested and the second failed, which leaves two.
    EXPECT_EQ(InstallationsControl::Current().Deletions(), 2);
}

}  // namespace
}  // namespace Orvanta::FirebaseManagers
