#pragma once

#include "engine/ui/Image.h"

namespace Client::Board {

// The line between two clue rows; it vanishes while a row beside it is selected.
class GameWindowSeparator : public engine::Component {
  public:
    void SetImage(engine::ui::Image* image) { _image = image; }
    engine::ui::Image& Image() const { return *_image; }

    void EnableA() { _image->SetAlpha(1); }
    void DisableA() { _image->SetAlpha(0); }

  private:
    engine::Ref<engine::ui::Image> _image;
};

}  // namespace Client::Board
