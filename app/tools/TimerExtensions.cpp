/*
 * Formats a time span for a label by choosing a pattern and the span's parts that fill it. The
 * parts are components, not totals, except in the seconds-only form.
 */
#include "app/tools/TimerExtensions.h"

#include <cstdint>

#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"

namespace Client::Tools {
namespace {

// D2 pads to at least two digits; a larger number keeps all of its digits.
constexpr const char* kSpan = "<mspace=0.6em>{0:D2}</mspace>";
constexpr const char* kTwoSpans = "<mspace=0.6em>{0:D2}</mspace>:<mspace=0.6em>{1:D2}</mspace>";
constexpr const char* kThreeSpans =
    "<mspace=0.6em>{0:D2}</mspace>:<mspace=0.6em>{1:D2}</mspace>:<mspace=0.6em>{2:D2}</mspace>";

}  // namespace

std::string GetFormattedTime(engine::TimeSpan span, TimerFormat format) {
    switch (format) {
        case TimerFormat::TimerFormat_SS:
            // The total is not capped at 59: 90.5 seconds gives 90, as the cast drops the
            // fraction.
            return engine::Format(kSpan, static_cast<std::int64_t>(span.TotalSeconds()));
        case TimerFormat::TimerFormat_MMSS:
            // Whole hours are not shown: 1:05:30 reads 05:30. The HHMM form drops whole days in
            // the same way.
            return engine::Format(kTwoSpans, span.Minutes(), span.Seconds());
        case TimerFormat::TimerFormat_HHMM:
            return engine::Format(kTwoSpans, span.Hours(), span.Minutes());
        case TimerFormat::TimerFormat_HHMMSS:
            return engine::Format(Orvanta::Core::Tools::Extensions::Translate("hms"), span.Hours(),
                                  span.Minutes(), span.Seconds());
        case TimerFormat::TimerFormat_DDHHMM:
            return engine::Format(kThreeSpans, span.Days(), span.Hours(), span.Minutes());
    }
    return span.ToString();
}

}  // namespace Client::Tools
