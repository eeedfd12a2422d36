#include "ads/crosspromo/service/OrvantaIdTool.h"

#include <memory>
#include <utility>

#include "engine/loop/App.h"
#include "sdks/plugins/ids/OrvantaIdTool.h"

namespace Orvanta::CrossPromo {
namespace {

struct KnownIds {
    std::optional<std::string> orvantaId;
    std::optional<std::string> gaid;
};

KnownIds& Ids() {
    return engine::App::Current().Local<KnownIds>();
}

// The plug-in's callback object: forwards each answer.
class AndroidOrvantaIdCallback final : public sdks::plugins::OrvantaIdCallback {
  public:
    explicit AndroidOrvantaIdCallback(std::function<void(const std::string&)> callback)
        : _callback(std::move(callback)) {}
    void onResult(const std::string& result) override { _callback(result); }

  private:
    std::function<void(const std::string&)> _callback;
};

}  // namespace

std::optional<std::string> OrvantaIdTool::OrvantaId() {
    return Ids().orvantaId;
}

std::optional<std::string> OrvantaIdTool::GAID() {
    return Ids().gaid;
}

void OrvantaIdTool::RequestIds() {
    GetOrvantaId(nullptr);
    GetGAID();
}

void OrvantaIdTool::GetOrvantaId(std::function<void(const std::string&)> callback) {
    if (const auto& known = Ids().orvantaId) {
        if (callback)
            callback(*known);
        return;
    }
    sdks::plugins::OrvantaIdTool::GetOrvantaId(
        std::make_shared<AndroidOrvantaIdCallback>([callback = std::move(callback)](const std::string& id) {
            Ids().orvantaId = id;
            if (callback)
                callback(id);
        }));
}

std::optional<std::string> OrvantaIdTool::GetGAID() {
    if (!Ids().gaid)
        sdks::plugins::OrvantaIdTool::GetGAID(
            std::make_shared<AndroidOrvantaIdCallback>([](const std::string& id) { Ids().gaid = id; }));
    return Ids().gaid;
}

std::string OrvantaIdTool::GetGAIDSync() {
    return sdks::plugins::OrvantaIdTool::GetGAIDSync();
}

}  // namespace Orvanta::CrossPromo
