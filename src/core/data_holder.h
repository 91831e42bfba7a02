#pragma once

#include <memory>

#include "engine/handle.h"
#include "engine/object.h"
#include "savedata/lang.h"

namespace game {

class Data;

/// Keeps the one saved state alive across scene loads and decides when it is reloaded from the store: at the
/// first `Init` of a run and at the first after every `Clear`. Also carries the developer switches of its template,
/// all off in a release.
class DataHolder : public engine::Component {
 public:
  using Lang = ::game::Lang;
  static constexpr const char* kTemplate = "Prefab/DataHolder";

  DataHolder();
  ~DataHolder() override;

  /// Creates the holder on first use and reloads the saved state when it is not loaded for this scene.
  static Data* Init();
  /// Null while no holder exists.
  static Data* Get();
  /// The next `Init` reloads every record and reruns the load-time checks.
  static void Clear();
  static bool DebugMode();
  static bool IsDeleteMode();
  static bool DebugFirstStart();
  static DataHolder* Instance() { return instance.get(); }
  static bool DebugInit();

  void Configure(const engine::Fields& fields) override;

  static engine::Handle<DataHolder> instance;

  std::unique_ptr<Data> data;
  bool no_ads = false;
  bool delete_all = false;
  bool debug_init = false;
  bool debug_button = false;
  Lang lang = Lang::None;
  bool initialization = false;
  bool first_start = false;
};

}  // namespace game
