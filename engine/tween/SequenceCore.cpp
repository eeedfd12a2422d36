#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace engine::detail {

void SequenceCore::CheckOpen() const {
    if (IsKilled())
        throw InvalidOperationError("Cannot add to a sequence that has been killed.");
    if (HasStarted())
        throw InvalidOperationError("Cannot add to a sequence that has started playing.");
    if (IsNested())
        throw InvalidOperationError("Cannot add to a sequence that is part of another sequence.");
}

void SequenceCore::CheckCanAdd(const std::shared_ptr<TweenCore>& item) const {
    CheckOpen();
    if (!item)
        throw ArgumentError("Cannot add an empty tween handle to a sequence.");
    if (item.get() == this)
        throw ArgumentError("A sequence cannot contain itself.");
    if (item->IsNested())
        throw InvalidOperationError("The tween is already part of a sequence.");
    if (item->IsKilled())
        throw InvalidOperationError("The tween has been killed.");
    if (item->HasStarted())
        throw InvalidOperationError("The tween has already started playing.");
    if (item->loops < 0)
        throw ArgumentError("A tween with endless loops cannot be part of a sequence.");
}

void SequenceCore::Add(float at, std::shared_ptr<TweenCore> item) {
    CheckCanAdd(item);
    at = std::max(0.0f, at);
    item->SetParent(shared_from_this());
    _duration = std::max(_duration, at + item->FullDuration());
    _lastStart = at;
    auto place = std::upper_bound(_items.begin(), _items.end(), at,
                                  [](float time, const Item& existing) { return time < existing.at; });
    _items.insert(place, Item{at, std::move(item)});
}

void SequenceCore::AddInterval(float seconds) {
    CheckOpen();
    _lastStart = _duration;
    _duration += std::max(0.0f, seconds);
}

void SequenceCore::Render(float loopTime, int loopIndex, bool reverse) {
    bool mirrored = IsMirrored(loopIndex);
    float time = mirrored ? _duration - loopTime : loopTime;
    bool backward = reverse != mirrored;
    if (!backward) {
        for (const Item& item : _items) {
            item.core->MoveTo(time - item.at, false);
            if (IsKilled())
                return;
        }
    } else {
        for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
            item->core->MoveTo(time - item->at, true);
            if (IsKilled())
                return;
        }
    }
}

void SequenceCore::StartLoop(int loopIndex) {
    if (IsMirrored(loopIndex))
        return;  // a yoyo pass plays back from where the last pass ended
    if (!IsMirrored(loopIndex - 1))
        for (auto item = _items.rbegin(); item != _items.rend(); ++item)
            item->core->Rewind();
    for (const Item& item : _items)
        item.core->ResetForReplay();
}

void SequenceCore::ResetForReplay() {
    TweenCore::ResetForReplay();
    for (const Item& item : _items)
        item.core->ResetForReplay();
}

void SequenceCore::KillChildren() {
    for (const Item& item : _items)
        item.core->KillNow();
}

void CallbackCore::Render(float, int, bool reverse) {
    if (reverse || !_callback)
        return;
    try {
        _callback();
    } catch (const std::exception& error) {
        Log::Exception(error, "Sequence callback");
    }
}

}  // namespace engine::detail
