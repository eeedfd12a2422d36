/*
 * Stores a feature's new deciding value only when it differs, so callers can raise events on real
 * changes.
 */
#include "services/providers/features/AFeature.h"

namespace Client::Scripts::DataManger {

bool AGroupKeyFeature::TrySetNewValue(std::optional<std::string> newValue) {
    // Compares as optionals: absent and empty differ, though both mean off.
    if (newValue == _groupKey)
        return false;
    _groupKey = std::move(newValue);
    return true;
}

bool ClassesFeature::TrySetNewValue(bool newValue) {
    if (newValue == _isEnabled)
        return false;
    _isEnabled = newValue;
    return true;
}

}  // namespace Client::Scripts::DataManger
