/*
 * Boots the game in this process and drives it step by step, with time coming from a clock it
 * owns. Input is written into the runtime before a step, the step consumes it, and the same
 * routine then moves the clock and clears the one-step edges, so input, frame count and time stay
 * together. Questions such as where to tap are answered from the live object tree, with the
 * cameras and hit tests deciding what a pixel reaches. The input and query methods use the runtime
 * without checking it, so a boot must have succeeded first. Settings, clock and frame count belong
 * to the driver and carry over a restart.
 */
#include "driver.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "actors/character_main.h"
#include "core/cipher_settings.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/store/store.h"
#include "engine/touch.h"
#include "savedata/aes.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "savedata/setting.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace playtest {

namespace {

// The local clock starts on a fixed date so that one seed and one script give one run.
constexpr int64_t kStartTicks = 638'712'000'000'000'000;  // 2025-01-01 00:00

// mkdtemp fills in the six X characters inside the string's own buffer, so the pattern must be a
// writable local. An empty result means the folder could not be made.
std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "saltwake-playtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// Splits off the first segment as the root's name and leaves the rest to Find: "a/b/c" looks for
// "b/c" under root "a", and plain "a" gives the root itself. Roots may share a name, so a root
// without the rest of the path does not end the search.
engine::Object* FindByPath(engine::Runtime& runtime, const std::string& path) {
  std::string_view rest = path;
  std::string_view first = rest.substr(0, rest.find('/'));
  rest = first.size() < rest.size() ? rest.substr(first.size() + 1) : std::string_view{};
  for (engine::Object* root : runtime.Roots())
    if (root->name() == first)
      if (engine::Object* found = rest.empty() ? root : root->Find(rest)) return found;
  return nullptr;
}

}  // namespace

// The temporary folder is remembered in temp_save_ as well as in the settings. That marks it as
// the driver's own, so a folder the caller named is never deleted.
Driver::Driver(Settings settings) : settings_(std::move(settings)), clock_(kStartTicks) {
  if (settings_.save_folder.empty()) {
    temp_save_ = MakeTempFolder();
    settings_.save_folder = temp_save_;
  }
  // The environment belongs to the whole process and the destructor does not restore it, so a
  // language set here outlives this driver. It has to be set before the boot to be there when the
  // game starts.
  if (!settings_.lang.empty()) {
    setenv("LC_ALL", settings_.lang.c_str(), 1);
  }
}

Driver::~Driver() {
  // The game goes down before its folder does, since a flush at shutdown still needs somewhere to
  // write. The error_code overload keeps a failed removal from throwing out of a destructor.
  if (game_.running()) game_.Shutdown(true);
  if (!temp_save_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temp_save_, ec);
  }
}

// The game is given the address of clock_, so the clock must outlive it and keeps its time from
// one boot to the next. Size and folder are read from settings_ at each boot, and a pointer held
// before a restart does not stay held in the new game.
bool Driver::EnsureBooted(std::string& error) {
  if (game_.running()) return true;
  shell::Options options;
  options.assets_folder = settings_.assets_folder;
  options.save_folder = settings_.save_folder;
  options.seed = settings_.seed;
  options.manual_clock = &clock_;
  options.width = settings_.width;
  options.height = settings_.height;
  options.audio = false;
  held_ = false;
  return game_.Boot(options, error);
}

bool Driver::Restart(bool flush, std::string& error) {
  if (game_.running()) game_.Shutdown(flush);
  return EnsureBooted(error);
}

// Every step goes through here. The game steps on the input as the caller left it and the clock
// moves afterwards, so a step sees the time at which it began. The held state and position are
// then written back from the driver's own copies, which is why callers must set held_ and pointer_
// and not the runtime's input alone.
void Driver::OneStep() {
  game_.Step();
  ++frames_;
  clock_.Advance(engine::Runtime::kStep);
  // Edges last one step; a held pointer stays held.
  engine::Input& input = game_.runtime().input();
  input.pressed = false;
  input.released = false;
  input.back_released = false;
  input.held = held_;
  input.position = pointer_;
}

void Driver::Steps(int count) {
  for (int i = 0; i < count; ++i) OneStep();
}

// Rounds to the nearest step: a quotient of 29.9999 from floating-point division runs 30 steps
// where a plain cast would run 29. Less than half a step runs nothing.
void Driver::Wait(double seconds) { Steps(static_cast<int>(std::lround(seconds / engine::Runtime::kStep))); }

void Driver::Press(engine::Vec2 pixel) {
  pointer_ = pixel;
  held_ = true;
  engine::Input& input = game_.runtime().input();
  input.pressed = true;
  input.held = true;
  input.position = pixel;
  OneStep();
}

// Leaves held_ alone, so between Press and Release this is a drag and otherwise just a move of the
// pointer.
void Driver::Move(engine::Vec2 pixel) {
  pointer_ = pixel;
  game_.runtime().input().position = pixel;
  OneStep();
}

// Lets go at the last position pressed or moved to, so a drag ends where its last Move left it.
void Driver::Release() {
  held_ = false;
  engine::Input& input = game_.runtime().input();
  input.released = true;
  input.held = false;
  input.position = pointer_;
  OneStep();
}

// Takes two steps: the first sees the press, the second the release.
void Driver::Tap(engine::Vec2 pixel) {
  Press(pixel);
  Release();
}

void Driver::Back() {
  game_.runtime().input().back_released = true;
  OneStep();
}

void Driver::SetBackground(bool background) {
  game_.runtime().SetBackground(background);
  OneStep();
}

// The new size is kept even with no game running, and the next boot uses it. In a running game the
// canvas and the runtime must change together, and the on-screen checks below read the same
// settings_ values.
void Driver::Resize(int width, int height) {
  settings_.width = width;
  settings_.height = height;
  if (!game_.running()) return;
  game_.canvas().Resize(width, height);
  game_.runtime().SetScreenSize(width, height);
}

void Driver::Store(const std::string& key, const std::string& value) {
  // Entries are written as the game writes them: the three sound and language switches as plain integers, every
  // other key and value enciphered.
  if (!game::AES::ready()) {
    // Enciphering needs settings that come from the asset pack, so when no boot has loaded them
    // yet they are read from it here.
    engine::Assets assets;
    std::string error;
    if (assets.Load(settings_.assets_folder + "/saltwake.pack", error)) game::InitCipher(assets);
  }
  auto write = [&](engine::Store& store) {
    const bool plain = key == "LANG" || key == "BGM" || key == "SE";
    int as_int = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), as_int);
    // The whole value must parse: "12" is stored as an integer, while "12a" stops at the letter
    // and an empty value fails, so both go the enciphered way.
    if (plain && ec == std::errc() && end == value.data() + value.size())
      store.SetInt(key, as_int);
    else
      store.SetString(game::AES::Encrypt(key, game::AES::a(), game::AES::b()),
                      game::AES::Encrypt(value, game::AES::a(), game::AES::b()));
    store.Flush();
  };
  // A running game's entries go through its own store, so no second one is opened on the same
  // folder.
  if (game_.running()) {
    write(game_.store());
    return;
  }
  engine::OpenReport report;
  if (auto store = engine::Store::Open(settings_.save_folder, report)) write(*store);
}

// Picks the deepest-valued active camera whose mask includes the object's layer, or null when
// there is none. On equal depth the first one met stays: of depths 0, 5 and 5 the second camera
// wins.
engine::Camera* Driver::CameraFor(const engine::Object& object) {
  engine::Camera* best = nullptr;
  for (engine::Object* root : game_.runtime().Roots()) {
    root->Walk([&](engine::Object& o) {
      auto* camera = o.GetComponent<engine::Camera>();
      if (!camera || !camera->IsActiveAndEnabled()) return;
      // The mask has one bit a layer: layer 3 is tested with 1u << 3, which is 8.
      if (!(camera->layer_mask() & (1u << object.layer()))) return;
      if (!best || camera->depth() > best->depth()) best = camera;
    });
  }
  return best;
}

// Projects the object's own origin. Unlike PixelOf it needs no collider and does not ask whether
// something covers the point.
std::optional<engine::Vec2> Driver::ScreenPoint(const std::string& path) {
  engine::Object* object = FindByPath(game_.runtime(), path);
  engine::Camera* camera = object ? CameraFor(*object) : nullptr;
  if (!camera) return std::nullopt;
  const engine::Vec2 p = camera->WorldToScreen(object->WorldMatrix().Apply(engine::Vec2{}));
  if (p.x < 0 || p.y < 0 || p.x >= settings_.width || p.y >= settings_.height) return std::nullopt;
  return p;
}

std::optional<engine::Vec2> Driver::PixelOf(const std::string& path, std::string& error) {
  engine::Object* object = FindByPath(game_.runtime(), path);
  if (!object) {
    error = "no object at " + path;
    return std::nullopt;
  }
  auto* box = object->GetComponent<engine::BoxCollider>();
  if (!box || !box->IsActiveAndEnabled()) {
    error = path + " cannot be touched now";
    return std::nullopt;
  }
  engine::Camera* camera = CameraFor(*object);
  if (!camera) {
    error = "no camera shows " + path;
    return std::nullopt;
  }
  // The middle of the box first; when something else lies over it there, a player taps a part that shows: the
  // points of a grid over the box, nearest the middle first.
  const auto on_screen = [&](engine::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < settings_.width && p.y < settings_.height;
  };
  const engine::Vec2 middle = camera->WorldToScreen(object->WorldMatrix().Apply(box->offset()));
  // The middle decides this alone: a box whose middle lies outside the screen is refused even if a
  // corner of it shows.
  if (!on_screen(middle)) {
    error = path + " is off screen";
    return std::nullopt;
  }
  // What takes a tap at a pixel: the screen's cameras drawn over the object's come first.
  std::vector<engine::Camera*> over;
  for (engine::Object* root : game_.runtime().Roots()) {
    root->Walk([&](engine::Object& o) {
      auto* c = o.GetComponent<engine::Camera>();
      if (c && c != camera && c->IsActiveAndEnabled() && c->depth() > camera->depth()) over.push_back(c);
    });
  }
  // Each camera converts the pixel itself, because one pixel is a different world point for each
  // of them.
  const auto taker = [&](engine::Vec2 pixel) {
    for (engine::Camera* c : over)
      if (engine::Object* above = engine::HitTest(game_.runtime(), c->ScreenToWorld(pixel), c->layer_mask()))
        return above;
    return engine::HitTest(game_.runtime(), camera->ScreenToWorld(pixel), camera->layer_mask());
  };
  engine::Object* hit = taker(middle);
  if (hit == object) return middle;
  constexpr int kGrid = 4;  // points from the middle to each edge
  std::optional<engine::Vec2> best;
  float best_distance = 0;
  // Runs from -3 to 3 both ways, 49 points, leaving out the edges at -4 and 4. On a box 80 wide
  // the points lie 10 apart and reach 30 from the middle, with the edge at 40.
  for (int i = -kGrid + 1; i < kGrid; ++i) {
    for (int j = -kGrid + 1; j < kGrid; ++j) {
      const engine::Vec2 local =
          box->offset() + engine::Vec2{box->size().x * i / (2.0f * kGrid), box->size().y * j / (2.0f * kGrid)};
      const engine::Vec2 pixel = camera->WorldToScreen(object->WorldMatrix().Apply(local));
      // Measured in grid steps, not pixels: (1, 2) gives 5 and comes before (3, 0) with 9,
      // whatever the shape of the box.
      const float distance = static_cast<float>(i * i + j * j);
      // The cheap tests come first, so the hit tests run only for points that could still improve
      // the result.
      if (!on_screen(pixel) || (best && distance >= best_distance)) continue;
      if (taker(pixel) != object) continue;
      best = pixel;
      best_distance = distance;
    }
  }
  // Names what took the tap at the middle; other grid points may be covered by something else.
  if (!best) error = path + " is covered by " + (hit ? hit->Path() : std::string("nothing"));
  return best;
}

// The ground is tapped where no collider answers, so success here means that every hit test came
// back empty, the reverse of PixelOf. The grid is the one for the region in the save data.
std::optional<engine::Vec2> Driver::PixelOfNode(int id, std::string& error) {
  const game::Data* data = game::DataHolder::Get();
  const game::Map* map = game::Map::Instance();
  game::Manager* manager = game::Manager::Instance();
  if (!map || !manager || !data || !data->property) {
    error = "this scene has no walk grid to find node " + std::to_string(id) + " on";
    return std::nullopt;
  }
  const game::Region region = data->property->region;
  const game::AStar* grid = game::Map::GetAStar(region);
  if (!grid || !grid->HasNode(id)) {
    error = "the walk grid has no node " + std::to_string(id);
    return std::nullopt;
  }
  engine::Camera* camera = manager->world_camera ? manager->world_camera.get() : CameraFor(manager->object());
  if (!camera) {
    error = "no camera shows the walk grid";
    return std::nullopt;
  }
  const float half = game::ANode::Size / 2.0f;
  // GetCoord is moved by half a cell each way so that the tap lands in the middle of the cell and
  // not on its border.
  const engine::Vec2 local = game::ANode::GetCoord(grid->region, id) + engine::Vec2{half, half};
  const engine::Vec2 pixel = camera->WorldToScreen(game::Manager::ConvWorldPos(local));
  const std::string name = "node " + std::to_string(id);
  if (!map->running) {
    error = "the ground takes no taps now, so " + name + " cannot be tapped";
    return std::nullopt;
  }
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= settings_.width || pixel.y >= settings_.height) {
    error = name + " is off screen";
    return std::nullopt;
  }
  // Whatever any camera shows there that takes touches would take the tap before the ground.
  for (engine::Object* root : game_.runtime().Roots()) {
    engine::Object* hit = nullptr;
    root->Walk([&](engine::Object& o) {
      auto* c = o.GetComponent<engine::Camera>();
      // The walk goes on after a hit, so this check keeps the first one from being overwritten.
      if (hit || !c || !c->IsActiveAndEnabled()) return;
      hit = engine::HitTest(game_.runtime(), c->ScreenToWorld(pixel), c->layer_mask());
    });
    if (hit) {
      error = name + " is covered by " + hit->Path();
      return std::nullopt;
    }
  }
  return pixel;
}

engine::Object* Driver::Find(const std::string& path) { return FindByPath(game_.runtime(), path); }

std::vector<Tappable> Driver::TappableObjects() {
  std::vector<Tappable> found;
  std::vector<std::string> paths;
  for (engine::Object* root : game_.runtime().Roots()) {
    root->Walk([&](engine::Object& o) {
      if (o.GetComponent<engine::BoxCollider>()) paths.push_back(o.Path());
    });
  }
  // The paths are gathered before any is tested, so PixelOf's own walks do not nest inside the one
  // above. A covered box can cost up to 50 probes, the middle and 49 grid points, which makes this
  // slow in a crowded scene.
  for (const std::string& path : paths) {
    std::string ignored;
    if (auto pixel = PixelOf(path, ignored)) found.push_back({path, *pixel});
  }
  return found;
}

// Only reads, and runs no step. Parts of the save that are missing leave their keys out, so a
// reader must not expect "node", "floor" or "section" to be there.
std::string Driver::StateJson() {
  nlohmann::json state;
  state["scene"] = game_.runtime().scene_name();
  // Before an area scene has loaded the saved state, only the scene and the device's language are known.
  const game::Data* data = game::DataHolder::Get();
  if (!data || !data->setting || !data->property) {
    state["lang"] = game_.runtime().locale().language;
    return state.dump();
  }
  state["lang"] = std::string(engine::NameOf(data->setting->lang));
  state["bgm"] = data->setting->bgm;
  state["se"] = data->setting->se;
  state["area"] = std::string(engine::NameOf(data->property->area));
  state["region"] = std::string(engine::NameOf(data->property->region));
  state["coins"] = data->property->coin.Get();
  state["hearts"] = data->property->heart.min;
  state["hearts_max"] = data->property->heart.max;
  state["hunt_first_boss"] = data->property->hunt_first_boss;
  if (data->ch_main) state["node"] = data->ch_main->node_id;
  // Items the player has ever had, by name; levels of those that have one.
  nlohmann::json items = nlohmann::json::object();
  nlohmann::json levels = nlohmann::json::object();
  if (data->item) {
    for (const game::Data::Item& item : data->item->items) {
      // A negative count marks an item never owned. Zero is kept, so an item that was used up
      // still shows as 0.
      if (item.count < 0) continue;
      const std::string name(engine::NameOf(item.type));
      items[name] = item.count;
      if (item.level > 0) levels[name] = item.level;
    }
  }
  // Once the save is loaded, items, levels and events are written even when empty, as {} or [].
  state["items"] = items;
  state["levels"] = levels;
  nlohmann::json events = nlohmann::json::array();
  if (data->events) {
    for (game::EventsTrigger trigger : engine::EnumValues<game::EventsTrigger>())
      if (data->events->IsOccured(trigger)) events.push_back(std::string(engine::NameOf(trigger)));
  }
  state["events"] = events;
  if (data->labo) state["floor"] = data->labo->floor;
  if (data->dangeondata) {
    state["section"] = data->dangeondata->GetCurrentSection();
    state["submarine_lv"] = data->dangeondata->GetSubmarineLv();
  }
  const game::CharacterMain* hero = nullptr;
  for (engine::Object* root : game_.runtime().Roots()) {
    root->Walk([&](engine::Object& o) {
      if (!hero) hero = o.GetComponent<game::CharacterMain>();
    });
  }
  if (hero) state["hero_state"] = std::string(engine::NameOf(hero->state));
  state["input"] = TakesInput();
  return state.dump();
}

bool Driver::TakesInput() {
  // The player can act when the screen or the world takes the pointer.
  const game::Manager* m = game::Manager::Instance();
  // A router holds a list of modes, so the mode counts wherever it stands in it.
  const auto takes = [](const game::TouchManager& router, game::TouchMode mode) {
    return std::find(router.mode.begin(), router.mode.end(), mode) != router.mode.end();
  };
  return m && m->running && (takes(m->touch_ui, game::TouchMode::UI) || takes(m->touch_m, game::TouchMode::ITEM));
}

// Draws first, so the picture shows the state after the last step. No step runs, so a shot changes
// neither the clock nor the frame count.
bool Driver::Shot(const std::string& file, std::string& error) {
  game_.Draw();
  std::filesystem::path path = file;
  // With shot folder "out", "a/b.png" becomes "out/a/b.png", while an absolute path is used as
  // given.
  if (!shot_folder_.empty() && path.is_relative()) path = std::filesystem::path(shot_folder_) / path;
  std::error_code ec;
  auto parent = path.parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return game_.canvas().SavePng(path.string(), error);
}

}  // namespace playtest
