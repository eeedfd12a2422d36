/*
 * Turns a duration into text by choosing a template and the matching parts of the duration for
 * each format.
 */
#include "gametools/TimerExtensions.h"

#include <cstdint>

#include "gametools/GameConstants.h"
#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"

namespace Client::Tools::Extensions {

std::string TimerExtensions::GetFormattedTime(engine::TimeSpan duration, TimerFormat format) {
    namespace Timer = GameConstants::Timer;
    switch (format) {
        case TimerFormat::MMSS:
            // For 90 seconds this passes 1 and 30, while SS passes 90.
            return engine::Format(Timer::FormatTemplate2, duration.Minutes(), duration.Seconds());
        case TimerFormat::HHMM:
            return engine::Format(Timer::FormatTemplate2, duration.Hours(), duration.Minutes());
        // The template comes from the translations, so its placeholders must match this order:
        // hours, minutes, seconds. Whole days are not passed.
        case TimerFormat::HHMMSS:
            return engine::Format(Orvanta::Core::Tools::Extensions::Translate(HMS_KEY), duration.Hours(),
                                  duration.Minutes(), duration.Seconds());
        case TimerFormat::DDHHMM:
            return engine::Format(Timer::FormatTemplate3, duration.Days(), duration.Hours(),
                                  duration.Minutes());
        case TimerFormat::SS:
            // Integer division of the total ticks, so minutes and hours are included.
            return engine::Format(Timer::FormatTemplate1,
                                  duration.Ticks() / engine::TimeSpan::TicksPerSecond);
        case TimerFormat::NONE:
            break;
    }
    // Reached by NONE and by a value outside the enumeration.
    return duration.ToString();
}

}  // namespace Client::Tools::Extensions
