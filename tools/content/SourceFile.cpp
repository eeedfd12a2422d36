/*
 * Reads a whole source file when constructed and keeps its statements, each with its line number.
 * Later parsing works on those statements and uses the value readers, whose failures lead to one
 * ContentFailure carrying the display name and the line. The file is closed once construction
 * ends.
 */
#include "tools/content/SourceFile.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

namespace Quintavo::Content {

namespace {

std::string Trim(std::string_view text) {
    // Carriage returns count as blank, so files with Windows line ends read the same.
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot start
        // one. For the bytes C3 A9, C3 >> 5 is 6, so the length is 2, and A9 >> 6 is 2, the mark
        // of a continuation byte.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        // The length is checked before the continuation bytes are read, so a sequence cut off at
        // the end fails without reading past it.
        if (length == 0 || i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

}  // namespace

SourceFile::SourceFile(const std::filesystem::path& path, std::string displayName) : _name(std::move(displayName)) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentFailure(ContentError{_name, 0, "cannot be read"});
    std::error_code failure;
    auto written = std::filesystem::last_write_time(path, failure);
    // A time that cannot be read is no error; it stays 0.
    if (!failure) {
        auto system = decltype(written)::clock::to_sys(written);
        _modifiedMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so reported numbers match what an editor shows.
        ++number;
        if (!IsUtf8(line))
            Fail(number, "expected UTF-8 text");
        std::string text = Trim(line);
        // Only a "#" at the start makes a comment; later in the line it belongs to the value.
        if (text.empty() || text[0] == '#')
            continue;
        size_t space = text.find_first_of(" \t");
        // A line without a blank gives npos here, so all of it becomes the keyword and the value
        // stays empty.
        Statement statement{number, text.substr(0, space), {}};
        if (space != std::string::npos)
            statement.value = Trim(std::string_view(text).substr(space));
        _statements.push_back(std::move(statement));
    }
}

ContentError SourceFile::ErrorAt(int line, std::string message) const {
    return ContentError{_name, line, std::move(message)};
}

void SourceFile::Fail(int line, std::string message) const {
    throw ContentFailure(ErrorAt(line, std::move(message)));
}

void SourceFile::Expected(const Statement& statement, const std::string& what) const {
    Fail(statement.line, "expected " + what + " after \"" + statement.keyword + "\"" +
                             (statement.value.empty() ? "" : ", found \"" + statement.value + "\""));
}

std::int64_t SourceFile::Integer(const Statement& statement) const {
    std::int64_t value = 0;
    const char* begin = statement.value.data();
    const char* end = begin + statement.value.size();
    auto [stop, failure] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12x" is refused by the end check.
    // A minus sign is accepted, a plus sign is not, and a number beyond 64 bits fails.
    if (failure != std::errc() || stop != end || statement.value.empty())
        Expected(statement, "a whole number");
    return value;
}

std::string SourceFile::Text(const Statement& statement) const {
    if (statement.value.empty())
        Expected(statement, "a text");
    return statement.value;
}

}  // namespace Quintavo::Content
