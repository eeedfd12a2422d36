/*
 * Drives one engine audio source together with two tween sequences, one for the volume fade and
 * one for the wait until the clip ends. Play first resets everything through Stop, then loads the
 * source and starts the wait; DoFade can run its tween beside it. Each sequence has a counter, and
 * its callbacks clear the stored handle only if the counter still has the value they captured.
 */
#include "ui/audio/Source.h"

#include "engine/audio/AudioTweens.h"
#include "engine/object/Lifetime.h"

namespace Orvanta::Core::Audio {

Source::Source(engine::AudioSource& source) : _source(source) {}

// The sequences' callbacks capture this, so both must end before the object does.
Source::~Source() {
    KillSequences();
}

void Source::Play(engine::AudioClipPtr clip, float volume, float pitch, bool loop,
                  std::function<void()> onComplete) {
    Stop();
    engine::AudioSource& source = *_source;
    // Read before the clip is moved into the source; a null clip gives a wait of 0 s.
    const float length = clip ? clip->Length() : 0;
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    if (onComplete) {
        const std::uint64_t id = ++_endWaitId;
        _endWaitSequence = engine::Sequence::Create();
        _endWaitSequence.AppendInterval(length).AppendCallback(
            [this, id, onComplete = std::move(onComplete)] {
                // The handle is cleared before onComplete runs, so an onComplete that calls Play
                // again keeps the new wait it has just stored.
                if (_endWaitId == id)
                    _endWaitSequence = {};
                onComplete();
            });
    }
    source.Play();
}

void Source::Stop() {
    if (!_source)
        return;
    _source->Stop();
    KillSequences();
    _source->SetClip(nullptr);
    _source->SetVolume(0);
    _source->SetPitch(0);
    _source->SetLoop(false);
}

void Source::KillSequences() {
    // The handles are taken out and the counters advanced before the kills, so a callback that
    // runs during Kill finds a newer id and leaves the members alone.
    engine::Sequence fade = std::exchange(_fadeSequence, {});
    engine::Sequence endWait = std::exchange(_endWaitSequence, {});
    ++_fadeId;
    ++_endWaitId;
    fade.Kill();
    endWait.Kill();
}

void Source::DoFade(float targetVolume, const FadeParams& fadeParams, std::function<void()> onComplete) {
    if (!IsPlaying())
        return;
    engine::Sequence previous = std::exchange(_fadeSequence, {});
    previous.Kill();
    // The new id is taken after the old fade is killed: its kill callback may still match the old
    // id, but the member it clears is already empty.
    const std::uint64_t id = ++_fadeId;
    _fadeSequence = engine::Sequence::Create();
    _fadeSequence
        .Append(engine::tween::Volume(*_source, targetVolume, fadeParams.Duration).SetEase(fadeParams.Easing))
        .OnKill([this, id] {
            if (_fadeId == id)
                _fadeSequence = {};
        })
        .OnComplete([this, id, onComplete = std::move(onComplete)] {
            if (_fadeId == id)
                _fadeSequence = {};
            if (onComplete)
                onComplete();
        });
}

void Source::Pause() {
    if (!PlayingClip())
        return;
    _source->Pause();
    _endWaitSequence.Pause();
    _fadeSequence.Pause();
}

void Source::Resume() {
    // Tests for a clip rather than IsPlaying, which is false while paused and would block every
    // resume.
    if (!PlayingClip())
        return;
    _source->UnPause();
    _endWaitSequence.Play();
    _fadeSequence.Play();
}

bool Source::IsPlaying() const {
    return _source && _source->IsPlaying();
}

engine::AudioClipPtr Source::PlayingClip() const {
    return _source ? _source->Clip() : nullptr;
}

float Source::Volume() const {
    return _source ? _source->Volume() : 0;
}

void Source::Dispose() {
    // Comes before the check, so the sequences end even when there is no source left.
    KillSequences();
    if (!_source)
        return;
    _source->Stop();
    engine::Destroy(*_source);
}

}  // namespace Orvanta::Core::Audio
