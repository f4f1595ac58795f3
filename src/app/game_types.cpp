#include "app/game_types.h"

#include "devtools/devtools_types.h"
#include "extras/extras_types.h"
#include "framework/framework_types.h"
#include "gameplay/gameplay_types.h"
#include "providers/local_providers.h"
#include "template/template_types.h"

namespace app {

// One line a layer, from the bottom up.
void RegisterGameTypes(engine::TypeRegistry& types) {
    providers::RegisterProviderTypes(types);
    KivoGames::Framework::RegisterFrameworkTypes(types);
    KivoGames::RegisterTemplateTypes(types);
    LookCloser::RegisterGameplayTypes(types);
    KivoGames::RegisterExtrasTypes(types);
    devtools::RegisterDevToolsTypes(types);
}

} // namespace app
