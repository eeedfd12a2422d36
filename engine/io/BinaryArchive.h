#pragma once

#include "engine/io/ArchiveReader.h"
#include "engine/io/ArchiveType.h"
#include "engine/io/ArchiveWriter.h"

#include <istream>
#include <optional>
#include <ostream>

namespace engine::io {

// The binary archive: one object tree per stream in the engine's own tagged format (ArchiveFormat.h). It is
// self-delimiting, so a reader stops at the end of the root object and ignores any bytes after it (a shorter
// archive written over a longer one without truncating reads back fine). An object reached twice is written
// twice. Nothing is shared between calls, so any number of threads may read and write archives at once.

// Writes the root object; throws ArchiveError when the stream fails.
template <Archivable T>
void WriteArchive(std::ostream& out, const T& root) {
    ArchiveWriter writer(out);
    writer.Write(root);
    writer.Finish();
}

// Reads the root object, which must be stored under T's name; throws ArchiveError otherwise.
template <Archivable T>
T ReadArchive(std::istream& in) {
    ArchiveReader reader(in);
    T root{};
    reader.Read(root);
    return root;
}

// As ReadArchive, with nothing instead of the error.
template <Archivable T>
std::optional<T> TryReadArchive(std::istream& in) {
    try {
        return ReadArchive<T>(in);
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

}  // namespace engine::io
