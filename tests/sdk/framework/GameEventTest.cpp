#include <gmock/gmock.h>

#include "sdk/framework/events/GameEventComponent.h"

namespace {

enum class Signal { Go, Stop };
enum class Other { Go };

struct Listener : engine::Object {
  Listener(std::string& into, char letter) : heard(into), name(letter) {}
  void Hear() { heard += name; }
  GameEventHandler Handler() { return WhileAlive(&Listener::Hear); }

  std::string& heard;
  char name;
};

class GameEventTest : public testing::Test {
 protected:
  std::string Dispatch(EventArgs args = {}) {
    bus.DispatchEvent(Signal::Go, std::move(args));
    return std::exchange(heard, {});
  }

  std::string heard;
  Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
  GameEventComponent bus;
};

TEST_F(GameEventTest, KeepsOrderOnceMarksAndIdentity) {
  bus.AddEvent(Signal::Go, a.Handler());
  bus.AddEvent(Signal::Go, a.Handler(), true, true);
  bus.AddEvent(Signal::Go, b.Handler(), true, true);
  bus.AddEvent(
      Signal::Go, [&] { heard += 'l'; }, true);
  bus.AddEvent(Other::Go, c.Handler());
  EXPECT_EQ(Dispatch(), "bal");
  EXPECT_EQ(Dispatch(), "a");

  bus.RemoveEvent(Signal::Go, a.Handler());
  bus.AddEvent(Signal::Go, Listener(heard, 'x').Handler());
  EXPECT_EQ(Dispatch(), "");
  bus.DispatchEvent(Signal::Stop);
  EXPECT_TRUE(bus.HashEvent(Signal::Go));
  EXPECT_FALSE(bus.HashEvent(Signal::Stop));
}

TEST_F(GameEventTest, ADispatchCallsThoseListedWhenItBegan) {
  bus.AddEvent(Signal::Go, [&] {
    bus.RemoveEvent(Signal::Go, a.Handler());
    bus.AddEvent(Signal::Go, b.Handler());
  });
  bus.AddEvent(Signal::Go, a.Handler());
  EXPECT_EQ(Dispatch(), "a");
  EXPECT_EQ(Dispatch(), "b");
}

TEST_F(GameEventTest, ACancelOrAFailureEndsTheDispatch) {
  struct Cancel : IGameEventArgs {
    bool IsCancelDefaultAction() const override { return true; }
  } cancel;
  bus.AddEvent(Signal::Go, a.Handler());
  bus.AddEvent(Signal::Go, [] { throw std::runtime_error("oops"); });
  bus.AddEvent(Signal::Go, b.Handler());

  EXPECT_EQ(Dispatch({&cancel}), "a");
  EXPECT_THAT([&] { Dispatch(); }, testing::ThrowsMessage<std::runtime_error>("Dispatch Event is error:oops"));
  EXPECT_EQ(heard, "a");

  bus.Dispose();
  EXPECT_THROW(bus.AddEvent(Signal::Go, a.Handler()), std::runtime_error);
}

TEST_F(GameEventTest, QueuedCallsRunNewestFirstAndInBatches) {
  std::vector<int> calls;
  bus.AddEvent(Signal::Go, [&](const EventArgs& args) { calls.push_back(args[0].ToInt()); });
  for (int i = 0; i < 503; ++i) bus.DispatchAsyncEvent(Signal::Go, {i});
  EXPECT_TRUE(calls.empty());
  bus.UpdateEvent();
  EXPECT_EQ(std::exchange(calls, {}).size(), 501u);
  bus.UpdateEvent();
  EXPECT_THAT(calls, testing::ElementsAre(1, 0));
}

TEST(EventArgsTest, NumbersAreReadByTheirText) {
  const EventArgs args{"3", 2.9, .29f, 1e30, engine::StringMap{{"k", "v"}}};
  EXPECT_EQ(args[0].ToInt(), 3);
  EXPECT_EQ(args[1].ToInt(), 2);
  EXPECT_EQ(args[2].ToDouble(), .29);
  EXPECT_EQ(args[3].ToInt(-1), -1);
  EXPECT_TRUE(args[4].As<engine::StringMap>()->contains("k"));
  EXPECT_EQ(args[5].ToInt(10), 10);
}

}  // namespace
