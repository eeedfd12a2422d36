#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::io {
namespace {

TEST(PathJoinTest, JoinsWithTheSeparator) {
    EXPECT_EQ(PathJoin("data", "LocalContainer", "DataModels", "Model.bin"),
              "data/LocalContainer/DataModels/Model.bin");
    EXPECT_EQ(PathJoin("data/", "file"), "data/file");
    EXPECT_EQ(PathJoin("data", ""), "data");
    EXPECT_EQ(PathJoin("data", "/abs/file"), "/abs/file");
}

// Sets or clears an environment variable for its lifetime.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

  private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DefaultDataFolderTest, PrefersXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv dataHome("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(DefaultDataFolder("Quintavo"), "/xdg/Quintavo");
    }
    ScopedEnv noDataHome("XDG_DATA_HOME", "");
    EXPECT_EQ(DefaultDataFolder("Quintavo"), "/home/player/.local/share/Quintavo");
}

}  // namespace
}  // namespace engine::io
