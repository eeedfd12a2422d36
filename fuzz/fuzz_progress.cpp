// The Protocol Buffers files the game saves and loads, chosen by the first byte: each is parsed as the file
// provider parses it, and what parses must write back and parse again. The daily calendar's
// keys of a parsed progress are read as dates, as the game does.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "DailyGoals.pb.h"
#include "Leaderboard.pb.h"
#include "Quizzes.pb.h"
#include "Saves.pb.h"
#include "User.pb.h"
#include "data/providers/MessageParser.h"
#include "engine/errors/Errors.h"
#include "engine/time/TimestampConversion.h"
#include "model/progress/DailyProgress.h"

namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Core::DataManager::Provider::MessageParseError;
using Orvanta::Core::DataManager::Provider::MessageParser;

// Returns the message, or null when the bytes don't parse, which is an ordinary outcome for random
// input. A message that parsed must survive being written and read again; otherwise the trap stops
// the run and the fuzzer reports the input. Only the success of the second parse is checked, not
// that the contents are equal.
template <class T>
T* Parse(const std::string& bytes, T& message) {
    std::istringstream in(bytes);
    try {
        message = MessageParser<T>().ParseFrom(in);
    } catch (const MessageParseError&) {
        return nullptr;
    }
    T again;
    if (!again.ParseFromString(message.SerializeAsString()))
        __builtin_trap();
    return &message;
}

// The keys are arbitrary strings from the input. Each has its own try, so one refused key doesn't
// keep the others from being read, and any exception other than out_of_range escapes and ends the
// run.
void ReadCalendar(const pb::DailyProgressData& daily) {
    for (const auto& [monthKey, month] : daily.progressdata()) {
        try {
            (void)pb::GetMonthFromKey(monthKey);
        } catch (const std::out_of_range&) {
        }
        for (const auto& [key, completed] : month.completeddates()) {
            try {
                (void)pb::GetDayFromKey(key);
            } catch (const std::out_of_range&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte only picks the message type and isn't part of the message: a first byte of 7
    // gives 7 % 5 = 2, the daily goals.
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0: {
            pb::ProgressList list;
            if (Parse(bytes, list))
                for (const auto& [id, meta] : list.progresses()) {
                    // A time stamp outside the range may be refused with ArgumentError, and the
                    // loop then goes on to the next entry.
                    try {
                        (void)engine::FromTimestamp(meta.lastupdate());
                    } catch (const engine::ArgumentError&) {
                    }
                }
            break;
        }
        case 1: {
            pb::ProgressData progress;
            if (Parse(bytes, progress))
                ReadCalendar(progress.dailyprogressdata());
            // The same bytes are tried as a second type, whether or not they parsed as the first.
            pb::UserData user;
            Parse(bytes, user);
            break;
        }
        case 2: {
            pb::DailyGoalsProgressData goals;
            Parse(bytes, goals);
            break;
        }
        case 3: {
            pb::LeaderBoardDataProgress board;
            Parse(bytes, board);
            break;
        }
        // Takes the one remaining remainder, 4.
        default: {
            pb::QuizzesUserProgressData quizzes;
            Parse(bytes, quizzes);
            break;
        }
    }
    return 0;
}
