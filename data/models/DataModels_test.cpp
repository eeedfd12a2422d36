/*
 * Runs the preference and the binary data models, and the loading stages that fill them at
 * start-up, against a real store and real files. Each test begins on a fresh engine from the
 * restart fixture, and NextRun simulates quitting and starting again with the saved data in place.
 * Loads and saves are tasks that may need frames to complete, so the helpers Run and Finish step
 * the loop and then collect the result.
 */
#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/models/APlayerPrefsDataModel.h"
#include "data/models/AProtobufDataModel.h"
#include "data/models/LoadBinaryDataModelsLoadingStage.h"
#include "data/models/LoadPlayerPrefsDataModelsLoadingStage.h"
#include "data/providers/DM.h"
#include "engine/io/FileStream.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/testing/ScopedFileSizeLimit.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/testing/RestartFixture.h"

namespace Orvanta::Core::Testing {

// Preference data models as the modules write them.
class LivesDataModel final : public DataModel::PlayerPrefs::APlayerPrefsDataModel<LivesDataModel> {
  public:
    // Differs from the zero of an empty integer, so a test can tell a kept default from a value
    // that was cleared.
    std::int32_t Lives = 5;
    std::string RestoredAt;
    // The order of the fields is their order in the stored JSON, which a test below compares
    // character by character.
    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Lives", &LivesDataModel::Lives},
                          engine::json::Field{"RestoredAt", &LivesDataModel::RestoredAt}};
    }
};

class AudioDataModel final : public DataModel::PlayerPrefs::APlayerPrefsDataModel<AudioDataModel> {
  public:
    bool Muted = false;
    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Muted", &AudioDataModel::Muted}};
    }
};

// A Protocol Buffers data model.
class NotesDataModel final : public DataModel::Binary::AProtobufDataModel<google::protobuf::StringValue> {
  protected:
    DataManager::Provider::MessageParser<google::protobuf::StringValue> Parser() const override { return {}; }
};

}  // namespace Orvanta::Core::Testing

namespace Orvanta::Core::DataModel {
namespace {

namespace io = engine::io;
using DataManager::DM;
using Loading::DataModel::LoadBinaryDataModelsLoadingStage;
using Loading::DataModel::LoadPlayerPrefsDataModelsLoadingStage;
using Testing::AudioDataModel;
using ::testing::ElementsAre;
using Testing::LivesDataModel;
using Testing::NotesDataModel;

class DataModelsTest : public engine::testing::RestartFixture {
  protected:
    DataModelsTest() { DM::Initialize(); }

    // A restart needs DM to be initialized again before any model asks for its path.
    void NextRun() {
        Restart();
        DM::Initialize();
    }

    // Steps at most ten frames, so a stage that never completes cannot hang the test. GetResult
    // passes on an exception the stage ended with.
    void Run(Modules::Base::ILoadingStage& stage) {
        auto task = stage.LoadAsync({});
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i)
            Step();
        task.GetResult();
    }

    // Saves write on a worker: runs frames until the task has completed.
    void Finish(engine::Task<> task) {
        StepUntil([&] { return task.IsCompleted(); });
        task.GetResult();
    }

    // The folder names are written out instead of taken from the constants, so a change to the
    // constants, which would orphan saved files, fails the tests.
    std::string ModelsFolder() const {
        return io::PathJoin(DM::PersistentPath(), "LocalContainer", "DataModels");
    }
};

TEST_F(DataModelsTest, APreferenceModelIsKeptUnderItsClassName) {
    LivesDataModel lives;
    EXPECT_EQ(lives.GetPrefsKey(), "Orvanta.Core.Testing.LivesDataModel");
    EXPECT_FALSE(lives.Exists());
    lives.Load();
    EXPECT_EQ(lives.Lives, 5);

    lives.Lives = 2;
    lives.Save();
    EXPECT_TRUE(lives.Exists());
    // Fixes both the key and the text as stored, because data saved by earlier runs is found and
    // read by them.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Orvanta.Core.Testing.LivesDataModel"),
              R"({"Lives":2,"RestoredAt":""})");
    LivesDataModel other;
    other.Load();
    EXPECT_EQ(other.Lives, 2);

    lives.Delete();
    EXPECT_FALSE(lives.Exists());
}

TEST_F(DataModelsTest, AStoredTextThatIsNoJsonOfTheFieldsLeavesTheDefaultsAndIsLogged) {
    // One value of the wrong kind, one malformed text, and one well-formed JSON that is an array
    // instead of an object.
    for (const char* stored : {R"({"Lives":"many"})", "{Lives", "[]"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetString("Orvanta.Core.Testing.LivesDataModel", stored);
        engine::ScopedLogCapture log;
        LivesDataModel lives;
        lives.Load();
        EXPECT_EQ(lives.Lives, 5);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "\"Orvanta.Core.Testing.LivesDataModel\""));
    }
}

// A file that does not read gives an empty model, and is kept aside so the first save does not destroy it.
TEST_F(DataModelsTest, AnUnreadableProtobufFileIsKeptAside) {
    NotesDataModel notes;
    io::CreateFolder(ModelsFolder());
    // Every byte has its continuation bit set, so the first field tag never ends and no message
    // can be parsed.
    io::WriteAllText(notes.GetFilePath(), "\xff\xff\xff");
    // The twin has to be unreadable as well; otherwise the load would fall back to it and nothing
    // would be kept aside.
    io::WriteAllText(notes.GetFilePath() + ".tmp", "\xfe\xfe");
    engine::ScopedLogCapture log;
    notes.LoadAsync().GetResult();
    ASSERT_TRUE(notes.Data());
    EXPECT_EQ(notes.Data()->value(), "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "does not read"));

    notes.Data()->set_value("new");
    Finish(notes.SaveAsync());
    // Checked after the save, which is the step that would have overwritten the old bytes.
    EXPECT_EQ(io::ReadAllText(notes.GetFilePath() + ".corrupt"), "\xff\xff\xff");
    EXPECT_EQ(io::ReadAllText(notes.GetFilePath() + ".tmp.corrupt"), "\xfe\xfe");

    // With the file gone, its twin still counts.
    io::DeleteFile(notes.GetFilePath());
    NotesDataModel next;
    next.LoadAsync().GetResult();
    // The message comes from the temporary twin, which the save above left beside the file.
    EXPECT_EQ(next.Data()->value(), "new");
}

TEST_F(DataModelsTest, AProtobufModelIsAFileNamedAfterItsClass) {
    NotesDataModel notes;
    EXPECT_EQ(notes.GetFilePath(), io::PathJoin(ModelsFolder(), "NotesDataModel.bin"));
    EXPECT_FALSE(notes.Data());

    auto load = notes.LoadAsync();
    // With no file there is nothing to wait for, so the load completes without a frame being
    // stepped.
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_TRUE(notes.Data());
    EXPECT_EQ(notes.Data()->value(), "");
    // Loading leaves the disk alone; the folder is created by the first save.
    EXPECT_FALSE(io::FolderExists(ModelsFolder()));

    notes.Data()->set_value("kept");
    Finish(notes.SaveAsync());
    EXPECT_TRUE(notes.Exists());
    notes.Delete();
    EXPECT_FALSE(notes.Exists());
    // A second deletion finds no file and must not throw.
    notes.Delete();
    // Without a file, the message held stays.
    notes.LoadAsync().GetResult();
    EXPECT_EQ(notes.Data()->value(), "kept");
}

TEST_F(DataModelsTest, AFailedSaveIsLogged) {
    NotesDataModel notes;
    notes.LoadAsync().GetResult();
    io::CreateFolder(ModelsFolder());
    notes.Data()->set_value("longer than the disk has room for");
    engine::ScopedLogCapture log;
    {
        // The message takes more than 30 bytes, so a limit of 4 makes the write fail. The inner
        // scope lifts the limit again before the checks.
        io::testing::ScopedFileSizeLimit full(4);
        // Returns normally: a save reported as failed is logged and does not fault the task.
        Finish(notes.SaveAsync());
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "could not be saved"));
    // A model that was never loaded has no message, and saving it must fail rather than write an
    // empty one over existing data.
    EXPECT_THROW(NotesDataModel().SaveAsync().GetResult(), engine::InvalidOperationError);
}

TEST_F(DataModelsTest, TheStagesLoadWhatThePreviousRunSaved) {
    {
        // The scope destroys the first run's models before the restart, so the values checked
        // below can come only from storage.
        LivesDataModel lives;
        lives.Lives = 1;
        lives.RestoredAt = "10:00";
        lives.Save();
        NotesDataModel notes;
        notes.LoadAsync().GetResult();
        notes.Data()->set_value("from the last run");
        Finish(notes.SaveAsync());
    }
    NextRun();

    auto lives = std::make_shared<LivesDataModel>();
    auto audio = std::make_shared<AudioDataModel>();
    auto notes = std::make_shared<NotesDataModel>();
    LoadPlayerPrefsDataModelsLoadingStage prefsStage({lives, audio});
    LoadBinaryDataModelsLoadingStage binaryStage({notes});
    EXPECT_EQ(prefsStage.Priority(), 200);
    EXPECT_EQ(binaryStage.Priority(), 200);
    Run(prefsStage);
    Run(binaryStage);

    EXPECT_EQ(lives->Lives, 1);
    EXPECT_EQ(lives->RestoredAt, "10:00");
    // Nothing was stored for this model, so the stage leaves its default.
    EXPECT_FALSE(audio->Muted);
    ASSERT_TRUE(notes->Data());
    EXPECT_EQ(notes->Data()->value(), "from the last run");
}

// A preference model whose Load takes 0.2 s of wall-clock time and notes the frame it ran in.
class SlowDataModel final : public PlayerPrefs::IPlayerPrefsDataModel {
  public:
    SlowDataModel(engine::ManualWallClock& clock, std::vector<int>& frames)
        : _clock(clock), _frames(frames) {}
    std::string GetPrefsKey() const override { return "slow"; }
    bool Exists() const override { return false; }
    void Load() override {
        _frames.push_back(engine::Time::FrameCount());
        // Moves the manual clock forward without waiting, which keeps the timing exact and the
        // test fast.
        _clock.Advance(std::chrono::milliseconds(200));
    }
    void Save() override {}
    void Delete() override {}

  private:
    // Both references point to objects of the test, which must outlive the model.
    engine::ManualWallClock& _clock;
    std::vector<int>& _frames;
};

TEST_F(DataModelsTest, ThePreferenceStageGivesTheFrameLoopATurnEveryThreeTenthsOfASecond) {
    std::vector<int> frames;
    std::vector<std::shared_ptr<PlayerPrefs::IPlayerPrefsDataModel>> models;
    for (int i = 0; i < 10; ++i)
        models.push_back(std::make_shared<SlowDataModel>(*clock, frames));
    LoadPlayerPrefsDataModelsLoadingStage stage(models);
    int start = engine::Time::FrameCount();
    Run(stage);
    // The recorded numbers are absolute frame counts; subtracting the start makes them relative to
    // the stage's first frame.
    for (int& frame : frames)
        frame -= start;
    // After one load 0.2 s have passed, under the 0.3 s limit, so a second runs in the same frame;
    // after it 0.4 s have passed and the stage yields. Ten models thus take five frames, two in
    // each.
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4, 4));

    LoadPlayerPrefsDataModelsLoadingStage empty({});
    EXPECT_TRUE(empty.LoadAsync({}).IsCompleted());
    LoadBinaryDataModelsLoadingStage emptyBinary({});
    EXPECT_TRUE(emptyBinary.LoadAsync({}).IsCompleted());
}

}  // namespace
}  // namespace Orvanta::Core::DataModel
