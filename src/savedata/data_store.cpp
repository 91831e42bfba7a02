/*
 * Moves single values between the records and the key-value store. A setter passes two gates,
 * deter_saved and Usable, and then writes either a plain entry or an enciphered key with
 * enciphered text. A getter takes the same road back and answers with the caller's default when
 * the entry is missing or unreadable. Enciphered numbers all travel as text, so the store itself
 * does not know their kind.
 */
#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/store/store.h"
#include "savedata/aes.h"
#include "savedata/data.h"

namespace game {

// Only the setters look at this flag; reads go on as usual.
bool Data::deter_saved = false;

namespace {

engine::Store* StoreOrNull() { return Data::services().store; }

// The entry's key in the store: the key text itself for a plain prefix, else its enciphered form.
std::string StoreKey(Prefix prefix, const std::string& key_text) {
  // Lookups work because the same key text always has to give the same enciphered key. Changing
  // the key text or the cipher texts would leave existing entries unfindable.
  return Data::IsEncrypt(prefix) ? AES::Encrypt(key_text, AES::a(), AES::b()) : key_text;
}

// Whether an access may go ahead: enciphered entries need the cipher texts.
bool Usable(Prefix prefix) {
  // A missing store is passed over silently, while a cipher not yet set up is reported. Plain
  // prefixes need only the store, so they can be read before the cipher is ready.
  if (!StoreOrNull()) return false;
  if (Data::IsEncrypt(prefix) && !AES::ready()) {
    Utils::Error("The saved state was used before the cipher was set up.");
    return false;
  }
  return true;
}

// Takes the readable key text, not the enciphered key, so the log names the entry. It only
// reports; the caller supplies the default.
void WarnUnreadable(const std::string& key_text, std::string_view why) {
  Utils::Warning(fmt::format("Saved entry {} {}; the default is used.", key_text, why));
}

// The stored text of an enciphered entry, deciphered. Missing entries give false with `missing` set; entries that
// do not decipher give false with a warning.
bool ReadCiphered(const std::string& key_text, std::optional<std::string>& text, bool& missing) {
  // The caller must have passed Usable first, since the store is dereferenced unchecked here.
  // After a true return the text can still hold no value: ReadNumberText tests for that and
  // GetString passes it on.
  const std::string key = AES::Encrypt(key_text, AES::a(), AES::b());
  missing = !StoreOrNull()->Has(key);
  if (missing) return false;
  // An entry of another kind reads as the fallback, which does not decipher either.
  if (!AES::Decrypt(StoreOrNull()->GetString(key, ""), AES::a(), AES::b(), text)) {
    WarnUnreadable(key_text, "does not decipher");
    return false;
  }
  return true;
}

// The whole text has to be one number that fits T: "12" gives 12, while "12x", " 12" and an
// out-of-range number give nothing. from_chars ignores the locale, so a save reads the same under
// every language setting.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The number stored as text under `key_text`, or the default.
template <class T>
T ReadNumberText(const std::string& key_text, const std::optional<std::string>& text, T defaultValue) {
  // A text without a value and one that does not parse end in the same warning.
  if (text) {
    if (auto value = ParseNumber<T>(*text)) return *value;
  }
  WarnUnreadable(key_text, "is not a number");
  return defaultValue;
}

// A missing entry gives the default quietly, as on a first run; an undecipherable or non-numeric
// one gives it with a warning.
template <class T>
T GetCipheredNumber(Prefix prefix, T defaultValue, Data::KeyParts key_parts) {
  if (!Usable(prefix)) return defaultValue;
  const std::string key_text = Data::GetKey(prefix, key_parts);
  std::optional<std::string> text;
  bool missing = false;
  if (!ReadCiphered(key_text, text, missing)) return defaultValue;
  return ReadNumberText(key_text, text, defaultValue);
}

// The setters have already checked Usable and deter_saved; neither is tested again here.
void WriteCiphered(Prefix prefix, std::string_view value, Data::KeyParts key_parts) {
  const std::string key_text = Data::GetKey(prefix, key_parts);
  StoreOrNull()->SetString(StoreKey(prefix, key_text), AES::Encrypt(value, AES::a(), AES::b()));
}

// Whether the entry under `key` holds something other than an integer: the store answers such an entry with
// whatever fallback it is given.
bool HoldsNonInt(const engine::Store& store, const std::string& key) {
  // Two different fallbacks tell the cases apart. A stored 0 answers 0 and 0, a stored 1 answers 1
  // and 1, and a text answers 0 and 1. A missing key would also answer 0 and 1, so callers ask Has
  // first.
  return store.GetInt(key, 0) == 0 && store.GetInt(key, 1) == 1;
}

// The same probe for floats; 0 and 1 are exact in binary, so comparing with == holds.
bool HoldsNonFloat(const engine::Store& store, const std::string& key) {
  return store.GetFloat(key, 0) == 0 && store.GetFloat(key, 1) == 1;
}

}  // namespace

// Parts {2, 7} append "_2_7" to the prefix's name. The order of the parts belongs to the key, so
// writer and reader must pass them alike.
std::string Data::GetKey(Prefix prefix, KeyParts keys) {
  std::string key(PrefixName(prefix));
  for (int part : keys) {
    key += '_';
    key += std::to_string(part);
  }
  return key;
}

// A prefix is enciphered unless it is listed. Adding one to the list or taking one out changes its
// key and value form, and entries saved before are no longer found.
bool Data::IsEncrypt(Prefix prefix) {
  return std::find(Unencrypted.begin(), Unencrypted.end(), prefix) == Unencrypted.end();
}

void Data::DeterSaved(bool deter) { deter_saved = deter; }

void Data::SetInt(Prefix prefix, int value, KeyParts key_parts) {
  // deter_saved is tested first, so a write held back on purpose does not log a cipher error.
  if (deter_saved || !Usable(prefix)) return;
  if (IsEncrypt(prefix)) return WriteCiphered(prefix, std::to_string(value), key_parts);
  StoreOrNull()->SetInt(GetKey(prefix, key_parts), value);
}

int Data::GetInt(Prefix prefix, int defaultValue, KeyParts key_parts) {
  if (IsEncrypt(prefix)) return GetCipheredNumber<int>(prefix, defaultValue, key_parts);
  if (!Usable(prefix)) return defaultValue;
  const std::string key = GetKey(prefix, key_parts);
  const engine::Store& store = *StoreOrNull();
  if (store.Has(key) && HoldsNonInt(store, key)) {
    WarnUnreadable(key, "is not a number");
    return defaultValue;
  }
  return store.GetInt(key, defaultValue);
}

void Data::SetLong(Prefix prefix, int64_t value, KeyParts key_parts) {
  if (deter_saved || !Usable(prefix)) return;
  if (IsEncrypt(prefix)) return WriteCiphered(prefix, std::to_string(value), key_parts);
  // Ticks run at 10,000,000 a second and outgrow a 32-bit int after about 214 seconds, so a plain
  // long is kept as decimal text.
  StoreOrNull()->SetString(GetKey(prefix, key_parts), std::to_string(value));
}

int64_t Data::GetLong(Prefix prefix, int64_t defaultValue, KeyParts key_parts) {
  if (IsEncrypt(prefix)) return GetCipheredNumber<int64_t>(prefix, defaultValue, key_parts);
  if (!Usable(prefix)) return defaultValue;
  const std::string key = GetKey(prefix, key_parts);
  if (!StoreOrNull()->Has(key)) return defaultValue;
  // An entry of another kind answers with the default's own text, which parses back to the
  // default.
  return ReadNumberText<int64_t>(key, StoreOrNull()->GetString(key, std::to_string(defaultValue)), defaultValue);
}

void Data::SetFloat(Prefix prefix, float value, KeyParts key_parts) {
  if (deter_saved || !Usable(prefix)) return;
  // The "{}" format writes the shortest text that reads back as the same float. std::to_string
  // would keep six decimals and turn 0.0000001 into zero.
  if (IsEncrypt(prefix)) return WriteCiphered(prefix, fmt::format("{}", value), key_parts);
  StoreOrNull()->SetFloat(GetKey(prefix, key_parts), value);
}

float Data::GetFloat(Prefix prefix, float defaultValue, KeyParts key_parts) {
  if (IsEncrypt(prefix)) return GetCipheredNumber<float>(prefix, defaultValue, key_parts);
  if (!Usable(prefix)) return defaultValue;
  const std::string key = GetKey(prefix, key_parts);
  const engine::Store& store = *StoreOrNull();
  if (store.Has(key) && HoldsNonFloat(store, key)) {
    WarnUnreadable(key, "is not a number");
    return defaultValue;
  }
  return store.GetFloat(key, defaultValue);
}

void Data::SetString(Prefix prefix, std::string_view value, KeyParts key_parts) {
  if (deter_saved || !Usable(prefix)) return;
  if (IsEncrypt(prefix)) return WriteCiphered(prefix, value, key_parts);
  StoreOrNull()->SetString(GetKey(prefix, key_parts), value);
}

// Three outcomes: the default when the entry is unreachable, missing or undecipherable, none when
// the text is empty, and otherwise the text.
std::optional<std::string> Data::GetString(Prefix prefix, std::string_view defaultValue, KeyParts key_parts) {
  if (!Usable(prefix)) return std::string(defaultValue);
  const std::string key_text = GetKey(prefix, key_parts);
  if (!IsEncrypt(prefix)) {
    std::string text = StoreOrNull()->GetString(key_text, defaultValue);
    if (text.empty()) return std::nullopt;
    return text;
  }
  std::optional<std::string> text;
  bool missing = false;
  if (!ReadCiphered(key_text, text, missing)) return std::string(defaultValue);
  return text;
}

bool Data::ExistStrData(std::string_view value) { return value != StrIgnore; }

std::vector<std::string> Data::GetSplitData(Prefix prefix, KeyParts key_parts) {
  // With the "Ignore" mark as default, a missing entry and one marked as having no data take the
  // same way out.
  const auto text = GetString(prefix, StrIgnore, key_parts);
  std::vector<std::string> pieces;
  if (!text || !ExistStrData(*text)) return pieces;
  // Every blank splits, so two blanks in a row give an empty piece between them.
  std::string piece;
  std::istringstream in(*text);
  while (std::getline(in, piece, ' ')) pieces.push_back(piece);
  // getline yields no last piece after a closing blank, so it is added here: "a b " gives "a", "b"
  // and an empty piece.
  if (!text->empty() && text->back() == ' ') pieces.emplace_back();
  return pieces;
}

}  // namespace game
