#pragma once

#include <cstdint>
#include <optional>

#include "migration/converters/FlexibleCollectionConverters.h"
#include "migration/converters/LegacyValueConverter.h"
#include "migration/documents/ThemeBooks.h"

namespace Client::Scripts::React::Serialization {

// The book in play of the books document: an object, or a string holding one (exactly, no blanks before
// its brace). Any other form, or a book that cannot be read, is absent. Written as null when absent.
struct ThemeBooksConverter {
    using ThemeBooks = Models::PersistFiles::ThemeBooks;

    static void Read(const Json& in, std::optional<ThemeBooks>& value);
    static void Write(Json& out, const std::optional<ThemeBooks>& value);
};

// Each book's progress by its 64-bit key, read as FlexibleDictionaryConverter reads.
struct FlexibleDictionaryLongBookProgressConverter
    : FlexibleDictionaryConverter<std::int64_t, Models::PersistFiles::BookProgress> {};

}  // namespace Client::Scripts::React::Serialization
