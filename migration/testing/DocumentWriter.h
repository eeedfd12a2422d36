#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

// Sample documents in the previous edition's forms, written by our own code from the formats its readers
// take, for the migration's tests and its sample data folder.
namespace Client::Scripts::React::Testing {

using Json = engine::json::Document;

// Plain is how the previous edition wrote a document; Lenient holds the same values in the other forms its
// readers accept: keys in capitals, numbers as JSON numbers where text is stored and as text where numbers
// are, quoted strings without their quotes, flags as words in mixed case with blanks, the persisted-state
// marker as an object, nested JSON text indented, and keys no member claims.
enum class LegacyForm { Plain, Lenient };

// Builds one JSON object member by member in the chosen form.
class DocumentWriter {
  public:
    explicit DocumentWriter(LegacyForm form) : _form(form) {}

    LegacyForm Form() const { return _form; }
    bool Lenient() const { return _form == LegacyForm::Lenient; }

    // "_persist": a string holding {"version":-1,"rehydrated":true}, or (lenient) that object.
    DocumentWriter& Persist(std::int32_t version = -1);
    // A text member holding a plain string (null when absent).
    DocumentWriter& Text(std::string_view key, const std::optional<std::string>& text);
    // A text member holding a string between double quotes (lenient: without them, which reads the same).
    DocumentWriter& Wrapped(std::string_view key, const std::optional<std::string>& text);
    // A text member holding a number (lenient: the JSON number, whose text is stored); absent is the text
    // null (lenient: JSON null).
    DocumentWriter& NumberText(std::string_view key, std::optional<std::int64_t> number);
    // A text member holding a flag word (lenient: " True " and so on); absent as for numbers.
    DocumentWriter& FlagText(std::string_view key, std::optional<bool> flag);
    // A text member holding JSON text (lenient: indented, with blanks around).
    DocumentWriter& JsonText(std::string_view key, const Json& value);
    // A typed number or flag member (lenient: text that spells it).
    DocumentWriter& Number(std::string_view key, std::optional<std::int64_t> number);
    DocumentWriter& Flag(std::string_view key, std::optional<bool> flag);
    // Any value as it is.
    DocumentWriter& Value(std::string_view key, Json value);
    // A value under a key spelled exactly so in either form.
    DocumentWriter& Exact(std::string_view key, Json value);

    // The object; the lenient form adds a member that no reader claims.
    Json Build() const;
    std::string Write() const { return engine::json::Dump(Build()); }

  private:
    std::string Key(std::string_view key) const;

    LegacyForm _form;
    Json _object = Json::object();
};

// JSON text of a value, as a text member holds it.
std::string JsonTextOf(const Json& value, LegacyForm form);

}  // namespace Client::Scripts::React::Testing
