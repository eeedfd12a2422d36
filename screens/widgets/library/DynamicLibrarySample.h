#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Button.h"
#include "screens/widgets/library/ADynamicLibrary.h"
#include "screens/widgets/library/IInfoKey.h"

namespace Client::Widgets {

using KeyInfo = std::shared_ptr<IInfoKey>;

// The grid library over keyed items and their views, with nothing changed.
class BaseDynamicLibrary : public ADynamicLibrary<KeyInfo, AInfoView<KeyInfo>> {};

// The sample item view: a button that clicks the view, its own rectangle for place and size, and a blank
// 1024 x 1024 texture named by the key for a picture.
class DynamicLibraryItemViewExample : public AInfoView<KeyInfo> {
  public:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::RectTransform> _rectTransform;

    void Init(const KeyInfo& info, std::int32_t index, Condition loadStartPredicate) override;
    void SetPosition(engine::Vector2 position) override;
    void SetSize(engine::Vector2 size) override;
    void Deactivate() override { Dispose(); }

  protected:
    void Start() override;
    void OnDestroy() override;
    void LoadTextureInner(std::int64_t key, TextureAction done) override;
    void StopLoadingTextureInner(std::int64_t, TextureAction) override {}
    void UnloadTextureInner(std::int64_t, bool) override {}

  private:
    void Click() { OnClick(); }
};

// Fills its library with sixteen keyed items on its first frame and logs each click.
class DynamicLibraryExample : public engine::Component {
  public:
    engine::Ref<BaseDynamicLibrary> _dynamicLibrary;

  protected:
    void Start() override;

  private:
    static void OnClick(const KeyInfo& info, std::int32_t index);
};

}  // namespace Client::Widgets
