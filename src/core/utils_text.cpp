/*
 * Builds and measures strings for display and for names. The number grouping follows the device
 * language held by the runtime; the rest depends on the arguments alone. Strings are UTF-8 and
 * handled byte by byte.
 */
#include <cctype>

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/runtime.h"

namespace game {

const std::set<Utils::Lang> Utils::HashJaZh{Lang::Ja, Lang::Zh_cn, Lang::Zh_tw};

namespace {

// The thousands separator by device language. Cultures that write a decimal comma group with a dot or with a
// no-break space.
std::string_view GroupSeparator() {
  const engine::Runtime* runtime = engine::Runtime::current();
  // Without a runtime the language falls back to English, which ends at the comma below.
  const std::string_view language = runtime ? std::string_view(runtime->locale().language) : "en";
  for (std::string_view dot : {"de", "it", "nl", "id", "es", "pt"})
    if (language == dot) return ".";
  for (std::string_view space : {"fr", "ru", "pl"})
    if (language == space) return "\u00a0";
  return ",";
}

// UTF-8 bytes of the form 10xxxxxx continue a character, so skipping them counts characters, not
// bytes.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

// Turns a capitalised name into snake case: "MainMenu" gives "main_menu", and "Main_Menu" passes
// through "main__menu" to the same result.
std::string Utils::CorrectStr(std::string_view str) {
  std::string snake;
  for (std::size_t i = 0; i < str.size(); ++i) {
    const auto c = static_cast<unsigned char>(str[i]);
    if (i == 0) {
      snake += static_cast<char>(std::tolower(c));
    } else if (std::isupper(c)) {
      snake += '_';
      snake += static_cast<char>(std::tolower(c));
    } else {
      snake += static_cast<char>(c);
    }
  }
  // One left-to-right pass, as a plain replace of "__" by "_" does it: "___" becomes "__".
  std::string out;
  for (std::size_t i = 0; i < snake.size(); ++i) {
    if (snake[i] == '_' && i + 1 < snake.size() && snake[i + 1] == '_') {
      out += '_';
      ++i;
    } else {
      out += snake[i];
    }
  }
  return out;
}

std::string Utils::SecToMinute(int sec) {
  constexpr int kSecondsPerMinute = 60;
  // Minutes are not wrapped into hours: 125 gives "02:05" and 6000 gives "100:00".
  return fmt::format("{:02}:{:02}", sec / kSecondsPerMinute, sec % kSecondsPerMinute);
}

std::string Utils::SepareTo3Digit(int num) {
  // Widened before negating, since the smallest int has no positive counterpart.
  const std::string digits = std::to_string(num < 0 ? -static_cast<int64_t>(num) : num);
  const std::string_view separator = GroupSeparator();
  std::string out = num < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Groups are counted from the right: 1234567 gets separators before indexes 1 and 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string Utils::StrExclusion(std::string_view str, std::span<const std::string> exclusion) {
  std::string out(str);
  for (const std::string& cut : exclusion) {
    // An empty string matches everywhere and erases nothing, so the loop would not end.
    if (cut.empty()) continue;
    // The search resumes at the cut, so cutting "ab" from "aabb" leaves "ab".
    for (auto at = out.find(cut); at != std::string::npos; at = out.find(cut, at)) out.erase(at, cut.size());
  }
  return out;
}

int Utils::StrLargest(std::string_view str) {
  int largest = 0;
  int current = 0;
  for (char c : str) {
    if (c == '\n') {
      largest = std::max(largest, current);
      current = 0;
    } else if (!IsContinuationByte(c)) {
      ++current;
    }
  }
  // The last line has no newline to close it, so it is compared here.
  return std::max(largest, current);
}

bool Utils::IsJaZh(Lang lang) { return HashJaZh.contains(lang); }

int Utils::GetCharCount(char c, std::string_view str) {
  return static_cast<int>(std::count(str.begin(), str.end(), c));
}

}  // namespace game
