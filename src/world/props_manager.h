#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/my_mono.h"
#include "engine/enum.h"
#include "engine/handle.h"
#include "savedata/area.h"
#include "savedata/data.h"
#include "savedata/pkey.h"
#include "savedata/region.h"
#include "tables/props_data.h"
#include "tables/props_dependent.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace engine {
class Object;
class Registry;
}  // namespace engine

namespace game {

class Manager;
class Props;
class Selector;

/// The registry of the world objects of one region. At scene set-up it finds every world object below its root
/// objects, names and registers it, sets up those whose saved state allows it and takes the others out of play,
/// and links each object to the layout rules that watch it. Afterwards every state change of an object passes
/// through `Notify`, which moves the dependent objects whose rules now hold.
class PropsManager : public MyMono {
 public:
  using Area = ::game::Area;
  using Region = ::game::Region;
  using Type = PropsType;
  using State = PropsState;
  using Category = PropsCategory;

  /// One registered object and the owners of the rules that watch it.
  class DependentProps {
   public:
    engine::Handle<Props> props;
    std::optional<PropsKeySet> exist_dependent;      // owners of Exist rules with this object among the targets
    std::optional<PropsKeySet> not_exist_dependent;  // the same for NotExist rules
  };

  static constexpr int kRegions = static_cast<int>(engine::kCount<Region>);

  static void Register(engine::Registry& registry);

  /// Takes the registry on `t`, binds it to the area and region and makes it the region's registry.
  static PropsManager* Init(Area area, Region region, engine::Object* t);
  /// The registry of the region, or null.
  static PropsManager* Get(Region region);

  /// Registers and sets up the objects below the active roots, builds the rule links and disposes of the
  /// objects whose saved state is outside their category's set-up mask. Runs again from scratch on every call.
  void Prepare();

  /// The id from the object's name: its type's snake-case form and "_" removed, the rest read as a decimal
  /// number. A name that does not read ends the game with "Naming error : " and the name.
  static void SetId(Props* p);
  /// Reads the id from `name` for an object of `type`; -1 when it does not read.
  static int ParseId(Type type, std::string_view name);
  /// The snake-case form of a type name: Tree_0 gives tree_0, UnderGroundRock under_ground_rock.
  static std::string SnakeName(Type type);

  static void AddProps(Region region, Props* p);
  /// The registered object. With `null_check` a key that is not registered answers null quietly; without it the
  /// key is expected to be registered and a missing one is also logged.
  static Props* GetProps(Region region, Type type, Category category, int id, bool null_check);
  static Props* GetProps(Region region, const PKey& key, bool null_check);
  /// The registered object's own `StateTransition`.
  static void RequestStateTransition(Region region, const PKey& key, State activate, bool forced);
  /// Moves the owners whose rules now hold after `props` changed to `state`, depth first, then re-applies the
  /// walk-grid allow lists that depend on the object.
  static void Notify(Props* props, State state);
  static void SetTouchActive(Region region, bool active);
  /// Every registered object out of the height sort and hidden.
  void Disabled();
  static Selector* GetSelector(Region region);
  const std::vector<engine::Handle<engine::Object>>& GetPropsList() const { return props_obj; }

  /// The entry of a registered key, or null.
  DependentProps* Find(const PKey& key);
  /// The layout record of a key in this registry's area and region, or null.
  const PropsMeta* GetMeta(const PKey& key) const;

  void Configure(const engine::Fields& fields) override;

  static std::array<engine::Handle<PropsManager>, kRegions> instance;

  engine::Handle<Manager> m;
  Area area = Area::None;
  Region region = Region::None;
  std::vector<engine::Handle<engine::Object>> props_obj;
  std::unordered_map<PKey, DependentProps, PKeyHash> list;
  std::vector<PKey> list_order;  // registration order, for the region-wide switches
  std::vector<engine::Handle<Props>> dispose_list;
  engine::Handle<Selector> selector;
  Data::PropsData* props_data = nullptr;  // owned by the save data for the whole run
  /// The layout records of the area and region; the rules and the objects' blocked and work nodes come from here.
  const PropsData::MetaMap* metas = nullptr;

 private:
  void InitProps(engine::Object* root);
  void SetDependent();
  void GenerateDepedent(const PKey& owner, State cond, const PropsDependent& rule);
  /// The types that are set up even outside their set-up mask, to be disposed right after.
  static bool IsSetUpThenDisposed(Type type);
};

}  // namespace game
