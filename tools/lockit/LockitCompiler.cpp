/*
 * Turns a flat JSON table into a protobuf message, and such a message into bytes.
 * CompileLockitSource runs the JSON library's event parser over the source and TableReader answers
 * the events: a key is checked and remembered, the string that follows is stored under it, and a
 * value of another kind ends the run with a LockitSourceError. SerializeLockit is a separate,
 * later step that takes the finished message.
 */
#include "tools/lockit/LockitCompiler.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <set>

namespace Tools::Lockit {
namespace {

using com::orvanta::modules::LockitLangContainer;
using nlohmann::json;

bool IsAsciiIdentifier(const std::string& key) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !key.empty() && letter(key.front()) &&
           std::all_of(key.begin(), key.end(), [&](char c) { return letter(c) || digit(c); });
}

// The line of a byte offset, counting from 1.
std::size_t LineOf(std::string_view source, std::size_t offset) {
    offset = std::min(offset, source.size());
    return 1 + static_cast<std::size_t>(std::count(source.begin(), source.begin() + offset, '\n'));
}

// Reads the one flat object event by event, so that a repeated key is seen (a parsed object keeps only one).
class TableReader final : public json::json_sax_t {
  public:
    TableReader(std::string_view source, const std::string& fileName)
        : _source(source), _fileName(fileName) {}

    LockitLangContainer table;

    bool null() override { return Value("null"); }
    bool boolean(bool) override { return Value("a boolean"); }
    bool number_integer(number_integer_t) override { return Value("a number"); }
    bool number_unsigned(number_unsigned_t) override { return Value("a number"); }
    bool number_float(number_float_t, const string_t&) override { return Value("a number"); }
    bool binary(binary_t&) override { return Value("binary data"); }
    bool string(string_t& value) override {
        // At depth 0 the string is the whole document, so there is no key to store it under.
        if (_depth == 0)
            Fail("the table is not a JSON object");
        (*table.mutable_langcontainer())[_key] = value;
        return true;
    }
    bool start_object(std::size_t) override {
        // The outer brace finds depth 0 and goes on. A nested one finds 1, and Value throws,
        // naming the key that holds it.
        if (_depth++ == 1)
            Value("an object");
        return true;
    }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool start_array(std::size_t) override { return Value("an array"); }
    bool end_array() override { return true; }
    bool key(string_t& key) override {
        if (!IsAsciiIdentifier(key))
            Fail("key \"" + key + "\" is not an ASCII identifier");
        // The set is needed because assigning to the map would silently overwrite the first text.
        if (!_seen.insert(key).second)
            Fail("key \"" + key + "\" is given twice");
        _key = key;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        Fail("line " + std::to_string(LineOf(_source, position)) + ": malformed JSON (" + error.what() + ")");
        return false;
    }

  private:
    bool Value(const std::string& kind) {
        if (_depth == 0)
            Fail("the table is not a JSON object");
        Fail("key \"" + _key + "\": the text is " + kind + ", not a string");
        return false;
    }
    // Throwing leaves sax_parse at once, so the `return false` after a call is there for the
    // signature and the caller gets no half-filled table.
    [[noreturn]] void Fail(const std::string& message) {
        throw LockitSourceError(_fileName + ": " + message);
    }

    std::string_view _source;
    const std::string& _fileName;
    int _depth = 0;
    std::string _key;
    std::set<std::string> _seen;
};

}  // namespace

LockitLangContainer CompileLockitSource(std::string_view source, const std::string& fileName) {
    TableReader reader(source, fileName);
    json::sax_parse(source.begin(), source.end(), &reader);
    // A member is not moved implicitly on return; without std::move the whole map would be copied.
    return std::move(reader.table);
}

std::string SerializeLockit(const LockitLangContainer& table) {
    std::string bytes;
    {
        // The coded stream gives back its unused buffer space when destroyed, so this block must
        // close before `bytes` is returned.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // Protobuf map order is otherwise unspecified, and equal tables could give different
        // bytes.
        coded.SetSerializationDeterministic(true);
        table.SerializeToCodedStream(&coded);
    }
    return bytes;
}

}  // namespace Tools::Lockit
