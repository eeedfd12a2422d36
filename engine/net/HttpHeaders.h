#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// HTTP header fields in the order they came, looked up by name without regard to ASCII case.
class HttpHeaders {
  public:
    void Add(std::string name, std::string value);
    // The value of the first field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& All() const { return _fields; }

  private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace engine::net
