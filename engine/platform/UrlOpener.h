#pragma once

#include <string>

namespace engine {

// Hands an address (web page, "mailto:") to the system.
class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

// Logs the address and passes it as one argument, without a shell, to a command (xdg-open), which runs
// detached; a command that cannot be started is logged as a warning.
class DesktopUrlOpener final : public IUrlOpener {
  public:
    explicit DesktopUrlOpener(std::string command = "xdg-open") : _command(std::move(command)) {}
    void OpenUrl(const std::string& url) override;

  private:
    std::string _command;
};

}  // namespace engine
