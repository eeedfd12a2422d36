#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::net {

// Form fields of a POST, sent URL-encoded ("application/x-www-form-urlencoded") in the order they were added.
class WebForm {
  public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return _fields; }

    // "name=value" pairs joined by "&", names and values escaped with EscapeUrl.
    std::string Encode() const;

  private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

}  // namespace engine::net
