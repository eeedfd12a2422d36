/*
 * Keeps the current translator in one atomic pointer; lookups go to it, or are answered from the
 * key alone.
 */
#include "core/tools/KeyTranslation.h"

#include <atomic>

namespace Orvanta::Core::Tools {
namespace {

std::atomic<IKeyTranslator*> current{nullptr};

}  // namespace

std::string KeyTranslation::TranslateKey(std::string_view key, bool emptyIfNotFound) {
    // Loaded once, so the null test and the call use the same pointer even if Install swaps it in
    // between.
    if (IKeyTranslator* translator = current.load())
        return translator->TranslateKey(key, emptyIfNotFound);
    return emptyIfNotFound ? std::string() : std::string(key);
}

IKeyTranslator* KeyTranslation::Install(IKeyTranslator* translator) {
    return current.exchange(translator);
}

}  // namespace Orvanta::Core::Tools
