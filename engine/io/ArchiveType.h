#pragma once

#include <concepts>
#include <stdexcept>
#include <string_view>

namespace engine::io {

class ArchiveWriter;
class ArchiveReader;

// Registers a type with the binary archive. Specialise it for each type that is stored as an object:
//
//     template <>
//     struct engine::io::ArchiveType<Score> {
//         static constexpr std::string_view Name = "Game.Score";
//         static void Write(ArchiveWriter& writer, const Score& score) { writer.Write(score.Points); ... }
//         static void Read(ArchiveReader& reader, Score& score) { reader.Read(score.Points); ... }
//     };
//
// The name is stored with every object and checked when one is read. Read takes the values in the order
// Write gave them. Both must be free of shared state, so that archives can be used on several threads at
// once.
template <class T>
struct ArchiveType;

template <class T>
concept Archivable = requires {
    { ArchiveType<T>::Name } -> std::convertible_to<std::string_view>;
};

// An archive that cannot be written or read: a failed stream, content that is not an archive, a value of
// another kind or an object of another type than the reader asked for.
class ArchiveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::io
