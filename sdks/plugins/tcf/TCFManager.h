#pragma once

#include <optional>
#include <string>

namespace sdks::plugins {

// The maker's TCF plug-in, native class "io.orvanta.tcfinfo.TCFManager": the transparency-and-consent
// string that the consent form stored on the device (sdks/consent), or none. Main thread only.
class TCFManager {
  public:
    static std::optional<std::string> GetTCF();
};

}  // namespace sdks::plugins
