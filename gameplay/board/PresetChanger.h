#pragma once

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Client::Board {

// The two layouts of a clue row: question beside the answer (default), or question above a centred answer
// (big, for large fonts and long answers). The question and the answer move between the layouts' containers.
class PresetChanger : public engine::Component {
  public:
    struct Parts {
        engine::GameObject* defaultPresetContainer = nullptr;
        engine::GameObject* bigPresetContainer = nullptr;
        engine::ui::RectTransform* defaultQuestionContainer = nullptr;
        engine::ui::RectTransform* defaultAnswerContainer = nullptr;
        engine::ui::RectTransform* bigQuestionContainer = nullptr;
        engine::ui::RectTransform* bigAnswerContainer = nullptr;
        engine::ui::Text* question = nullptr;
        engine::ui::RectTransform* answer = nullptr;
    };
    void SetParts(const Parts& parts);

    void ChangePreset(bool isBig);
    bool IsBig() const { return _bigPresetContainer && _bigPresetContainer->ActiveSelf(); }

  private:
    engine::Ref<engine::GameObject> _defaultPresetContainer;
    engine::Ref<engine::GameObject> _bigPresetContainer;
    engine::Ref<engine::ui::RectTransform> _defaultQuestionContainer;
    engine::Ref<engine::ui::RectTransform> _defaultAnswerContainer;
    engine::Ref<engine::ui::RectTransform> _bigQuestionContainer;
    engine::Ref<engine::ui::RectTransform> _bigAnswerContainer;
    engine::Ref<engine::ui::Text> _question;
    engine::Ref<engine::ui::RectTransform> _answer;
};

}  // namespace Client::Board
