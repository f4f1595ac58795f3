/*
 * Ties a piece of music to the life of its component: the audio source is made on creation, and
 * the piece joins the music service when enabled and leaves it when disabled.
 */
#include "template/services/music_component.h"

#include "template/services/music_service.h"

namespace KivoGames::MusicSystem {

void MusicComponent::Describe(engine::Fields<MusicComponent>& fields) {
    fields.Add("type", &MusicComponent::type);
    fields.Add("name", &MusicComponent::name);
    fields.Add("clip", &MusicComponent::clip);
    fields.Add("volume", &MusicComponent::volume);
    fields.Add("loop", &MusicComponent::loop);
}

void MusicComponent::CreateSource() {
    const auto group = MusicService::Instance()->MusicMixerGroup();
    // The fields are copied once, so a later change of volume or clip does not reach the source.
    audioSource = Object().AddComponent<engine::AudioSource>([&](engine::AudioSource& source) {
        source.group = group;
        source.playsOnCreate = false;
        source.clip = clip;
        source.volume = volume;
        source.loops = loop;
    });
}

void MusicComponent::OnEnable() {
    MusicService::Instance()->Add(this);
}

void MusicComponent::OnDisable() {
    if (const auto service = Kivo::HasInstance() ? MusicService::Instance() : nullptr) {
        service->Remove(this);
    }
}

} // namespace KivoGames::MusicSystem
