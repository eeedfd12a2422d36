/*
 * Runs each save and load form of FileProvider against real files in the fixture app's data folder
 * and checks both what the call reports and what is left on disk. States that a provider call
 * would not produce, such as a stale, empty or missing target, are planted with plain file writes
 * and inspected with plain reads, so a provider error cannot hide itself. Awaitable forms are run
 * through Await and callback forms through Called; both step the app, because results reach the
 * main thread only while it runs. Tests that expect an immediate callback call the provider
 * directly and step nothing.
 */
#include "data/providers/FileProvider.h"

#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/providers/testing/ContentSamples.h"
#include "engine/io/BinaryArchive.h"
#include "engine/io/FileStream.h"
#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/Paths.h"
#include "engine/io/testing/ScopedFileSizeLimit.h"
#include "engine/json/Json.h"
#include "engine/testing/AppFixture.h"

using Orvanta::Core::DataManager::testing::Sample;

namespace file_provider_test {

// Fails halfway through being written, as a write cut short would.
struct Failing {};

}  // namespace file_provider_test

using file_provider_test::Failing;

// Makes Failing usable with the binary saves. Write hands over one string before it throws, so the
// encoder has already produced output when the failure comes; throwing at once would not show that
// partial output is kept away from the target.
template <>
struct engine::io::ArchiveType<Failing> {
    // The same archive name as Sample, so an archive begun for a Failing carries the name that the
    // tests' later load of a Sample goes by.
    static constexpr std::string_view Name = ArchiveType<Orvanta::Core::DataManager::testing::Sample>::Name;
    static void Write(ArchiveWriter& writer, const Failing&) {
        writer.Write(std::string("half"));
        throw std::runtime_error("cut short");
    }
    // Present to complete the archive type; the tests save Failing values but load none.
    static void Read(ArchiveReader&, Failing&) {}
};

namespace Orvanta::Core::DataManager::Provider {
namespace {

namespace io = engine::io;
using google::protobuf::StringValue;
using ::testing::Optional;

StringValue Message(const std::string& value) {
    StringValue message;
    message.set_value(value);
    return message;
}

// The exact bytes a message save must put on disk. For "new" these are a tag byte, the length 3
// and the three letters, 5 bytes in all, so they differ from the plain text "new".
std::string Encoded(const std::string& value) {
    return Message(value).SerializeAsString();
}

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Each test gets a new fixture object, and with it its own provider. The helpers are public
// because the save tables call them through a reference from lambdas outside the class.
class FileProviderTest : public engine::testing::AppFixture {
  public:
    std::string Path(const std::string& name) const { return io::PathJoin(app->PersistentDataPath(), name); }
    std::string Temp(const std::string& name) const { return Path(name) + ".tmp"; }

    static void Write(const std::string& path, std::string_view content) { io::WriteAllText(path, content); }
    // A missing file gives nullopt and an empty file gives an empty string. The tests rely on that
    // difference to tell a deleted temporary file from a truncated one.
    static std::optional<std::string> Read(const std::string& path) {
        if (!io::FileExists(path))
            return std::nullopt;
        std::string raw;
        Bytes bytes = io::ReadAllBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    // Steps the app until the task has finished, then takes its result. An error that faulted the
    // task is rethrown by GetResult, which is what lets a test wrap Await in EXPECT_THROW.
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    // Runs a callback form and waits for its one call.
    template <class R>
    R Called(const std::function<void(std::function<void(const R&)>)>& start) {
        // Collects every call instead of setting a flag, so a second call shows up as a size of 2.
        // The callback holds a reference to this local vector and so must not run after Called has
        // returned.
        std::vector<R> results;
        start([&](const R& result) { results.push_back(result); });
        StepUntil([&] { return !results.empty(); });
        // A few more steps after the first call give a wrongly repeated callback time to arrive
        // before the count is checked.
        Steps(3);
        EXPECT_EQ(results.size(), 1u) << "the callback must run exactly once";
        // For bool the vector is the packed vector<bool>, whose front() is a proxy into it;
        // returning R turns that into a plain bool before the vector is destroyed.
        return results.front();
    }

    // Steps the app until the callback has delivered the text, so despite its name it also suits
    // loads that finish on a worker.
    std::optional<std::string> LoadStringNow(FileProvider& files, const std::string& path) {
        return Called<std::optional<std::string>>([&](auto done) { files.LoadStringAsync(path, done); });
    }

    FileProvider files;
};

// Where each save puts its content, and whether a ".tmp" from an earlier save survives it.
TEST_F(FileProviderTest, EachSaveFormLeavesItsTemporaryFileAsItShould) {
    // SameContent means the temporary file must equal the target after the save; Gone means it
    // must not exist.
    enum class Temp { SameContent, Gone };
    struct Case {
        const char* name;
        // The fixture is passed in so that a case can wait for its form with Await or Called. Each
        // case returns the outcome the save reported.
        std::function<bool(FileProviderTest&, FileProvider&, const std::string&)> save;
        std::string stored;
        Temp temp;
    };
    const std::vector<Case> cases = {
        {"plain SaveString",
         [](auto&, FileProvider& f, const std::string& p) { return f.SaveString(p, "new"); }, "new",
         Temp::SameContent},
        {"callback SaveStringAsync",
         [](auto& t, FileProvider& f, const std::string& p) {
             // The lambda's first parameter is auto, which makes t a dependent type; without the
             // word template the compiler would read the < after Called as a comparison.
             return t.template Called<bool>([&](auto done) { f.SaveStringAsync(p, "new", done); });
         },
         "new", Temp::SameContent},
        {"callback SaveJsonAsync",
         [](auto& t, FileProvider& f, const std::string& p) {
             // The stored text is compared exactly, so this also fixes the JSON layout: fields in
             // the order Name, Count and no spaces.
             return t.template Called<bool>([&](auto done) { f.SaveJsonAsync(p, Sample{"new", 2}, done); });
         },
         R"({"Name":"new","Count":2})", Temp::SameContent},
        {"awaitable SaveProtobufAsync",
         [](auto& t, FileProvider& f, const std::string& p) {
             return t.Await(f.SaveProtobufAsync(Message("new"), p));
         },
         Encoded("new"), Temp::SameContent},
        {"callback SaveProtobufAsync",
         [](auto& t, FileProvider& f, const std::string& p) {
             // The message is a temporary that is gone once this lambda returns, while the write
             // happens later on a worker. It works because the save encodes the message before it
             // returns.
             return t.template Called<bool>([&](auto done) { f.SaveProtobufAsync(Message("new"), p, done); });
         },
         Encoded("new"), Temp::SameContent},
        {"plain SaveBytes",
         [](auto&, FileProvider& f, const std::string& p) { return f.SaveBytes(p, BytesOf("new")); }, "new",
         Temp::Gone},
        {"callback SaveBytesAsync",
         [](auto& t, FileProvider& f, const std::string& p) {
             return t.template Called<bool>([&](auto done) { f.SaveBytesAsync(p, BytesOf("new"), done); });
         },
         "new", Temp::Gone},
        // Saves of the target alone: a ".tmp" older than the target must not outlive them.
        {"awaitable SaveStringAsync",
         [](auto& t, FileProvider& f, const std::string& p) { return t.Await(f.SaveStringAsync(p, "new")); },
         "new", Temp::Gone},
        {"awaitable SaveBytesAsync",
         [](auto& t, FileProvider& f, const std::string& p) {
             return t.Await(f.SaveBytesAsync(p, BytesOf("new")));
         },
         "new", Temp::Gone},
        {"awaitable SaveJsonAsync",
         [](auto& t, FileProvider& f, const std::string& p) {
             return t.Await(f.SaveJsonAsync(p, Sample{"new", 2}));
         },
         R"({"Name":"new","Count":2})", Temp::Gone},
    };
    // Each case uses its own name as the file name, so no case sees the files of another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Path(c.name);
        // Longer than any stored result in the table, so a save that overwrote the file in place
        // without shortening it would leave a visible tail.
        Write(path, "old content, longer than the new");
        // Differs from both the old and the new content: a save that ignores the temporary file
        // fails the last check whichever outcome the case expects.
        Write(path + ".tmp", "stale");

        EXPECT_TRUE(c.save(*this, files, path));

        EXPECT_THAT(Read(path), Optional(c.stored));
        // The nullopt branch matches what Read gives for a file that does not exist, so Gone
        // requires the file to be deleted, not emptied.
        EXPECT_EQ(Read(path + ".tmp"), c.temp == Temp::SameContent ? std::optional(c.stored) : std::nullopt);
    }
}

// Message saves are written on a worker; until then a load of the path gives the newest saved message, and
// the files end with the last save's content in both the target and its twin.
TEST_F(FileProviderTest, MessageSavesOfOneFrameLoadAtOnceAndLandInCallOrder) {
    std::string path = Path("message");
    std::vector<bool> saved;
    // Three saves with no step in between, so the later ones can find an earlier one still waiting
    // or being written.
    for (const char* value : {"first", "second", "third"})
        files.SaveProtobufAsync(Message(value), path, [&](bool ok) { saved.push_back(ok); });
    // The callbacks are delivered on the main thread, which has not been stepped yet, so none can
    // have run.
    EXPECT_TRUE(saved.empty());
    // At this point the worker may have written nothing or an earlier value, and the load must
    // still give "third".
    EXPECT_EQ(Await(files.LoadProtobufAsync(MessageParser<StringValue>(), path))->value(), "third");

    // Waits for the callbacks as well as the writes: the callbacks refer to the local vector, and
    // the files are final only when no message save is left.
    StepUntil([&] { return saved.size() == 3 && !FileProvider::WritingMessages(); });
    // If "second" is still waiting behind "first" when "third" arrives, it is replaced and never
    // written. Its callback must run all the same, with the outcome of "third", so there are three
    // results even for two writes.
    EXPECT_EQ(saved, std::vector<bool>(3, true));
    EXPECT_THAT(Read(path), Optional(Encoded("third")));
    EXPECT_THAT(Read(path + ".tmp"), Optional(Encoded("third")));
}

TEST_F(FileProviderTest, ABinarySaveReplacesTheWholeTarget) {
    std::string path = Path("note.bin");
    // The 200-character value comes first so that the shorter one has something to leave behind.
    // The awaitable form writes the first and the callback form the second, both to the same path.
    EXPECT_TRUE(Await(files.SaveBinaryAsync(path, Sample{std::string(200, 'x'), 1})));
    EXPECT_TRUE(Called<bool>([&](auto done) { files.SaveBinaryAsync(path, Sample{"short", 2}, done); }));

    // The expected bytes come from the archive writer itself, so the test checks that the file
    // holds exactly one archive without spelling out the format.
    std::ostringstream expected;
    io::WriteArchive(expected, Sample{"short", 2});
    EXPECT_THAT(Read(path), Optional(expected.str()));  // no tail of the longer graph
    EXPECT_FALSE(io::FileExists(path + ".tmp"));
    EXPECT_THAT(Await(files.LoadBinaryAsync<Sample>(path)), Optional(Sample{"short", 2}));
}

TEST_F(FileProviderTest, ABinarySaveThatFailsHalfwayLeavesTheTargetAsItWas) {
    std::string path = Path("note.bin");
    ASSERT_TRUE(Await(files.SaveBinaryAsync(path, Sample{"kept", 3})));

    // Both forms encode the whole value before touching the file, so the exception from Failing
    // ends as false and the target is not opened for replacement.
    EXPECT_FALSE(Await(files.SaveBinaryAsync(path, Failing{})));
    EXPECT_FALSE(Called<bool>([&](auto done) { files.SaveBinaryAsync(path, Failing{}, done); }));

    EXPECT_THAT(Await(files.LoadBinaryAsync<Sample>(path)), Optional(Sample{"kept", 3}));
}

TEST_F(FileProviderTest, ABinaryTargetThatCannotBeOpenedFaultsTheAwaitableLoadOnly) {
    std::string path = Path("note.bin");
    ASSERT_TRUE(Await(files.SaveBinaryAsync(path, Sample{"held", 1})));
    // Opened without sharing and held until the end of the test, so the file exists but the loads
    // below cannot open it.
    io::FileStream hold(path, io::FileMode::Open, io::FileShare::None);
    EXPECT_THROW(Await(files.LoadBinaryAsync<Sample>(path)), io::IoError);
    // The same open error reaches the callback form as an empty value, since a callback has no
    // task to carry the exception.
    EXPECT_EQ(Called<std::optional<Sample>>([&](auto done) { files.LoadBinaryAsync<Sample>(path, done); }),
              std::nullopt);
}

TEST_F(FileProviderTest, RefusedSavesWriteNothing) {
    std::string path = Path("doc");
    EXPECT_FALSE(files.SaveString("", "text"));
    EXPECT_FALSE(files.SaveBytes(path, {}));
    EXPECT_FALSE(Await(files.SaveBytesAsync(path, {})));
    EXPECT_FALSE(Await(files.SaveStringAsync("", "text")));
    EXPECT_FALSE(Await(files.SaveProtobufAsync(Message("x"), "")));

    // Set to true only by a callback that reports false, so the check below covers both the call
    // and its outcome.
    bool called = false;
    files.SaveBytesAsync(path, {}, [&](bool saved) { called = !saved; });
    EXPECT_TRUE(called);  // before the call returned
    EXPECT_FALSE(io::FileExists(path));
    EXPECT_FALSE(io::FileExists(path + ".tmp"));
}

TEST_F(FileProviderTest, SavesIntoAMissingFolderFailAndCreateNothing) {
    std::string path = Path("missing/doc");
    // Here the temporary file is the first one that cannot be written, which SaveString and the
    // message saves report as false. An error at their second step, replacing the target, would be
    // thrown or fault the task instead.
    EXPECT_FALSE(files.SaveString(path, "x"));
    EXPECT_FALSE(files.SaveBytes(path, BytesOf("x")));
    EXPECT_FALSE(Await(files.SaveStringAsync(path, "x")));
    EXPECT_FALSE(Await(files.SaveProtobufAsync(Message("x"), path)));
    EXPECT_FALSE(Called<bool>([&](auto done) { files.SaveJsonAsync(path, Sample{}, done); }));
    EXPECT_FALSE(Called<bool>([&](auto done) { files.SaveBinaryAsync(path, Sample{}, done); }));
    EXPECT_FALSE(Await(files.SaveBinaryAsync(path, Sample{})));
    EXPECT_FALSE(io::FolderExists(Path("missing")));
}

TEST_F(FileProviderTest, WithTheTargetGoneLoadsFallBackToTheTemporaryFile) {
    std::string text = Path("text"), message = Path("message"), note = Path("note.bin");
    Write(text + ".tmp", R"({"Name":"saved","Count":4})");
    Write(message + ".tmp", Encoded("saved"));
    // A real save followed by a move gives the temporary file a complete, valid archive. The empty
    // results further down therefore show that it was not read, not that its content was bad.
    ASSERT_TRUE(Await(files.SaveBinaryAsync(note, Sample{"saved", 4})));
    io::MoveFile(note, note + ".tmp");

    const std::string json = R"({"Name":"saved","Count":4})";
    EXPECT_THAT(files.LoadString(text), Optional(json));
    EXPECT_THAT(files.LoadBytes(text), Optional(BytesOf(json)));
    EXPECT_THAT(Await(files.LoadStringAsync(text)), Optional(json));
    EXPECT_THAT(LoadStringNow(files, text), Optional(json));
    EXPECT_THAT(Await(files.LoadBytesAsync(text)), Optional(BytesOf(json)));
    EXPECT_THAT(Called<std::optional<Bytes>>([&](auto done) { files.LoadBytesAsync(text, done); }),
                Optional(BytesOf(json)));
    EXPECT_THAT(Await(files.LoadJsonAsync<Sample>(text)), Optional(Sample{"saved", 4}));
    EXPECT_THAT(Called<std::optional<Sample>>([&](auto done) { files.LoadJsonAsync<Sample>(text, done); }),
                Optional(Sample{"saved", 4}));

    MessageParser<StringValue> parser;
    EXPECT_EQ(Await(files.LoadProtobufAsync(parser, message))->value(), "saved");
    EXPECT_EQ(Called<std::optional<StringValue>>([&](auto done) {
                  files.LoadProtobufAsync(parser, message, done);
              })->value(),
              "saved");

    // Binary loads never read the temporary file.
    EXPECT_EQ(Await(files.LoadBinaryAsync<Sample>(note)), std::nullopt);
    EXPECT_EQ(Called<std::optional<Sample>>([&](auto done) { files.LoadBinaryAsync<Sample>(note, done); }),
              std::nullopt);
    // Also shows that none of the loads above moved the temporary file into the target's place.
    EXPECT_FALSE(files.Exist(text));
}

TEST_F(FileProviderTest, AnEmptyTargetIsKeptOnlyByTheLoadsThatSaySo) {
    std::string text = Path("text"), message = Path("message");
    Write(text, "");
    Write(text + ".tmp", R"({"Name":"saved","Count":4})");
    Write(message, "");
    Write(message + ".tmp", Encoded("saved"));

    EXPECT_THAT(files.LoadString(text), Optional(std::string(R"({"Name":"saved","Count":4})")));
    // The byte loads return the empty target although the temporary file has content, because any
    // bytes that read are a valid result for them. The text, JSON and message loads go on to the
    // temporary file.
    EXPECT_THAT(files.LoadBytes(text), Optional(Bytes()));
    EXPECT_THAT(Await(files.LoadBytesAsync(text)), Optional(Bytes()));
    EXPECT_THAT(Await(files.LoadStringAsync(text)), Optional(std::string(R"({"Name":"saved","Count":4})")));
    EXPECT_THAT(Await(files.LoadJsonAsync<Sample>(text)), Optional(Sample{"saved", 4}));
    // A message file of length 0 is what an interrupted copy leaves: the temporary file's message wins.
    EXPECT_EQ(Await(files.LoadProtobufAsync(MessageParser<StringValue>(), message))->value(), "saved");

    // With the temporary files gone, the same empty targets become the result instead of a
    // failure.
    io::DeleteFile(message + ".tmp");
    io::DeleteFile(text + ".tmp");
    // Protocol Buffers leaves out fields at their default, so a message with no value set encodes
    // to zero bytes and an empty file parses as that message. The load must give a message here,
    // not nullopt.
    std::optional<StringValue> empty = Await(files.LoadProtobufAsync(MessageParser<StringValue>(), message));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->value(), "");
    EXPECT_THAT(files.LoadString(text), Optional(std::string()));
    EXPECT_THAT(Await(files.LoadStringAsync(text)), Optional(std::string()));
}

TEST_F(FileProviderTest, ContentThatDoesNotReadFallsBackToTheTemporaryFile) {
    std::string json = Path("doc.json"), message = Path("doc.pb");
    Write(json, "{not json");
    Write(json + ".tmp", R"({"Name":"saved"})");
    // Unlike an empty file, these bytes do not parse as a message at all, so the load cannot
    // settle for a default one.
    Write(message, "\xff\xff\xff\xff\xff");
    Write(message + ".tmp", Encoded("saved"));

    // The temporary file has no Count, and the loaded Sample has 0 for it.
    EXPECT_THAT(Await(files.LoadJsonAsync<Sample>(json)), Optional(Sample{"saved", 0}));
    EXPECT_THAT(Called<std::optional<Sample>>([&](auto done) { files.LoadJsonAsync<Sample>(json, done); }),
                Optional(Sample{"saved", 0}));
    EXPECT_EQ(Await(files.LoadProtobufAsync(MessageParser<StringValue>(), message))->value(), "saved");

    io::DeleteFile(message + ".tmp");
    io::DeleteFile(json + ".tmp");
    // Neither file gives a value now: the message target does not parse, the JSON target is
    // malformed, and both temporary files are gone. The awaitable forms report that as nullopt and
    // do not throw.
    EXPECT_EQ(Await(files.LoadProtobufAsync(MessageParser<StringValue>(), message)), std::nullopt);
    EXPECT_EQ(Await(files.LoadJsonAsync<Sample>(json)), std::nullopt);
    Write(json, R"({"Name":"other"})");
    // The file opens but its content is wrong, which gives nullopt even in the awaitable form;
    // that form faults when the target cannot be opened.
    EXPECT_EQ(Await(files.LoadBinaryAsync<Sample>(json)), std::nullopt);  // not an archive
    EXPECT_EQ(Called<std::optional<Sample>>([&](auto done) { files.LoadBinaryAsync<Sample>(json, done); }),
              std::nullopt);
}

TEST_F(FileProviderTest, LoadsOfMissingFilesCallBackBeforeReturning) {
    std::string path = Path("nothing");
    // Each callback adds 1 only when it receives no value. Nothing is stepped before the count is
    // checked, so a callback that waited for the main loop would be missing from the 5.
    int calls = 0;
    files.LoadBytesAsync(path, [&](const std::optional<Bytes>& bytes) { calls += !bytes; });
    files.LoadStringAsync(path, [&](const std::optional<std::string>& text) { calls += !text; });
    files.LoadJsonAsync<Sample>(path, [&](const std::optional<Sample>& note) { calls += !note; });
    files.LoadBinaryAsync<Sample>(path, [&](const std::optional<Sample>& note) { calls += !note; });
    files.LoadProtobufAsync(MessageParser<StringValue>(), path,
                            [&](const std::optional<StringValue>& m) { calls += !m; });
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(files.LoadString(path), std::nullopt);
    EXPECT_EQ(Await(files.LoadStringAsync("")), std::nullopt);
}

// A save whose write fails (the disk is full) reports false, and the value saved before still loads.
TEST_F(FileProviderTest, ASaveOnAFullDiskFailsAndTheOldValueStillLoads) {
    const std::string big(4096, 'n');
    struct Case {
        const char* name;
        std::function<bool(FileProviderTest&, FileProvider&, const std::string&, const std::string&)> save;
    };
    const std::vector<Case> cases = {
        {"plain SaveString", [](auto&, FileProvider& f, auto& p, auto& v) { return f.SaveString(p, v); }},
        {"plain SaveBytes",
         [](auto&, FileProvider& f, auto& p, auto& v) { return f.SaveBytes(p, BytesOf(v)); }},
        {"awaitable SaveStringAsync",
         [](auto& t, FileProvider& f, auto& p, auto& v) { return t.Await(f.SaveStringAsync(p, v)); }},
        {"callback SaveStringAsync",
         [](auto& t, FileProvider& f, auto& p, auto& v) {
             return t.template Called<bool>([&](auto done) { f.SaveStringAsync(p, v, done); });
         }},
        {"awaitable SaveBytesAsync",
         [](auto& t, FileProvider& f, auto& p, auto& v) { return t.Await(f.SaveBytesAsync(p, BytesOf(v))); }},
        {"callback SaveBytesAsync",
         [](auto& t, FileProvider& f, auto& p, auto& v) {
             return t.template Called<bool>([&](auto done) { f.SaveBytesAsync(p, BytesOf(v), done); });
         }},
        {"awaitable SaveProtobufAsync", [](auto& t, FileProvider& f, auto& p,
                                           auto& v) { return t.Await(f.SaveProtobufAsync(Message(v), p)); }},
        {"callback SaveProtobufAsync",
         [](auto& t, FileProvider& f, auto& p, auto& v) {
             return t.template Called<bool>([&](auto done) { f.SaveProtobufAsync(Message(v), p, done); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Path(c.name);
        // The first value is saved by the same form and without a limit, so the state that must
        // survive is the one this form leaves behind, temporary file included.
        ASSERT_TRUE(c.save(*this, files, path, "old"));
        {
            // The limit of 100 leaves room for "old" but not for the 4096 characters of big. The
            // braces end it before the files are read back.
            io::testing::ScopedFileSizeLimit full(100);
            EXPECT_FALSE(c.save(*this, files, path, big));
        }
        std::string stored = Read(path).value_or("");
        // Text and byte saves store the bare word and message saves store its encoded form; one
        // check accepts either because the table mixes them.
        EXPECT_TRUE(stored == "old" || stored == Encoded("old")) << stored;
        EXPECT_THAT(files.LoadBytes(path), Optional(BytesOf(stored)));
    }
    // The JSON and binary forms, through their loads.
    std::string json = Path("doc.json"), note = Path("note.bin");
    ASSERT_TRUE(Await(files.SaveJsonAsync(json, Sample{"old", 1})));
    ASSERT_TRUE(Await(files.SaveBinaryAsync(note, Sample{"old", 1})));
    {
        // The old values were saved before this limit begins, and they are loaded after it ends,
        // so it affects the failing saves alone.
        io::testing::ScopedFileSizeLimit full(10);
        EXPECT_FALSE(Await(files.SaveJsonAsync(json, Sample{big, 2})));
        EXPECT_FALSE(Called<bool>([&](auto done) { files.SaveJsonAsync(json, Sample{big, 2}, done); }));
        EXPECT_FALSE(Await(files.SaveBinaryAsync(note, Sample{big, 2})));
        EXPECT_FALSE(Called<bool>([&](auto done) { files.SaveBinaryAsync(note, Sample{big, 2}, done); }));
    }
    EXPECT_THAT(Await(files.LoadJsonAsync<Sample>(json)), Optional(Sample{"old", 1}));
    EXPECT_THAT(Await(files.LoadBinaryAsync<Sample>(note)), Optional(Sample{"old", 1}));
    // A save that fails must also remove its half-written replacement, so no file with this mark
    // in its name may remain in the data folder.
    for (const std::string& file : io::ListFiles(app->PersistentDataPath()))
        EXPECT_EQ(file.find(".replacing-"), std::string::npos) << file;
}

// What a crash left in the middle of a save of an older version, which copied the temporary file over the
// target: a truncated target, or no target at all. The loads find the content in the temporary file.
TEST_F(FileProviderTest, ACrashDuringTheReplaceLosesNothing) {
    std::string text = Path("text"), message = Path("message"), bytes = Path("bytes");
    Write(text, "");
    Write(text + ".tmp", "newer");
    Write(message, "");
    Write(message + ".tmp", Encoded("newer"));
    // For bytes the target is missing, not empty: a byte load would return an empty target as the
    // result and not look at the temporary file.
    Write(bytes + ".tmp", "newer");

    EXPECT_THAT(Await(files.LoadStringAsync(text)), Optional(std::string("newer")));
    EXPECT_EQ(Await(files.LoadProtobufAsync(MessageParser<StringValue>(), message))->value(), "newer");
    EXPECT_THAT(files.LoadBytes(bytes), Optional(BytesOf("newer")));
    EXPECT_THAT(Await(files.LoadBytesAsync(bytes)), Optional(BytesOf("newer")));
}

TEST_F(FileProviderTest, RemoveAndClearFolder) {
    std::string path = Path("doc");
    Write(path, "a");
    Write(path + ".tmp", "a");
    files.Remove(path, false);
    EXPECT_FALSE(io::FileExists(path));
    EXPECT_TRUE(io::FileExists(path + ".tmp"));
    // Puts the target back so that both files exist when the removal with removeTemp runs.
    Write(path, "a");
    files.Remove(path, true);
    EXPECT_FALSE(io::FileExists(path + ".tmp"));
    files.Remove(path, true);  // nothing there: no error

    std::string folder = Path("cache");
    io::CreateFolder(io::PathJoin(folder, "inner"));
    Write(io::PathJoin(folder, "one"), "1");
    // A file ending in .tmp gets no special treatment when a folder is cleared.
    Write(io::PathJoin(folder, "two.tmp"), "2");
    Write(io::PathJoin(folder, "inner", "three"), "3");
    files.ClearFolder(folder);
    // ListFiles gives the files directly inside the folder, so the one kept in "inner" does not
    // count here and is checked separately.
    EXPECT_TRUE(io::ListFiles(folder).empty());
    EXPECT_TRUE(io::FileExists(io::PathJoin(folder, "inner", "three")));
    // Clearing a folder that does not exist must pass without an error.
    files.ClearFolder(Path("no such folder"));
}

}  // namespace
}  // namespace Orvanta::Core::DataManager::Provider
