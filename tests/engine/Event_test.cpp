/*
 * Checks subscribing, removing and raising on an Event by letting callbacks append to one shared
 * list and comparing that list with the expected order. The fixture empties the list before each
 * test, because it is a global that outlives them. The last test binds a Behaviour owned by a
 * World, to show what freeing the target does to its subscription.
 */
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs {
namespace {

std::vector<std::string> calls;

struct Listener {
    std::string name;
    Event<int>* event = nullptr;
    void OnValue(int v) { calls.push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { calls.push_back(name + " other:" + std::to_string(v)); }
    void RemovesItself(int v) {
        calls.push_back(name + " removes:" + std::to_string(v));
        // Makes a fresh delegate, which removes the subscribed one because the two compare equal.
        event->Remove(Delegate<int>::Bind<&Listener::RemovesItself>(this));
    }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Event<int> event;
    Listener a{"a", &event}, b{"b", &event};
};

TEST_F(EventTest, RaiseCallsSubscribersInOrderAndNothingWithoutThem) {
    event.Raise(1);
    EXPECT_TRUE(calls.empty());
    event.Add(Delegate<int>::Bind<&Listener::OnValue>(&b));
    event.Add(Delegate<int>::Bind<&Listener::OnValue>(&a));
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:2", "a:2"}));
}

TEST_F(EventTest, RemoveTakesTheLastEqualCallbackOnly) {
    auto aValue = Delegate<int>::Bind<&Listener::OnValue>(&a);
    event.Add(aValue);
    event.Add(Delegate<int>::Bind<&Listener::Other>(&a)); // same target, other member
    event.Add(Delegate<int>::Bind<&Listener::OnValue>(&b));
    event.Add(aValue);
    event.Remove(aValue);
    // The list was a, a other, b, a. The two removals take both plain a entries and leave a other
    // and b.
    event.Remove(Delegate<int>::Bind<&Listener::OnValue>(&a)); // an equal, separately made
    event.Remove(Delegate<int>::Bind<&Listener::Other>(&b));   // not subscribed: nothing
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a other:3", "b:3"}));
}

TEST_F(EventTest, RemovalWhileRaisingTakesEffectFromTheNextRaise) {
    event.Add(Delegate<int>::Bind<&Listener::RemovesItself>(&a));
    event.Add(Delegate<int>::Bind<&Listener::OnValue>(&b));
    event.Add(Delegate<int>::Bind<&Listener::RemovesItself>(&a));
    event.Raise(
        1); // each copy of a removes the last equal one: both go, but this raise is a snapshot
    event.Raise(2);
    // Raise(1) still reaches the second a after the first has removed an entry; Raise(2) finds b
    // alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a removes:1", "b:1", "a removes:1", "b:2"}));
}

class Subscriber : public Behaviour {
public:
    void OnValue(int v) { calls.push_back("behaviour:" + std::to_string(v)); }
};

TEST_F(EventTest, CallbackOfAFreedObjectIsSkipped) {
    World world;
    GameObject& o = world.CreateObject("s");
    auto& s = o.AddComponent<Subscriber>();
    event.Add(Delegate<int>::Bind<&Subscriber::OnValue>(&s));
    event.Raise(1);
    world.Destroy(o); // outside a frame: freed at once
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"behaviour:1"}));
    // The dead subscription is dropped from the event, not just passed over. The count is read
    // after a Raise, so that Raise may be what drops it.
    EXPECT_EQ(event.Count(), 0u);
}

} // namespace
} // namespace fs
