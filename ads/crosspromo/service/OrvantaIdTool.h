#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Orvanta::CrossPromo {

// The maker's device id and the advertising id, asked of the id plug-in once and kept for the App's lifetime.
// Main thread only.
class OrvantaIdTool {
  public:
    static std::optional<std::string> OrvantaId();
    static std::optional<std::string> GAID();

    // Asks for both ids.
    static void RequestIds();
    // Calls back with the id at once when it is known, else once the plug-in answers.
    static void GetOrvantaId(std::function<void(const std::string&)> callback);
    // The known advertising id, or none (then asks the plug-in, whose answer is kept).
    static std::optional<std::string> GetGAID();
    // The plug-in's synchronous answer, not kept.
    static std::string GetGAIDSync();
};

}  // namespace Orvanta::CrossPromo
