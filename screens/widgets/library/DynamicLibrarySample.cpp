/*
 * Feeds a library sixteen items keyed 1 to 16 and shows the little a view has to supply. Init
 * stores the item and hands its key to the base, which asks for the picture through
 * LoadTextureInner. A button click goes through the view to the handler given to the library,
 * which logs it.
 */
#include "screens/widgets/library/DynamicLibrarySample.h"

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Client::Widgets {

void DynamicLibraryItemViewExample::Start() {
    if (_button)
        _button->OnClick().Add(this, &DynamicLibraryItemViewExample::Click);
}

void DynamicLibraryItemViewExample::OnDestroy() {
    if (_button)
        _button->OnClick().Remove(this, &DynamicLibraryItemViewExample::Click);
    AInfoView::OnDestroy();
}

void DynamicLibraryItemViewExample::Init(const KeyInfo& info, std::int32_t index, Condition loadStartPredicate) {
    _info = info;
    _index = index;
    Initialize(info ? info->Key() : 0, std::move(loadStartPredicate));
}

void DynamicLibraryItemViewExample::SetPosition(engine::Vector2 position) {
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(position);
}

void DynamicLibraryItemViewExample::SetSize(engine::Vector2 size) {
    if (_rectTransform)
        _rectTransform->SetSizeDelta(size);
}

void DynamicLibraryItemViewExample::LoadTextureInner(std::int64_t key, TextureAction done) {
    // Answers before returning, so no load is ever pending here and the stop override can stay
    // empty.
    done(std::make_shared<engine::ui::Texture>(std::to_string(key), 1024, 1024));
}

void DynamicLibraryExample::Start() {
    if (!_dynamicLibrary)
        return;
    auto items = std::make_shared<std::vector<KeyInfo>>();
    for (std::int64_t key = 1; key <= 16; ++key)
        items->push_back(std::make_shared<BaseDynamicLibraryItemInfo>(key));
    // The handler is static and holds no pointer to this component, so it stays callable after the
    // component is destroyed.
    _dynamicLibrary->Initialize(items, &DynamicLibraryExample::OnClick);
}

void DynamicLibraryExample::OnClick(const KeyInfo& info, std::int32_t index) {
    engine::Log::Warning(engine::Format("[TEST] OnClick: {0}, index = {1}", info ? info->Key() : 0, index));
}

}  // namespace Client::Widgets
