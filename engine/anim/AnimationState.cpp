/*
 * Keeps a current entry and a queue for each track and moves them along by the time given to
 * Update. Requests are recorded as they are made; Update then counts down waits, advances clocks
 * and brings queued entries up, and Apply reads the outcome without changing it. Handlers run in
 * the middle of this work and may add tracks, which can move the elements of _tracks, so tracks
 * are looked up by index again after an event.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/errors/Errors.h"

namespace engine {

float TrackEntry::AnimationTime() const {
    if (_duration <= 0)
        return 0;
    // With a duration of 2, a track time of 5 gives 1 when looping and 2 when not.
    if (_loop)
        return std::fmod(_trackTime, _duration);
    return std::min(_trackTime, _duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data)
        throw ArgumentError("An animation state needs skeleton data.");
}

TrackEntryPtr AnimationState::MakeEntry(int track, std::string_view animation, bool loop) const {
    const auto* found = _data->FindAnimation(animation);
    if (!found)
        throw ArgumentError("The skeleton has no animation named '" + std::string(animation) + "'.");
    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = found->name;
    entry->_duration = found->duration;
    entry->_track = track;
    entry->_loop = loop;
    return entry;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0)
        throw ArgumentError("Track indexes start at 0.");
    if (static_cast<size_t>(track) >= _tracks.size())
        _tracks.resize(track + 1);
    return _tracks[track];
}

void AnimationState::Replace(int track, TrackEntryPtr entry) {
    Track& slot = TrackAt(track);
    slot.queue.clear();
    // The new entry is in place before Ended is raised, so a handler calling GetCurrent already
    // sees it. The slot reference must not be used after the events, as a handler may have moved
    // the tracks.
    TrackEntryPtr previous = std::exchange(slot.current, entry);
    if (previous)
        _ended.Invoke(*previous);
    _started.Invoke(*entry);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    // An unknown name throws here, before a request is recorded or the track changes.
    TrackEntryPtr entry = MakeEntry(track, animation, loop);
    _requests.push_back({AnimationRequest::Kind::SetAnimation, track, entry->_animation, loop});
    Replace(track, entry);
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    TrackEntryPtr entry = MakeEntry(track, animation, loop);
    entry->_delay = delay;
    _requests.push_back({AnimationRequest::Kind::AddAnimation, track, entry->_animation, loop, delay});
    Track& slot = TrackAt(track);
    if (slot.current) {
        slot.queue.push_back(entry);
        return entry;
    }
    // With no earlier entry to count from, the delay becomes a wait that Update runs down. The
    // waiting entry is already current, so later additions queue behind it.
    slot.current = entry;
    if (delay > 0)
        entry->_wait = delay;
    else
        _started.Invoke(*entry);
    return entry;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = "<empty>";
    entry->_empty = true;
    entry->_track = track;
    entry->_mixDuration = mixDuration;
    _requests.push_back({AnimationRequest::Kind::SetEmptyAnimation, track, "", false, mixDuration});
    Replace(track, entry);
    return entry;
}

void AnimationState::EndTrack(Track& track) {
    track.queue.clear();
    if (TrackEntryPtr previous = std::exchange(track.current, nullptr))
        _ended.Invoke(*previous);
}

void AnimationState::ClearTrack(int track) {
    _requests.push_back({AnimationRequest::Kind::ClearTrack, track, ""});
    if (track >= 0 && static_cast<size_t>(track) < _tracks.size())
        EndTrack(_tracks[track]);
}

void AnimationState::ClearTracks() {
    _requests.push_back({AnimationRequest::Kind::ClearTracks, -1, ""});
    // By index: an Ended handler may set animations, which can add tracks.
    for (size_t track = 0; track < _tracks.size(); ++track)
        EndTrack(_tracks[track]);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size())
        return nullptr;
    return _tracks[track].current;
}

void AnimationState::Advance(TrackEntry& entry, float seconds) {
    float before = entry._trackTime;
    entry._trackTime += seconds * entry._timeScale;
    float duration = entry._duration;
    bool reachedEnd;
    // With a duration of 2, going from 1.5 to 2.5 raises the loop count from 0 to 1 and completes
    // the entry. Without looping, or with a duration of 0, _complete lets the end count only once.
    if (entry._loop && duration > 0)
        reachedEnd = std::floor(entry._trackTime / duration) > std::floor(before / duration);
    else
        reachedEnd = !entry._complete && entry._trackTime >= duration;
    if (!reachedEnd)
        return;
    entry._complete = true;
    _completed.Invoke(entry);
}

void AnimationState::Update(float deltaTime) {
    float scaled = deltaTime * _timeScale;
    // By index: event handlers may set animations, which can add tracks.
    for (size_t track = 0; track < _tracks.size(); ++track)
        UpdateTrack(track, scaled);
}

void AnimationState::UpdateTrack(size_t index, float deltaTime) {
    TrackEntryPtr entry = _tracks[index].current;
    if (!entry)
        return;
    float step = deltaTime;
    if (entry->_wait > 0) {
        entry->_wait -= step;
        if (entry->_wait > 0)
            return;
        // Time left over after the wait is played: a wait of 0.5 and a step of 0.75 advance the
        // entry by 0.25.
        step = -entry->_wait;
        entry->_wait = 0;
        _started.Invoke(*entry);
        if (_tracks[index].current != entry)
            return;
    }
    Advance(*entry, step);
    // The delay is measured on the current entry's clock. At 1.25 with a next delay of 1, the next
    // entry takes over and advances by the 0.25 carried over, times its own time scale. Repeating
    // this lets one long step pass through several queued entries.
    while (_tracks[index].current == entry && !_tracks[index].queue.empty() &&
           entry->_trackTime >= _tracks[index].queue.front()->_delay) {
        TrackEntryPtr next = _tracks[index].queue.front();
        _tracks[index].queue.pop_front();
        float carried = entry->_trackTime - next->_delay;
        _tracks[index].current = next;
        _ended.Invoke(*entry);
        _started.Invoke(*next);
        entry = next;
        if (_tracks[index].current != entry)
            return;
        Advance(*entry, carried);
    }
}

bool AnimationState::Apply(Skeleton& skeleton) const {
    std::vector<Skeleton::AppliedAnimation> applied;
    for (size_t track = 0; track < _tracks.size(); ++track) {
        const TrackEntryPtr& entry = _tracks[track].current;
        if (!entry || entry->_empty || entry->_wait > 0)
            continue;
        applied.push_back({static_cast<int>(track), entry->_animation, entry->AnimationTime()});
    }
    // Read before the move, which leaves the vector's contents unspecified. An empty list is
    // handed over as well.
    bool any = !applied.empty();
    skeleton.SetApplied(std::move(applied));
    return any;
}

}  // namespace engine
