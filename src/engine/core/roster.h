#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

/// The members of some kind that are taking part just now, in the order in which they joined. Components join
/// `PerRun<Roster<T>>()` in OnEnable and leave in OnDisable, also while the roster is being walked.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (places.try_emplace(&member, members.size()).second) {
            members.push_back(&member);
        }
    }

    void Remove(T& member) {
        if (const auto place = places.find(&member); place != places.end()) {
            members[place->second] = nullptr;
            places.erase(place);
            CloseGaps();
        }
    }

    /// Passes over members that join during the walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i]) {
                visit(*member);
            }
        }
    }

    std::size_t Count() const { return places.size(); }

private:
    struct Walk {
        explicit Walk(Roster& walked) : roster(walked) { ++roster.walks; }
        ~Walk() {
            --roster.walks;
            roster.CloseGaps();
        }
        Roster& roster;
    };

    /// Waits until half of the places are gaps, which keeps removal at constant cost on average.
    void CloseGaps() {
        if (walks > 0 || members.size() <= 2 * places.size()) {
            return;
        }
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) {
            places.find(members[i])->second = i;
        }
    }

    std::vector<T*> members;
    std::unordered_map<T*, std::size_t> places;
    int walks = 0;
};

} // namespace engine
