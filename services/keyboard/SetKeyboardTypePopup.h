#pragma once

#include <optional>
#include <vector>

#include "User.pb.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/keyboard/KeyboardTypeViewElement.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Scripts::Game {

// The pop-up in which the player picks a keyboard type: one row per offered type, an accept button, a
// close-all button and the window's own close button. Its opener wires the two close buttons and listens for
// OnKeyboardTypeSelected. Without a stored type both close buttons are hidden, so the player must choose.
class SetKeyboardTypePopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    using KeyboardType = com::orvanta::quintavo::KeyboardType;

    // The parts its layout wires; the template row sits in the content, where the copies go after it.
    void SetParts(KeyboardTypeViewElement& templateRow, engine::ui::RectTransform& content,
                  engine::ui::Button& acceptButton, engine::ui::Image& acceptImage,
                  engine::ui::Button& closeAllButton, engine::ui::Button& backButton);

    // Builds the rows in list order (the template row takes the first type) and selects the stored type's
    // row.
    void Init(const std::vector<KeyboardType>& types, std::optional<KeyboardType> current);

    engine::Event<KeyboardType>& OnKeyboardTypeSelected() { return _onKeyboardTypeSelected; }
    engine::ui::Button& CloseAllButton() const { return *_closeAllButton; }
    engine::ui::Button& AcceptButton() const { return *_acceptButton; }
    // The window's own close button.
    engine::ui::Button& BackButton() const { return *_backButton; }
    const std::vector<engine::Ref<KeyboardTypeViewElement>>& Rows() const { return _keyboardTypesViews; }
    const std::optional<KeyboardType>& SelectedType() const { return _currentKeyboardType; }

  protected:
    void OnDestroy() override;

  private:
    void HandleButtonClick(KeyboardType selected);
    void CallOnLanguageSelected();
    void InitRow(KeyboardTypeViewElement& row, KeyboardType type);

    std::vector<engine::Ref<KeyboardTypeViewElement>> _keyboardTypesViews;
    engine::Ref<KeyboardTypeViewElement> _templateRow;
    engine::Ref<engine::ui::Button> _acceptButton;
    engine::Ref<engine::ui::Image> _acceptImage;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<engine::ui::Button> _closeAllButton;
    engine::Ref<engine::ui::Button> _backButton;
    std::optional<KeyboardType> _currentKeyboardType;
    std::optional<KeyboardType> _currentAppKeyboardType;
    engine::Event<KeyboardType> _onKeyboardTypeSelected;
};

}  // namespace Client::Scripts::Game
