#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {

void DesktopUrlOpener::OpenUrl(const std::string& url) {
    Log::Info("Opening address: " + url);
    // A helper process starts the command and leaves at once, so the command is not our child and leaves no
    // zombie; the address travels as an argument and no shell sees it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::Warning(std::string("Cannot open address: ") + std::strerror(errno));
        return;
    }
    const pid_t helper = fork();
    if (helper == 0) {
        close(report[0]);
        char* const arguments[] = {const_cast<char*>(_command.c_str()), const_cast<char*>(url.c_str()),
                                   nullptr};
        pid_t opener = 0;
        int error = posix_spawnp(&opener, _command.c_str(), nullptr, nullptr, arguments, environ);
        (void)!write(report[1], &error, sizeof error);
        _exit(0);
    }
    close(report[1]);
    int error = 0;
    if (helper < 0) {
        error = errno;
    } else {
        if (read(report[0], &error, sizeof error) != static_cast<ssize_t>(sizeof error))
            error = ECHILD;
        waitpid(helper, nullptr, 0);
    }
    close(report[0]);
    if (error != 0)
        Log::Warning("Cannot open address with " + _command + ": " + std::strerror(error));
}

}  // namespace engine
