#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

/// Choosing from a sequence and stepping through it. Where there is nothing to give, the result is the element
/// type's empty value, or -1 for an index. All draws come from the engine's shared generator.
namespace KivoGames::SequenceExtensions {

template <std::ranges::forward_range List>
using Element = std::ranges::range_value_t<List>;

/// A weighted index. The draw runs from 0 to the sum inclusive, so the first has one chance more than its weight.
int GetPriorityRandomIndex(std::span<const int> weights);

namespace detail {

/// A random one of the elements that pass; the end, with nothing drawn, when none does.
template <class List, class Predicate>
auto FindRandom(const List& list, Predicate& predicate) {
    const int count = static_cast<int>(std::ranges::count_if(list, predicate));
    int toPass = count > 0 ? engine::Random().Range(0, count) : 0;
    return std::ranges::find_if(list, [&](const auto& item) { return std::invoke(predicate, item) && toPass-- == 0; });
}

constexpr auto EVERY = [](const auto&) { return true; };

} // namespace detail

template <class List, class Predicate>
Element<List> GetRandom(const List& list, Predicate predicate) {
    const auto drawn = detail::FindRandom(list, predicate);
    return drawn != std::ranges::end(list) ? *drawn : Element<List>{};
}

template <class List>
Element<List> GetRandom(const List& list) {
    return GetRandom(list, detail::EVERY);
}

/// Draws until it meets an element that is not yet selected, and settles for the last draw after `trials`.
template <class List, class Selected>
Element<List> GetRandomDistinct(const List& list, const Selected& selectedList, int trials = 50) {
    Element<List> drawn{};
    for (int i = 0; i < trials; ++i) {
        drawn = GetRandom(list);
        if (std::ranges::find(selectedList, drawn) == std::ranges::end(selectedList)) {
            break;
        }
    }
    return drawn;
}

/// Draws among the elements that pass, each weighted by its priority.
template <class List, class Predicate, class Priority>
Element<List> GetRandomPriority(const List& list, Predicate selectPredicate, Priority priority) {
    std::vector<Element<List>> candidates;
    std::vector<int> weights;
    for (const auto& item : list) {
        if (std::invoke(selectPredicate, item)) {
            candidates.push_back(item);
            weights.push_back(std::invoke(priority, item));
        }
    }
    const int index = GetPriorityRandomIndex(weights);
    return index >= 0 ? candidates[index] : Element<List>{};
}

template <class List, class Priority>
Element<List> GetRandomPriority(const List& list, Priority priority) {
    return GetRandomPriority(list, detail::EVERY, priority);
}

/// Draws among the elements that pass, and gives the index of the first element equal to the one drawn.
template <class List, class Predicate>
int GetRandomIndex(const List& list, Predicate predicate) {
    const auto drawn = detail::FindRandom(list, predicate);
    if (drawn == std::ranges::end(list)) {
        return -1;
    }
    return static_cast<int>(std::ranges::distance(std::ranges::begin(list), std::ranges::find(list, *drawn)));
}

/// Unlike std::shuffle, a seed gives the same order on every platform.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (int left = static_cast<int>(std::ranges::size(list)); left > 1; --left) {
        std::ranges::iter_swap(first + engine::Random().Range(0, left), first + (left - 1));
    }
}

/// The element after the first one equal to `current`.
template <class List>
Element<List> GetNext(const List& source, const Element<List>& current, bool loop = false) {
    const auto end = std::ranges::end(source);
    auto place = std::ranges::find(source, current);
    if (place == end) {
        return {};
    }
    if (++place == end && loop) {
        place = std::ranges::begin(source);
    }
    return place != end ? *place : Element<List>{};
}

/// The element before the first one equal to `current`; the last of all when there is no such one.
template <std::ranges::bidirectional_range List>
Element<List> GetPrevious(const List& source, const Element<List>& current, bool loop = false) {
    const auto begin = std::ranges::begin(source);
    auto place = std::ranges::find(source, current);
    if (place == begin && loop) {
        place = std::ranges::end(source);
    }
    return place != begin ? *--place : Element<List>{};
}

/// All of them when there are fewer.
template <class List>
std::vector<Element<List>> TakeLast(const List& source, int count) {
    const auto size = std::ranges::distance(source);
    const auto skipped = size - std::clamp<decltype(size)>(count, 0, size);
    return {std::ranges::next(std::ranges::begin(source), skipped), std::ranges::end(source)};
}

} // namespace KivoGames::SequenceExtensions
