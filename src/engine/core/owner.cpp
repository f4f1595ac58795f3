/*
 * Gives each owner a slot and generation pair and ties its routines to that lifetime. Ending a
 * lifetime raises the slot's generation, so old copies of the pair stop matching without being
 * tracked. Routines are shared between the owner, which stops them, and the scheduler, which
 * resumes them.
 */
#include "engine/core/owner.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

/// It outlasts every run, so that a reference left over from one run is still empty in the next.
struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

} // namespace

Lifetime Lifetime::Begin() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(table.generations.size());
        table.generations.push_back(1);
        // The push may have moved the array, and IsAlive reads through this pointer.
        generations = table.generations.data();
    }
    Lifetime life;
    life.slot = table.free.back();
    life.generation = table.generations[life.slot];
    table.free.pop_back();
    return life;
}

void Lifetime::End() const {
    SlotTable& table = Slots();
    // A slot that has run out of generations is retired.
    if (++table.generations[slot] != 0) {
        table.free.push_back(slot);
    }
}

Owner::~Owner() {
    Expire();
}

RoutineHandle Owner::Start(Routine routine) {
    if (!CanRunRoutines()) {
        LogWarning("{} is not active and cannot start a routine.", Whereabouts());
        return {};
    }
    if (routines.size() == routines.capacity()) {
        std::erase_if(routines, [](const auto& fiber) { return !fiber->IsRunning(); });
    }
    const auto fiber = std::make_shared<Fiber>(std::move(routine), *this);
    // Listed before its first step, so that a StopAllRoutines call made during that step reaches
    // it.
    routines.push_back(fiber);
    PerRun<Scheduler>().Add(fiber);
    fiber->Begin();
    return RoutineHandle(fiber);
}

void Owner::StopAllRoutines() {
    // The list is emptied first, because stopping destroys a routine's locals, whose destructors
    // may call back into this owner.
    for (const auto& fiber : std::exchange(routines, {})) {
        fiber->Stop();
    }
}

std::string Owner::Whereabouts() const {
    return TypeName(typeid(*this));
}

void Owner::Expire() {
    if (life.IsAlive()) {
        // Ends first, so that destructors run by the stopping already see the owner as dead.
        life.End();
        StopAllRoutines();
    }
}

} // namespace engine
