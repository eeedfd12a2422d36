#pragma once

#include "engine/ui/RectTransform.h"
#include "gameplay/board/PhraseWordViewContainer.h"

namespace Client::Board {

// Makes the phrase's word containers from one template.
class WordViewFabric {
  public:
    explicit WordViewFabric(PhraseWordViewContainer* containerTemplate) : _template(containerTemplate) {}

    // A copy of the template under the parent, placed far below until the parent's layout moves it,
    // initialised with the word and shown.
    PhraseWordViewContainer& GetWordViewContainer(const Scripts::Data::WordData& wordData,
                                                  engine::ui::RectTransform& parent);

  private:
    engine::Ref<PhraseWordViewContainer> _template;
};

}  // namespace Client::Board
