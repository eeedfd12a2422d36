#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Quintavo::Content {

// One fault in the content sources, at a file and line (line 0: the file as a whole).
struct ContentError {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message", or "file: message" for a whole file.
    std::string ToString() const;
};

// Thrown when sources cannot be read or compiled; holds every fault found.
class ContentFailure : public std::runtime_error {
  public:
    explicit ContentFailure(std::vector<ContentError> errors);
    explicit ContentFailure(ContentError error);

    const std::vector<ContentError>& Errors() const { return _errors; }

  private:
    std::vector<ContentError> _errors;
};

}  // namespace Quintavo::Content
