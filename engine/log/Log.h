#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class ILogSink {
  public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The engine's log. Thread-safe; every entry goes to every registered sink. The console sink (standard error)
// is registered by default and can be switched off, as tests do when they capture lines.
class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs an exception at the exception level: its what() text, prefixed with a context when given.
    static void Exception(const std::exception& error, std::string_view context = {});
    static void Exception(std::exception_ptr error, std::string_view context = {});

    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    static void SetConsoleEnabled(bool enabled);
};

// Records every entry written while it is alive. For tests.
class CapturingLogSink : public ILogSink, public std::enable_shared_from_this<CapturingLogSink> {
  public:
    void Write(const LogEntry& entry) override;

    std::vector<LogEntry> Entries() const;
    // True when an entry of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    // True when an entry of any level contains the text.
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

  private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

// Registers a capturing sink for its lifetime and mutes the console meanwhile.
class ScopedLogCapture {
  public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingLogSink& Sink() { return *_sink; }
    CapturingLogSink* operator->() { return _sink.get(); }

  private:
    std::shared_ptr<CapturingLogSink> _sink;
};

}  // namespace engine
