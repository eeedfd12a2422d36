/*
 * Records vibrator calls, with an optional log line for each, and keeps one vibrator service for
 * the current App. Each vibrate or cancel method packs its arguments into a Call and passes it to
 * Record, which logs it before storing it. Current creates a logging recorder on first use unless
 * Install has already set a service.
 */
#include "engine/platform/Vibrator.h"

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"

namespace engine {

namespace {

// Held in the App's local storage, so each App has its own vibrator; null until one is installed
// or first asked for.
struct VibratorState {
    std::shared_ptr<IVibratorService> vibrator;
};

// Reads timings[0] and, for an effect one-shot, amplitudes[0], so those kinds must carry these
// values, as the methods below ensure. A waveform reads like "waveform [0,100,50] at [0,255,0]
// repeat -1", without the "at" part when no amplitudes were given.
std::string Describe(const RecordingVibrator::Call& call) {
    using Kind = RecordingVibrator::Call::Kind;
    auto list = [](const auto& values) {
        std::string text;
        for (const auto& value : values)
            text += (text.empty() ? "" : ",") + std::to_string(value);
        return "[" + text + "]";
    };
    switch (call.kind) {
        case Kind::OneShot:
            return "one-shot " + std::to_string(call.timings[0]) + " ms at " +
                   std::to_string(call.amplitudes[0]);
        case Kind::Waveform:
            return "waveform " + list(call.timings) +
                   (call.amplitudes.empty() ? "" : " at " + list(call.amplitudes)) + " repeat " +
                   std::to_string(call.repeat);
        case Kind::LegacyOneShot:
            return "vibrate " + std::to_string(call.timings[0]) + " ms";
        case Kind::LegacyPattern:
            return "vibrate pattern " + list(call.timings) + " repeat " + std::to_string(call.repeat);
        case Kind::Cancel:
            return "cancel";
    }
    return {};
}

}  // namespace

void RecordingVibrator::Record(Call call) {
    if (_log)
        Log::Info("[Vibrator] " + Describe(call));
    // Comes after the log line because the move empties the call that Describe reads.
    _calls.push_back(std::move(call));
}

void RecordingVibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    // Leaves repeat at its default of -1.
    Record({Call::Kind::OneShot, {milliseconds}, {amplitude}});
}

void RecordingVibrator::VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
    // The empty amplitude list is what tells this overload's calls from the other's in the record.
    Record({Call::Kind::Waveform, timings, {}, repeat});
}

void RecordingVibrator::VibrateWaveform(const std::vector<std::int64_t>& timings,
                                        const std::vector<int>& amplitudes, int repeat) {
    Record({Call::Kind::Waveform, timings, amplitudes, repeat});
}

void RecordingVibrator::LegacyVibrate(std::int64_t milliseconds) {
    Record({Call::Kind::LegacyOneShot, {milliseconds}, {}});
}

void RecordingVibrator::LegacyVibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Record({Call::Kind::LegacyPattern, pattern, {}, repeat});
}

void RecordingVibrator::Cancel() {
    Record({Call::Kind::Cancel, {}, {}});
}

std::shared_ptr<IVibratorService> Vibrator::Current() {
    auto& state = App::Current().Local<VibratorState>();
    // Later calls return this same object, so its record carries on. The API level is read from
    // the device only now and stays fixed in the recorder.
    if (!state.vibrator)
        state.vibrator = std::make_shared<RecordingVibrator>(App::Current().GetPlatform().device.apiLevel, -1,
                                                             /*log*/ true);
    return state.vibrator;
}

void Vibrator::Install(std::shared_ptr<IVibratorService> vibrator) {
    // Null is refused because Current takes it to mean that nothing is installed and would quietly
    // create a recorder.
    if (!vibrator)
        throw ArgumentError("Vibrator::Install needs a vibrator.");
    // Replaces the service for later Current calls; holders of the earlier pointer keep using the
    // old one.
    App::Current().Local<VibratorState>().vibrator = std::move(vibrator);
}

}  // namespace engine
