#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Quintavo::Content {

// Files built in memory, by relative path with "/" separators, each with the time it last changed; written
// out only once the whole build has succeeded.
class DocumentTree {
  public:
    struct Document {
        std::string bytes;
        std::int64_t modifiedMs = 0;  // milliseconds since 1970; becomes the file's modification time
    };

    // Throws std::invalid_argument for a path given twice.
    void Add(const std::string& path, std::string bytes, std::int64_t modifiedMs);
    // Gives an added document new bytes, keeping its time.
    void Replace(const std::string& path, std::string bytes);
    const std::map<std::string, Document>& Documents() const { return _documents; }
    const Document* Find(const std::string& path) const;

    // Replaces the folder with the tree as a whole: the files go into a new sibling folder, which then takes
    // the folder's place, so a failure leaves the old folder as it was. A document whose path is also a
    // folder of others is written into that folder as ContentPaths::FolderDocument.
    void WriteReplacing(const std::filesystem::path& folder) const;
    // Writes the files into the folder, keeping its other files.
    void WriteInto(const std::filesystem::path& folder) const;

  private:
    std::map<std::string, Document> _documents;
};

}  // namespace Quintavo::Content
