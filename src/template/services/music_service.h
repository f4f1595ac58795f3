#pragma once

#include "template/services/base_service.h"
#include "template/services/music_component.h"

#include <variant>

namespace KivoGames::MusicSystem {

/// A piece of music, its name or its type. In data: "@Object", "name" or {"type": "Music1"}.
using MusicKey = std::variant<engine::Ref<IMusic>, std::string, MusicType>;

/// Plays the registered pieces of music and holds the player's music switch. A piece that is played while the switch
/// is off is silent until it is switched on.
class MusicService final : public BaseService<MusicService> {
public:
    static void Describe(engine::Fields<MusicService>& fields);

    const engine::AssetRef<engine::MixerGroup>& MusicMixerGroup() const { return musicMixerGroup; }

    void Add(engine::Ref<IMusic> music);
    void Remove(engine::Ref<IMusic> music);
    /// The first that matches; empty, with a warning, when none does. White space around a name does not count.
    engine::Ref<IMusic> Get(const MusicKey& key) const;

    void Play(const MusicKey& key);
    void Pause(const MusicKey& key);
    void UnPause(const MusicKey& key);
    void Stop(const MusicKey& key);

    // These act on the pieces that were played and not yet stopped.
    void PauseAll() { ForEachActive(&MusicService::Pause); }
    void UnPauseAll() { ForEachActive(&MusicService::UnPause); }
    void StopAll() { ForEachActive(&MusicService::Stop); }

    bool IsMusicEnabled() const { return isMusicEnabled; }
    /// Unlike Toggle, it leaves the pieces as they are.
    void SetMusicEnabled(bool enabled) { isMusicEnabled = enabled; }
    void Toggle();

    engine::Event<bool> OnMusicStatusChanged;

private:
    void ForEachActive(void (MusicService::*operation)(const MusicKey&));
    engine::Routine CRCleanUp();

    engine::AssetRef<engine::MixerGroup> musicMixerGroup;
    std::vector<engine::Ref<IMusic>> musicList;
    std::vector<engine::Ref<IMusic>> activeMusicList;
    bool isMusicEnabled = true;
    engine::RoutineHandle cleanUpRoutine;
};

} // namespace KivoGames::MusicSystem

template <>
struct engine::Codec<KivoGames::MusicSystem::MusicKey> {
    static void Read(KivoGames::MusicSystem::MusicKey& key, const Reader& reader);
    static void Write(const KivoGames::MusicSystem::MusicKey& key, Writer writer);
};
