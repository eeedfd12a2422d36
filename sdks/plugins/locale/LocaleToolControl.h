#pragma once

#include <string>

#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the locale plug-in, one per App.
class LocaleToolControl : public NativePluginControl {
  public:
    LocaleToolControl();

    static LocaleToolControl& Current();

    void SetLocale(std::string locale) { _locale = std::move(locale); }
    const std::string& Locale() const { return _locale; }

  private:
    std::string _locale;
};

}  // namespace sdks::plugins
