/*
 * Checks how events and references behave when the objects behind them come and go. A listener
 * belongs to an owner and falls silent with it, and a Ref to a dead owner reads as empty. The
 * tests change, empty or destroy an event while it is being called, and count the listeners left
 * over.
 */
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Counter : Owner {
    void Add(int amount) { total += amount; }
    void Double() { total *= 2; }
    int total = 0;
};

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    EXPECT_EQ(ref.Get(), counter.get());

    counter.reset();
    // A new owner made after the first has died must not be taken for the old target.
    const Counter successor;
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Double(), std::logic_error);
}

TEST(Event, CallsInOrderAndRemovesOneSubscriptionOfAMethod) {
    Event<int> event;
    Counter counter;
    event.Add(&counter, &Counter::Add);
    event.Add(&counter, &Counter::Double);
    event.Add(&counter, &Counter::Add);
    event(1);
    // Order matters: 0 + 1 = 1, doubled is 2, and + 1 is 3.
    EXPECT_EQ(counter.total, 3);

    event.Remove(&counter, &Counter::Add);
    event(1);
    // Only the later Add has gone: (3 + 1) * 2 = 8. Without the earlier one it would be 3 * 2 + 1
    // = 7.
    EXPECT_EQ(counter.total, 8);
}

TEST(Event, ListenersMayChangeTheListDuringTheCall) {
    Event<> event;
    Owner owner;
    auto doomed = std::make_unique<Owner>();
    std::string heard;
    ListenerId first{};
    ListenerId second{};
    first = event.Add(&owner, [&] {
        event.Remove(first);
        event.Remove(second);
        doomed.reset();
        // A listener added during a call is first heard in the next one, whereas those removed or
        // dead are skipped at once.
        event.Add(&owner, [&] { heard += "new "; });
        heard += "first ";
    });
    second = event.Add(&owner, [&] { heard += "removed "; });
    event.Add(doomed.get(), [&] { heard += "dead "; });
    event.Add(&owner, [&] { heard += "last "; });

    event();
    event();
    EXPECT_EQ(heard, "first last last new ");
}

TEST(Event, MayBeDestroyedByItsOwnListenerAndLeavesNothingBehind) {
    const std::size_t before = EventBase::TotalListeners();
    auto event = std::make_unique<Event<int>>();
    Counter counter;
    event->Add(&counter, [&] { event.reset(); });
    event->Add(&counter, &Counter::Add);

    (*event)(5);
    // The second listener is still called although the first has destroyed the event.
    EXPECT_EQ(counter.total, 5);
    EXPECT_EQ(EventBase::TotalListeners(), before);
}

TEST(Event, DoesNotGrowWithListenersThatHaveDied) {
    Event<> event;
    const std::size_t before = EventBase::TotalListeners();
    for (int i = 0; i < 100; ++i) {
        Owner passing;
        event.Add(&passing, [] {});
    }
    EXPECT_FALSE(event.HasListeners());
    // Dead listeners are cleared out as new ones are added, so at most the last of the hundred
    // remains.
    EXPECT_LE(EventBase::TotalListeners(), before + 1);
}

} // namespace
} // namespace engine
