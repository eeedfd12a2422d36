#pragma once

#include <memory>
#include <string>

namespace sdks::plugins {

// The native callback interface "com.orvanta.id.OrvantaIdCallback": one method, called with the answer.
class OrvantaIdCallback {
  public:
    virtual ~OrvantaIdCallback() = default;
    virtual void onResult(const std::string& result) = 0;
};

// The maker's id plug-in, native class "com.orvanta.id.OrvantaIdTool" (static methods): the maker's own id
// of the device and the advertising id (GAID). On the desktop the maker's id is made up once per App and the
// advertising id is the all-zero one a device without advertising tracking reports. Callbacks come at the
// next frame by default. Main thread only (a callback scripted to arrive from another thread runs there).
class OrvantaIdTool {
  public:
    static void GetOrvantaId(std::shared_ptr<OrvantaIdCallback> callback);
    static void GetGAID(std::shared_ptr<OrvantaIdCallback> callback);
    static std::string GetGAIDSync();
};

}  // namespace sdks::plugins
