#pragma once

#include <stdexcept>

namespace engine::json {

// JSON text that cannot be read (malformed, or a value of the wrong kind for a member) or a value that cannot
// be written. The message names the member path where it is known.
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::json
