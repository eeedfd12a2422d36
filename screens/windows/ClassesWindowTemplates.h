#pragma once

#include <memory>

#include "screens/widgets/classes/ClassesPopups.h"
#include "screens/windows/KnowledgeClassesWindow.h"

namespace Client::Windows {

// The classes screen: a header with the close button and the title over the scrolled ladder of cards.
std::shared_ptr<KnowledgeClassesWindow> BuildKnowledgeClassesWindowTemplate();
// The pop-ups after a quiz: the class progress, and the congratulation on a new class.
std::shared_ptr<Widgets::ProgressClassesPopup> BuildProgressClassesPopupTemplate();
std::shared_ptr<Widgets::CongratulationClassesPopup> BuildCongratulationClassesPopupTemplate();

}  // namespace Client::Windows
