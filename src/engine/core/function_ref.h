/*
 * Refers to a callable through an untyped pointer to it and a plain function that knows its real
 * type. It owns nothing, so the callable must outlive each use of the reference.
 */
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A callable borrowed for the length of one call. Unlike std::function it never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    // Excluding FunctionRef itself leaves copying to the copy constructor; otherwise copying a
    // non-const one would wrap a reference to it.
    template <class Function>
    requires(!std::same_as<std::decay_t<Function>, FunctionRef> && std::invocable<Function&, Args...>)
        FunctionRef(Function&& function)
        : target(std::addressof(function)), call([](const void* erased, Args... args) -> Result {
              using Plain = std::remove_reference_t<Function>;
              // The cast also lets a Result of void discard what the callable returns.
              return static_cast<Result>(
                  (*const_cast<Plain*>(static_cast<const Plain*>(erased)))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*call)(const void*, Args...);
};

} // namespace engine
