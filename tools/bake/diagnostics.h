#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace bake {

/// Thrown once the error limit is reached: the baker stops there, since later errors are mostly echoes.
struct TooManyErrors {};

/// Collects the build's complaints as "file:line: reason", each one once.
class Diagnostics {
 public:
  static constexpr int kDefaultLimit = 20;
  explicit Diagnostics(int limit = kDefaultLimit) : limit_(limit) {}

  /// Records an error; throws TooManyErrors when it is the last one allowed.
  void Error(const std::string& where, const std::string& reason);
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

 private:
  int limit_;
  std::vector<std::string> errors_;
};

/// One content file: the path shown in errors, and the shorter one kept in the pack for runtime messages.
struct SourceFile {
  std::filesystem::path path;
  std::string shown;  // the path as found, so that an editor can jump to the line
  std::string kept;   // "assets/templates/ui.yaml"
};

/// "file:line" of a node (yaml-cpp counts lines from 0).
std::string Where(const SourceFile& file, const YAML::Node& node);
std::string WhereLine(const SourceFile& file, int line);

/// Parses a file; a syntax error is reported with its line and gives a null node.
YAML::Node LoadYaml(const SourceFile& file, Diagnostics& diag);

/// The .yaml files under `folder` (recursively), sorted so that the pack is the same on every run.
std::vector<SourceFile> ListYaml(const std::filesystem::path& assets, const std::string& folder);
SourceFile MakeSource(const std::filesystem::path& assets, const std::filesystem::path& file);

/// A key that is written with a value (an absent key and an explicit null both read as not present).
inline bool Present(const YAML::Node& node) { return node.IsDefined() && !node.IsNull(); }

// Scalars as written: these answer false instead of throwing on text that is not a number.
bool ParseFloat(const std::string& text, float& out);
bool ParseInt(const std::string& text, int& out);
bool ParseBool(const std::string& text, bool& out);

}  // namespace bake
