/*
 * Counts completed letter indexes or non-empty typed text as progress; either is enough.
 */
#include "model/progress/ThemeLevelProgress.h"

namespace com::orvanta::quintavo {

bool HasProgress(const ThemeLevelProgressData& level) {
    return level.completedlettersindexes_size() > 0 || !level.filledletters().empty();
}

}  // namespace com::orvanta::quintavo
