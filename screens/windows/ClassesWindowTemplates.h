#pragma once

#include <memory>

#include "screens/windows/KnowledgeClassesWindow.h"

namespace Client::Windows {

// The classes screen: a header with the close button and the title over the scrolled ladder of cards.
std::shared_ptr<KnowledgeClassesWindow> BuildKnowledgeClassesWindowTemplate();

}  // namespace Client::Windows
