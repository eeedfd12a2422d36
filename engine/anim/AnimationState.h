#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/event/Event.h"

namespace engine {

// One animation playing, or queued, on a track.
class TrackEntry {
  public:
    const std::string& Animation() const { return _animation; }
    float AnimationDuration() const { return _duration; }
    int TrackIndex() const { return _track; }
    bool IsEmptyAnimation() const { return _empty; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds since the entry started, on the entry's own clock (time scales applied).
    float TrackTime() const { return _trackTime; }
    void SetTrackTime(float seconds) { _trackTime = seconds; }
    // Where in the animation that is: wrapped for a looping entry, held at the end otherwise.
    float AnimationTime() const;
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // For a queued entry: seconds on the previous entry's clock after which this one replaces it.
    float Delay() const { return _delay; }
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds) { _mixDuration = seconds; }
    // Played to its end at least once.
    bool IsComplete() const { return _complete; }
    // Waiting for its delay on an empty track.
    bool IsWaiting() const { return _wait > 0; }

  private:
    friend class AnimationState;

    std::string _animation;
    float _duration = 0;
    int _track = 0;
    bool _empty = false;
    bool _loop = false;
    float _trackTime = 0;
    float _timeScale = 1;
    float _delay = 0;
    float _wait = 0;
    float _mixDuration = 0;
    bool _complete = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// One thing the game asked of an animation state, as the state records it.
struct AnimationRequest {
    enum class Kind { SetAnimation, AddAnimation, SetEmptyAnimation, ClearTrack, ClearTracks };
    Kind kind;
    int track;  // -1 for ClearTracks
    std::string animation;
    bool loop = false;
    float seconds = 0;  // the delay of AddAnimation, the mix duration of SetEmptyAnimation
    bool operator==(const AnimationRequest&) const = default;
};

// Plays a skeleton's animations on numbered tracks: each track has its current entry and a queue of entries
// that follow it. Update moves time on (scaled by TimeScale and each entry's time scale), raises the events,
// and moves queued entries up; Apply poses a skeleton from the current entries. The stand-in draws nothing;
// it keeps names and times, so tests and the game can ask what plays.
//
// Events: Started when an entry becomes current and begins, Completed each time an entry reaches the end of
// its animation (every loop for a looping one), Ended when an entry stops being current (replaced or
// cleared).
class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what the track plays and drops its queue. Throws ArgumentError for an unknown animation.
    TrackEntryPtr SetAnimation(int track, std::string_view animation, bool loop);
    // Queues after the track's last entry, starting `delay` seconds after that entry starts; on an empty
    // track it starts after `delay` seconds.
    TrackEntryPtr AddAnimation(int track, std::string_view animation, bool loop, float delay);
    // Replaces what the track plays with an empty animation: nothing is posed on the track.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();

    // Null for a track that plays nothing.
    TrackEntryPtr GetCurrent(int track) const;
    // Tracks used so far (some may be empty).
    int TrackCount() const { return static_cast<int>(_tracks.size()); }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Update(float deltaTime);
    // Poses the skeleton with each track's current animation and time; false when nothing plays.
    bool Apply(Skeleton& skeleton) const;

    // Every request, in order.
    const std::vector<AnimationRequest>& Requests() const { return _requests; }

    Event<TrackEntry&>& Started() { return _started; }
    Event<TrackEntry&>& Completed() { return _completed; }
    Event<TrackEntry&>& Ended() { return _ended; }

  private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };

    TrackEntryPtr MakeEntry(int track, std::string_view animation, bool loop) const;
    Track& TrackAt(int track);
    void Replace(int track, TrackEntryPtr entry);
    void Advance(TrackEntry& entry, float seconds);
    void UpdateTrack(size_t index, float deltaTime);
    void EndTrack(Track& track);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    float _timeScale = 1;
    std::vector<AnimationRequest> _requests;
    Event<TrackEntry&> _started;
    Event<TrackEntry&> _completed;
    Event<TrackEntry&> _ended;
};

}  // namespace engine
