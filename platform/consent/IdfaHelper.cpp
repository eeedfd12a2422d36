/*
 * Keeps the request event in the current App's local state, so each App has its own.
 */
#include "platform/consent/IdfaHelper.h"

#include "engine/loop/App.h"

namespace Orvanta::Legal {
namespace {

struct IdfaEvents {
    engine::Event<> requested;
};

}  // namespace

engine::Event<>& IdfaHelper::OnIdfaRequested() {
    return engine::App::Current().Local<IdfaEvents>().requested;
}

}  // namespace Orvanta::Legal
