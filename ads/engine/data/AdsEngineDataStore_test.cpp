/*
 * Tests the data store with files on disk and simulated restarts. The fixture makes the store,
 * steps frames until its tasks complete and can replace it after a restart, so that values read
 * back come from the file and not from memory. The tests cover a new install, saved values, the
 * older preferences, unknown fields and an unreadable file.
 */
#include "ads/engine/data/AdsEngineDataStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ads/engine/AdsEngineTexts.h"
#include "data/providers/DM.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/RestartFixture.h"

namespace Orvanta::AdsEngine {
namespace {

using Core::DataManager::DM;

class AdsEngineDataStoreTest : public engine::testing::RestartFixture {
  protected:
    AdsEngineDataStoreTest() { Start(); }

    void Start() {
        // Must run before the store is made, whose constructor asks DM for the path and creates
        // the folder.
        DM::Initialize();
        store.emplace();
    }
    void Load() {
        auto loading = store->LoadAsync();
        StepUntil([&] { return loading.IsCompleted(); });
    }
    void RestartAndLoad() {
        // The old store goes before the restart, so its data in memory cannot answer the later
        // reads.
        store.reset();
        Restart();
        Start();
        Load();
    }
    template <class T>
    void Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        task.GetResult();
    }

    std::optional<AdsEngineDataStore> store;
};

TEST_F(AdsEngineDataStoreTest, ANewInstallReadsZeroAndReadsBeforeTheLoadAreZero) {
    EXPECT_EQ(store->GetFirstRevenue(), 0);
    Load();
    EXPECT_TRUE(store->IsLoaded());
    EXPECT_EQ(store->GetFirstRevenue(), 0);
    EXPECT_EQ(store->GetAverageRevenue(), 0);
}

TEST_F(AdsEngineDataStoreTest, RevenuesSetAreReadAfterARestart) {
    Load();
    // 0.25 and 0.5 are exact in binary, so the comparisons after the restart can be exact too.
    Await(store->SetFirstRevenue(0.25f));
    Await(store->SetAverageRevenue(0.5f));
    RestartAndLoad();
    EXPECT_EQ(store->GetFirstRevenue(), 0.25f);
    EXPECT_EQ(store->GetAverageRevenue(), 0.5f);
}

TEST_F(AdsEngineDataStoreTest, WithoutAFileTheOlderPreferencesFillTheData) {
    // Set before Load, as the preferences are read only while the message is first filled.
    engine::PlayerPrefs::SetFloat(Texts::kInterFirstRevenueKey, 0.125f);
    engine::PlayerPrefs::SetFloat(Texts::kInterAverageRevenueKey, 0.75f);
    Load();
    EXPECT_EQ(store->GetFirstRevenue(), 0.125f);
    EXPECT_EQ(store->GetAverageRevenue(), 0.75f);
}

TEST_F(AdsEngineDataStoreTest, FieldsTheMessageDoesNotKnowAreWrittenBack) {
    AdsEngineData data;
    data.set_firstrevenue(1);
    std::string bytes = data.SerializeAsString();
    bytes += std::string("\x50\x07", 2);  // field 10, varint 7
    std::ofstream(store->FilePath(), std::ios::binary) << bytes;
    Load();
    // Changes one field, yet the whole message is saved: the first revenue of 1 and the unknown
    // bytes must both survive.
    Await(store->SetAverageRevenue(2));
    RestartAndLoad();
    std::ifstream in(store->FilePath(), std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(saved.find(std::string("\x50\x07", 2)), std::string::npos);
    EXPECT_EQ(store->GetFirstRevenue(), 1);
    EXPECT_EQ(store->GetAverageRevenue(), 2);
}

TEST_F(AdsEngineDataStoreTest, AnUnreadableFileIsLoggedAndStartsFromThePreferences) {
    engine::PlayerPrefs::SetFloat(Texts::kInterFirstRevenueKey, 0.5f);
    // Each byte announces a further one, so the first field tag never ends and parsing fails.
    std::ofstream(store->FilePath(), std::ios::binary) << "\xff\xff\xff";
    engine::ScopedLogCapture log;
    Load();
    EXPECT_EQ(store->GetFirstRevenue(), 0.5f);
    EXPECT_TRUE(log->Contains("data file cannot be read"));
}

}  // namespace
}  // namespace Orvanta::AdsEngine
