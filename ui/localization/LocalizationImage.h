#pragma once

#include <memory>

#include "core/tools/OrderedDictionary.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "model/SystemLanguageOrvanta.h"

namespace Orvanta::Localizations {

// A language's picture for an image view and the size its rectangle takes with it.
struct LocalizationParams {
    std::shared_ptr<engine::ui::Sprite> sprite;
    engine::Vector2 size;
};

using LocalizationDictionarySerializableOrvanta =
    Core::Tools::OrderedDictionary<SystemLanguageOrvanta, LocalizationParams>;

// Swaps the sprite of its object's image, and the size of its rectangle, for the current language; a
// language without an entry, or whose entry has no sprite, shows the English one. Every live view is kept in
// a list of the current App so that a change of language reaches them all.
class LocalizationImage : public engine::Component {
  public:
    // Empty entries for the languages a view is usually given pictures for; English must be filled in, as it
    // is every language's fallback.
    LocalizationDictionarySerializableOrvanta _paramsNew{
        {SystemLanguageOrvanta::English, {}},    {SystemLanguageOrvanta::Russian, {}},
        {SystemLanguageOrvanta::French, {}},     {SystemLanguageOrvanta::Turkish, {}},
        {SystemLanguageOrvanta::German, {}},     {SystemLanguageOrvanta::Italian, {}},
        {SystemLanguageOrvanta::Japanese, {}},   {SystemLanguageOrvanta::Korean, {}},
        {SystemLanguageOrvanta::Portuguese, {}}, {SystemLanguageOrvanta::Spanish, {}},
        {SystemLanguageOrvanta::Chinese, {}},    {SystemLanguageOrvanta::Hindi, {}},
        {SystemLanguageOrvanta::Malay, {}},      {SystemLanguageOrvanta::Polish, {}}};

    // Applies the current language to every live view.
    static void TranslateAll();

    void Translate();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Image> _image;
};

}  // namespace Orvanta::Localizations
