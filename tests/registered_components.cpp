// Every test process knows the engine's and the game's component types, as the game and the baker do, so that a
// test run on its own (as ctest runs them) builds the same templates as the whole suite.
#include <gtest/gtest.h>

#include "core/game_components.h"
#include "engine/engine_components.h"

namespace {

class RegisteredComponents : public ::testing::Environment {
 public:
  void SetUp() override {
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
  }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredComponents);

}  // namespace
