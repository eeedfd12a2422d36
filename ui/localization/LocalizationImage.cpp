/*
 * Keeps the live image views of the current App in one list and sets each one's sprite and size
 * from its entry for the current language. A view joins the list in Awake and leaves it in
 * OnDestroy; TranslateAll walks the list.
 */
#include "ui/localization/LocalizationImage.h"

#include <algorithm>
#include <vector>

#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/LocalizationManager.h"

namespace Orvanta::Localizations {
namespace {

struct ImageList {
    std::vector<engine::Ref<LocalizationImage>> views;
};

std::vector<engine::Ref<LocalizationImage>>& Views() {
    return engine::App::Current().Local<ImageList>().views;
}

}  // namespace

void LocalizationImage::TranslateAll() {
    // Walks a copy, so views that come or go meanwhile cannot upset the loop.
    auto views = Views();
    for (auto& view : views)
        if (view)
            view->Translate();
}

void LocalizationImage::Translate() {
    if (!_image)
        return;
    auto entry = _paramsNew.find(LocalizationManager::CurrentLanguage());
    // An entry with a null sprite counts as missing, so its size is dropped along with it.
    if (entry == _paramsNew.end() || !entry->second.sprite)
        entry = _paramsNew.find(LocalizationManager::DefaultLanguage());
    if (entry == _paramsNew.end())
        return;
    _image->SetSprite(entry->second.sprite);
    if (auto* rect = GetComponent<engine::ui::RectTransform>())
        rect->SetSizeDelta(entry->second.size);
}

void LocalizationImage::Awake() {
    _image = GetComponent<engine::ui::Image>();
    Views().emplace_back(*this);
    Translate();
}

void LocalizationImage::OnDestroy() {
    // References whose view is already gone are swept out too.
    std::erase_if(Views(), [this](const auto& view) { return !view || view.Get() == this; });
}

}  // namespace Orvanta::Localizations
