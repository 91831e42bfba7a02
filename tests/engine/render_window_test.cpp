#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/window/pointer_queue.h"

namespace engine {
namespace {

using Kind = PointerQueue::Kind;

TEST(PointerQueue, EachStepSeesAtMostOneChangeOfTheButton) {
  PointerQueue queue;
  Input in;
  // A tap that came in within one step, then a second press.
  queue.Push(Kind::Down, {10, 20});
  queue.Push(Kind::Move, {12, 22});
  queue.Push(Kind::Up, {14, 24});
  queue.Push(Kind::Down, {30, 40});

  queue.Deliver(in);
  EXPECT_TRUE(in.pressed && in.held && !in.released);
  EXPECT_EQ(in.position, (Vec2{12, 22}));  // the move before the release counts in the press's step
  queue.Deliver(in);
  EXPECT_TRUE(in.released && !in.held && !in.pressed);
  EXPECT_EQ(in.position, (Vec2{14, 24}));
  queue.Deliver(in);
  EXPECT_TRUE(in.pressed && in.held && !in.released);
  EXPECT_EQ(in.position, (Vec2{30, 40}));
  queue.Deliver(in);
  EXPECT_TRUE(!in.pressed && in.held && !in.released);  // still down, nothing new
  EXPECT_TRUE(queue.empty());

  // A release with nothing held, and a second press while held, change nothing.
  queue.Push(Kind::Down, {1, 1});
  queue.Deliver(in);
  EXPECT_FALSE(in.pressed);
  EXPECT_EQ(in.position, (Vec2{1, 1}));
  queue.Push(Kind::Up, {2, 2});
  queue.Push(Kind::Up, {3, 3});
  queue.Deliver(in);
  EXPECT_TRUE(in.released);
  queue.Deliver(in);
  EXPECT_FALSE(in.released || in.held);
}

}  // namespace
}  // namespace engine
