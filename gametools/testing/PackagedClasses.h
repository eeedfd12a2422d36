#pragma once

#include <memory>

#include "gametools/ClassesConfig.h"

namespace Client::Scripts::Tools::Classes::testing {

// The class table of the packaged "ClassesConfig" asset under QUINTAVO_SOURCE_DIR/resources.
std::shared_ptr<ClassesConfig> PackagedClasses();

}  // namespace Client::Scripts::Tools::Classes::testing
