#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// A baked sound.
class AudioClip final : public Asset {
public:
    static void Describe(Fields<AudioClip>& fields);

    float Length() const;
};

/// One volume for several sources.
struct MixerGroup final : Asset {
    static void Describe(Fields<MixerGroup>& fields);

    float volume = 1;
};

/// Plays a clip. Its position follows unscaled game time, so it behaves alike with and without a sound card.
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
};

} // namespace engine
