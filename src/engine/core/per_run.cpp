#include "engine/core/per_run.h"

#include <stdexcept>

namespace engine {
namespace {

RunState* current = nullptr;

} // namespace

RunState::RunState() {
    current = this;
}

RunState::~RunState() {
    // A destructor may ask for something that is already gone; it is then made anew and ends in its turn.
    while (!inOrderMade.empty()) {
        const Entry newest = std::move(inOrderMade.back());
        inOrderMade.pop_back();
        byType[newest.index] = nullptr;
    }
    current = nullptr;
}

RunState& RunState::Current() {
    if (!current) {
        throw std::logic_error("No application is running.");
    }
    return *current;
}

std::size_t RunState::NewIndex() {
    static std::size_t count = 0;
    return count++;
}

void RunState::Keep(std::size_t index, std::shared_ptr<void> object) {
    if (index >= byType.size()) {
        byType.resize(index + 1);
    }
    byType[index] = object.get();
    inOrderMade.push_back({index, std::move(object)});
}

} // namespace engine
