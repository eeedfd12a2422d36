#pragma once

#include <memory>

#include "ads/crosspromo/data/CreativeData.h"
#include "ads/crosspromo/views/ColorScheme.h"
#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Orvanta::CrossPromo {

// A pop-up of a simple creative: picture, title, text, an install button (and the picture as one) that
// reports a click and opens the link, and a close button. Made from the template "PopupCreativeView".
class PopupCreativeView : public engine::Component {
  public:
    static constexpr const char* TemplateName = "PopupCreativeView";

    // Fills the texts and colours, then loads the picture (cache or download) and reports the impression.
    engine::Task<> Initialize(CreativeData creativeData, ColorScheme colorScheme);

    engine::Event<>& OnAppear() { return _onAppear; }
    engine::Event<>& OnClick() { return _onClick; }
    engine::Event<>& OnClose() { return _onClose; }

    void OnDestroy() override;

    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::RawImage> _image;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _description;
    engine::Ref<engine::ui::Button> _getButton;
    engine::Ref<engine::ui::Button> _getButtonImage;
    engine::Ref<engine::ui::Text> _getButtonText;
    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::ui::Text> _cancelButtonText;

  private:
    void GetButtonClick();
    void CancelButtonClick();

    CreativeData _creativeData;
    std::shared_ptr<engine::ui::Texture> _texture;
    // Whether this copy lives, for the awaits that outlast it; made for each copy by Initialize.
    std::shared_ptr<bool> _alive;
    bool _bound = false;
    engine::Event<> _onAppear;
    engine::Event<> _onClick;
    engine::Event<> _onClose;
};

}  // namespace Orvanta::CrossPromo
