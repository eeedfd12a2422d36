/*
 * Keeps typed preferences in a map and turns them into one JSON text for the file. The constructor
 * loads the file, the setters and deletions mark a change, and Save either writes at once or
 * leaves a request for Flush. Both ways build the text with Text(), which first moves a file that
 * did not read whole out of the way. Only the finished text goes to the writer, so the map stays
 * on the calling thread and needs no lock.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/io/AtomicReplace.h"
#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace engine {

// The file is one JSON object with a member per kind, each an object from key to value:
//     {"int":{"session_id_key":3},"float":{"ratio":1065353216},"string":{"lang":"en"}}
// A float is stored as the unsigned integer of its bit pattern, which JSON numbers keep exactly.
namespace {

constexpr const char* kInts = "int";
constexpr const char* kFloats = "float";
constexpr const char* kStrings = "string";

// An entry's integer; anything else (a fraction, text, a number out of the kind's range) is an error.
template <class Integer>
Integer ReadInteger(const std::string& key, const json::Document& value) {
    // The parser holds non-negative integers as unsigned and negative ones as signed, so each is
    // checked in its own type before narrowing. For a 32-bit signed entry 4294967296 fails the
    // first check; for float bits -1 fails the second; 1.5 is neither and fails too.
    bool fits = value.is_number_unsigned()
                    ? std::in_range<Integer>(value.get<std::uint64_t>())
                    : value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
    if (!fits) {
        throw json::JsonError("the entry \"" + key + "\" does not hold a " +
                              std::to_string(8 * sizeof(Integer)) + "-bit integer");
    }
    return value.get<Integer>();
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path folder)
    : _folder(std::move(folder)), _writer(_folder / kFileName, [](const std::string& reason) {
          Log::Error("[PrefsStore] Save failed: " + reason);
      }) {
    // No file is the normal first run: the store starts empty, with nothing logged and nothing to
    // keep aside.
    if (!io::FileExists(FilePath())) {
        return;
    }
    try {
        Load();
    } catch (const std::exception& error) {
        // Whatever was read before the failure is dropped, so the store is either loaded or empty.
        _entries.clear();
        _keepFileAside = true;
        Log::Error("[PrefsStore] Cannot read \"" + FilePath().string() +
                   "\", starting empty: " + error.what());
    }
}

// Throws only when the file as a whole is unusable; smaller faults go through skip and loading
// goes on. Loading does not set _changed, so a Save right after it writes nothing.
void PrefsStore::Load() {
    json::Document document = json::Parse(io::ReadAllText(FilePath()));
    if (!document.is_object()) {
        throw json::JsonError("the file does not hold a JSON object");
    }
    // A part that does not read is left out with an error naming it; the rest of the file still counts.
    auto skip = [&](const std::string& what, const std::string& why) {
        _keepFileAside = true;
        Log::Error("[PrefsStore] " + what + " in \"" + FilePath().string() + "\" is ignored: " + why);
    };
    // Runs add over one kind's entries. A missing kind is no error, and an exception from add
    // costs that entry alone. The kinds load in the order int, float, string, so a key found under
    // two of them keeps the later one.
    auto each = [&](const char* kind, auto&& add) {
        auto found = document.find(kind);
        if (found == document.end()) {
            return;
        }
        if (!found->is_object()) {
            skip(std::string("The \"") + kind + "\" entries", "they are not an object");
            return;
        }
        for (const auto& [key, value] : found->items()) {
            try {
                add(key, value);
            } catch (const std::exception& error) {
                skip("The " + std::string(kind) + " entry \"" + key + "\"", error.what());
            }
        }
    };
    each(kInts, [&](const std::string& key, const json::Document& value) {
        _entries[key] = ReadInteger<std::int32_t>(key, value);
    });
    each(kFloats, [&](const std::string& key, const json::Document& value) {
        _entries[key] = FloatBits{ReadInteger<std::uint32_t>(key, value)};
    });
    each(kStrings, [&](const std::string& key, const json::Document& value) {
        if (!value.is_string()) {
            throw json::JsonError("the entry \"" + key + "\" does not hold a string");
        }
        _entries[key] = value.get<std::string>();
    });
}

// Gives null both for a missing key and for a key of another kind, which is why the getters return
// the default in either case. The pointer is good only until the entry is replaced or erased.
template <class Kind>
const Kind* PrefsStore::Find(std::string_view key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : std::get_if<Kind>(&found->second);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const FloatBits* value = Find<FloatBits>(key);
    // Copies the bits without converting the number: a stored 1065353216 (0x3F800000) reads as
    // 1.0f.
    return value ? std::bit_cast<float>(value->bits) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, FloatBits{std::bit_cast<std::uint32_t>(value)});
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Assigning the whole variant replaces the old kind with the value. The change mark is set even
// when the value is equal, so setting 5 over 5 still makes the next Save write.
void PrefsStore::Set(std::string_view key, Entry entry) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        _entries.emplace(std::string(key), std::move(entry));
    } else {
        found->second = std::move(entry);
    }
    _changed = true;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto found = _entries.find(key);
    // Deleting a missing key leaves the mark alone, so a Save after it has nothing to write.
    if (found != _entries.end()) {
        _entries.erase(found);
        _changed = true;
    }
}

void PrefsStore::DeleteAll() {
    if (!_entries.empty()) {
        _entries.clear();
        _changed = true;
    }
}

PrefsStore::~PrefsStore() {
    if (!_deferSaves)
        return;
    // The posted writes finish first, so older text cannot land over the last one. Changes that no
    // Save asked for are not written.
    _writer.Wait();
    if (_saveRequested)
        if (std::optional<std::string> text = Text())
            _writer.WriteNow(*text);
}

void PrefsStore::Save() {
    // Failed() matters because Flush clears _changed before the worker has finished; without it a
    // failed background write would not be retried by a Save with no new change.
    if (!_changed && !_writer.Failed())
        return;
    if (_deferSaves) {
        _saveRequested = true;
        return;
    }
    std::optional<std::string> text = Text();
    // The mark stays set when either the text or the write fails, so the next Save tries again.
    _changed = !text || !_writer.WriteNow(*text);
}

// Turns all the saves since the last call into one write holding the entries as they are now,
// including values set after the last Save.
void PrefsStore::Flush(ThreadPool& workers) {
    if (!std::exchange(_saveRequested, false))
        return;
    // When no text can be made, _changed stays set and a later Save has to ask again, as the
    // request is already cleared.
    std::optional<std::string> text = Text();
    if (!text)
        return;
    // Cleared at the handover, so a change made while the worker writes sets it anew and is not
    // lost.
    _changed = false;
    _writer.Post(std::move(*text), workers);
}

std::optional<std::string> PrefsStore::Text() {
    // Each pair begins with a string, so the list becomes a JSON object and not an array. An empty
    // store still writes its three empty members.
    json::Document document = {{kInts, json::Document::object()},
                               {kFloats, json::Document::object()},
                               {kStrings, json::Document::object()}};
    for (const auto& [key, entry] : _entries) {
        if (const auto* value = std::get_if<std::int32_t>(&entry)) {
            document[kInts][key] = *value;
        } else if (const auto* bits = std::get_if<FloatBits>(&entry)) {
            document[kFloats][key] = bits->bits;
        } else {
            document[kStrings][key] = std::get<std::string>(entry);
        }
    }
    // Done just before the text is handed out, so the old file stays in place until a save is
    // about to replace it. The flag drops only once the file is aside or gone; on failure no text
    // is returned and the file is not overwritten.
    if (_keepFileAside) {
        try {
            if (io::FileExists(FilePath())) {
                std::filesystem::path aside = io::KeepAside(FilePath());
                Log::Warning("[PrefsStore] The unreadable file was kept as \"" + aside.string() + "\"");
            }
            _keepFileAside = false;
        } catch (const io::IoError& error) {
            Log::Error(std::string("[PrefsStore] Save failed: ") + error.what());
            return std::nullopt;
        }
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than losing the save.
    return document.dump(-1, ' ', false, json::Document::error_handler_t::replace);
}

}  // namespace engine
