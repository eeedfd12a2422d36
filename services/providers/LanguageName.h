#pragma once

#include <string>

#include "model/SystemLanguageOrvanta.h"

namespace Client::DataManger::AppDataProvider {

// The language's member name ("English"), which names its cache folders; a number outside the enumeration
// gives its digits.
std::string LanguageName(Orvanta::Localizations::SystemLanguageOrvanta language);

}  // namespace Client::DataManger::AppDataProvider
