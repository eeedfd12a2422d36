#pragma once

#include "engine/object/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/elements/CustomSlider.h"
#include "services/classes/ClassesViewData.h"

namespace Client::Widgets {

// A class emblem: the picture and a second image that takes the class colour.
class ClassViewItem : public engine::Component {
  public:
    void SetParts(engine::ui::Image* icon, engine::ui::Image* additionalIcon) {
        _icon = icon;
        _additionalIcon = additionalIcon;
    }
    void InitializeView(const Scripts::DataManger::Services::ClassesIconData& data);

  private:
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _additionalIcon;
};

// A card of the classes screen: the class name, its emblem in a ring of its colour and a separator.
class AClassesBaseCard : public engine::Component {
  public:
    struct Parts {
        engine::ui::Image* iconClasses = nullptr;
        engine::ui::Image* iconBorder = nullptr;
        engine::ui::Image* line = nullptr;
        engine::ui::Text* infoText = nullptr;
        engine::ui::Text* progressText = nullptr;
        CustomSlider* slider = nullptr;
        engine::ui::Text* nextClassText = nullptr;
    };

    void SetParts(const Parts& parts);
    virtual void SetInfo(const Scripts::DataManger::Services::ClassesInfo& info, bool isLast);
    virtual void SetIcon();
    void SetInfoText(const std::string& text);
    void SetLineActive(bool active);
    const Scripts::DataManger::Services::ClassesInfo& InfoData() const { return _infoData; }

  protected:
    engine::Ref<engine::ui::Image> _iconClasses;
    engine::Ref<engine::ui::Image> _iconBorder;
    engine::Ref<engine::ui::Image> _line;
    engine::Ref<engine::ui::Text> _infoText;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<CustomSlider> _slider;
    engine::Ref<engine::ui::Text> _nextClassText;
    Scripts::DataManger::Services::ClassesInfo _infoData;
};

// An achieved class: its count of quizzes; the expert classes and above show their own emblem, inset.
class ClassesAchievedCard : public AClassesBaseCard {
  public:
    static constexpr float kExpertInset = 33;
    void SetInfo(const Scripts::DataManger::Services::ClassesInfo& info, bool isLast) override;
    void SetIcon() override;
};

// The class in progress: the coloured count, a bar and the quizzes still needed.
class ClassesProgressCard : public AClassesBaseCard {
  public:
    void SetInfo(const Scripts::DataManger::Services::ClassesInfo& info, bool isLast) override;
};

// A class not reached yet: name, locked emblem and locked colour.
class ClassesLockedCard : public AClassesBaseCard {};

}  // namespace Client::Widgets
