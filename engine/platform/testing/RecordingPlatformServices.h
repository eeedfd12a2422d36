#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Keeps every address it is asked to open.
class RecordingUrlOpener final : public IUrlOpener {
  public:
    void OpenUrl(const std::string& url) override;
    std::vector<std::string> Opened() const;

  private:
    mutable std::mutex _mutex;
    std::vector<std::string> _opened;
};

// Keeps every text it is asked to share.
class RecordingShareSheet final : public IShareSheet {
  public:
    void ShareText(const std::string& text) override;
    std::vector<std::string> Shared() const;

  private:
    mutable std::mutex _mutex;
    std::vector<std::string> _shared;
};

}  // namespace engine
