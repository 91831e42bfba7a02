// Compiles the game's texts: reads one YAML file per language from a folder and writes a C++ source that defines
// the text constants (content/text_source.h). Every mistake is reported with its file and line, and then nothing
// is written, so a text that is missing, misplaced or misspelt stops the build.
//
//   textgen TEXTS_FOLDER OUTPUT.cpp

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/text_source.h"
#include "engine/enum.h"

namespace {

using game::TextSource;
// The index `lang` below 0..kLangs-1 means the same language throughout: in the loaded sources, in
// `Nodes` and in each row written.
constexpr std::size_t kLangs = TextSource::kLangs;

// The shape of a field decides both the checks `Compiler::Run` makes on it and the form of the
// initializer it writes.
enum class Shape {
  Floats,    // one number per language
  Text,      // one text per language
  Constant,  // one text, the same in every language
  Keyed,     // a row of texts per key; a key that no language has is an absent row
  Grid,      // a text per key and language, all present
};

// `name` serves twice, as the key looked up in the YAML and as the member name in the written
// initializer, so one spelling must fit both. `keys` is filled for Keyed and Grid fields only.
struct FieldSpec {
  std::string name;
  Shape shape = Shape::Text;
  std::vector<std::string> keys;
};

// The order of the names matters as much as the names: rows are written by position with no index
// beside them, so an entry lands at its key's place in this list.
template <class E>
std::vector<std::string> KeysOf() {
  std::vector<std::string> keys;
  for (auto name : engine::EnumNames<E>()) keys.emplace_back(name);
  return keys;
}

// For a count of 3 the keys are "0", "1" and "2". They are compared as text, so a key spelt 01 in
// the YAML is reported as unknown.
std::vector<std::string> Numbered(std::size_t count) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i) keys.push_back(std::to_string(i));
  return keys;
}

// The table's fields in declaration order; names and key counts must agree with TextSource, which the compiler
// checks when it builds the written source.
std::vector<FieldSpec> Schema() {
  const auto text = [](std::string name) { return FieldSpec{std::move(name), Shape::Text, {}}; };
  const auto grid = [](std::string name, std::vector<std::string> keys) {
    return FieldSpec{std::move(name), Shape::Grid, std::move(keys)};
  };
  // Ring effects have no name table of their own; their order is that of RingEffect.
  const std::vector<std::string> ring_effects = {"Attack", "SpeedUp", "Avoid"};
  // This ties the hand-written list above to the table's size; it checks the count, not the order.
  static_assert(TextSource::kRingEffects == 3);
  return {
      {"LineSpace", Shape::Floats, {}},
      text("Langs"),
      text("OpeningText"),
      text("EndingText"),
      text("WaitForUpdateText"),
      text("EndingUnderGroundText_1"),
      text("EndingUnderGroundText_2"),
      text("EndingDangeonText_1"),
      text("EndingDangeonText_2"),
      text("GameOverText"),
      text("GameOverVideoText"),
      text("GameOverSunkText"),
      text("GameOverKeptText"),
      {"Items", Shape::Keyed, KeysOf<game::ItemType>()},
      {"Sell", Shape::Constant, {}},
      text("SellText"),
      text("LaboBF"),
      {"LaboFloor", Shape::Keyed, KeysOf<game::LaboFloorType>()},
      grid("RewardVideo", KeysOf<game::UIRewardType>()),
      text("FailureRewardVideo"),
      text("ReviewText"),
      text("ReviewThanksText"),
      grid("BottleMessageText", KeysOf<game::UIBottleType>()),
      grid("EffectMessageText", KeysOf<game::UIBottleType>()),
      text("VaseProbabilityText"),
      text("BootsDetailText"),
      text("ProtectionDetailText"),
      text("RingDetailText"),
      text("RingStockText"),
      text("RemainingTimeText"),
      text("UIDevelopTitleText"),
      grid("UIAlchemyTitleText", KeysOf<game::UIAlchemyType>()),
      text("UIRingEqTitleText"),
      text("UIRingSellTitleText"),
      grid("RingEffectText", ring_effects),
      grid("UISerifText", KeysOf<game::UISerifTextType>()),
      text("DrinkAdsText"),
      text("DrinkAdsCountText"),
      text("BattleTitleText"),
      text("BattleRecoText"),
      grid("BattleRankText", Numbered(TextSource::kBattleRanks)),
      text("BattleRankWord"),
      grid("UIItemLabelText", Numbered(TextSource::kItemTabs)),
      grid("UseItemLabelText", Numbered(TextSource::kItemUses)),
      text("NeedCoinText"),
      text("NeedItemText"),
      grid("TemplateText", KeysOf<game::TemplateTextType>()),
  };
}

struct Source {
  std::string path;
  YAML::Node root;
};

// Checks the loaded texts against the schema and builds the C++ source in memory. Mistakes are
// collected, not thrown, so one run can report many of them. `Run` is meant for one call per
// object, as it adds to the errors and rows without clearing them.
class Compiler {
 public:
  explicit Compiler(std::vector<Source> sources) : sources_(std::move(sources)) {}

  bool Run(std::ostream& out);
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  // One node per language; empty where a language has none.
  using Nodes = std::array<std::optional<YAML::Node>, kLangs>;

  void Error(std::size_t lang, const YAML::Node& node, const std::string& message) {
    const int line = node.IsDefined() ? std::max(node.Mark().line + 1, 1) : 1;
    errors_.push_back(sources_[lang].path + ":" + std::to_string(line) + ": " + message);
  }
  // The entry of `key` in the map `parent` of every language; undefined where a language has none.
  Nodes Entries(const std::function<YAML::Node(std::size_t)>& parent, const std::string& key, bool& any, bool& all);
  bool IsText(std::size_t lang, const YAML::Node& node, const std::string& what);
  std::string EmitRow(const Nodes& nodes, const std::string& what);
  void CheckKeys(std::size_t lang, const YAML::Node& map, const std::vector<std::string>& keys,
                 const std::string& what);

  std::vector<Source> sources_;
  std::vector<std::string> errors_;
  // Kept apart from the table's fields because the rows must be defined ahead of the table that
  // takes their addresses.
  std::ostringstream rows_;
  int row_count_ = 0;
  // The rows written for the plain texts, with their nodes, so that a keyed row that names one by an alias in
  // every language shares it.
  std::vector<std::pair<Nodes, std::string>> text_rows_;
};

// 1 prints as "1", and "1f" is no C++ literal, so ".0" is added to give "1.0f". 1e10 prints as
// "1e+10", which already reads as floating point and only gets its "f".
std::string FloatLiteral(float value) {
  char text[32];
  // Nine significant digits give back the same float.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  std::string out = text;
  if (out.find_first_of(".e") == std::string::npos) out += ".0";
  return out + "f";
}

// Bytes from 0x80 up, as in UTF-8 texts, pass through unchanged. The loop variable has to be
// unsigned for that: as negative chars they would fall under the 0x20 test and be escaped.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      default:
        if (c < 0x20) {
          char octal[8];
          // All three digits are written because an octal escape ends after three: a tab followed
          // by the character 1 becomes \0111, which reads back as the same two characters. With
          // fewer digits the next character could be drawn into the escape.
          std::snprintf(octal, sizeof octal, "\\%03o", c);
          out += octal;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// Looks one key up in every language and reports no error itself; the caller judges from `any` and
// `all` whether a gap matters. The nodes returned are handles to the loaded ones, not copies of
// their text, which lets `Run` recognise aliases later.
Compiler::Nodes Compiler::Entries(const std::function<YAML::Node(std::size_t)>& parent, const std::string& key,
                                  bool& any, bool& all) {
  Nodes nodes;
  any = false, all = true;
  for (std::size_t lang = 0; lang < kLangs; ++lang) {
    const YAML::Node map = parent(lang);
    // `IsMap` comes first because subscripting a scalar throws. A key with an empty value still
    // counts as present here, and the later check of its type reports it.
    if (map.IsMap() && map[key]) {
      nodes[lang] = map[key];
      any = true;
    } else {
      all = false;
    }
  }
  return nodes;
}

// Numbers written without quotes are scalars too and pass; an empty value, a list or a map does
// not. The error is recorded here, so callers need only write a placeholder.
bool Compiler::IsText(std::size_t lang, const YAML::Node& node, const std::string& what) {
  if (node.IsScalar()) return true;
  Error(lang, node, what + " is not a text");
  return false;
}

// Adds a row definition to `rows_` and returns its name, kRow0 for the first. A language without a
// node gets nullptr silently, so the caller must already have reported the gap.
std::string Compiler::EmitRow(const Nodes& nodes, const std::string& what) {
  std::string name = "kRow" + std::to_string(row_count_++);
  rows_ << "// " << what << "\nconst TextSource::Row " << name << " = {";
  for (std::size_t lang = 0; lang < kLangs; ++lang) {
    rows_ << (lang ? ",\n    " : "\n    ");
    if (nodes[lang].has_value() && IsText(lang, *nodes[lang], what))
      rows_ << Quote(nodes[lang]->as<std::string>());
    else
      rows_ << "nullptr";
  }
  rows_ << "};\n";
  return name;
}

// Finds only keys that should not be there; missing ones are found in `Run`, key by key.
void Compiler::CheckKeys(std::size_t lang, const YAML::Node& map, const std::vector<std::string>& keys,
                         const std::string& what) {
  if (!map.IsMap()) {
    Error(lang, map, what + " is not a map of keys");
    return;
  }
  for (const auto& entry : map) {
    const std::string key = entry.first.as<std::string>();
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      Error(lang, entry.first, what + " has no key '" + key + "'");
  }
}

// Walks the schema, not the files, so the output follows the table's order whatever the order in
// the YAML. After a mistake it carries on with placeholders, which never reach `out` because any
// error stops the final write.
bool Compiler::Run(std::ostream& out) {
  const std::vector<FieldSpec> schema = Schema();
  for (std::size_t lang = 0; lang < kLangs; ++lang) {
    const YAML::Node& root = sources_[lang].root;
    if (!root.IsMap()) {
      Error(lang, root, "a text file is a map of field names");
      // The other languages are still checked. This one is treated as having no fields, so each of
      // them is reported missing as well.
      continue;
    }
    for (const auto& entry : root) {
      const std::string name = entry.first.as<std::string>();
      if (std::none_of(schema.begin(), schema.end(), [&](const FieldSpec& f) { return f.name == name; }))
        Error(lang, entry.first, "unknown text '" + name + "'");
    }
  }

  std::ostringstream fields;
  for (const FieldSpec& field : schema) {
    bool any = false, all = false;
    const auto top = [&](std::size_t lang) { return sources_[lang].root; };
    const Nodes nodes = Entries(top, field.name, any, all);
    fields << "    ." << field.name << " = ";
    switch (field.shape) {
      case Shape::Floats: {
        fields << "{";
        for (std::size_t lang = 0; lang < kLangs; ++lang) {
          float value = 0;
          // `decode` answers false for a bad number where `as<float>()` would throw, so the
          // remaining texts still get checked.
          if (!nodes[lang].has_value())
            Error(lang, sources_[lang].root, "missing '" + field.name + "'");
          else if (!YAML::convert<float>::decode(*nodes[lang], value))
            Error(lang, *nodes[lang], field.name + " is not a number");
          fields << (lang ? ", " : "") << FloatLiteral(value);
        }
        fields << "}";
        break;
      }
      case Shape::Text: {
        for (std::size_t lang = 0; lang < kLangs; ++lang)
          if (!nodes[lang].has_value()) Error(lang, sources_[lang].root, "missing '" + field.name + "'");
        const std::string row = EmitRow(nodes, field.name);
        // Only texts that stand earlier in the schema can be shared by a keyed field: `Items` can
        // reuse `GameOverText`, but not `SellText`, which comes after it.
        text_rows_.emplace_back(nodes, row);
        fields << "&" << row;
        break;
      }
      case Shape::Constant: {
        std::string value;
        for (std::size_t lang = 0; lang < kLangs; ++lang) {
          if (!nodes[lang].has_value()) {
            Error(lang, sources_[lang].root, "missing '" + field.name + "'");
          } else if (IsText(lang, *nodes[lang], field.name)) {
            const std::string text = nodes[lang]->as<std::string>();
            // Language 0 sets the value and the others are compared with it: "5" there and "6" in
            // language 1 puts the error on language 1.
            if (lang == 0) value = text;
            if (text != value) Error(lang, *nodes[lang], field.name + " must be the same text in every language");
          }
        }
        fields << Quote(value);
        break;
      }
      case Shape::Keyed:
      case Shape::Grid: {
        for (std::size_t lang = 0; lang < kLangs; ++lang) {
          if (nodes[lang].has_value())
            CheckKeys(lang, *nodes[lang], field.keys, field.name);
          else
            Error(lang, sources_[lang].root, "missing '" + field.name + "'");
        }
        fields << "{{";
        for (const std::string& key : field.keys) {
          const std::string what = field.name + "." + key;
          bool row_any = false, row_all = false;
          // A language without the whole field yields an empty node, which is no map, so `Entries`
          // counts each key as absent there.
          const auto parent = [&](std::size_t lang) { return nodes[lang] ? *nodes[lang] : YAML::Node(); };
          const Nodes row = Entries(parent, key, row_any, row_all);
          // A Keyed row may be absent from all languages but not from some: a key found in one
          // language only is an error in each of the others. For a Grid any gap is an error, even
          // when no language has the key.
          if (!row_all && (row_any || field.shape == Shape::Grid)) {
            for (std::size_t lang = 0; lang < kLangs; ++lang)
              if (!row[lang].has_value()) Error(lang, parent(lang), "missing '" + what + "'");
          }
          // Grid texts are written straight into the table, with no separate row to point at.
          if (field.shape == Shape::Grid) {
            fields << "\n        {";
            for (std::size_t lang = 0; lang < kLangs; ++lang) {
              fields << (lang ? ", " : "");
              if (row[lang].has_value() && IsText(lang, *row[lang], what))
                fields << Quote(row[lang]->as<std::string>());
              else
                fields << "nullptr";
            }
            fields << "},";
            continue;
          }
          if (!row_any) {
            fields << "\n        nullptr,";
            continue;
          }
          // `is` compares the identity of nodes, not their text. An alias leads to the very node
          // its anchor marks, so it matches, while the same words typed twice do not. One language
          // without the alias is enough to give the key a row of its own.
          const auto shared = std::find_if(text_rows_.begin(), text_rows_.end(), [&](const auto& text) {
            for (std::size_t lang = 0; lang < kLangs; ++lang)
              if (!text.first[lang] || !row[lang] || !row[lang]->is(*text.first[lang])) return false;
            return true;
          });
          // `EmitRow` runs only when nothing is shared, so a shared row is neither defined twice
          // nor uses up a number.
          fields << "\n        &" << (shared != text_rows_.end() ? shared->second : EmitRow(row, what)) << ",";
        }
        fields << "\n    }}";
        break;
      }
    }
    fields << ",\n";
  }

  if (!errors_.empty()) return false;
  out << "// Written by textgen from the files in assets/texts/: edit those, not this.\n"
      << "#include \"content/text_source.h\"\n\nnamespace game {\nnamespace {\n\n"
      << rows_.str() << "\n}  // namespace\n\nconst TextSource kTextSource = {\n"
      << fields.str() << "};\n\n}  // namespace game\n";
  return true;
}

// The cast to unsigned char is needed because `tolower` is undefined for negative values other
// than EOF.
std::string LowerCase(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Returns 2 for a wrong call, 1 when the texts or the output fail, and 0 once the file is in
// place.
int Run(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: textgen TEXTS_FOLDER OUTPUT.cpp\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path output = argv[2];

  std::vector<Source> sources;
  bool loaded = true;
  // The order of these names fixes the language index used by the compiler, so sources are
  // appended in exactly this order.
  for (const auto name : engine::EnumNames<game::Lang>()) {
    const std::string path = (folder / (LowerCase(name) + ".yaml")).string();
    try {
      sources.push_back({path, YAML::LoadFile(path)});
    } catch (const YAML::BadFile&) {
      std::cerr << path << ":1: the texts of this language are missing\n";
      loaded = false;
    } catch (const YAML::Exception& e) {
      std::cerr << path << ":" << e.mark.line + 1 << ": " << e.msg << "\n";
      loaded = false;
    }
  }
  // Waits until every file has been tried, so all unreadable ones are named in one run. The
  // compiler must not start with a gap: it indexes the sources by language, and a skipped file
  // would shift those after it.
  if (!loaded) return 1;

  Compiler compiler(std::move(sources));
  std::ostringstream text;
  if (!compiler.Run(text)) {
    for (const std::string& error : compiler.errors()) std::cerr << error << "\n";
    return 1;
  }

  // Written beside the target and moved into place, so an interrupted build never leaves half a file.
  const std::filesystem::path temporary = output.string() + ".part";
  // Needed before the stream is opened, since `ofstream` creates a file but not its folder.
  std::filesystem::create_directories(output.parent_path());
  {
    // The enclosing block closes the stream before the rename below. Binary mode keeps the line
    // ends as they were built on every platform.
    std::ofstream out(temporary, std::ios::binary);
    out << text.str();
    if (!out) {
      std::cerr << output.string() << ": cannot be written\n";
      return 1;
    }
  }
  std::filesystem::rename(temporary, output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A text file that cannot be read or a folder that cannot be written ends the build with its reason.
  try {
    // Exceptions from yaml-cpp arrive here too, such as the one `as<std::string>()` throws when a
    // field name in the YAML is itself a list or map.
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "textgen: " << e.what() << "\n";
    return 1;
  }
}
