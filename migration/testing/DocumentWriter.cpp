/*
 * Turns typed sample values into the members of one JSON object, spelled in the form chosen at
 * construction. Members gather in _object, and each setter returns the writer so that calls can be
 * chained. A key set twice keeps its last value.
 */
#include "migration/testing/DocumentWriter.h"

namespace Client::Scripts::React::Testing {

std::string JsonTextOf(const Json& value, LegacyForm form) {
    return form == LegacyForm::Plain ? engine::json::Dump(value)
                                     : "  " + engine::json::DumpIndented(value) + "\n";
}

// Only the letters a to z change: hasFact_img becomes HASFACT_IMG in the lenient form.
std::string DocumentWriter::Key(std::string_view key) const {
    std::string written(key);
    if (Lenient())
        for (char& c : written)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
    return written;
}

DocumentWriter& DocumentWriter::Persist(std::int32_t version) {
    Json marker = {{"version", version}, {"rehydrated", true}};
    // Key is bypassed here, so the marker's name keeps its small letters in both forms.
    _object["_persist"] = Lenient() ? marker : Json(engine::json::Dump(marker));
    return *this;
}

DocumentWriter& DocumentWriter::Text(std::string_view key, const std::optional<std::string>& text) {
    _object[Key(key)] = text ? Json(*text) : Json(nullptr);
    return *this;
}

DocumentWriter& DocumentWriter::Wrapped(std::string_view key, const std::optional<std::string>& text) {
    if (!text)
        return Text(key, text);
    // The quotes are part of the stored string, so Dump escapes them in the output.
    return Text(key, Lenient() ? *text : "\"" + *text + "\"");
}

DocumentWriter& DocumentWriter::NumberText(std::string_view key, std::optional<std::int64_t> number) {
    // The plain form stores the four letters null as a string, which differs from a JSON null.
    if (!number)
        return Lenient() ? Text(key, std::nullopt) : Text(key, "null");
    _object[Key(key)] = Lenient() ? Json(*number) : Json(std::to_string(*number));
    return *this;
}

DocumentWriter& DocumentWriter::FlagText(std::string_view key, std::optional<bool> flag) {
    if (!flag)
        return Lenient() ? Text(key, std::nullopt) : Text(key, "null");
    return Text(key, Lenient() ? (*flag ? " True " : "FALSE") : (*flag ? "true" : "false"));
}

DocumentWriter& DocumentWriter::JsonText(std::string_view key, const Json& value) {
    _object[Key(key)] = JsonTextOf(value, _form);
    return *this;
}

DocumentWriter& DocumentWriter::Number(std::string_view key, std::optional<std::int64_t> number) {
    if (!number)
        return Value(key, nullptr);
    // The reverse of NumberText: 7 is the number 7 in plain form and the text " 7" in lenient
    // form.
    _object[Key(key)] = Lenient() ? Json(" " + std::to_string(*number)) : Json(*number);
    return *this;
}

DocumentWriter& DocumentWriter::Flag(std::string_view key, std::optional<bool> flag) {
    if (!flag)
        return Value(key, nullptr);
    _object[Key(key)] = Lenient() ? Json(*flag ? "True" : "false ") : Json(*flag);
    return *this;
}

DocumentWriter& DocumentWriter::Value(std::string_view key, Json value) {
    _object[Key(key)] = std::move(value);
    return *this;
}

DocumentWriter& DocumentWriter::Exact(std::string_view key, Json value) {
    _object[std::string(key)] = std::move(value);
    return *this;
}

Json DocumentWriter::Build() const {
    // The extra member goes into a copy, so Build leaves _object unchanged and can be called again
    // after more members are set.
    Json object = _object;
    if (Lenient())
        object["unclaimedKey"] = {{"kept", "apart"}};
    return object;
}

}  // namespace Client::Scripts::React::Testing
