/*
 * Gathers the bake's error messages and holds helpers that list YAML files, parse them and turn
 * scalars into values. LoadYaml reports into the caller's Diagnostics and returns a null node, so
 * the caller can go on with other files until the limit makes Error throw. The scalar parsers
 * report nothing and leave that to the caller, who knows the place.
 */
#include "diagnostics.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace bake {

void Diagnostics::Error(const std::string& where, const std::string& reason) {
  std::string message = where.empty() ? reason : where + ": " + reason;
  // A broken template is seen again through every instance of it; one report is enough.
  if (std::find(errors_.begin(), errors_.end(), message) != errors_.end()) return;
  // Stored before the limit check, so the error that causes the throw is still listed: with a
  // limit of 20, the 20th is kept and then ends the bake.
  errors_.push_back(std::move(message));
  if (static_cast<int>(errors_.size()) >= limit_) throw TooManyErrors{};
}

std::string WhereLine(const SourceFile& file, int line) { return file.shown + ":" + std::to_string(line); }

std::string Where(const SourceFile& file, const YAML::Node& node) {
  const int line = node.IsDefined() ? node.Mark().line : -1;
  return line < 0 ? file.shown : WhereLine(file, line + 1);
}

YAML::Node LoadYaml(const SourceFile& file, Diagnostics& diag) {
  std::ifstream in(file.path, std::ios::binary);
  if (!in) {
    diag.Error(file.shown, "cannot read the file");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return YAML::Load(text.str());
  } catch (const YAML::Exception& e) {
    diag.Error(e.mark.is_null() ? file.shown : WhereLine(file, e.mark.line + 1), e.msg);
    return {};
  }
}

SourceFile MakeSource(const std::filesystem::path& assets, const std::filesystem::path& file) {
  SourceFile source;
  source.path = file;
  source.shown = file.string();
  // Works on the spelling alone, not the disk, so `file` must begin the way `assets` does:
  // `x/assets` and `x/assets/maps/a.yaml` give `assets/maps/a.yaml`.
  source.kept = "assets/" + file.lexically_relative(assets).generic_string();
  return source;
}

std::vector<SourceFile> ListYaml(const std::filesystem::path& assets, const std::string& folder) {
  std::vector<std::filesystem::path> paths;
  const auto root = assets / folder;
  std::error_code ec;
  if (std::filesystem::is_directory(root, ec))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".yaml") paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  std::vector<SourceFile> files;
  for (const auto& p : paths) files.push_back(MakeSource(assets, p));
  return files;
}

bool ParseFloat(const std::string& text, float& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  // from_chars takes no leading plus, hence the skip above. Trailing text is refused, but `out` is
  // written by then: "12px" stores 12 and answers false.
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && begin != end;
}

bool ParseInt(const std::string& text, int& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && begin != end;
}

bool ParseBool(const std::string& text, bool& out) {
  if (text == "true")
    out = true;
  else if (text == "false")
    out = false;
  else
    return false;
  return true;
}

}  // namespace bake
