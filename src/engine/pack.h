#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content.h"

namespace engine {

/// The pack: a header (magic, format version, payload size, checksum), then the content in a fixed order:
/// layers, sprites, sounds, clips, templates, scenes, tile maps. Numbers are little-endian, strings are
/// length-prefixed, pixels are stored raw so that loading is a copy.
inline constexpr uint32_t kPackVersion = 2;

std::vector<uint8_t> EncodePack(const Assets& assets);
/// Fills `out` (which should be empty) from a pack in memory; on a damaged pack fills `error` and answers false.
bool DecodePack(const uint8_t* data, size_t size, Assets& out, std::string& error);
bool WritePack(const Assets& assets, const std::string& path, std::string& error);

}  // namespace engine
