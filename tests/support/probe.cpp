/*
 * Gathers the hooks of all probes in one text per run, which TakeJournal hands over and empties.
 */
#include "support/probe.h"

#include "engine/core/per_run.h"

#include <fmt/core.h>

namespace support {
namespace {

struct Journal {
    std::string text;
};

} // namespace

std::string TakeJournal() {
    return std::exchange(engine::PerRun<Journal>().text, {});
}

void Probe::Describe(engine::Fields<Probe>& fields) {
    fields.Add("number", &Probe::number);
    fields.Add("creationOrder", &Probe::creationOrder);
    fields.Add("other", &Probe::other);
    fields.Add("onPing", &Probe::onPing);
    fields.Action("Add", &Probe::Add);
}

// Writes before it raises OnHook, so hooks that a handler sets off come after this one.
void Probe::Record(std::string_view hook) {
    engine::PerRun<Journal>().text += fmt::format("{}.{} ", Object().name, hook);
    OnHook(hook);
}

} // namespace support
