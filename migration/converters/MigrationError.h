#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Client::Scripts::React {

// The one error of the previous edition's data that the conversion run contains: it names the document (a
// storage key such as "persist-level", or the kind of file), the member (a key path, "solutionWords" or
// "theme.levels"; empty for the whole document) and the offending value's text, cut short when long. The
// run skips only the part of the conversion that needed it.
class MigrationError : public std::runtime_error {
  public:
    MigrationError(std::string document, std::string member, std::string value, const std::string& reason);

    const std::string& Document() const { return _document; }
    const std::string& Member() const { return _member; }
    const std::string& Value() const { return _value; }
    const std::string& Reason() const { return _reason; }

    // The same error raised by an operation that did not know where its value came from: the document and
    // the member are filled in, an inner member path kept after the given member. An error that already
    // names its document is returned as it is.
    MigrationError In(std::string_view document, std::string_view member) const;

  private:
    std::string _document;
    std::string _member;
    std::string _value;
    std::string _reason;
};

}  // namespace Client::Scripts::React
