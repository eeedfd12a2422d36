/*
 * Forwards reports and user ids to the Crashlytics library and catches SdkError alone, so a
 * library failure does not reach code that was reporting an error, while other exceptions still
 * propagate.
 */
#include "platform/firebase/ICrashlyticsPlatform.h"

#include "sdks/common/SdkError.h"
#include "sdks/firebase/Crashlytics.h"

namespace Orvanta::Crashlytics {

void FirebaseCrashlyticsPlatform::LogException(const std::exception& error) {
    try {
        sdks::firebase::Crashlytics::LogException(error);
    } catch (const sdks::SdkError&) {
        // The report is lost.
    }
}

void FirebaseCrashlyticsPlatform::SetUserId(std::string_view id) {
    try {
        sdks::firebase::Crashlytics::SetUserId(id);
    } catch (const sdks::SdkError&) {
        // Reports stay untagged.
    }
}

}  // namespace Orvanta::Crashlytics
