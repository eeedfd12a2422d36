/*
 * Turns insets into rectangle offsets; the top one is negated to move the edge down.
 */
#include "screens/widgets/small/ClientSafeAreaOffset.h"

namespace Client::Widgets {

void ClientSafeAreaOffset::ApplySafeArea(float bottom, float top) {
    Rect().SetOffsetMin({0, bottom});
    if (_isTop)
        Rect().SetOffsetMax({0, -top});
}

}  // namespace Client::Widgets
