#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// A baked sound.
class AudioClip final : public Asset {
public:
    static void Describe(Fields<AudioClip>& fields);

    float Length() const { return length; }
    /// A WAV file, relative to the content folder.
    const std::string& File() const { return file; }

private:
    std::string file;
    float length = 0;
};

/// One volume for several sources.
struct MixerGroup final : Asset {
    static void Describe(Fields<MixerGroup>& fields);

    float volume = 1;
};

/// Plays a clip. Its position follows unscaled game time, so it behaves alike with and without a sound card.
/// It waits in silence while the application is in the background, and stops when it is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// From the beginning.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

    AssetRef<AudioClip> clip;
    AssetRef<MixerGroup> group;
    float volume = 1;
    bool loops = false;
    bool playsOnCreate = true;

private:
    enum class State { Stopped, Playing, Paused };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;

    void Sound();
    void Silence();

    State state = State::Stopped;
    double position = 0;
    /// The unscaled time at which `position` was right; none when time in the background may lie between.
    std::optional<double> measuredAt;
    std::optional<AudioDevice::Voice> voice;
};

} // namespace engine
