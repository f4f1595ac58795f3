/*
 * Declares what the music service needs from a piece of music, and a component that supplies it
 * from its described fields. The service works through IMusic: it finds a piece by type or name
 * and plays it through its audio source.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace KivoGames::MusicSystem {

enum class MusicType { None, Music1, Music2, Music3 };

constexpr auto EnumNames(MusicType) {
    return engine::Names("None", "Music1", "Music2", "Music3");
}

/// A piece of music that the music service can play.
class IMusic {
public:
    virtual ~IMusic() = default;

    virtual MusicType Type() const = 0;
    // The service trims names before it compares them, so "Menu " and "Menu" are the same piece.
    virtual const std::string& Name() const = 0;
    virtual engine::AssetRef<engine::AudioClip> Clip() const = 0;
    virtual float Volume() const = 0;
    virtual bool Loop() const = 0;
    // The service uses the result without checking it, so CreateSource must have run before the
    // piece is played, paused or stopped.
    virtual engine::Ref<engine::AudioSource> AudioSource() const = 0;
    virtual void CreateSource() = 0;
};

/// Offers a piece of music to the music service for as long as it is enabled.
class MusicComponent final : public engine::Component, public IMusic {
public:
    static void Describe(engine::Fields<MusicComponent>& fields);

    MusicType Type() const override { return type; }
    const std::string& Name() const override { return name; }
    engine::AssetRef<engine::AudioClip> Clip() const override { return clip; }
    float Volume() const override { return volume; }
    bool Loop() const override { return loop; }
    engine::Ref<engine::AudioSource> AudioSource() const override { return audioSource; }
    void CreateSource() override;

private:
    void OnCreate() override { CreateSource(); }
    void OnEnable() override;
    void OnDisable() override;

    // None is compared like any other type, so a second piece left at None draws the service's
    // warning about multiple items.
    MusicType type = MusicType::None;
    std::string name;
    engine::AssetRef<engine::AudioClip> clip;
    float volume = 0.75f;
    bool loop = true;
    engine::Ref<engine::AudioSource> audioSource;
};

} // namespace KivoGames::MusicSystem
