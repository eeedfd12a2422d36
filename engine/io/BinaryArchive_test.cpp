/*
 * Tests the binary archive from end to end: values are written to a stream, read back and
 * compared, and damaged or mismatched input has to end in ArchiveError. Small structs stand for
 * game data, and their ArchiveType specialisations tell the archive how to store them. Most tests
 * start from the bytes that Archive makes of SampleProgress, whose values are picked to expose
 * lossy conversions, and check the result with ExpectSame.
 */
#include "engine/io/BinaryArchive.h"

#include "engine/io/FileStream.h"
#include "engine/io/testing/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <sstream>

namespace engine::io {
namespace {

// The defaulted equality is what lets ExpectSame compare whole vectors of words.
struct Word {
    std::string Text;
    std::int32_t Score = 0;
    bool operator==(const Word&) const = default;
};

// Has no equality of its own, because == is wrong for its floating-point fields: a NaN differs
// from itself and -0.0 equals 0.0. ExpectSame compares it instead.
struct Progress {
    std::int32_t Level = 0;
    std::int64_t Coins = 0;
    float Ratio = 0;
    double Seconds = 0;
    bool Finished = false;
    std::string Name;
    Bytes Blob;
    std::vector<Word> Words;
    std::vector<std::int32_t> Marks;
    Word Best;
};

// The wrong type to ask for when the stream holds a Progress.
struct Settings {
    bool Sound = true;
};

}  // namespace

// A specialisation has to stand in the template's own namespace, so the unnamed namespace is
// closed before these and opened again after them.
template <>
struct ArchiveType<Word> {
    static constexpr std::string_view Name = "Test.Word";
    static void Write(ArchiveWriter& writer, const Word& word) {
        writer.Write(word.Text);
        writer.Write(word.Score);
    }
    static void Read(ArchiveReader& reader, Word& word) {
        reader.Read(word.Text);
        reader.Read(word.Score);
    }
};

// Values carry no field names here, so Read must take them in exactly the order Write puts them.
// Swapping two fields of one type in only one of the two would exchange their values without an
// error.
template <>
struct ArchiveType<Progress> {
    static constexpr std::string_view Name = "Test.Progress";
    static void Write(ArchiveWriter& writer, const Progress& p) {
        writer.Write(p.Level);
        writer.Write(p.Coins);
        writer.Write(p.Ratio);
        writer.Write(p.Seconds);
        writer.Write(p.Finished);
        writer.Write(p.Name);
        writer.Write(p.Blob);
        writer.Write(p.Words);
        writer.Write(p.Marks);
        writer.Write(p.Best);
    }
    static void Read(ArchiveReader& reader, Progress& p) {
        reader.Read(p.Level);
        reader.Read(p.Coins);
        reader.Read(p.Ratio);
        reader.Read(p.Seconds);
        reader.Read(p.Finished);
        reader.Read(p.Name);
        reader.Read(p.Blob);
        reader.Read(p.Words);
        reader.Read(p.Marks);
        reader.Read(p.Best);
    }
};

template <>
struct ArchiveType<Settings> {
    static constexpr std::string_view Name = "Test.Settings";
    static void Write(ArchiveWriter& writer, const Settings& s) { writer.Write(s.Sound); }
    static void Read(ArchiveReader& reader, Settings& s) { reader.Read(s.Sound); }
};

namespace {

using ::testing::HasSubstr;

// Each call builds an equal value, so a test can archive one and compare the result with another.
Progress SampleProgress() {
    Progress p;
    p.Level = -42;
    // The lowest 64-bit value, which a path through 32 bits or through a double-width negation
    // would not carry intact.
    p.Coins = std::numeric_limits<std::int64_t>::min();
    p.Ratio = std::bit_cast<float>(0x7FA00001u);  // a signalling NaN with a payload
    // Equal to 0.0 under ==, so only the comparison of bits notices a lost sign.
    p.Seconds = -0.0;
    p.Finished = true;
    p.Name = "h\xC3\xA9llo";
    // A zero byte, the highest byte and a newline: content that handling as text could cut or
    // change.
    p.Blob = {0, 255, 10};
    // Covers an empty string inside a list and the upper limit of a 32-bit integer.
    p.Words = {{"cat", 3}, {"", std::numeric_limits<std::int32_t>::max()}};
    p.Marks = {1, -1, 300};
    p.Best = {"word", 7};
    return p;
}

// The string serves as a byte container and may hold zero bytes, so its size counts, not a
// terminator.
std::string Archive(const Progress& progress) {
    std::ostringstream out;
    WriteArchive(out, progress);
    return out.str();
}

void ExpectSame(const Progress& read, const Progress& written) {
    EXPECT_EQ(read.Level, written.Level);
    EXPECT_EQ(read.Coins, written.Coins);
    // Compared as bits, since a NaN would fail EXPECT_EQ even after a perfect round trip.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.Ratio), std::bit_cast<std::uint32_t>(written.Ratio));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.Seconds), std::bit_cast<std::uint64_t>(written.Seconds));
    EXPECT_EQ(read.Finished, written.Finished);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.Blob, written.Blob);
    EXPECT_EQ(read.Words, written.Words);
    EXPECT_EQ(read.Marks, written.Marks);
    EXPECT_EQ(read.Best, written.Best);
}

TEST(BinaryArchiveTest, RoundTripsEveryKindOfValue) {
    std::istringstream in(Archive(SampleProgress()));
    ExpectSame(ReadArchive<Progress>(in), SampleProgress());
}

TEST(BinaryArchiveTest, StopsAtTheEndOfTheRootAndIgnoresWhatFollows) {
    std::istringstream in(Archive(SampleProgress()) + "trailing bytes of an older, longer archive");
    ExpectSame(ReadArchive<Progress>(in), SampleProgress());
    std::string rest;
    // The whole tail is still in the stream, which proves that the reader took no byte beyond the
    // root object.
    std::getline(in, rest);
    EXPECT_EQ(rest, "trailing bytes of an older, longer archive");
}

TEST(BinaryArchiveTest, ASmallerArchiveWrittenOverALargerFileReadsBack) {
    testing::TempFolder folder;
    std::string path = folder / "Progress.bin";
    Progress large = SampleProgress();
    large.Name = std::string(1000, 'x');
    Progress small;
    small.Level = 2;
    // The order matters: the large archive goes first, and OpenOrCreate keeps the file's length,
    // so the small one is followed by the remains of the large one, whose name alone takes 1000
    // bytes.
    for (const Progress* progress : {&large, &small}) {
        FileStream stream(path, FileMode::OpenOrCreate);
        WriteArchive(stream.Out(), *progress);
        stream.Close();
    }
    FileStream stream(path, FileMode::Open);
    ExpectSame(ReadArchive<Progress>(stream.In()), small);
}

TEST(BinaryArchiveTest, RefusesAnArchiveOfAnotherType) {
    std::string archive = Archive(SampleProgress());
    std::istringstream in(archive);
    try {
        ReadArchive<Settings>(in);
        FAIL() << "read a Progress as Settings";
    } catch (const ArchiveError& error) {
        // The message has to name both the type found and the type asked for.
        EXPECT_THAT(error.what(), HasSubstr("\"Test.Progress\""));
        EXPECT_THAT(error.what(), HasSubstr("\"Test.Settings\""));
    }
    // The first stream has been partly consumed, so the second attempt needs a fresh one.
    std::istringstream again(archive);
    // Comparing an optional with nullopt needs no equality on Settings.
    EXPECT_EQ(TryReadArchive<Settings>(again), std::nullopt);
}

TEST(BinaryArchiveTest, RefusesEveryCutShortOrForeignContent) {
    std::string archive = Archive(SampleProgress());
    // Tries each proper prefix, from the empty one to the one lacking just the last byte, so no
    // cut may pass as a complete archive.
    for (std::size_t length = 0; length < archive.size(); ++length) {
        std::istringstream in(archive.substr(0, length));
        EXPECT_THROW(ReadArchive<Progress>(in), ArchiveError) << "prefix of " << length << " bytes";
    }
    std::string newer = archive;
    // Only the fifth byte is altered and the rest stays a good archive, so the refusal has to come
    // from that byte.
    newer[4] = 2;
    for (const std::string& content : {std::string("QVBX\x01"), newer, std::string("{\"Level\":1}")}) {
        std::istringstream in(content);
        EXPECT_THROW(ReadArchive<Progress>(in), ArchiveError) << content;
    }
}

TEST(BinaryArchiveTest, ReadsCheckTheKindAndRange) {
    std::stringstream stream;
    ArchiveWriter writer(stream);
    // 2 to the power 40 is 1099511627776, far above the 32-bit maximum of 2147483647, so the
    // narrow read must throw rather than cut the value.
    writer.Write(std::int64_t{1} << 40);
    writer.Write("text");
    writer.Finish();

    ArchiveReader reader(stream);
    std::int32_t narrow;
    EXPECT_THROW(reader.Read(narrow), ArchiveError);
    float number;
    try {
        // The failed integer read has already moved past its value: the message speaks of the
        // string, which is the second value.
        reader.Read(number);
        FAIL() << "read a string as a float";
    } catch (const ArchiveError& error) {
        EXPECT_STREQ(error.what(), "expected a float, found a string");
    }
}

TEST(BinaryArchiveTest, WritingToAFailedStreamIsAnError) {
    std::ostringstream out;
    // A standard stream in this state drops output without throwing, so the archive has to check
    // it and raise the error itself.
    out.setstate(std::ios::badbit);
    EXPECT_THROW(WriteArchive(out, SampleProgress()), ArchiveError);
}

}  // namespace
}  // namespace engine::io
