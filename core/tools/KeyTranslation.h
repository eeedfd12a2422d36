#pragma once

#include <string>
#include <string_view>

namespace Orvanta::Core::Tools {

// The translation of text keys, which the localisation provides and the core's string helpers use. The core
// owns the seam; the localisation installs its translator when it starts.
class IKeyTranslator {
  public:
    virtual ~IKeyTranslator() = default;
    // The key's text in the current language, else in the default language, else the key itself (the empty
    // text when emptyIfNotFound is true); the empty text for an empty key. Never fails for an unknown key.
    virtual std::string TranslateKey(std::string_view key, bool emptyIfNotFound) = 0;
};

// The process-wide current translator. With none installed no key has a translation, so a key gives itself,
// or the empty text when emptyIfNotFound is true.
class KeyTranslation {
  public:
    static std::string TranslateKey(std::string_view key, bool emptyIfNotFound);
    // Makes the translator current (nullptr for none) and returns the one it replaces. It must outlive its
    // installation.
    static IKeyTranslator* Install(IKeyTranslator* translator);
};

// Installs a translator for its lifetime and puts the previous one back after.
class ScopedKeyTranslator {
  public:
    explicit ScopedKeyTranslator(IKeyTranslator& translator)
        : _previous(KeyTranslation::Install(&translator)) {}
    ~ScopedKeyTranslator() { KeyTranslation::Install(_previous); }
    ScopedKeyTranslator(const ScopedKeyTranslator&) = delete;
    ScopedKeyTranslator& operator=(const ScopedKeyTranslator&) = delete;

  private:
    IKeyTranslator* _previous;
};

}  // namespace Orvanta::Core::Tools
