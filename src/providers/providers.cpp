#include "providers/providers.h"

#include "engine/core/per_run.h"

#include <stdexcept>

namespace providers {
namespace {

/// Other threads may not look into the run's state, so they find the services through this.
const Providers* installed = nullptr;

struct Installation {
    ~Installation() { installed = nullptr; }

    Providers services;
};

} // namespace

void Install(Providers services) {
    Providers& kept = engine::PerRun<Installation>().services;
    kept = std::move(services);
    installed = &kept;
}

const Providers& Outside() {
    if (!installed) {
        throw std::logic_error("no outside services are installed in this run");
    }
    return *installed;
}

} // namespace providers
