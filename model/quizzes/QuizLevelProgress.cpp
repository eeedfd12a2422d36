/*
 * Turns a restart reason into its text; the default branch covers NONE and numbers outside the
 * enumeration.
 */
#include "model/quizzes/QuizLevelProgress.h"

namespace com::orvanta::quintavo {

std::string RestartReasonText(RestartQuizReason reason) {
    switch (reason) {
        case SETTING:
            return "setting";
        case PROGRESS_RESTART:
            return "progress_restart";
        default:
            return "none";
    }
}

}  // namespace com::orvanta::quintavo
