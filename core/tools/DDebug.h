#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Format.h"

namespace Orvanta::Core::Tools {

// A switchable front to the engine's log: one threshold decides which messages reach it, and nothing does
// until a caller lowers the threshold from its initial None. Messages of the Debug level go to the engine
// log's info level. Also cuts very long messages into numbered parts for sinks that limit an entry's length.
// Its state (threshold and tag) belongs to the current App; main thread only.
class DDebug {
  public:
    enum class LogLevel : std::int32_t { Debug = 0, Warning = 1, Error = 2, None = 3 };

    // The largest number of characters (UTF-16 units) in one part of a split message.
    static constexpr std::int32_t LOG_SIZE = 50000;

    // "[" + the App's product name + "] ".
    static const std::string& Tag();
    static LogLevel LogLevelType();
    static void SetLogLevelType(LogLevel level);

    // Written at Debug.
    static void Log(std::string_view message);
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (Passes(LogLevel::Debug))
            Write(LogLevel::Debug, engine::Format(format, args...));
    }
    // Written at Debug or Warning.
    static void LogWarning(std::string_view message);
    // Written at Debug, Warning or Error.
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    // The tag, then the formatted text.
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (Passes(LogLevel::Error))
            Write(LogLevel::Error, Tag() + engine::Format(format, args...));
    }

    // A text as consecutive parts of at most LOG_SIZE UTF-16 units (one part when it is no longer). A part
    // never ends between the two halves of a character outside the basic plane. Any other value is one part:
    // its text form.
    static std::vector<std::string> GetSplitLongLog(std::string_view message);
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static std::vector<
        std::string> GetSplitLongLog(const T& message) {
        return {engine::FormatArgument(message).ToString({})};
    }

    // Sends the message in parts: one part as the tag followed by the text; several as
    // "{tag} {k}/{n} {part}" for k counted from 1. An empty sender receives nothing. The threshold is not
    // consulted.
    using LogSender = std::function<void(const std::string&)>;
    static void SendLogWithSplitLongMessage(const LogSender& logSender, std::string_view message);
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static void SendLogWithSplitLongMessage(
        const LogSender& logSender, const T& message) {
        SendParts(logSender, GetSplitLongLog(message));
    }

  private:
    static bool Passes(LogLevel level);
    static void Write(LogLevel level, std::string_view message);
    static void SendParts(const LogSender& logSender, const std::vector<std::string>& parts);
};

}  // namespace Orvanta::Core::Tools
