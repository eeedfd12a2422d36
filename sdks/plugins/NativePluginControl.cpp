/*
 * Throws SdkError naming the call while a message is set, even an empty one.
 */
#include "sdks/plugins/NativePluginControl.h"

#include "sdks/common/SdkError.h"

namespace sdks::plugins {

void NativePluginControl::ThrowIfFailing(std::string_view call) const {
    if (_failure)
        throw SdkError(std::string(call) + " failed: " + *_failure);
}

}  // namespace sdks::plugins
