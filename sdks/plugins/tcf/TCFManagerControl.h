#pragma once

#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the TCF plug-in, one per App. The string itself is the consent stand-in's
// (ConsentControl::SetStoredTcString).
class TCFManagerControl : public NativePluginControl {
  public:
    static TCFManagerControl& Current();
};

}  // namespace sdks::plugins
