#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The device's vibrator service, in the calls Android's offers: effect-based one-shots and waveforms from API
// level 26, the legacy duration and pattern calls before that, cancel, and the device's answers.
class IVibratorService {
  public:
    virtual ~IVibratorService() = default;

    // The system's API level, which decides between effects and legacy calls.
    virtual int ApiLevel() const = 0;
    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    // The amplitude that stands for "the device's default".
    virtual int DefaultAmplitude() const = 0;

    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    virtual void VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) = 0;
    virtual void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                 int repeat) = 0;
    virtual void LegacyVibrate(std::int64_t milliseconds) = 0;
    virtual void LegacyVibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

// A vibrator that records every call and, on the desktop, logs it ("[Vibrator] one-shot 400 ms at 1"). The
// desktop's and the tests' vibrator; a test chooses the API level.
class RecordingVibrator final : public IVibratorService {
  public:
    struct Call {
        enum class Kind { OneShot, Waveform, LegacyOneShot, LegacyPattern, Cancel };
        Kind kind;
        std::vector<std::int64_t> timings;  // the duration alone for a one-shot
        std::vector<int> amplitudes;        // the amplitude alone for a one-shot; empty where none is given
        int repeat = -1;
        bool operator==(const Call&) const = default;
    };

    // Android's default amplitude is -1; a test may give another to see it passed on.
    explicit RecordingVibrator(int apiLevel, int defaultAmplitude = -1, bool log = false)
        : _apiLevel(apiLevel), _defaultAmplitude(defaultAmplitude), _log(log) {}

    const std::vector<Call>& Calls() const { return _calls; }

    int ApiLevel() const override { return _apiLevel; }
    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return true; }
    int DefaultAmplitude() const override { return _defaultAmplitude; }
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override;
    void VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) override;
    void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                         int repeat) override;
    void LegacyVibrate(std::int64_t milliseconds) override;
    void LegacyVibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;

  private:
    void Record(Call call);

    int _apiLevel;
    int _defaultAmplitude;
    bool _log;
    std::vector<Call> _calls;
};

// The current App's vibrator: unless another is installed, a logging RecordingVibrator at the API level of
// the App's device.
class Vibrator {
  public:
    static std::shared_ptr<IVibratorService> Current();
    static void Install(std::shared_ptr<IVibratorService> vibrator);
};

}  // namespace engine
