/*
 * Builds one line of JSON by hand for each analytics event and appends it to the journal file.
 * Append fetches the state kept with the current App, opens the stream on first use, assembles the
 * whole line in a string with the Append helpers below, then writes and flushes it. A failed open
 * or write ends in ReportFailure, which warns once and lets the caller carry on.
 */
#include "sdks/common/AnalyticsJournal.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <type_traits>

#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/time/DateTime.h"

namespace sdks {
namespace {

struct JournalState {
    std::ofstream file;
    // Says that an open was tried, not that it worked, so a failed open is not repeated for every
    // event.
    bool opened = false;
    bool failureLogged = false;
};

JournalState& State() {
    return engine::App::Current().Local<JournalState>();
}

void ReportFailure(JournalState& state, const std::string& path) {
    if (state.failureLogged)
        return;
    state.failureLogged = true;
    engine::Log::Warning("The analytics journal " + path + " cannot be written; events are not journalled");
}

// A JSON string: quotes, backslashes and control characters escaped, everything else as it is (UTF-8).
void AppendQuoted(std::string& line, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    line += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            line += '\\';
            line += c;
        } else if (byte < 0x20) {
            line += "\\u00";
            line += kHex[byte >> 4];
            line += kHex[byte & 0xF];
        } else {
            line += c;
        }
    }
    line += '"';
}

// The shortest text that reads back as the same number; null for a number JSON cannot hold.
template <class T>
void AppendNumber(std::string& line, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            line += "null";
            return;
        }
    }
    // Ample for a 64-bit integer or a double in shortest form. std::to_chars adds no terminator,
    // so the end comes from result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.append(buffer, result.ptr);
}

// {"name": ..., "type": ..., "value": ...}
void AppendTyped(std::string& line, const std::string& name, const ParameterValue& value) {
    line += "{\"name\":";
    AppendQuoted(line, name);
    std::visit(
        [&line](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                line += ",\"type\":\"null\",\"value\":null";
            } else if constexpr (std::is_same_v<T, std::string>) {
                line += ",\"type\":\"string\",\"value\":";
                AppendQuoted(line, held);
            } else if constexpr (std::is_same_v<T, bool>) {
                line += std::string(",\"type\":\"bool\",\"value\":") + (held ? "true" : "false");
            } else {
                line += std::is_same_v<T, std::int32_t>   ? ",\"type\":\"int32\",\"value\":"
                        : std::is_same_v<T, std::int64_t> ? ",\"type\":\"int64\",\"value\":"
                        : std::is_same_v<T, float>        ? ",\"type\":\"float\",\"value\":"
                                                          : ",\"type\":\"double\",\"value\":";
                // The held type is passed on unwidened: the float 420.1f gives 420.1, while as a
                // double it would give 420.10000610 and more digits.
                AppendNumber(line, held);
            }
        },
        value);
    line += '}';
}

}  // namespace

std::string AnalyticsJournal::Path() {
    return engine::io::PathJoin(engine::App::Current().PersistentDataPath(), kFileName);
}

void AnalyticsJournal::Append(std::string_view platform, std::string_view name,
                              const EventParameters& parameters) {
    JournalState& state = State();
    const std::string path = Path();
    if (!state.opened) {
        state.opened = true;
        // Appending keeps the lines of earlier runs, and binary mode keeps each line end a single
        // byte on every platform.
        state.file.open(path, std::ios::app | std::ios::binary);
    }
    if (!state.file.is_open()) {
        ReportFailure(state, path);
        return;
    }
    std::string line = "{\"platform\":";
    AppendQuoted(line, platform);
    line += ",\"name\":";
    AppendQuoted(line, name);
    line += ",\"parameters\":[";
    // Parameters go into an array, not an object, so their order and any repeated names survive.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            line += ',';
        AppendTyped(line, parameters[i].first, parameters[i].second);
    }
    line += "],\"frame\":";
    AppendNumber(line, engine::Time::FrameCount());
    line += ",\"time\":";
    AppendQuoted(line, engine::DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'"));
    line += "}\n";
    state.file << line;
    state.file.flush();
    // The stream's error state is not cleared, so after a failed write later events are dropped
    // too, with no second warning.
    if (!state.file)
        ReportFailure(state, path);
}

}  // namespace sdks
