/*
 * Answers with a fixed class name, equal on every call.
 */
#include "sdks/plugins/Activity.h"

namespace sdks::plugins {

Activity CurrentActivity() {
    return {"engine.DesktopPlayerActivity"};
}

}  // namespace sdks::plugins
