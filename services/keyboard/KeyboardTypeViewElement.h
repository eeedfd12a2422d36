#pragma once

#include <string>

#include "User.pb.h"
#include "model/EnumMemberName.h"
#include "services/keyboard/SelectableElement.h"

namespace Client::Scripts::Game {

// A keyboard layout's row in the keyboard type choice.
class KeyboardTypeViewElement : public SelectableElement<com::orvanta::quintavo::KeyboardType> {
  public:
    std::string GetTextValue(com::orvanta::quintavo::KeyboardType value) const override {
        return com::orvanta::quintavo::MemberName(value);
    }
};

}  // namespace Client::Scripts::Game
