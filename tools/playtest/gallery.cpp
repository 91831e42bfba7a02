#include "gallery.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "core/data_holder.h"
#include "core/manager.h"
#include "dungeon/dangeon.h"
#include "engine/content.h"
#include "engine/enum.h"
#include "engine/render/renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/script_sample.h"
#include "labo/labo.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/lang.h"
#include "savedata/property.h"
#include "script.h"
#include "ui/ui.h"
#include "ui/ui_item.h"
#include "ui/ui_manufact.h"
#include "world/props_manager.h"

namespace playtest {

namespace {

// Sheets show art at four times its size, as the artist looks at it.
constexpr int kScale = 4;
constexpr int kSheetWidth = 1600;
constexpr int kSheetHeight = 2000;
constexpr int kGap = 12;
constexpr int kLabelPixels = 14;
constexpr uint32_t kBackdrop = 0xff4d3a2eu;  // a dark wood, on which both light and dark art reads

uint32_t Blend(uint32_t dst, uint32_t src) {
  uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  auto mix = [&](int shift) {
    uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
    return ((s * a + d * (255 - a)) / 255) << shift;
  };
  return 0xff000000u | mix(16) | mix(8) | mix(0);
}

void DrawSprite(engine::Canvas& canvas, const engine::Sprite& sprite, int left, int top, int scale) {
  for (int y = 0; y < sprite.height * scale; ++y) {
    int cy = top + y;
    if (cy < 0 || cy >= canvas.height()) continue;
    uint32_t* row = canvas.row(cy);
    const uint32_t* src = sprite.pixels.data() + static_cast<size_t>(y / scale) * sprite.width;
    for (int x = 0; x < sprite.width * scale; ++x) {
      int cx = left + x;
      if (cx >= 0 && cx < canvas.width()) row[cx] = Blend(row[cx], src[x / scale]);
    }
  }
}

void DrawLabel(engine::Canvas& canvas, engine::Fonts& fonts, const std::string& text, int left, int top) {
  auto mask = fonts.Render(text, engine::FontFace::Regular, kLabelPixels);
  if (!mask) return;
  for (int y = 0; y < mask->height; ++y) {
    int cy = top + y;
    if (cy < 0 || cy >= canvas.height()) continue;
    for (int x = 0; x < mask->width; ++x) {
      int cx = left + x;
      if (cx < 0 || cx >= canvas.width()) continue;
      uint32_t ink = static_cast<uint32_t>(mask->at(x, y)) << 24 | 0x00e6f5fbu;
      canvas.row(cy)[cx] = Blend(canvas.row(cy)[cx], ink);
    }
  }
}

/// Lays out boxes left to right and top to bottom, starting a new sheet when one is full.
class SheetWriter {
 public:
  SheetWriter(std::string folder, std::string prefix, engine::Fonts& fonts)
      : folder_(std::move(folder)), prefix_(std::move(prefix)), fonts_(fonts) {
    Begin();
  }
  /// The top left corner at which a box of that size goes.
  std::pair<int, int> Place(int width, int height) {
    width = std::min(width, kSheetWidth - 2 * kGap);
    if (x_ + width > kSheetWidth - kGap) NewRow();
    if (y_ + height > kSheetHeight - kGap && y_ > kGap) {
      Flush();
      Begin();
    }
    auto at = std::make_pair(x_, y_);
    x_ += width + kGap;
    row_height_ = std::max(row_height_, height);
    return at;
  }
  void NewRow() {
    x_ = kGap;
    y_ += row_height_ + kGap;
    row_height_ = 0;
  }
  engine::Canvas& canvas() { return canvas_; }
  engine::Fonts& fonts() { return fonts_; }
  bool Flush() {
    if (!used_) return true;
    std::string error;
    std::string path = folder_ + "/" + prefix_ + "_" + std::to_string(count_++) + ".png";
    if (!canvas_.SavePng(path, error)) {
      std::fprintf(stderr, "gallery: %s\n", error.c_str());
      return false;
    }
    used_ = false;
    return true;
  }
  void Use() { used_ = true; }

 private:
  void Begin() {
    canvas_.Resize(kSheetWidth, kSheetHeight);
    std::fill(canvas_.pixels().begin(), canvas_.pixels().end(), kBackdrop);
    x_ = y_ = kGap;
    row_height_ = 0;
  }
  std::string folder_, prefix_;
  engine::Fonts& fonts_;
  engine::Canvas canvas_;
  int x_ = 0, y_ = 0, row_height_ = 0, count_ = 0;
  bool used_ = false;
};

bool SpriteSheets(const engine::Assets& assets, const std::string& folder, engine::Fonts& fonts) {
  std::vector<const engine::Sprite*> sprites;
  for (const auto& s : assets.sprites()) sprites.push_back(s.get());
  std::sort(sprites.begin(), sprites.end(), [](auto* a, auto* b) { return a->name < b->name; });
  SheetWriter sheet(folder, "sprites", fonts);
  for (const engine::Sprite* s : sprites) {
    // Large pictures (maps, titles) are shown at their own size so they fit a sheet.
    int scale = s->width * kScale > kSheetWidth - 2 * kGap || s->height * kScale > kSheetHeight / 2 ? 1 : kScale;
    int label_width = fonts.Measure(s->name, engine::FontFace::Regular, kLabelPixels).width;
    auto [x, y] = sheet.Place(std::max(s->width * scale, label_width), s->height * scale + kLabelPixels + 6);
    DrawSprite(sheet.canvas(), *s, x, y, scale);
    DrawLabel(sheet.canvas(), fonts, s->name, x, y + s->height * scale + 2);
    sheet.Use();
  }
  return sheet.Flush();
}

bool ClipSheets(const engine::Assets& assets, const std::string& folder, engine::Fonts& fonts) {
  SheetWriter sheet(folder, "clips", fonts);
  for (const auto& clip : assets.clips()) {
    // Each clip is one row: its name, then the pictures of its first picture track in order, each with the
    // events that fall on it.
    const engine::ClipTrack* track = nullptr;
    for (const auto& t : clip->tracks)
      if (t.property == engine::ClipProperty::Sprite) {
        track = &t;
        break;
      }
    std::string title =
        clip->name + (clip->loop ? "  (loop, " : "  (") + std::to_string(clip->length).substr(0, 4) + " s)";
    sheet.NewRow();
    auto [tx, ty] = sheet.Place(kSheetWidth - 2 * kGap, kLabelPixels + 4);
    DrawLabel(sheet.canvas(), fonts, title, tx, ty);
    sheet.NewRow();
    if (!track) continue;
    for (size_t k = 0; k < track->keys.size(); ++k) {
      const engine::ClipKey& key = track->keys[k];
      if (!key.sprite) continue;
      float until = k + 1 < track->keys.size() ? track->keys[k + 1].time : clip->length;
      std::string events;
      for (const auto& e : clip->events)
        if (e.time >= key.time && e.time < until) events += (events.empty() ? "" : " ") + e.method;
      int w = key.sprite->width * kScale, h = key.sprite->height * kScale;
      auto [x, y] = sheet.Place(std::max(w, 60), h + 2 * kLabelPixels + 8);
      DrawSprite(sheet.canvas(), *key.sprite, x, y, kScale);
      DrawLabel(sheet.canvas(), fonts, std::to_string(key.time).substr(0, 4), x, y + h + 2);
      if (!events.empty()) DrawLabel(sheet.canvas(), fonts, events, x, y + h + kLabelPixels + 4);
      sheet.Use();
    }
  }
  return sheet.Flush();
}

// The places the game can be in, each with where a move there sets the castaway down.
struct Place {
  std::string_view scene;
  game::Area area;
  game::Region region;
  int node;
};
constexpr std::array<Place, 4> kPlaces{{{"map_0", game::Area::Island, game::Region::Field, 143},
                                        {"underground", game::Area::UnderGround, game::Region::Field, 221},
                                        {"basecamp_0", game::Area::BaseCamp_0, game::Region::Field, 1521},
                                        {"dangeon_0", game::Area::Dangeon_0, game::Region::Dangeon, 2099}}};
// Game seconds a place may take to load, fade in and hand over play before it is shot as it stands.
constexpr double kLoadAtMost = 20;
constexpr double kLook = 0.1;

// Whether the place on show is in play: its front screen has faded, the world takes taps and no screen is open.
bool InPlay() {
  const game::Manager* m = game::Manager::Instance();
  if (!m || !m->running || game::UI::IsFrontFilmActive()) return false;
  const auto& modes = m->touch_m.mode;
  return std::find(modes.begin(), modes.end(), game::TouchMode::ITEM) != modes.end();
}

// Steps until play is possible; false when it did not come within the time a load may take.
bool WaitForPlay(Driver& driver) {
  for (double t = 0; t < kLoadAtMost; t += kLook) {
    if (InPlay()) {
      driver.Wait(0.5);  // the window bars and the hearts come to rest
      return true;
    }
    driver.Wait(kLook);
  }
  return InPlay();
}

// Writes where the castaway is into the save, as a move there does, and loads `scene` from the save alone; false
// when the game has no save. A place that never comes into play is shot as it stands, with a note.
bool Enter(Driver& driver, std::string_view scene, const std::function<void(game::Data&)>& where) {
  game::Data* data = game::DataHolder::Get();
  if (!data) {
    std::fprintf(stderr, "gallery: no save to enter %s with\n", std::string(scene).c_str());
    return false;
  }
  where(*data);
  data->Save();
  game::DataHolder::Clear();
  driver.game().runtime().LoadScene(scene);
  driver.Wait(kLook);
  if (WaitForPlay(driver)) return true;
  std::fprintf(stderr, "gallery: %s did not come into play; shot as it stands\n", std::string(scene).c_str());
  return true;
}

// Each dungeon room as the castaway first walks into it, the camera on it.
template <class Shot>
bool SectionShots(Driver& driver, const Shot& shot) {
  for (int section = 0; section < game::Dangeon::NORMAL_STAGE_SECTION_MAX; ++section) {
    if (!Enter(driver, "dangeon_0", [&](game::Data& data) {
          data.property->SetArea(game::Area::Dangeon_0);
          data.property->SetRegion(game::Region::Dangeon);
          data.dangeondata->SetCurrentSection(section);
          // For a room no walk leads into (a warp's) the saved node lies outside it, and the room's restore sets
          // the castaway on one of its own.
          data.ch_main->SetNode(std::max(game::Dangeon::EntryNodeOf(section), 0));
        }))
      return false;
    char name[32];
    std::snprintf(name, sizeof name, "section_%02d", section);
    if (!shot(name)) return false;
  }
  return true;
}

// Each floor of the laboratory window over the island, as the castaway comes down its stairs onto it (the cottage
// as he steps out of its elevator).
template <class Shot>
bool FloorShots(Driver& driver, const Shot& shot) {
  for (int floor = 0; floor < game::Labo::FloorMax; ++floor) {
    if (!Enter(driver, "map_0", [&](game::Data& data) {
          data.property->SetArea(game::Area::Island);
          data.property->SetRegion(game::Region::Popup);
          data.labo->SetFloor(floor);
          // On the cottage floor the node inside its door leads out again, so he stands where its elevator
          // sets him down.
          const std::size_t layout = engine::Index(game::Labo::GetFloor(floor));
          data.ch_main->SetNode(floor == 0 ? game::Labo::ElevatorNodeId[layout] : game::Labo::EnterNodeId[layout]);
        }))
      return false;
    char name[32];
    std::snprintf(name, sizeof name, "floor_%02d", floor);
    if (!shot(name)) return false;
  }
  return true;
}

// The screens that open only at a station, shown over the island with a pack that fills every row they have.
bool StationScreenShots(Driver& driver, const std::string& folder) {
  using game::ItemType;
  if (!Enter(driver, "map_0", [](game::Data& data) {
        data.property->SetArea(game::Area::Island);
        data.property->SetRegion(game::Region::Field);
        data.ch_main->SetNode(kPlaces[0].node);
        data.labo->SetFloor(0);
      }))
    return false;
  game::Data* data = game::DataHolder::Get();
  if (!data) return true;
  game::Data::ItemData& items = *data->item;
  for (ItemType tool : game::UIManufact::Select::IdToItem) items.AddItem(tool, 1);
  items.SetLevel(ItemType::Sword, 12);
  items.SetLevel(ItemType::Axe, 3);
  for (auto [item, count] : {std::pair{ItemType::Wood, 25},
                             {ItemType::Rock, 140},
                             {ItemType::Iron, 12},
                             {ItemType::Silver, 3},
                             {ItemType::LevelupItem, 4}})
    items.AddItem(item, count);
  std::string error;
  const auto shot = [&](const std::string& name) {
    driver.Wait(0.3);
    if (driver.Shot(folder + "/screen_" + name + ".png", error)) return true;
    std::fprintf(stderr, "gallery: %s\n", error.c_str());
    return false;
  };
  bool ok = true;
  if (game::UIManufact* screen = game::UIManufact::Show(ItemType::FenceIron, 2, nullptr, nullptr)) {
    ok = shot("ui_manufact") && ok;
    screen->OnCancel();
    driver.Wait(0.3);
  }
  if (game::UIManufact* screen = game::UIManufact::Show(nullptr, nullptr)) {
    driver.Wait(0.3);  // the chooser comes up once the screen has opened
    screen->select->OnTouch(0);
    ok = shot("ui_manufact_smithery") && ok;
    screen->OnCancel();
    driver.Wait(0.3);
  }
  // The items panel's level-up row wants the island's anvil standing.
  game::PropsManager::RequestStateTransition(game::Region::Field,
                                             game::PKey(game::PropsType::Anvil_0, game::PropsCategory::Spot, 0),
                                             game::PropsState::Exist, true);
  driver.Wait(0.3);
  if (game::UIItem* panel = game::UIItem::Show()) {
    driver.Wait(0.3);
    for (auto& slot : panel->slots[0])
      if (slot->type == ItemType::Axe) panel->OnSelect(*slot);
    ok = shot("ui_item_level_up") && ok;
    panel->OnClose();
    driver.Wait(0.3);
  }
  return ok;
}

// Plays each screen script on a fresh save; the shots land in folder/screens as <language>_<shot>.
bool ScreenShots(const Settings& settings, const std::string& scripts, const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(scripts, ec))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  if (ec) {
    std::fprintf(stderr, "gallery: cannot read %s: %s\n", scripts.c_str(), ec.message().c_str());
    return false;
  }
  std::sort(files.begin(), files.end());
  // The language is stored as the player would pick it: detection never picks some (Hindi), and the screens
  // must be seen in every language.
  std::string language = settings.lang.empty() ? "default" : settings.lang;
  std::optional<game::Lang> lang;
  for (game::Lang l : engine::EnumValues<game::Lang>()) {
    std::string name(engine::NameOf(l));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == language) lang = l;
  }
  if (!settings.lang.empty() && !lang) {
    std::fprintf(stderr, "gallery: the game has no language %s\n", language.c_str());
    return false;
  }
  for (const auto& file : files) {
    Settings fresh = settings;
    fresh.save_folder.clear();
    fresh.lang.clear();
    Driver driver(fresh);
    if (lang) driver.Store("LANG", std::to_string(engine::ToInt(*lang)));
    driver.SetShotFolder(folder + "/screens/" + language + "_" + file.stem().string());
    std::ifstream in(file);
    if (!RunScript(driver, in, file.string())) return false;
  }
  return true;
}

}  // namespace

bool RunGallery(Driver& driver, const std::string& folder, const GalleryOptions& options) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (options.screens_only) return ScreenShots(driver.settings(), options.screens, folder);
  std::string error;
  if (!driver.EnsureBooted(error)) {
    std::fprintf(stderr, "gallery: %s\n", error.c_str());
    return false;
  }
  engine::Runtime& runtime = driver.game().runtime();
  // The first boot plays the opening; every place after it is entered as a return to a saved game.
  WaitForPlay(driver);
  if (game::Data* data = game::DataHolder::Get()) data->property->SetOpening(game::Data::Off);
  const auto shot = [&](const std::string& name) {
    if (driver.Shot(folder + "/" + name + ".png", error)) return true;
    std::fprintf(stderr, "gallery: %s\n", error.c_str());
    return false;
  };
  // The places first, each entered the way the game enters it, then the scenes with no play in them.
  for (const Place& place : kPlaces) {
    if (!runtime.assets().scene(place.scene)) continue;
    if (!Enter(driver, place.scene, [&](game::Data& data) {
          data.property->SetArea(place.area);
          data.property->SetRegion(place.region);
          data.ch_main->SetNode(place.node);
          data.labo->SetFloor(0);
          data.dangeondata->SetCurrentSection(game::Data::DangeonData::kStartSection);
        }))
      return false;
    if (!shot("scene_" + std::string(place.scene))) return false;
  }
  if (!SectionShots(driver, shot) || !FloorShots(driver, shot) || !StationScreenShots(driver, folder)) return false;
  for (const auto& scene : runtime.assets().scenes()) {
    if (std::any_of(kPlaces.begin(), kPlaces.end(), [&](const Place& p) { return p.scene == scene->name; })) continue;
    runtime.LoadScene(scene->name);
    driver.Wait(1.0);  // let clips settle into a typical moment
    if (!shot("scene_" + scene->name)) return false;
  }
  // Every script the game's languages are written in, side by side, to check glyphs and joining.
  engine::Canvas scripts(1000, 560);
  engine::DrawScriptSample(scripts);
  if (!scripts.SavePng(folder + "/scripts.png", error)) {
    std::fprintf(stderr, "gallery: %s\n", error.c_str());
    return false;
  }
  engine::Fonts fonts;
  if (!SpriteSheets(runtime.assets(), folder, fonts) || !ClipSheets(runtime.assets(), folder, fonts)) return false;
  if (options.screens.empty()) return true;
  // One game at a time: each screen script boots its own on a fresh save.
  driver.game().Shutdown(true);
  return ScreenShots(driver.settings(), options.screens, folder);
}

}  // namespace playtest
