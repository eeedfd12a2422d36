#include "core/tools/DDebug.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/text/Utf.h"

namespace Orvanta::Core::Tools {
namespace {

struct DDebugState {
    std::string tag = "[" + engine::App::Current().ProductName() + "] ";
    DDebug::LogLevel level = DDebug::LogLevel::None;
};

DDebugState& State() {
    return engine::App::Current().Local<DDebugState>();
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

const std::string& DDebug::Tag() {
    return State().tag;
}

DDebug::LogLevel DDebug::LogLevelType() {
    return State().level;
}

void DDebug::SetLogLevelType(LogLevel level) {
    State().level = level;
}

void DDebug::Log(std::string_view message) {
    if (Passes(LogLevel::Debug))
        Write(LogLevel::Debug, message);
}

void DDebug::LogWarning(std::string_view message) {
    if (Passes(LogLevel::Warning))
        Write(LogLevel::Warning, message);
}

void DDebug::LogError(std::string_view message) {
    if (Passes(LogLevel::Error))
        Write(LogLevel::Error, message);
}

void DDebug::LogException(const std::exception& exception) {
    if (Passes(LogLevel::Error))
        engine::Log::Exception(exception);
}

std::vector<std::string> DDebug::GetSplitLongLog(std::string_view message) {
    const std::u16string units = engine::ToUtf16(message);
    if (units.size() <= static_cast<std::size_t>(LOG_SIZE))
        return {std::string(message)};
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < units.size();) {
        std::size_t end = std::min(start + LOG_SIZE, units.size());
        if (end < units.size() && IsHighSurrogate(units[end - 1]))
            --end;
        parts.push_back(engine::ToUtf8(std::u16string_view(units).substr(start, end - start)));
        start = end;
    }
    return parts;
}

void DDebug::SendLogWithSplitLongMessage(const LogSender& logSender, std::string_view message) {
    SendParts(logSender, GetSplitLongLog(message));
}

void DDebug::SendParts(const LogSender& logSender, const std::vector<std::string>& parts) {
    if (!logSender)
        return;
    if (parts.size() == 1) {
        logSender(Tag() + parts.front());
        return;
    }
    for (std::size_t k = 0; k < parts.size(); ++k)
        logSender(engine::Format("{0} {1}/{2} {3}", Tag(), k + 1, parts.size(), parts[k]));
}

bool DDebug::Passes(LogLevel level) {
    return static_cast<std::int32_t>(LogLevelType()) <= static_cast<std::int32_t>(level);
}

void DDebug::Write(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Warning:
            engine::Log::Warning(message);
            return;
        case LogLevel::Error:
            engine::Log::Error(message);
            return;
        default:
            engine::Log::Info(message);
            return;
    }
}

}  // namespace Orvanta::Core::Tools
