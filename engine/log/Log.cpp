/*
 * Turns log calls into entries and delivers each to standard error and to the registered sinks.
 * The level helpers and both exception overloads end in one write routine, which takes a snapshot
 * of the shared state under its mutex and then calls the sinks with that mutex released. A scoped
 * capture uses the same state: it registers a recording sink and raises a mute count, and undoes
 * both when it ends.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    // A count, not a flag, so captures can overlap: two live captures make it 2, and the console
    // stays mute until both have ended.
    int consoleMutes = 0;
    bool consoleEnabled = true;
};

LogState& State() {
    // Built on the first call, so code that logs during static initialisation still finds it
    // ready.
    static LogState state;
    return state;
}

std::string DescribeException(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null gets its own text first.
    if (!error)
        return "(no exception)";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "?";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Exception(const std::exception& error, std::string_view context) {
    std::string text(context);
    if (!text.empty())
        text += ": ";
    text += error.what();
    Write(LogLevel::Exception, text);
}

void Log::Exception(std::exception_ptr error, std::string_view context) {
    std::string text(context);
    if (!text.empty())
        text += ": ";
    text += DescribeException(error);
    Write(LogLevel::Exception, text);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool console;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Copying the shared pointers keeps each sink alive through delivery, even if another
        // thread removes it meanwhile; such a sink can still receive this entry.
        sinks = state.sinks;
        console = state.consoleEnabled && state.consoleMutes == 0;
    }
    if (console) {
        // Taken again so that lines from different threads do not mix.
        std::lock_guard lock(State().mutex);
        std::cerr << "[" << ToString(level) << "] " << entry.message << '\n';
    }
    // No lock is held here, so a sink may itself log or change the sink list without deadlocking.
    // Calls can overlap across threads, so a sink guards its own data.
    for (auto& sink : sinks)
        sink->Write(entry);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Drops every registration of this sink; an unknown one changes nothing.
    std::erase(state.sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

void CapturingLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

bool CapturingLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

size_t CapturingLogSink::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return std::count_if(_entries.begin(), _entries.end(),
                         [&](const LogEntry& e) { return e.level == level; });
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

ScopedLogCapture::ScopedLogCapture() : _sink(std::make_shared<CapturingLogSink>()) {
    // AddSink locks the same non-recursive mutex, so it must finish before the guard below is
    // taken.
    Log::AddSink(_sink);
    std::lock_guard lock(State().mutex);
    ++State().consoleMutes;
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(_sink);
    std::lock_guard lock(State().mutex);
    --State().consoleMutes;
}

}  // namespace engine
