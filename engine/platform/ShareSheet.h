#pragma once

#include <string>

namespace engine {

// The system's share sheet, offered a text.
class IShareSheet {
  public:
    virtual ~IShareSheet() = default;
    virtual void ShareText(const std::string& text) = 0;
};

// A desktop has no share sheet: the text is logged.
class LoggingShareSheet final : public IShareSheet {
  public:
    void ShareText(const std::string& text) override;
};

}  // namespace engine
