/*
 * Walks through the consent flow as a game would: update, load a form, show it, then read the
 * status and the stored TC string. The control sets the region and scripts the failures, and
 * Restart shows what survives in the state file. Most callbacks come from a worker by default, so
 * the helpers pass results to the main thread and step frames until they arrive. An empty optional
 * means success, which is why the tests expect false from a call that went well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/testing/RestartFixture.h"
#include "sdks/consent/ConsentControl.h"
#include "sdks/consent/ConsentForm.h"
#include "sdks/consent/ConsentInformation.h"

namespace sdks::consent {
namespace {

class ConsentTest : public engine::testing::RestartFixture {
  protected:
    static ConsentControl& Control() { return ConsentControl::Current(); }

    // Runs a call whose callback may come on another thread, and returns what the callback got once it has
    // been handed to the main thread.
    template <class Call>
    std::optional<FormError> Answered(Call call) {
        bool done = false;
        std::optional<FormError> error;
        call([&](std::optional<FormError> e) {
            // The error is copied into the inner callback, since the parameter is gone by the time
            // the main thread runs it. Both locals are written there, on the thread that polls
            // them, so they need no lock.
            engine::RunOnMainThread([&, e] {
                error = e;
                done = true;
            });
        });
        // The callbacks refer to locals of this method, so it must not return before they have
        // run.
        StepUntil([&] { return done; });
        return error;
    }

    std::optional<FormError> Update() {
        return Answered(
            [](FormErrorCallback callback) { ConsentInformation::Update({}, std::move(callback)); });
    }

    // Loading answers at the next frame on the main thread by default, so the callback may write
    // the locals directly. The error is dropped: a null form is the sign of failure.
    std::shared_ptr<ConsentForm> LoadForm() {
        std::shared_ptr<ConsentForm> loaded;
        bool done = false;
        ConsentForm::Load([&](std::shared_ptr<ConsentForm> form, std::optional<FormError>) {
            loaded = std::move(form);
            done = true;
        });
        StepUntil([&] { return done; });
        return loaded;
    }
};

TEST_F(ConsentTest, OnTheDesktopNoConsentIsRequiredAndTheAnswerComesFromAnotherThread) {
    // Written on the worker that delivers the answer and read by the test, hence atomic.
    std::atomic<bool> offMain = false;
    EXPECT_FALSE(Answered([&](FormErrorCallback callback) {
        ConsentInformation::Update({.TagForUnderAgeOfConsent = false},
                                   [&, callback](std::optional<FormError> e) {
                                       offMain = !engine::IsMainThread();
                                       callback(e);
                                   });
    }));
    EXPECT_TRUE(offMain);
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    // Even after a successful update there is no form to load, because consent is not required
    // here.
    EXPECT_FALSE(LoadForm());
    ASSERT_TRUE(Control().LastRequest());
    EXPECT_FALSE(Control().LastRequest()->TagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, AgreeingInTheFormStoresItsTcStringAndOutlivesARestart) {
    Control().SetConsentRequired(true);
    Control().SetFormTcString("CPtcf");
    // Requiring consent does not move the status by itself; the update below does.
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Required);
    ASSERT_TRUE(ConsentInformation::IsConsentFormAvailable());

    std::shared_ptr<ConsentForm> form = LoadForm();
    ASSERT_TRUE(form);
    EXPECT_FALSE(Answered([&](FormErrorCallback callback) { form->Show(std::move(callback)); }));
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(Control().StoredTcString(), "CPtcf");
    EXPECT_EQ(Control().FormsShown(), 1);

    Restart();
    // Read back from the state file: no update has answered in the new run yet.
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(Control().StoredTcString(), "CPtcf");
    // The region is not part of the kept state. Without setting it again, the update would turn
    // the status into NotRequired.
    Control().SetConsentRequired(true);
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, AStateFileOfAnotherShapeIsIgnored) {
    // Three ways to be unreadable: "obtained" of the wrong type, a document that is not an object,
    // and text that does not parse. In the first, the well-formed "tcString" must be ignored too.
    for (const char* content : {R"({"obtained":"yes","tcString":"CPx"})", "[true]", "{obtained"}) {
        SCOPED_TRACE(content);
        engine::io::WriteAllText(engine::io::PathJoin(app->PersistentDataPath(), "consent.json"), content);
        // Capturing starts before the restart, because the warning is logged when the new App's
        // control reads the file.
        engine::ScopedLogCapture log;
        Restart();
        EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Unknown);
        EXPECT_EQ(Control().StoredTcString(), std::nullopt);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "unreadable"));
    }
}

TEST_F(ConsentTest, AFormThatFailsAfterSomeFramesChangesNothing) {
    Control().SetConsentRequired(true);
    EXPECT_FALSE(Update());
    std::shared_ptr<ConsentForm> form = LoadForm();
    ASSERT_TRUE(form);
    // Four frames means that three steps leave the form open and the fourth delivers the failure.
    // This timing answers on the main thread, so the callback can set the locals without handing
    // over.
    Control().Show().FailOnce({3, "dismissed"}, Timing::AfterFrames(4));
    std::optional<FormError> error;
    bool dismissed = false;
    form->Show([&](std::optional<FormError> e) {
        error = e;
        dismissed = true;
    });
    Steps(3);
    EXPECT_FALSE(dismissed);
    Step();
    ASSERT_TRUE(dismissed);
    EXPECT_EQ(error, (FormError{3, "dismissed"}));
    // The update had made the status Required, and the failed form must leave it there with no
    // string stored.
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(Control().StoredTcString());
}

TEST_F(ConsentTest, AFailedUpdateKeepsTheStatus) {
    Control().SetConsentRequired(true);
    // Answering at once puts the error in place when Update returns, so no frame is stepped.
    Control().Update().FailOnce({2, "offline"}, Timing::AtOnce());
    std::optional<FormError> error;
    ConsentInformation::Update({}, [&](std::optional<FormError> e) { error = e; });
    EXPECT_EQ(error, (FormError{2, "offline"}));
    EXPECT_EQ(ConsentInformation::ConsentStatus(), ConsentStatus::Unknown);
    // Consent is required here, but a failed update does not count as answered, so there is still
    // no form.
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
}

// The new string replaces the old one although consent is not required here. The two kinds of form
// have separate counters, so only the privacy one moves.
TEST_F(ConsentTest, ThePrivacyOptionsFormStoresTheNewChoices) {
    Control().SetStoredTcString("old");
    Control().SetFormTcString("new");
    EXPECT_FALSE(Answered(
        [](FormErrorCallback callback) { ConsentForm::ShowPrivacyOptionsForm(std::move(callback)); }));
    EXPECT_EQ(Control().StoredTcString(), "new");
    EXPECT_EQ(Control().PrivacyFormsShown(), 1);
    EXPECT_EQ(Control().FormsShown(), 0);
}

}  // namespace
}  // namespace sdks::consent
