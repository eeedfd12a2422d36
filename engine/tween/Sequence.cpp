#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

std::shared_ptr<detail::TweenCore> MakeCallback(std::function<void()> callback) {
    return std::make_shared<detail::CallbackCore>(std::move(callback));
}

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::TweenManager::Current().Add(core);
    return Sequence(std::move(core));
}

detail::SequenceCore& Sequence::Timeline() const {
    return static_cast<detail::SequenceCore&>(Core());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    Timeline().Add(Timeline().LoopDuration(), tween.CorePtr());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Timeline().Add(Timeline().LastStart(), tween.CorePtr());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    Timeline().Add(atSeconds, tween.CorePtr());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Timeline().AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Timeline().Add(Timeline().LoopDuration(), MakeCallback(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Timeline().Add(atSeconds, MakeCallback(std::move(callback)));
    return *this;
}

}  // namespace engine
