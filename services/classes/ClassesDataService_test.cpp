#include "services/classes/ClassesDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/tools/KeyTranslation.h"
#include "data/providers/DM.h"
#include "engine/testing/AppFixture.h"
#include "gametools/testing/PackagedClasses.h"
#include "model/quizzes/ClassesProgress.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "services/progress/testing/WithLiveProgress.h"
#include "services/user/UserDataService.h"
#include "ui/localization/AppLocalization.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Scripts::DataManger::Services {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::UI::WindowLayersEnum;

// Texts that take the class name keep their key and show the name after it.
class Texts final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    // "class_achieved_title" is left out of the second rule because the service uses it as a name,
    // not as a pattern. A finished ladder thus gives a description of "highest_class_achieved"
    // followed by the bold name, which lets a test recognise the chosen key by its start.
    std::string TranslateKey(std::string_view key, bool) override {
        if (key == "class_n")
            return "Class {0}";
        if (key.find("achieved") != std::string_view::npos && key != "class_achieved_title")
            return std::string(key) + " {0}";
        return std::string(key);
    }
};

// The classes switch is the one that tests flip; the other two stay on, so it alone decides
// whether the features allow the service to run.
class Features final : public IClassesFeatures {
  public:
    bool IsClassesEnabled() const override { return classes; }
    bool IsDailyGoalsEnabled() const override { return true; }
    bool IsQuizEnabled() const override { return true; }
    bool classes = true;
};

// Invoking completed stands for one finished quiz. count is separate and does not follow it, so a
// test sets the total shown for a finished ladder by hand.
class Quizzes final : public IClassesQuizzes {
  public:
    engine::Event<>& OnCompletedQuiz() override { return completed; }
    std::int32_t QuantityCompletedLevels() const override { return count; }
    engine::Event<> completed;
    std::int32_t count = 0;
};

// A window that keeps what it was given and has a continue button of its own.
template <class Base>
class Kept : public Base {
  public:
    engine::ui::Button* ContinueButton() const {
        // Base depends on the template parameter, so this-> and the template keyword are needed
        // for the compiler to find the member and read the angle brackets as template arguments.
        return this->GetGameObject().template GetComponent<engine::ui::Button>();
    }

  protected:
    // The button is added before Base::Awake, so it is there for anything the base does on waking,
    // and the test prevents a second one.
    void Awake() override {
        if (!this->GetGameObject().template GetComponent<engine::ui::Button>())
            this->GetGameObject().template AddComponent<engine::ui::Button>();
        Base::Awake();
    }
};

class TestClassesWindow final : public AKnowledgeClassesWindow {
  public:
    void Initialize(const std::vector<ClassesInfo>& classes, std::int32_t activeIndex) override {
        rows = classes;
        index = activeIndex;
    }
    std::vector<ClassesInfo> rows;
    // -1 is no valid row, so a window that was never initialised cannot pass for one that was.
    std::int32_t index = -1;
};

class TestProgressPopup final : public Kept<AProgressClassesPopup> {
  public:
    void Initialize(const ClassesProgressInfoData& data) override { given = data; }
    engine::ui::Button* ContinueButton() const override { return Kept::ContinueButton(); }
    ClassesProgressInfoData given;
};

class TestCongratulationPopup final : public Kept<ACongratulationClassesPopup> {
  public:
    void Initialize(const CongratulationViewData& data) override { given = data; }
    engine::ui::Button* ContinueButton() const override { return Kept::ContinueButton(); }
    CongratulationViewData given;
};

// The thresholds of the built-in table, 1 to 10 then 12 to 28 by twos.
std::vector<std::int32_t> BuiltIn() {
    // Ten values and then nine make nineteen, one per class. The position is the class's place on
    // the ladder: position 0 holds 1, position 9 holds 10, position 10 holds 12 and position 18
    // holds 28.
    std::vector<std::int32_t> goals;
    for (int i = 1; i <= 10; ++i)
        goals.push_back(i);
    for (int goal = 12; goal <= 28; goal += 2)
        goals.push_back(goal);
    return goals;
}

// A "classesConfig" text giving each language the thresholds in ladder order.
std::string TableText(const std::vector<std::pair<std::string, std::vector<std::int32_t>>>& languages) {
    // Goal i is stored under display name i, so a list may be shorter than the ladder but not
    // longer.
    engine::json::Document table = engine::json::Document::object();
    for (const auto& [language, goals] : languages) {
        engine::json::Document classes = engine::json::Document::object();
        for (size_t i = 0; i < goals.size(); ++i)
            classes[pb::ClassDisplayNames()[i].second] = goals[i];
        table[language] = std::move(classes);
    }
    return engine::json::Dump(table);
}

class ClassesDataServiceTest : public testing::WithLiveProgress<Orvanta::UI::testing::WindowsFixture> {
  protected:
    ClassesDataServiceTest() {
        AddWindow<TestClassesWindow>("TestClassesWindow", WindowLayersEnum::Fullscreen);
        AddWindow<TestProgressPopup>("TestProgressPopup", WindowLayersEnum::Popup);
        AddWindow<TestCongratulationPopup>("TestCongratulationPopup", WindowLayersEnum::Popup);
        // The order is that of the Collaborators fields. The manager is wrapped in a shared_ptr
        // with an empty owner, so the service can use it but will not delete it. The tutorial
        // module and the audio manager are null, which the service allows.
        service->Construct({
            std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
            progressDataService,
            Tools::Classes::testing::PackagedClasses(),
            quizzes,
            nullptr,
            features,
            nullptr,
            std::make_shared<::Client::Analytics::WindowsAnalyticsService>(),
            std::make_shared<
                ::Client::Services::Windows::WindowSource<AKnowledgeClassesWindow, TestClassesWindow>>(),
            std::make_shared<
                ::Client::Services::Windows::WindowSource<AProgressClassesPopup, TestProgressPopup>>(),
            std::make_shared<::Client::Services::Windows::WindowSource<ACongratulationClassesPopup,
                                                                       TestCongratulationPopup>>(),
        });
        service->OnClosedPopup().Add([this] { ++closedNotices; });
    }

    // Starts the remote configuration with the table as its default.
    void StartRemote(const std::string& table) {
        using namespace Orvanta::RemoteConfig;
        RemoteDefaults defaults;
        defaults.Add(ClassesDataService::REMOTE_KEY, std::make_shared<RemoteConfigValue>(table, "unset"));
        RemoteConfigManager::RegisterValues(defaults);
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // Waits for the start to finish, since LoadData reads the value as soon as it runs.
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }
    // The remote value must be in place before LoadData, which applies it. The listeners come
    // last, so quizzes and fetches count from here on.
    void Load(const std::string& table = TableText({{"en", BuiltIn()}})) {
        StartRemote(table);
        service->LoadData();
        service->AddFetchRemoteListeners();
    }
    // A successful fetch that delivers the value.
    void Fetch(const std::string& table) {
        // Set before the fetch starts, so that this fetch is the one that brings the value.
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(
            {{ClassesDataService::REMOTE_KEY, table}});
        bool done = false;
        const auto id = RemoteConfigManager::OnFetchComplete().Add([&done](bool) { done = true; });
        RemoteConfigManager::FetchRemote();
        StepUntil([&] { return done; });
        // The handler refers to the local done, so it has to be removed before this function
        // returns.
        RemoteConfigManager::OnFetchComplete().Remove(id);
    }
    // ProgressData is null until LoadData has run, so this and Info are for use after Load. Info
    // also needs the class to be present in the record.
    const pb::ClassesProgressData& Classes() const { return *service->ProgressData(); }
    const pb::ClassInfoData& Info(pb::ClassType type) const { return *pb::FindClassInfo(Classes(), type); }
    void Quiz(int times = 1) {
        for (int i = 0; i < times; ++i)
            quizzes->completed.Invoke();
    }
    // Puts the player in the class with the count, every earlier class achieved.
    void PlaceIn(pb::ClassType type, std::int32_t count) {
        // Edits the live record behind the service's back, so no promotion flag is set and no
        // event is sent. It walks existing entries, so the table must have been applied first.
        pb::ClassesProgressData& classes = *progressDataService->ProgressData().mutable_classesprogressdata();
        classes.set_userclass(type);
        for (auto& entry : *classes.mutable_classesdata()) {
            auto& info = *entry.mutable_value();
            const auto key = static_cast<pb::ClassType>(entry.key());
            // Enum order is ladder order. PlaceIn(CLASS_E, 1) marks the classes below E achieved
            // with full counts, gives E a count of 1 in progress, and blocks the rest at 0.
            info.set_status(key < type ? pb::Achieved : key == type ? pb::InProgress : pb::IsBlocked);
            info.set_targetvalue(key < type ? info.maxvalue() : key == type ? count : 0);
        }
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& event : Orvanta::Analytics::testing::FirebaseEventsAccepted())
            names.push_back(event.name);
        return names;
    }
    TestProgressPopup* ProgressPopup() const { return manager->GetCachedWindowByType<TestProgressPopup>(); }
    TestCongratulationPopup* Congratulation() const {
        return manager->GetCachedWindowByType<TestCongratulationPopup>();
    }

    engine::ScopedLogCapture log;
    Texts texts;
    // Declared after texts because it refers to it: members are destroyed in reverse order, so the
    // translator is uninstalled before the object it points to is gone.
    Orvanta::Core::Tools::ScopedKeyTranslator installedTexts{texts};
    std::shared_ptr<Features> features = std::make_shared<Features>();
    std::shared_ptr<Quizzes> quizzes = std::make_shared<Quizzes>();
    std::shared_ptr<ClassesDataService> service = std::make_shared<ClassesDataService>();
    // Counts the end-of-flow notices. Tests compare it exactly, so a flow that closes twice is
    // caught as surely as one that stays silent.
    int closedNotices = 0;
};

TEST_F(ClassesDataServiceTest, AFreshPlayerHasNineteenClassesTheFirstInProgressAndNoBadge) {
    Load();
    ASSERT_EQ(Classes().classesdata_size(), 19);
    EXPECT_EQ(Info(pb::CLASS_J).status(), pb::InProgress);
    EXPECT_EQ(Info(pb::CLASS_J).maxvalue(), 1);
    EXPECT_EQ(Info(pb::CLASS_SENIOR_MAGISTER).maxvalue(), 28);
    EXPECT_EQ(Info(pb::CLASS_I).status(), pb::IsBlocked);
    EXPECT_TRUE(service->IsEnabled());
    // Enabled but not visible, because the player is still in the first class.
    EXPECT_FALSE(service->IsVisible());
    features->classes = false;
    EXPECT_FALSE(service->IsEnabled());
}

TEST_F(ClassesDataServiceTest, AQuizPromotesReportsAndTheFlowShowsProgressThenCongratulationWithOneNotice) {
    Load();
    // The first threshold is 1, so a single quiz is enough to promote.
    Quiz();
    EXPECT_EQ(Classes().userclass(), pb::CLASS_I);
    EXPECT_EQ(Info(pb::CLASS_J).status(), pb::Achieved);
    EXPECT_EQ(Info(pb::CLASS_I).status(), pb::InProgress);
    EXPECT_THAT(SentNames(), ::testing::Contains("classes_update"));
    EXPECT_TRUE(service->IsVisible());

    int callbacks = 0;
    ASSERT_TRUE(service->OpenClassesPopupByQuiz([&callbacks] { ++callbacks; }));
    Steps(30);
    const ClassesProgressInfoData& shown = ProgressPopup()->given;
    EXPECT_FALSE(shown.Title.empty());
    EXPECT_EQ(shown.CurrentClass.Icon, service->GetClassIconData(pb::CLASS_J, false).Icon);
    EXPECT_EQ(shown.NextClass.Color, service->GetClassIconData(pb::CLASS_I, false).Color);
    EXPECT_EQ(shown.CurrentProgress, 1);
    EXPECT_EQ(shown.MaxProgress, 1);
    ProgressPopup()->ContinueButton()->OnClick().Invoke();
    // The second press must do nothing, because the first one removed the handler; the callback
    // count of 1 below shows it.
    ProgressPopup()->ContinueButton()->OnClick().Invoke();
    Steps(30);
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(manager->IsOpened<TestCongratulationPopup>());
    // Moving from the progress pop-up to the congratulation is not yet the end, so there is no
    // notice so far.
    EXPECT_EQ(closedNotices, 0);
    EXPECT_EQ(Congratulation()->given.NameClass, service->GetBadgeInfo().Title);
    EXPECT_THAT(Congratulation()->given.Description,
                ::testing::HasSubstr("<b>" + Congratulation()->given.NameClass + "</b>"));
    Congratulation()->ContinueButton()->OnClick().Invoke();
    Steps(30);
    EXPECT_EQ(closedNotices, 1);
    EXPECT_FALSE(manager->IsOpened<TestCongratulationPopup>());
}

TEST_F(ClassesDataServiceTest, AQuizWithoutPromotionClosesAfterTheProgressPopupWithOneNotice) {
    Load();
    // Class E needs 6, so the quiz takes the count from 1 to 2 and promotes nobody.
    PlaceIn(pb::CLASS_E, 1);
    Quiz();
    EXPECT_EQ(Classes().userclass(), pb::CLASS_E);
    // An empty callback is allowed; the continue button then just closes the pop-up.
    ASSERT_TRUE(service->OpenClassesPopupByQuiz({}));
    Steps(30);
    EXPECT_EQ(ProgressPopup()->given.CurrentProgress, 2);
    EXPECT_EQ(ProgressPopup()->given.MaxProgress, 6);
    ProgressPopup()->ContinueButton()->OnClick().Invoke();
    Steps(30);
    EXPECT_EQ(closedNotices, 1);
    EXPECT_FALSE(manager->IsOpened<TestProgressPopup>());
    EXPECT_FALSE(manager->IsOpened<TestCongratulationPopup>());
}

TEST_F(ClassesDataServiceTest, WithTheFeatureOffNoPopupOpensAndTheNoticeComesAtOnce) {
    Load();
    features->classes = false;
    // Ignored while the feature is off, which the count of 0 below confirms.
    Quiz();
    EXPECT_EQ(Info(pb::CLASS_J).targetvalue(), 0);
    EXPECT_FALSE(service->OpenClassesPopupByQuiz({}));
    EXPECT_EQ(closedNotices, 1);
    EXPECT_FALSE(manager->IsOpened<TestProgressPopup>());
}

TEST_F(ClassesDataServiceTest, TheLastClassCompletesOnceAndLaterQuizzesOnlyCount) {
    Load();
    // One short of the threshold of 28, so the next quiz finishes the ladder.
    PlaceIn(pb::CLASS_SENIOR_MAGISTER, 27);
    Quiz();
    EXPECT_TRUE(Classes().iscompleted());
    EXPECT_EQ(Classes().userclass(), pb::CLASS_SENIOR_MAGISTER);
    EXPECT_EQ(Info(pb::CLASS_SENIOR_MAGISTER).status(), pb::Achieved);
    ASSERT_TRUE(service->OpenClassesPopupByQuiz({}));
    Steps(30);
    ProgressPopup()->ContinueButton()->OnClick().Invoke();
    Steps(30);
    ASSERT_TRUE(manager->IsOpened<TestCongratulationPopup>());
    EXPECT_THAT(Congratulation()->given.Description, ::testing::StartsWith("highest_class_achieved"));
    Congratulation()->ContinueButton()->OnClick().Invoke();
    Steps(30);
    EXPECT_EQ(closedNotices, 1);

    Quiz();
    EXPECT_EQ(Info(pb::CLASS_SENIOR_MAGISTER).targetvalue(), 29);
    // The ladder is finished and its congratulation has been shown, so nothing opens and the
    // second notice comes straight away.
    EXPECT_FALSE(service->OpenClassesPopupByQuiz({}));
    EXPECT_EQ(closedNotices, 2);
    // Differs from the record's own 29 of 28 on purpose, to show that the top row takes the quiz
    // service's total for both numbers.
    quizzes->count = 120;
    const auto rows = service->GetInfoData();
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows.front().Type, pb::CLASS_SENIOR_MAGISTER);
    EXPECT_EQ(rows.front().TargetValue, 120);
    EXPECT_EQ(rows.front().MaxValue, 120);
}

TEST_F(ClassesDataServiceTest, RemoteTablesEqualChangedLoweredAndMissing) {
    Load();
    PlaceIn(pb::CLASS_C, 5);
    // The same table in the same language changes nothing, even a record edited since.
    pb::FindClassInfo(*progressDataService->ProgressData().mutable_classesprogressdata(), pb::CLASS_C)
        ->set_maxvalue(99);
    // The edited 99 serves as a marker: a new conversion would replace it with the table's
    // threshold.
    Fetch(TableText({{"en", BuiltIn()}}));
    EXPECT_EQ(Info(pb::CLASS_C).maxvalue(), 99);

    // A changed table applies; class C's threshold lowered below the count completes it at the next quiz.
    std::vector<std::int32_t> lowered = BuiltIn();
    lowered[pb::CLASS_C] = 3;
    Fetch(TableText({{"en", lowered}}));
    EXPECT_EQ(Info(pb::CLASS_C).maxvalue(), 3);
    // The count of 5 already exceeds the new threshold of 3, but a sync does not promote; that
    // waits for the quiz below.
    EXPECT_EQ(Info(pb::CLASS_C).status(), pb::InProgress);
    Quiz();
    EXPECT_EQ(Classes().userclass(), pb::CLASS_B);
    EXPECT_EQ(Info(pb::CLASS_C).status(), pb::Achieved);

    // A missing or misshapen table after an accepted one keeps it.
    for (const std::string& bad :
         {std::string(""), std::string("[1,2]"), std::string(R"({"en":{"Class J":"one"}})")}) {
        // Three ways to be unusable: no text, a root that is not an object, and a threshold that
        // is not a number. In each case the earlier table stays and so does the feature.
        Fetch(bad);
        EXPECT_TRUE(service->IsSuccessValidation()) << bad;
        EXPECT_TRUE(service->IsEnabled()) << bad;
    }
}

TEST_F(ClassesDataServiceTest, NoAcceptedTableTurnsTheFeatureOffWithTheError) {
    // The language holds an array where an object is expected, so the whole text is rejected.
    // LoadData still creates the record, which is why Classes() can be read below and finds no
    // classes.
    Load(R"({"en": ["Class J", 1]})");
    EXPECT_FALSE(service->IsSuccessValidation());
    EXPECT_FALSE(service->IsEnabled());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, ClassesDataService::VALIDATION_ERROR));
    EXPECT_EQ(Classes().classesdata_size(), 0);
}

TEST_F(ClassesDataServiceTest, ALanguageChangeAppliesThatLanguagesThresholds) {
    std::vector<std::int32_t> german = BuiltIn();
    // Differs from the English threshold of 1, so the result shows which language was applied.
    german[pb::CLASS_J] = 4;
    Load(TableText({{"en", BuiltIn()}, {"de", german}}));
    EXPECT_EQ(Info(pb::CLASS_J).maxvalue(), 1);
    // The language is switched first, then the progress is reloaded, then the service. The table
    // itself has not changed, so it is the new language alone that makes the service sync again.
    AppLocalization::SetCurrentLanguage(SystemLanguageOrvanta::German);
    Await(progressDataService->ReInit(SystemLanguageOrvanta::German));
    Await(service->ReInit(SystemLanguageOrvanta::German));
    EXPECT_EQ(Info(pb::CLASS_J).maxvalue(), 4);
}

TEST_F(ClassesDataServiceTest, TheBadgeReportsANewClassOnce) {
    Load();
    Quiz();
    EXPECT_TRUE(service->GetBadgeInfo().IsNeedShowTooltip);
    const BadgeInfoData again = service->GetBadgeInfo();
    EXPECT_FALSE(again.IsNeedShowTooltip);
    // The first call cleared the new-class mark but not the emblem, which still shows class I.
    EXPECT_EQ(again.IconData.Color, service->GetClassIconData(pb::CLASS_I, false).Color);
}

TEST_F(ClassesDataServiceTest, TheWindowListsTheLadderFromTheTopAndScrollsToTheCurrentClass) {
    Load();
    PlaceIn(pb::CLASS_D, 2);
    service->OpenClassesWindow({});
    TestClassesWindow* window = manager->GetCachedWindowByType<TestClassesWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->rows.size(), 19u);
    // The ladder has nineteen classes listed from the top, so class number n stands in row 18 - n.
    EXPECT_EQ(window->index, 18 - pb::CLASS_D);
    EXPECT_EQ(window->rows[window->index].Type, pb::CLASS_D);
    EXPECT_EQ(window->rows[window->index].State, pb::InProgress);
    // The first row is the top class, still locked for this player, and the last row is the first
    // class, already achieved.
    EXPECT_EQ(window->rows.front().Icon.Color, Tools::Classes::ClassesConfig::lockedColor);
    EXPECT_EQ(window->rows.back().State, pb::Achieved);
    EXPECT_THAT(SentNames(), ::testing::Contains("classes_open"));
}

TEST(ClassesRemoteTable, OnlyLanguagesToClassNamesToIntegersRead) {
    struct Case {
        const char* text;
        bool reads;
    };
    // An empty object reads as a table without languages, though the service then treats it as
    // absent. The rejected texts cover a fraction, a number beyond 32 bits, a language that is not
    // an object, a root that is not one, and broken JSON.
    const Case cases[] = {
        {R"({"en":{"Class J":1,"Expert":14}})", true},
        {R"({})", true},
        {R"({"en":{"Class J":1.5}})", false},
        {R"({"en":{"Class J":99999999999}})", false},
        {R"({"en":[1]})", false},
        {R"("text")", false},
        {R"({"en":)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassesDataService::ParseRemoteTable(c.text).has_value(), c.reads) << c.text;
    const auto table = ClassesDataService::ParseRemoteTable(R"({"en":{"Expert":14,"Class J":1}})");
    ASSERT_TRUE(table);
    // The classes keep the order of the text: the one written first comes first, whatever its
    // place on the ladder.
    EXPECT_EQ(table->at(0).second.at(0).first, "Expert");
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
