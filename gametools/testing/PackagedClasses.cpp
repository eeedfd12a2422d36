/*
 * Loads the class table for tests from the source tree's asset, found through an environment
 * variable.
 */
#include "gametools/testing/PackagedClasses.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/io/Files.h"

namespace Client::Scripts::Tools::Classes::testing {

std::shared_ptr<ClassesConfig> PackagedClasses() {
    const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
    // Checked before use, because building a std::string from a null pointer is undefined.
    if (!source)
        throw std::runtime_error("QUINTAVO_SOURCE_DIR names no source folder");
    auto config = std::make_shared<ClassesConfig>();
    config->LoadFrom(engine::io::ReadAllText(std::string(source) + "/resources/ClassesConfig.asset"));
    return config;
}

}  // namespace Client::Scripts::Tools::Classes::testing
