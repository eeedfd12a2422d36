/*
 * Checks the texture cache through its public calls, with small generated PNG and JPEG pictures
 * and decodes that really run on a worker. Loads are started without waiting, so that several can
 * overlap. The fixture then steps the App's loop until the awaited tasks complete, and the test
 * looks at the use count, the kept pixels and the number of waiting decodes.
 */
#include "services/textures/TexturesManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "services/testing/PictureBytes.h"

namespace Client::Managers {
namespace {

using Client::testing::PictureBytes;
using Client::testing::PictureFormat;
using engine::render::FilterMode;
using engine::render::MemoryPictures;
using TexturePtr = TexturesManager::TexturePtr;

class TexturesManagerTest : public engine::testing::AppFixture {
  protected:
    // Returns as soon as the load first has to wait, so the lines after a call run while its
    // decode is in flight.
    engine::Task<TexturePtr> Load(const std::string& key, std::optional<engine::io::Bytes> bytes) {
        return TexturesManager::LoadTextureAsync(key, std::move(bytes), FilterMode::Point);
    }
    // The loop has to be stepped because a load finishes on the main thread. GetResult rethrows
    // the error of a load that failed.
    TexturePtr Await(engine::Task<TexturePtr> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    engine::ScopedLogCapture log;
};

TEST_F(TexturesManagerTest, ADecodedPictureIsATextureOfItsOwnSizeWithItsPixelsKeptByName) {
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Jpeg}) {
        const std::string key = format == PictureFormat::Png ? "png" : "jpeg";
        // The sides differ, so a swapped width and height would show.
        TexturePtr texture = Await(Load(key, PictureBytes(30, 20, format)));
        ASSERT_NE(texture, nullptr) << key;
        EXPECT_EQ(texture->Name(), key);
        EXPECT_EQ(texture->Width(), 30);
        EXPECT_EQ(texture->Height(), 20);
        const MemoryPictures::Picture* pixels = MemoryPictures::Find(key);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->filterMode, FilterMode::Point);
        EXPECT_EQ(pixels->pixels->w, 30);
        EXPECT_EQ(TexturesManager::UseCount(key), 1);
        EXPECT_TRUE(TexturesManager::ContainsTexture(key));
    }
}

TEST_F(TexturesManagerTest, RequestsForAKeyBeingDecodedShareTheOneDecodeAndEachHoldsIt) {
    engine::Task<TexturePtr> first = Load("shared", PictureBytes(8, 8));
    // The second request's bytes are never decoded: it joins the first.
    engine::Task<TexturePtr> second = Load("shared", PictureBytes(16, 16));
    TexturePtr fromCallback;
    // Joins with no bytes at all, which would give null if it started a decode of its own.
    TexturesManager::LoadTexture(
        "shared", std::nullopt, [&](TexturePtr texture) { fromCallback = texture; }, FilterMode::Point);

    TexturePtr texture = Await(std::move(first));
    EXPECT_EQ(Await(std::move(second)), texture);
    EXPECT_EQ(fromCallback, texture);
    // 8 is the first request's size; 16 would mean that the second picture was decoded.
    EXPECT_EQ(texture->Width(), 8);
    // One use for the starter and one for each of the two requests that joined.
    EXPECT_EQ(TexturesManager::UseCount("shared"), 3);

    // The picture stays until its last holder lets go.
    TexturesManager::UnloadTexture("shared", false);
    TexturesManager::UnloadTexture("shared", false);
    // Two unloads have taken the count from 3 to 1, so the pixels must still be there.
    EXPECT_NE(MemoryPictures::Find("shared"), nullptr);
    TexturesManager::UnloadTexture("shared", false);
    EXPECT_FALSE(TexturesManager::ContainsTexture("shared"));
    EXPECT_EQ(MemoryPictures::Find("shared"), nullptr);
}

TEST_F(TexturesManagerTest, UseCountsDecideWhenATextureGoes) {
    TexturePtr texture = Await(Load("counted", PictureBytes(4, 4)));
    EXPECT_EQ(Await(Load("counted", std::nullopt)), texture) << "a kept key needs no bytes";
    // A lookup without increment leaves the count at 2: one use from the decode, one from the load
    // served by the cache.
    EXPECT_EQ(TexturesManager::GetTexture("counted", false), texture);
    EXPECT_EQ(TexturesManager::UseCount("counted"), 2);

    TexturesManager::UnloadTexture("counted", false);
    EXPECT_TRUE(TexturesManager::ContainsTexture("counted"));
    TexturesManager::UnloadTexture("counted", false);
    EXPECT_FALSE(TexturesManager::ContainsTexture("counted"));
    EXPECT_EQ(MemoryPictures::Find("counted"), nullptr);

    // After its removal the key starts over with a count of 1.
    Await(Load("counted", PictureBytes(4, 4)));
    TexturesManager::GetTexture("counted", true);
    EXPECT_EQ(TexturesManager::UseCount("counted"), 2);
    // Force drops the entry although two uses are still held.
    TexturesManager::UnloadTexture("counted", true);
    EXPECT_FALSE(TexturesManager::ContainsTexture("counted"));
    EXPECT_EQ(MemoryPictures::Find("counted"), nullptr);
    TexturesManager::UnloadTexture("counted", true);  // nothing left: ignored
}

TEST_F(TexturesManagerTest, BytesThatAreNoPictureGiveNoneAndLeaveNoEntry) {
    // These bytes are not empty, so they reach the decoder, and its failure is logged with the
    // key.
    EXPECT_EQ(Await(Load("broken", engine::io::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'})), nullptr);
    EXPECT_FALSE(TexturesManager::ContainsTexture("broken"));
    EXPECT_EQ(MemoryPictures::Find("broken"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "broken"));

    // Absent and empty bytes end in null before the decoder is called.
    EXPECT_EQ(Await(Load("missing", std::nullopt)), nullptr);
    EXPECT_EQ(Await(Load("missing", engine::io::Bytes{})), nullptr);
    EXPECT_FALSE(TexturesManager::ContainsTexture("missing"));

    // Works only if the failed decode left neither a cache entry nor an entry in flight to join.
    EXPECT_NE(Await(Load("broken", PictureBytes(2, 2))), nullptr) << "a later request tries again";
}

TEST_F(TexturesManagerTest, AnEmptyKeyOrACancelledTokenEndsTheRequestAtOnce) {
    engine::Task<TexturePtr> noKey = Load("", PictureBytes(2, 2));
    // Faulted without a single step of the loop, since the key is checked before the first wait.
    ASSERT_TRUE(noKey.IsFaulted());
    try {
        noKey.GetResult();
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "[TexturesManager] Key must not be null or empty (Parameter 'key')");
    }
    EXPECT_FALSE(TexturesManager::ContainsTexture(""));

    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    engine::Task<TexturePtr> load = TexturesManager::LoadTextureAsync("cancelled", PictureBytes(2, 2),
                                                                      FilterMode::Point, cancelled.Token());
    // The token is checked before the cache and the gate, so the load is already cancelled when
    // the call returns.
    EXPECT_TRUE(load.IsCanceled());
}

TEST_F(TexturesManagerTest, AThirdDecodeWaitsUntilOneOfTwoEnds) {
    engine::Task<TexturePtr> first = Load("first", PictureBytes(64, 64));
    engine::Task<TexturePtr> second = Load("second", PictureBytes(64, 64));
    engine::Task<TexturePtr> third = Load("third", PictureBytes(64, 64));
    // The first two loads take both places inside their calls; the third finds none free and
    // queues.
    EXPECT_EQ(TexturesManager::DecodesWaiting(), 1);

    StepUntil([&] { return first.IsCompleted() || second.IsCompleted(); });
    // An ending decode gives its place back before its task completes, so the third has stopped
    // waiting by now.
    EXPECT_EQ(TexturesManager::DecodesWaiting(), 0);
    EXPECT_FALSE(third.IsCompleted()) << "the third decode starts only when a place is free";
    StepUntil([&] { return first.IsCompleted() && second.IsCompleted() && third.IsCompleted(); });
    EXPECT_NE(third.GetResult(), nullptr);
}

TEST_F(TexturesManagerTest, AWaitingDecodeCancelledGivesItsPlaceToTheNext) {
    engine::Task<TexturePtr> first = Load("first", PictureBytes(8, 8));
    engine::Task<TexturePtr> second = Load("second", PictureBytes(8, 8));
    engine::CancellationTokenSource source;
    engine::Task<TexturePtr> given =
        TexturesManager::LoadTextureAsync("given up", PictureBytes(8, 8), FilterMode::Point, source.Token());
    engine::Task<TexturePtr> fourth = Load("fourth", PictureBytes(8, 8));
    // Both places are taken, so the last two loads queue in the order they were made.
    EXPECT_EQ(TexturesManager::DecodesWaiting(), 2);
    source.Cancel();
    // Cancelling ends the waiting load within the call, without a step of the loop.
    EXPECT_TRUE(given.IsCanceled());
    // The cancelled waiter may still be in the queue, but it is not counted.
    EXPECT_EQ(TexturesManager::DecodesWaiting(), 1);
    // Can complete only if the gate skips the cancelled waiter at the front and hands the freed
    // place to this one.
    StepUntil([&] { return fourth.IsCompleted(); });
    EXPECT_NE(fourth.GetResult(), nullptr);
    EXPECT_FALSE(TexturesManager::ContainsTexture("given up"));
}

TEST_F(TexturesManagerTest, AStoppedDecodeLetsTheNextRequestStartAnother) {
    // The two pictures differ in size, so the width tells which decode a texture came from.
    engine::Task<TexturePtr> stopped = Load("again", PictureBytes(4, 4));
    bool called = false;
    TexturesManager::StopLoadingTexture("again", [&](TexturePtr texture) {
        called = true;
        EXPECT_EQ(texture, nullptr);
    });
    // The callback runs inside the call, not when the stopped decode ends.
    EXPECT_TRUE(called);
    // The stopped decode has no entry in flight any more, so this request starts its own instead
    // of joining.
    engine::Task<TexturePtr> fresh = Load("again", PictureBytes(6, 6));

    // The starter still gets its own texture, but it is not kept, whichever decode ends first: the
    // newer one rules it out by its entry in flight while it runs and by its cached texture
    // afterwards.
    EXPECT_EQ(Await(std::move(stopped))->Width(), 4) << "the stopped decode goes on";
    EXPECT_EQ(Await(std::move(fresh))->Width(), 6);
    // A third request finds the newest texture kept, not a decode in flight.
    EXPECT_EQ(Await(Load("again", std::nullopt))->Width(), 6);
}

}  // namespace
}  // namespace Client::Managers
