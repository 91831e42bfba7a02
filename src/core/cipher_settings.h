#pragma once

namespace engine {
class Assets;
}

namespace game {

/// Hands the stored settings' cipher its vector and key from the settings file; they are never logged.
bool InitCipher(const engine::Assets& assets);

}  // namespace game
