#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/prefs/PrefsText.h"
#include "data/prefs/PrefsValue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace Orvanta::Core::Tools::Extensions {

// A list preference stored as one string: the text forms of the items joined by the separator. Loading
// splits the string at every separator, drops empty pieces and turns each piece back into an item with the
// converter; a string without a separator is one item. A missing or empty entry loads the default, so an
// empty list, which saves as the empty string, loads back as the default. Every save flushes the store.
template <class T>
class PrefsList : public PrefsValue<std::vector<T>> {
  public:
    using Converter = std::function<T(const std::string&)>;

    PrefsList(std::string key, Converter converter, char16_t separator = u',',
              std::vector<T> defaultValue = {})
        : PrefsValue<std::vector<T>>(std::move(key), std::move(defaultValue)),
          _separator(separator),
          _converter(std::move(converter)) {}

    // The list, loaded on first use. It may be changed in place; ForceSave then stores the change.
    std::vector<T>& Value() { return this->MutableValue(); }

    void ForceSave() { Save(); }

  protected:
    void Save() override {
        const std::string separator = engine::ToUtf8(_separator);
        std::string text;
        bool first = true;
        for (const T& item : Value()) {
            if (!first)
                text += separator;
            text += PrefsText(item);
            first = false;
        }
        engine::PlayerPrefs::SetString(this->Key, text);
        engine::PlayerPrefs::Save();
    }

    std::vector<T> Load(const std::vector<T>& defaultValue) override {
        if (!engine::PlayerPrefs::HasKey(this->Key))
            return defaultValue;
        const std::string text = engine::PlayerPrefs::GetString(this->Key);
        if (text.empty())
            return defaultValue;
        const std::string separator = engine::ToUtf8(_separator);
        std::vector<T> items;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(separator, start);
            if (end == std::string::npos)
                end = text.size();
            if (end > start)
                items.push_back(_converter(text.substr(start, end - start)));
            start = end + separator.size();
        }
        return items;
    }

  private:
    char16_t _separator;
    Converter _converter;
};

}  // namespace Orvanta::Core::Tools::Extensions
