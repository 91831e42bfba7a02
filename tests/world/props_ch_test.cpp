// The story characters on the island: each breathes in its own idle loop, neighbours out of step.

#include <gtest/gtest.h>

#include "../content/game_runtime.h"
#include "core/game_components.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "world/props_ch.h"
#include "world/props_manager.h"

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;

TEST(PropsChIsland, IslandersWhoComeOutPlayTheirOwnIdleLoopsFromDifferentPoints) {
  RegisterGameComponents();
  testing::GameRuntime game(nullptr);
  game.runtime().LoadScene("map_0");
  game.Step();
  auto* stall = dynamic_cast<PropsCh*>(PropsManager::GetProps(Region::Field, T::Mob, C::Ch, 0, true));
  auto* seller = dynamic_cast<PropsCh*>(PropsManager::GetProps(Region::Field, T::Mob, C::Ch, 3, true));
  ASSERT_TRUE(stall && seller) << "the islanders are story characters";
  ASSERT_TRUE(stall->animator && seller->animator);
  // The old man at his stall and the heart seller come out.
  stall->StateTransition(PropsState::Exist, false);
  seller->StateTransition(PropsState::Exist, false);
  EXPECT_EQ(stall->animator->current_state(), "props_mob_0");
  EXPECT_EQ(seller->animator->current_state(), "props_mob_3");
  EXPECT_TRUE(stall->animator->IsPlaying());
  EXPECT_NE(stall->animator->normalized_time(), seller->animator->normalized_time());
  seller->OnAnimSpeedUp(10);
  EXPECT_FLOAT_EQ(seller->animator->GetFloat("Speed"), 10);
}

}  // namespace
}  // namespace game
