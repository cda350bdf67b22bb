#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/VolumeTarget.h"

namespace engine {

// Plays one clip on a mixer channel of its own. Whether it is playing is
// judged by the engine's real-time clock and the clip's length, so game logic
// sees the same thing with or without a sound device.
class AudioSource : public Component, public VolumeTarget {
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the clip from its beginning (looping when set).
    void Play();
    // Starts the clip once, whatever the loop flag says.
    void PlayOnce();
    void Stop();
    bool IsPlaying() const;

    float TweenVolume() const override { return volume_; }
    void SetTweenVolume(float volume) override { SetVolume(volume); }

protected:
    void OnDisable() override { Stop(); }

private:
    void Start(bool loop);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool playingLoop_ = false;
    double startedAt_ = 0.0;
    int channel_ = -1;
};

}  // namespace engine
