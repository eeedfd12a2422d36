#pragma once

#include "Levels.pb.h"

// The English theme level of the sample content with the most cells over its phrase and clues; an empty level
// when the content has none.
com::orvanta::quintavo::ThemeLevel LargestSampleLevel();
