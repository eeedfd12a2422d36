#pragma once

#include <string>

#include "User.pb.h"
#include "model/EnumMemberName.h"
#include "screens/widgets/settings/SelectableElement.h"

namespace Client::Settings {

// A keyboard layout's row in the layout choice.
class KeyboardTypeViewElement : public SelectableElement<com::orvanta::quintavo::KeyboardType> {
  public:
    std::string GetTextValue(com::orvanta::quintavo::KeyboardType value) const override {
        return com::orvanta::quintavo::MemberName(value);
    }
};

}  // namespace Client::Settings
