#pragma once

#include <string>

#include "core/tools/OrderedDictionary.h"
#include "core/tools/SerializableDictionary.h"

namespace Orvanta::Analytics {

// Event names to attribution event tokens, as configuration assets keep them.
class AdjustTokensDictionary : public SerializableDictionary::SerializableDictionary<std::string, std::string> {
};

namespace Interfaces {

// A source of attribution event tokens.
class IAdjustTokens {
  public:
    virtual ~IAdjustTokens() = default;
    // Event names to event tokens.
    virtual Core::Tools::OrderedDictionary<std::string, std::string> GetAdjustTokens() const = 0;
};

}  // namespace Interfaces
}  // namespace Orvanta::Analytics
