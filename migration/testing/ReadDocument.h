#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "migration/converters/LegacyJson.h"
#include "migration/testing/DocumentWriter.h"

namespace Client::Scripts::React::Testing {

// A document read from its text as the conversion reads it; absent (the text null) is an error here.
template <class T>
T ReadDocument(const std::string& text) {
    auto document = Serialization::Deserialize<std::optional<T>>(text);
    if (!document)
        throw std::logic_error("the sample holds no document");
    return std::move(*document);
}

// Both forms of every sample, for parameterised tests.
inline const LegacyForm BothForms[] = {LegacyForm::Plain, LegacyForm::Lenient};

inline std::string FormName(LegacyForm form) {
    return form == LegacyForm::Plain ? "Plain" : "Lenient";
}

}  // namespace Client::Scripts::React::Testing
