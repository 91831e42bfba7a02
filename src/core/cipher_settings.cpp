/*
 * Reads the vector and key from the settings and passes on the result of `AES::Init`; if either is
 * absent it fails before dereferencing.
 */
#include "core/cipher_settings.h"

#include <string>

#include "core/utils.h"
#include "engine/content.h"
#include "savedata/aes.h"

namespace game {

bool InitCipher(const engine::Assets& assets) {
  const std::string* iv = assets.Setting("cipher_iv");
  const std::string* key = assets.Setting("cipher_key");
  if (!iv || !key) {
    Utils::Error("The settings file lacks the cipher's values");
    return false;
  }
  return AES::Init(*iv, *key);
}

}  // namespace game
