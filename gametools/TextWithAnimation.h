#pragma once

#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

namespace Client::Tools {

// A label whose text can change with a fade.
class TextWithAnimation : public engine::ui::Text {
  public:
    // Fades out over half the duration, sets the text, fades in over the other half. Cancelling kills the
    // running fade and ends the task as cancelled.
    engine::Task<> SetTextFadeAsync(std::string text, float duration, engine::CancellationToken cancellation);
};

}  // namespace Client::Tools
