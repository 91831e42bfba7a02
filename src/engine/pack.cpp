/*
 * Turns loaded game content into one checked block of bytes and back, and moves that block to and
 * from disk. Encoding appends records to a growing buffer and then puts a header with size and
 * checksum in front. Decoding checks the header first, then walks the body with a bounded cursor
 * whose failure flag sticks, adding each finished record to the assets. The body carries no tags
 * or field names, so writer and reader must visit the same fields in the same order and widths.
 * Sprites come before clips and tile maps, which refer to them by index.
 */
#include "engine/pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the pack stores numbers as they lie in memory");

constexpr char kMagic[8] = {'S', 'W', 'K', 'P', 'A', 'C', 'K', '\n'};
// Magic, version, reserved word, payload size and checksum: 8 + 4 + 4 + 8 + 8 = 32 bytes.
constexpr size_t kHeaderSize = sizeof(kMagic) + 4 + 4 + 8 + 8;
// Deep enough for any authored tree; a damaged count must not exhaust the stack.
constexpr int kMaxNodeDepth = 256;

// FNV-1a over 64-bit words: cheap enough for a few megabytes at start, and it catches a flipped byte.
uint64_t Checksum(const uint8_t* data, size_t size) {
  constexpr uint64_t kBasis = 14695981039346656037ull, kPrime = 1099511628211ull;
  uint64_t h = kBasis;
  size_t i = 0;
  // Whole words first, then the tail byte by byte: 20 bytes make two words and four single steps.
  // XOR and multiplication by an odd number can both be undone, so a change confined to one word
  // always changes the result.
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    // Copied rather than read through a cast pointer, since `data` need not be aligned to 8 bytes.
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * kPrime;
  }
  for (; i < size; ++i) h = (h ^ data[i]) * kPrime;
  return h;
}

// Appends values in their memory layout, with no padding or type marks between them.
class Writer {
 public:
  std::vector<uint8_t> bytes;
  template <class T>
  void Put(T value) {
    // An offset and not a pointer, because the resize may move the buffer. The width written is
    // that of T, which is why callers cast ints and enums to fixed-size types first.
    const size_t at = bytes.size();
    bytes.resize(at + sizeof(T));
    std::memcpy(bytes.data() + at, &value, sizeof(T));
  }
  // Counts and lengths take 32 bits on disk, so a list or string must hold fewer than 2^32
  // elements.
  void U32(size_t n) { Put(static_cast<uint32_t>(n)); }
  // Length, then the bytes without a terminator: "ab" takes 4 + 2 = 6 bytes, and a zero byte
  // inside a string survives.
  void Str(const std::string& s) {
    U32(s.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  // Writes no length; the reader must learn the size from fields written before it.
  void Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
};

// A cursor over borrowed bytes, which must outlive it. Once a read fails, each later one yields
// zero or empty and the cursor stays put, so a caller can read a whole record and test ok() once
// before using it.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool ok() const { return ok_; }
  // Tells whether the cursor stands exactly at the end; it says nothing about failure, so ok() is
  // checked separately.
  bool done() const { return p_ == end_; }

  template <class T>
  T Get() {
    T value{};
    if (!Need(sizeof(T))) return value;
    std::memcpy(&value, p_, sizeof(T));
    p_ += sizeof(T);
    return value;
  }
  bool Flag() { return Get<uint8_t>() != 0; }
  /// A count of elements that each take at least `least` bytes: larger than what is left means damage.
  uint32_t Count(size_t least = 1) {
    const uint32_t n = Get<uint32_t>();
    // Multiplied in 64 bits so that a huge count cannot wrap. A count of 1,000,000 with `least` 28
    // needs 28,000,000 bytes to be left, or the read fails.
    if (ok_ && static_cast<uint64_t>(n) * least > static_cast<uint64_t>(end_ - p_)) Fail();
    // Zero after a failure, so that the caller's resize allocates nothing and its loop does not
    // run.
    return ok_ ? n : 0;
  }
  std::string Str() {
    const uint32_t n = Get<uint32_t>();
    if (!Need(n)) return {};
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }
  void Raw(void* out, size_t size) {
    if (!Need(size)) return;
    std::memcpy(out, p_, size);
    p_ += size;
  }
  void Fail() { ok_ = false; }

 private:
  bool Need(size_t n) {
    // Compares against the bytes left instead of advancing the pointer by `n`, which could leave
    // the buffer for a damaged length.
    if (!ok_ || static_cast<size_t>(end_ - p_) < n) ok_ = false;
    return ok_;
  }
  const uint8_t* p_;
  const uint8_t* end_;
  bool ok_ = true;
};

void PutStrings(Writer& w, const std::vector<std::string>& list) {
  w.U32(list.size());
  for (const auto& s : list) w.Str(s);
}

std::vector<std::string> GetStrings(Reader& r) {
  // Even an empty string takes its 4-byte length, so 4 is the least per element.
  std::vector<std::string> list(r.Count(4));
  for (auto& s : list) s = r.Str();
  return list;
}

// Writes a node and then its children, depth first. GetNode reads these fields back in this order;
// a change to either needs the same change in the other and a new kPackVersion, or older packs
// would be misread.
void PutNode(Writer& w, const NodeData& n) {
  w.Str(n.name);
  w.Put(n.position.x), w.Put(n.position.y), w.Put(n.position.z);
  w.Put(n.scale.x), w.Put(n.scale.y), w.Put(n.rotation);
  w.Put(static_cast<int32_t>(n.layer));
  w.Put(static_cast<uint8_t>(n.active));
  w.Str(n.source);
  w.U32(n.components.size());
  for (const auto& c : n.components) {
    w.Str(c.type);
    w.U32(c.fields.values.size());
    for (const auto& v : c.fields.values) {
      w.Str(v.name);
      PutStrings(w, v.items);
      w.Str(v.source);
    }
  }
  w.U32(n.children.size());
  for (const auto& child : n.children) PutNode(w, child);
}

void GetNode(Reader& r, NodeData& n, int depth) {
  // The root is depth 0, so depths 0 to 256 are read and a node at 257 fails the whole pack.
  if (depth > kMaxNodeDepth) return r.Fail();
  n.name = r.Str();
  n.position.x = r.Get<float>(), n.position.y = r.Get<float>(), n.position.z = r.Get<float>();
  n.scale.x = r.Get<float>(), n.scale.y = r.Get<float>(), n.rotation = r.Get<float>();
  n.layer = r.Get<int32_t>();
  n.active = r.Flag();
  n.source = r.Str();
  // A component takes at least 8 bytes (type length and field count), and a field at least 12
  // (name length, item count, source length).
  n.components.resize(r.Count(8));
  for (auto& c : n.components) {
    c.type = r.Str();
    c.fields.values.resize(r.Count(12));
    for (auto& v : c.fields.values) {
      v.name = r.Str();
      v.items = GetStrings(r);
      v.source = r.Str();
    }
  }
  n.children.resize(r.Count(8));
  for (auto& child : n.children) {
    // Stops at the first failure rather than visiting the remaining siblings, which would all come
    // out empty.
    if (!r.ok()) return;
    GetNode(r, child, depth + 1);
  }
}

// Always answers false, so that DecodePack can set the message and leave in one return.
bool Damaged(std::string& error, const char* section) {
  error = std::string("the content pack is damaged (in its ") + section + "); rebuild it";
  return false;
}

}  // namespace

std::vector<uint8_t> EncodePack(const Assets& assets) {
  Writer w;
  PutStrings(w, assets.layers().render_layers);
  PutStrings(w, assets.layers().sorting_layers);
  std::vector<std::string> setting_names, setting_values;
  // Names and values go into two lists of equal length, paired by position; the decoder refuses
  // lists whose lengths differ.
  for (const auto& [name, value] : assets.settings()) setting_names.push_back(name), setting_values.push_back(value);
  PutStrings(w, setting_names);
  PutStrings(w, setting_values);

  std::unordered_map<const Sprite*, int32_t> sprite_index;
  w.U32(assets.sprites().size());
  for (const auto& s : assets.sprites()) {
    // Numbers the sprites 0, 1, 2 in the order written, which is the order the decoder fills its
    // own table.
    sprite_index.emplace(s.get(), static_cast<int32_t>(sprite_index.size()));
    w.Str(s->name);
    w.Put(static_cast<int32_t>(s->width)), w.Put(static_cast<int32_t>(s->height));
    w.Put(s->pivot.x), w.Put(s->pivot.y);
    for (int b : s->slice) w.Put(static_cast<int32_t>(b));
    // No pixel count is stored: the decoder takes width * height, so the vector must hold exactly
    // that many. A 16 by 8 sprite gives 128 pixels, or 512 bytes.
    w.Raw(s->pixels.data(), s->pixels.size() * sizeof(uint32_t));
  }
  const auto index_of = [&](const Sprite* s) {
    const auto it = sprite_index.find(s);
    // -1 stands for no sprite, and also for a pointer that is not among the assets' sprites.
    return it == sprite_index.end() ? int32_t{-1} : it->second;
  };

  w.U32(assets.sounds().size());
  for (const auto& s : assets.sounds()) {
    w.Str(s->name);
    w.Str(s->file);
    w.Put(s->length);
  }

  w.U32(assets.clips().size());
  for (const auto& c : assets.clips()) {
    w.Str(c->name);
    w.Put(c->length);
    w.Put(static_cast<uint8_t>(c->loop));
    w.U32(c->tracks.size());
    for (const auto& t : c->tracks) {
      w.Str(t.path);
      w.Put(static_cast<uint8_t>(t.property));
      w.Put(static_cast<uint8_t>(t.step));
      w.U32(t.keys.size());
      for (const auto& k : t.keys) {
        w.Put(k.time), w.Put(k.value), w.Put(index_of(k.sprite));
        w.Put(k.color.r), w.Put(k.color.g), w.Put(k.color.b), w.Put(k.color.a);
      }
    }
    w.U32(c->events.size());
    for (const auto& e : c->events) {
      w.Put(e.time);
      w.Str(e.method);
      w.Put(static_cast<uint8_t>(e.arg.kind));
      // Number, float and text are all written whatever the kind, so that every event has the same
      // fields.
      w.Put(static_cast<int32_t>(e.arg.i)), w.Put(e.arg.f);
      w.Str(e.arg.text);
    }
  }

  w.U32(assets.templates().size());
  for (const auto& t : assets.templates()) {
    w.Str(t->name);
    PutNode(w, t->root);
  }
  w.U32(assets.scenes().size());
  for (const auto& s : assets.scenes()) {
    w.Str(s->name);
    w.U32(s->roots.size());
    for (const auto& n : s->roots) PutNode(w, n);
  }
  w.U32(assets.tilemaps().size());
  for (const auto& m : assets.tilemaps()) {
    w.Str(m->name);
    w.Put(static_cast<int32_t>(m->columns)), w.Put(static_cast<int32_t>(m->rows));
    w.Put(m->cell), w.Put(m->origin.x), w.Put(m->origin.y);
    w.U32(m->cells.size());
    w.Raw(m->cells.data(), m->cells.size());
    w.U32(m->walkable.size());
    w.Raw(m->walkable.data(), m->walkable.size());
    w.Put(index_of(m->ground));
  }

  // The header is built last because it holds the size and checksum of the finished body.
  Writer out;
  out.Raw(kMagic, sizeof(kMagic));
  out.Put(kPackVersion);
  out.Put(uint32_t{0});  // reserved, keeps the sizes below 8-byte aligned
  out.Put(static_cast<uint64_t>(w.bytes.size()));
  out.Put(Checksum(w.bytes.data(), w.bytes.size()));
  out.Raw(w.bytes.data(), w.bytes.size());
  return out.bytes;
}

// Checks run from cheapest to deepest: magic, version, size, checksum, then the sections in turn.
// Sections already decoded stay in `out` when a later one fails, so the caller should discard it
// on false.
bool DecodePack(const uint8_t* data, size_t size, Assets& out, std::string& error) {
  if (size < kHeaderSize || std::memcmp(data, kMagic, sizeof(kMagic)) != 0) {
    error = "not a content pack";
    return false;
  }
  // These 24 bytes are known to exist from the size check above, so the header reads cannot fail.
  Reader header(data + sizeof(kMagic), kHeaderSize - sizeof(kMagic));
  const auto version = header.Get<uint32_t>();
  const auto reserved = header.Get<uint32_t>();
  const auto payload = header.Get<uint64_t>();
  const auto checksum = header.Get<uint64_t>();
  if (version != kPackVersion) {
    error = "the content pack has format " + std::to_string(version) + ", this game reads format " +
            std::to_string(kPackVersion) + "; rebuild it";
    return false;
  }
  if (reserved != 0) return Damaged(error, "header");
  // The size must match exactly, so bytes after the body are refused too. The subtraction cannot
  // wrap, as `size` is at least kHeaderSize here.
  if (payload != size - kHeaderSize) {
    error = "the content pack is truncated: " + std::to_string(size - kHeaderSize) + " of " + std::to_string(payload) +
            " bytes";
    return false;
  }
  const uint8_t* body = data + kHeaderSize;
  if (Checksum(body, payload) != checksum) return Damaged(error, "checksum");

  Reader r(body, payload);
  LayerTable layers;
  layers.render_layers = GetStrings(r);
  layers.sorting_layers = GetStrings(r);
  if (!r.ok()) return Damaged(error, "layers");
  out.SetLayers(std::move(layers));
  const std::vector<std::string> setting_names = GetStrings(r);
  const std::vector<std::string> setting_values = GetStrings(r);
  if (!r.ok() || setting_names.size() != setting_values.size()) return Damaged(error, "settings");
  std::map<std::string, std::string, std::less<>> settings;
  // If a name occurs twice, emplace keeps the first value.
  for (size_t i = 0; i < setting_names.size(); ++i) settings.emplace(setting_names[i], setting_values[i]);
  out.SetSettings(std::move(settings));

  // The least size of a sprite: name length 4, width and height 8, pivot 8, slice 16, together 36.
  // The table starts with null pointers and is filled as sprites are added; later sections look up
  // in it, so the addresses from AddSprite must stay valid until decoding ends.
  std::vector<const Sprite*> sprites(r.Count(36));
  for (size_t i = 0; i < sprites.size() && r.ok(); ++i) {
    Sprite s;
    s.name = r.Str();
    s.width = r.Get<int32_t>(), s.height = r.Get<int32_t>();
    s.pivot.x = r.Get<float>(), s.pivot.y = r.Get<float>();
    for (int& b : s.slice) b = r.Get<int32_t>();
    const uint64_t pixels = static_cast<uint64_t>(s.width) * static_cast<uint64_t>(s.height);
    // Tested before the resize, so that damaged dimensions cannot ask for a huge buffer. Negative
    // sides are caught first; two positive 32-bit sides times 4 still fit in 64 bits.
    if (s.width < 0 || s.height < 0 || pixels * sizeof(uint32_t) > payload) return Damaged(error, "sprites");
    s.pixels.resize(pixels);
    r.Raw(s.pixels.data(), pixels * sizeof(uint32_t));
    s.index = static_cast<int>(i);
    if (r.ok()) sprites[i] = &out.AddSprite(std::move(s));
  }
  if (!r.ok()) return Damaged(error, "sprites");
  // Turns a stored index back into a pointer. With three sprites, -1 gives null, 0 to 2 give a
  // sprite, and 3 or -2 marks the reader as failed.
  const auto sprite_at = [&](int32_t i) -> const Sprite* {
    if (i == -1) return nullptr;
    if (i < 0 || static_cast<size_t>(i) >= sprites.size()) {
      r.Fail();
      return nullptr;
    }
    return sprites[i];
  };

  for (uint32_t n = r.Count(12); n > 0 && r.ok(); --n) {
    SoundData s;
    s.name = r.Str();
    s.file = r.Str();
    s.length = r.Get<float>();
    if (r.ok()) out.AddSound(std::move(s));
  }
  if (!r.ok()) return Damaged(error, "sounds");

  // The least sizes count fixed fields and empty lists: a clip 4 + 4 + 1 + 4 + 4 = 17, a track 4 +
  // 1 + 1 + 4 = 10, a key 4 + 4 + 4 + 16 = 28, an event 4 + 4 + 1 + 4 + 4 + 4 = 21.
  for (uint32_t n = r.Count(17); n > 0 && r.ok(); --n) {
    Clip c;
    c.name = r.Str();
    c.length = r.Get<float>();
    c.loop = r.Flag();
    c.tracks.resize(r.Count(10));
    for (auto& t : c.tracks) {
      t.path = r.Str();
      const auto property = r.Get<uint8_t>();
      // A property numbered above Order is refused, so this bound must move if one is added after
      // it. The same holds for Text in the event kinds below.
      if (property > static_cast<uint8_t>(ClipProperty::Order)) r.Fail();
      t.property = static_cast<ClipProperty>(property);
      t.step = r.Flag();
      t.keys.resize(r.Count(28));
      for (auto& k : t.keys) {
        k.time = r.Get<float>(), k.value = r.Get<float>();
        k.sprite = sprite_at(r.Get<int32_t>());
        k.color.r = r.Get<float>(), k.color.g = r.Get<float>(), k.color.b = r.Get<float>(), k.color.a = r.Get<float>();
      }
    }
    c.events.resize(r.Count(21));
    for (auto& e : c.events) {
      e.time = r.Get<float>();
      e.method = r.Str();
      const auto kind = r.Get<uint8_t>();
      if (kind > static_cast<uint8_t>(EventArg::Kind::Text)) r.Fail();
      e.arg.kind = static_cast<EventArg::Kind>(kind);
      e.arg.i = r.Get<int32_t>(), e.arg.f = r.Get<float>();
      e.arg.text = r.Str();
    }
    // A clip that failed anywhere inside is dropped here, so the casts above never pass on an
    // out-of-range value.
    if (r.ok()) out.AddClip(std::move(c));
  }
  if (!r.ok()) return Damaged(error, "clips");

  for (uint32_t n = r.Count(8); n > 0 && r.ok(); --n) {
    TemplateData t;
    t.name = r.Str();
    GetNode(r, t.root, 0);
    if (r.ok()) out.AddTemplate(std::move(t));
  }
  if (!r.ok()) return Damaged(error, "templates");

  for (uint32_t n = r.Count(8); n > 0 && r.ok(); --n) {
    SceneData s;
    s.name = r.Str();
    s.roots.resize(r.Count(8));
    for (auto& root : s.roots)
      if (r.ok()) GetNode(r, root, 0);
    if (r.ok()) out.AddScene(std::move(s));
  }
  if (!r.ok()) return Damaged(error, "scenes");

  for (uint32_t n = r.Count(36); n > 0 && r.ok(); --n) {
    TileMapData m;
    m.name = r.Str();
    m.columns = r.Get<int32_t>(), m.rows = r.Get<int32_t>();
    m.cell = r.Get<float>(), m.origin.x = r.Get<float>(), m.origin.y = r.Get<float>();
    m.cells.resize(r.Count());
    r.Raw(m.cells.data(), m.cells.size());
    m.walkable.resize(r.Count());
    r.Raw(m.walkable.data(), m.walkable.size());
    m.ground = sprite_at(r.Get<int32_t>());
    const uint64_t cells = static_cast<uint64_t>(m.columns) * static_cast<uint64_t>(m.rows);
    // Both grids hold one byte per cell: 3 columns by 2 rows need 6 entries in each.
    if (m.columns < 0 || m.rows < 0 || m.cells.size() != cells || m.walkable.size() != cells) r.Fail();
    if (r.ok()) out.AddTileMap(std::move(m));
  }
  if (!r.ok()) return Damaged(error, "tile maps");
  // Bytes left over mean that the body does not match the layout read here, even though each
  // section passed.
  if (!r.done()) return Damaged(error, "end");
  return true;
}

bool WritePack(const Assets& assets, const std::string& path, std::string& error) {
  const std::vector<uint8_t> bytes = EncodePack(assets);
  std::error_code ec;
  const std::filesystem::path target(path);
  // An error in making the folder is not reported here; it shows as the failed open below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed over it, so that a failed build never leaves half a pack.
  const std::filesystem::path partial = target.string() + ".partial";
  {
    // The block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    error = "cannot replace " + path + ": " + ec.message();
    return false;
  }
  return true;
}

namespace {

// The pack's bytes, mapped from the file where it can be (no copy, nothing to clear first), else read.
class PackBytes {
 public:
  // The mapping ends with this object, so pointers from data() must not outlive it, and it must
  // not be copied, or both copies would unmap the same range.
  ~PackBytes() {
    if (mapped_) munmap(mapped_, size_);
  }

  bool Open(const std::string& path, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      error = "cannot open the content pack " + path;
      return false;
    }
    struct stat info {};
    // An empty file cannot be mapped, so it takes the reading path below and ends as zero bytes,
    // which DecodePack rejects as too short.
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
      size_ = static_cast<size_t>(info.st_size);
      void* mapped = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
      if (mapped != MAP_FAILED) {
        // Only a hint to start reading pages early; its result does not matter.
        madvise(mapped, size_, MADV_WILLNEED);
        mapped_ = mapped;
      }
    }
    // The mapping stays valid after the descriptor is closed.
    close(fd);
    if (mapped_) return true;
    // Opened at the end, so that tellg gives the file size before seeking back to the start.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamsize size = in ? static_cast<std::streamsize>(in.tellg()) : std::streamsize{-1};
    read_.resize(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (!in || !in.read(reinterpret_cast<char*>(read_.data()), size)) {
      error = "cannot read the content pack " + path;
      return false;
    }
    // Replaces the size from fstat, which may have been set before mapping failed.
    size_ = read_.size();
    return true;
  }

  const uint8_t* data() const { return mapped_ ? static_cast<const uint8_t*>(mapped_) : read_.data(); }
  size_t size() const { return size_; }

 private:
  void* mapped_ = nullptr;
  size_t size_ = 0;
  std::vector<uint8_t> read_;
};

}  // namespace

// The file's bytes are needed only while decoding, since names, pixels and cells are copied out of
// them.
bool Assets::Load(const std::string& path, std::string& error) {
  PackBytes bytes;
  if (!bytes.Open(path, error)) return false;
  // Decoded aside, so that a damaged pack leaves this one as it was.
  Assets loaded;
  if (!DecodePack(bytes.data(), bytes.size(), loaded, error)) {
    error = path + ": " + error;
    return false;
  }
  *this = std::move(loaded);
  // Set after the move so that the assignment cannot overwrite it. "data/game.pack" gives "data",
  // and a bare file name gives an empty folder.
  folder_ = std::filesystem::path(path).parent_path().string();
  return true;
}

}  // namespace engine
