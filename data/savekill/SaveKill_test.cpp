#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "data/savekill/SaveForms.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/testing/AppFixture.h"

extern char** environ;

namespace Orvanta::Core::DataManager::SaveKill {
namespace {

// Kills per save form; QUINTAVO_KILL_ROUNDS asks for more (the long form in scripts/fuzz.sh).
int Rounds() {
    const char* rounds = std::getenv("QUINTAVO_KILL_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 5;
}

// The helper program saving in a loop, with the numbers it reports read from a pipe.
class SaveLoop {
  public:
    SaveLoop(const std::string& form, const std::string& folder, int first) {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string firstText = std::to_string(first);
        std::vector<char*> argv = {const_cast<char*>(QUINTAVO_SAVE_LOOP), const_cast<char*>(form.c_str()),
                                   const_cast<char*>(folder.c_str()), firstText.data(), nullptr};
        int spawned = ::posix_spawn(&_pid, QUINTAVO_SAVE_LOOP, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _out = fds[0];
        if (spawned != 0)
            throw std::runtime_error("cannot start " + std::string(QUINTAVO_SAVE_LOOP));
    }
    ~SaveLoop() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        ::close(_out);
    }

    // Reads what the program reported within the time (milliseconds); false at the end of its output.
    bool Read(int milliseconds) {
        pollfd ready{_out, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) <= 0)
            return true;
        char buffer[4096];
        ssize_t got = ::read(_out, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] != '\n') {
                _line += buffer[i];
                continue;
            }
            _last = std::stoi(_line);
            ++_reported;
            _line.clear();
        }
        return true;
    }

    // Kills the program at once and takes in what it reported before it died.
    void Kill() {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
        while (Read(1000)) {
        }
    }

    int Reported() const { return _reported; }
    int Last() const { return _last; }

  private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _line;
    int _reported = 0;
    int _last = -1;
};

class SaveKillTest : public engine::testing::AppFixture, public ::testing::WithParamInterface<std::string> {};

// Killed at a random moment while it saves, the program leaves a value that every load reads whole: the last
// one it reported, or the one it was saving. Each new run starts by removing what the killed one left.
TEST_P(SaveKillTest, EveryLoadFindsTheLastOrTheNextValue) {
    const std::string& form = GetParam();
    std::string folder = engine::io::PathJoin(app->PersistentDataPath(), "saves");
    engine::io::CreateFolder(folder);
    std::string path = engine::io::PathJoin(folder, "value");
    std::random_device device;
    unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Provider::FileProvider files;

    int first = 0;
    for (int round = 0; round < Rounds(); ++round) {
        SaveLoop loop(form, folder, first);
        int saves = std::uniform_int_distribution(1, 6)(random);
        while (loop.Reported() < saves)
            ASSERT_TRUE(loop.Read(10000)) << "the save loop ended after " << loop.Reported() << " saves";
        loop.Read(std::uniform_int_distribution(0, 2)(random));
        loop.Kill();

        for (std::optional<int> loaded : LoadAll(*app, files, form, path)) {
            ASSERT_TRUE(loaded.has_value()) << "round " << round << ": nothing whole after " << loop.Last();
            EXPECT_TRUE(*loaded == loop.Last() || *loaded == loop.Last() + 1)
                << "round " << round << ": loaded " << *loaded << ", last reported " << loop.Last();
        }
        first = loop.Last() + 2;
    }
    auto files_left = engine::io::ListFiles(folder);
    long leftovers = std::count_if(files_left.begin(), files_left.end(), [](const std::string& file) {
        return file.find(".replacing-") != std::string::npos;
    });
    EXPECT_LE(leftovers, 1) << "only the last killed save's temporary file may remain";
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachSaveForm, SaveKillTest, ::testing::ValuesIn(SaveForms()), TestName);

}  // namespace
}  // namespace Orvanta::Core::DataManager::SaveKill
