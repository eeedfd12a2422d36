#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdks::firebase {

// Where an active remote-configuration value comes from: the service (an activated fetch), or nowhere (the
// key has no value; its text is empty).
enum class ValueSource { Static, Remote };

// One active value of the remote configuration and its readings. A reading of a text that is not of that
// kind gives none.
class ConfigValue {
  public:
    ConfigValue(ValueSource source, std::string text) : _source(source), _text(std::move(text)) {}

    ValueSource Source() const { return _source; }
    const std::string& StringValue() const { return _text; }
    // An integer text ("42", "-7").
    std::optional<std::int64_t> LongValue() const;
    // A number text in the invariant form ("0.5", "1e3").
    std::optional<double> DoubleValue() const;
    // "true"/"false" in any letter case, "1"/"0".
    std::optional<bool> BooleanValue() const;

  private:
    ValueSource _source;
    std::string _text;
};

}  // namespace sdks::firebase
