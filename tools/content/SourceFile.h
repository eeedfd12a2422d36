#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/ContentError.h"

namespace Quintavo::Content {

// One statement of a source file: a keyword and the rest of its line.
struct Statement {
    int line = 0;
    std::string keyword;
    std::string value;  // trimmed; may be empty
};

// A content source file read as statements. Every source is UTF-8 text of one statement a line, "keyword value";
// blank lines and lines starting with "#" are skipped.
class SourceFile {
  public:
    // Throws ContentFailure when the file cannot be read or is not UTF-8.
    SourceFile(const std::filesystem::path& path, std::string displayName);

    const std::string& Name() const { return _name; }
    const std::vector<Statement>& Statements() const { return _statements; }
    // The file's modification time in milliseconds since 1970.
    std::int64_t ModifiedMs() const { return _modifiedMs; }

    ContentError ErrorAt(int line, std::string message) const;
    [[noreturn]] void Fail(int line, std::string message) const;
    [[noreturn]] void Expected(const Statement& statement, const std::string& what) const;

    // Value readers; each fails naming the statement's line and what was expected.
    std::int64_t Integer(const Statement& statement) const;
    std::string Text(const Statement& statement) const;

  private:
    std::string _name;
    std::vector<Statement> _statements;
    std::int64_t _modifiedMs = 0;
};

}  // namespace Quintavo::Content
