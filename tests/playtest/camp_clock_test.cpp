// The device clock set back while the game plays in the base camp: each time counts against the camp's
// recovery drink, the fifth takes the drink away for good, and nothing else is lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data_holder.h"
#include "driver.h"
#include "engine/enum.h"
#include "savedata/area.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"

namespace playtest {
namespace {

TEST(CampClockTest, TheFifthClockSetBackTakesTheCampsDrinkAwayAndLosesNothingElse) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "saltwake-camp-clock";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Settings settings;
  settings.assets_folder = std::filesystem::path(SALTWAKE_PACK).parent_path().string();
  settings.save_folder = folder.string();
  Driver driver(settings);
  driver.Store("AREA", std::to_string(engine::ToInt(game::Area::BaseCamp_0)));
  driver.Store("CH_NODE_ID_0_0", "303");
  driver.Store("DRINK_TIME_ERROR", "3");
  driver.Store("COIN", "777");
  // The drink stands at its server, as once the princess has been met.
  driver.Store("PROPS_STATE_" + std::to_string(engine::ToInt(game::Area::BaseCamp_0)) + "_0_" +
                   std::to_string(engine::ToInt(game::PropsType::RecoveryDrink)) + "_" +
                   std::to_string(engine::ToInt(game::PropsCategory::Reuse)) + "_0",
               std::to_string(engine::ToInt(game::PropsState::Exist)));
  std::string error;
  ASSERT_TRUE(driver.EnsureBooted(error)) << error;
  driver.Wait(9);

  const auto drink = [] {
    const game::Data* data = game::DataHolder::Get();
    const auto& cell = data->props_basecamp0->GetState(game::PropsType::RecoveryDrink, game::PropsCategory::Reuse, 0);
    return cell ? cell->state : game::PropsState::None;
  };
  const auto set_back = [&driver] {
    driver.MoveClock(-3600);
    driver.SetBackground(true);
    driver.Wait(1);
    driver.SetBackground(false);
    driver.Wait(2);
  };
  ASSERT_EQ(drink(), game::PropsState::Exist);
  set_back();
  const game::Data* data = game::DataHolder::Get();
  EXPECT_EQ(data->property->GetTimeError(), 4);
  EXPECT_EQ(drink(), game::PropsState::Exist) << "four set-backs leave the drink";
  set_back();
  data = game::DataHolder::Get();
  EXPECT_EQ(data->property->GetTimeError(), 5);
  EXPECT_EQ(drink(), game::PropsState::NotExist);
  EXPECT_EQ(data->property->coin.Get(), 777);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace playtest
