#include "template/services/base_service.h"

#include "template/save/save_service.h"

namespace KivoGames {
using SaveSystem::SaveService;

void ServiceComponent::Init() {
    if (stage != Stage::Waiting) {
        return;
    }
    // It stays so if registering throws.
    stage = Stage::Refused;
    Register();
    stage = Stage::Registered;

    SetDefaults();
    SaveService::Instance()->SaveDefaults(this);
    Load();
    stage = Stage::Loaded;
    Initialize();
}

void ServiceComponent::Load() {
    SaveService::Instance()->Load(this);
}

void ServiceComponent::Save() {
    SaveService::Instance()->Save(this);
}

void ServiceComponent::OnDestroy() {
    // A refused service holds no progress, and the place in the registry is another's.
    if (stage < Stage::Registered || !Kivo::HasInstance()) {
        return;
    }
    Unregister();
    // Fields that were never filled must not replace the saved ones. A save service that went first has taken
    // everyone's fields on its way out.
    if (stage == Stage::Loaded && SaveService::Instance()) {
        Save();
    }
    DeInitialize();
    ForgetInstance();
}

} // namespace KivoGames
