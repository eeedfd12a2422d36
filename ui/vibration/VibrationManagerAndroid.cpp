/*
 * Turns vibration requests into calls on the device's vibrator. The constructor fetches the
 * vibrator and decides once whether the effect calls or the legacy ones are used; the later calls
 * branch on that flag. Presets and single vibrations both end in CreateOneShot, while patterns go
 * straight to the vibrator.
 */
#include "ui/vibration/VibrationManagerAndroid.h"

namespace Orvanta::UI {

namespace {

struct Preset {
    std::int64_t duration;
    std::int32_t amplitude;
};

const Preset* PresetOf(VibrationType type) {
    // Indexed by the numeric value of VibrationType, so the rows must keep the enum's order:
    // FAILURE picks {180, 40}.
    static constexpr Preset kPresets[] = {
        {40, 40},   // VIBRATE
        {400, 1},   // SUCCESS
        {240, 1},   // WARNING
        {180, 40},  // FAILURE
        {500, 40},  // HANDHELD
        {40, 35},   // LIGHT_IMPACT
        {50, 1},    // SELECTION
    };
    const auto index = static_cast<std::int32_t>(type);
    // Checks both ends, as a cast can produce a value outside the enum; 7, one past the last row,
    // gives null.
    return index >= 0 && index < static_cast<std::int32_t>(std::size(kPresets)) ? &kPresets[index] : nullptr;
}

}  // namespace

VibrationManagerAndroid::VibrationManagerAndroid() : s_Vibrator(engine::Vibrator::Current()) {
    // The same as at least 26: 26 > 25 is true, 25 > 25 is not.
    s_UseModernAPI = s_Vibrator->ApiLevel() > k_ModernAPIVersion - 1;
    s_HasVibrator = s_Vibrator->HasVibrator();
    if (!s_UseModernAPI)
        return;
    try {
        // Asked from API level 26 on only; below it the amplitude fields keep their initial
        // values.
        s_DefaultAmplitude = s_Vibrator->DefaultAmplitude();
        s_HasAmplitudeControl = s_Vibrator->HasAmplitudeControl();
    } catch (...) {
        s_UseModernAPI = false;
        throw;
    }
}

void VibrationManagerAndroid::Vibrate(VibrationType type) {
    if (const Preset* preset = PresetOf(type))
        CreateOneShot(preset->duration, preset->amplitude);
}

void VibrationManagerAndroid::Vibrate(std::int64_t duration, std::int32_t amplitude) {
    CreateOneShot(duration, amplitude);
}

void VibrationManagerAndroid::CreateOneShot(std::int64_t duration, std::int32_t amplitude) {
    // Replaced before the branch, but only the effect call passes it on: with a device default of
    // 128, -1 is sent as 128.
    if (amplitude == -1)
        amplitude = s_DefaultAmplitude;
    if (!s_UseModernAPI)
        s_Vibrator->LegacyVibrate(duration);
    else
        s_Vibrator->VibrateOneShot(duration, amplitude);
}

void VibrationManagerAndroid::CreateWaveform(const std::vector<std::int64_t>& timings, std::int32_t repeat) {
    if (s_UseModernAPI)
        s_Vibrator->VibrateWaveform(timings, repeat);
    else
        s_Vibrator->LegacyVibrate(timings, repeat);
}

void VibrationManagerAndroid::CreateWaveform(const std::vector<std::int64_t>& timings,
                                             const std::vector<std::int32_t>& amplitudes,
                                             std::int32_t repeat) {
    if (s_UseModernAPI)
        s_Vibrator->VibrateWaveform(timings, amplitudes, repeat);
    else
        s_Vibrator->LegacyVibrate(timings, repeat);
}

void VibrationManagerAndroid::Cancel() {
    if (s_Vibrator)
        s_Vibrator->Cancel();
}

}  // namespace Orvanta::UI
