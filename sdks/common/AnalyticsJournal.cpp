#include "sdks/common/AnalyticsJournal.h"

#include <fstream>
#include <string>
#include <type_traits>

#include "engine/io/Paths.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/DateTime.h"

namespace sdks {
namespace {

struct JournalState {
    std::ofstream file;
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

// The value with its type name; a float is written by its shortest text, so 0.1f stays 0.1.
engine::json::Document Typed(const std::string& name, const ParameterValue& value) {
    engine::json::Document entry = engine::json::Document::object();
    entry["name"] = name;
    std::visit(
        [&entry](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                entry["type"] = "null";
                entry["value"] = nullptr;
            } else if constexpr (std::is_same_v<T, std::string>) {
                entry["type"] = "string";
                entry["value"] = held;
            } else if constexpr (std::is_same_v<T, bool>) {
                entry["type"] = "bool";
                entry["value"] = held;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                entry["type"] = "int32";
                entry["value"] = held;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                entry["type"] = "int64";
                entry["value"] = held;
            } else if constexpr (std::is_same_v<T, float>) {
                entry["type"] = "float";
                entry["value"] = std::stod(engine::FormatNumber(held));
            } else {
                entry["type"] = "double";
                entry["value"] = held;
            }
        },
        value);
    return entry;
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
        state.file.open(path, std::ios::app | std::ios::binary);
    }
    if (!state.file.is_open()) {
        ReportFailure(state, path);
        return;
    }
    engine::json::Document line = engine::json::Document::object();
    line["platform"] = platform;
    line["name"] = name;
    engine::json::Document typed = engine::json::Document::array();
    for (const auto& [parameter, value] : parameters)
        typed.push_back(Typed(parameter, value));
    line["parameters"] = std::move(typed);
    line["frame"] = engine::Time::FrameCount();
    line["time"] = engine::DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
    state.file << line.dump() << '\n';
    state.file.flush();
    if (!state.file)
        ReportFailure(state, path);
}

}  // namespace sdks
