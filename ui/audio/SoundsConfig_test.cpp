/*
 * Checks the way from WAV bytes to a sound found by its id. Small WAV files built in memory test
 * the length calculation and the refusals, then a temporary folder and the game's own resources
 * test loading whole configurations. The last test checks the order in which the library searches
 * them.
 */
#include "ui/audio/SoundsConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AppFixture.h"
#include "ui/audio/AudioKeys.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/audio/WavClip.h"

namespace Orvanta::Core::Audio {
namespace {

// A PCM WAV file: the format chunk (after an unrelated chunk of odd length) and `dataBytes` of samples.
engine::io::Bytes Wav(std::uint32_t byteRate, std::uint32_t dataBytes, std::uint16_t format = 1) {
    engine::io::Bytes out;
    auto tag = [&](const char* text) { out.insert(out.end(), text, text + 4); };
    auto u32 = [&](std::uint32_t v) {
        // Lowest byte first, as WAV stores numbers: 44100 is 0xAC44 and becomes 44 AC 00 00.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    tag("RIFF");
    u32(0);
    tag("WAVE");
    tag("LIST");
    // The chunk states 3 bytes but takes up 4. A reader that skips the stated size alone would
    // look for "fmt " one byte too early.
    u32(3);
    out.insert(out.end(), {1, 2, 3, 0});  // padded to an even length
    tag("fmt ");
    u32(16);
    u16(format);
    u16(1);
    // One channel of 16 bits makes 2 bytes per sample, so a byte rate of 44100 means 22050 samples
    // a second.
    u32(byteRate / 2);
    u32(byteRate);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    out.resize(out.size() + dataBytes);
    return out;
}

TEST(WavClipTest, TheLengthIsTheSampleDataOverTheByteRate) {
    // 22050 bytes at 44100 bytes a second last 0.5 s.
    EXPECT_FLOAT_EQ(WavLengthSeconds(Wav(44100, 22050)), 0.5f);
}

TEST(WavClipTest, FilesTheSoundSystemCannotReadAreRefused) {
    auto truncated = Wav(44100, 100);
    truncated.resize(truncated.size() - 1);
    // In turn: a file that ends after its first tag, a format other than PCM (1), a data chunk
    // that states 100 bytes with 99 present, and a byte rate of 0, by which the length cannot be
    // divided.
    for (const auto& bytes :
         {engine::io::Bytes{'R', 'I', 'F', 'F'}, Wav(44100, 100, /*format*/ 3), truncated, Wav(0, 100)})
        EXPECT_THROW(WavLengthSeconds(bytes), WavFormatError);
}

class SoundsConfigTest : public engine::testing::AppFixture {
  protected:
    void SetUp() override { SoundsConfig::RegisterAssetType(); }
};

TEST_F(SoundsConfigTest, LoadingTheAssetLoadsItsClipsAndKeepsIdsWithoutOne) {
    engine::io::testing::TempFolder folder;
    engine::io::CreateFolder(folder / "sounds");
    // 2000 bytes at 8000 a second give the 0.25 s expected below.
    engine::io::WriteAllBytes(folder / "sounds/beep.wav", Wav(8000, 2000));
    engine::io::WriteAllText(folder / "sounds/broken.wav", "not a sound");
    engine::io::WriteAllText(folder / "Sounds.asset", R"({"$type": "SoundsConfig", "Sounds": {
        "m_keys": ["beep", "none", "broken", "missing"],
        "m_values": ["sounds/beep", "", "sounds/broken", "sounds/missing"]}})");
    engine::Resources::SetRoot(folder.Path().string());

    engine::ScopedLogCapture log;
    auto config = engine::Resources::Load<SoundsConfig>("Sounds");
    ASSERT_TRUE(config);
    SoundsLibrary library({config}, {});
    auto [beep, known] = library.Get("beep");
    ASSERT_TRUE(known && beep);
    EXPECT_EQ(beep->Name(), "beep") << "named as the audio backend finds it under sounds/";
    EXPECT_FLOAT_EQ(beep->Length(), 0.25f);
    // An empty path, an unreadable file and a missing file end alike: the id stays known and holds
    // no clip, so playing it later gives no unknown-id warning.
    for (const char* id : {"none", "broken", "missing"})
        EXPECT_EQ(library.Get(id), std::make_pair(engine::AudioClipPtr{}, true)) << id;
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Sound file 'sounds/broken' cannot be read"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Sound file 'sounds/missing' not found."));
}

TEST_F(SoundsConfigTest, TheGamesConfigurationHasAClipForEveryStandardId) {
    engine::Resources::SetRoot(std::string(std::getenv("QUINTAVO_SOURCE_DIR")) + "/resources");
    auto config = engine::Resources::Load<SoundsConfig>("SoundsConfig");
    ASSERT_TRUE(config);
    for (const char* id : {AudioKeys::click, AudioKeys::correct, AudioKeys::finish, AudioKeys::goal,
                           AudioKeys::hint, AudioKeys::incorrect, AudioKeys::level, AudioKeys::shopHint,
                           AudioKeys::tap, AudioKeys::tap2, AudioKeys::win}) {
        auto found = config->Sounds.find(id);
        ASSERT_NE(found, config->Sounds.end()) << id;
        ASSERT_TRUE(found->second) << id;
        // Bounds for a short effect: a nearly empty file or a long recording under one of these
        // ids fails here.
        EXPECT_GT(found->second->Length(), 0.02f) << id;
        EXPECT_LT(found->second->Length(), 1.5f) << id;
    }
}

TEST(SoundsLibraryTest, TheGamesSoundsComeBeforeTheModulesInOrder) {
    auto clip = [](const char* name) { return std::make_shared<engine::AudioClip>(name, 1.0f); };
    auto game = std::make_shared<SoundsConfig>();
    game->Sounds.insert_or_assign("tap", clip("game tap"));
    auto first = std::make_shared<ModuleSoundsConfig>();
    first->Sounds.insert_or_assign("tap", clip("module tap"));
    first->Sounds.insert_or_assign("gift", nullptr);
    auto second = std::make_shared<ModuleSoundsConfig>();
    // The first module already has "gift" without a clip, and that entry hides this one: a known
    // id ends the search even when it is empty. "ring" is found here because no earlier
    // configuration has it.
    second->Sounds.insert_or_assign("gift", clip("second gift"));
    second->Sounds.insert_or_assign("ring", clip("second ring"));

    SoundsLibrary library({game}, {first, second});
    EXPECT_EQ(library.Get("tap").first->Name(), "game tap");
    EXPECT_EQ(library.Get("gift"), std::make_pair(engine::AudioClipPtr{}, true))
        << "the first hit, even empty";
    EXPECT_EQ(library.Get("ring").first->Name(), "second ring");
    // With no configurations at all the id is reported as unknown, not as known and empty.
    EXPECT_FALSE(SoundsLibrary({}, {}).Get("tap").second);
}

}  // namespace
}  // namespace Orvanta::Core::Audio
