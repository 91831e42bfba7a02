#include "engine/enum.h"

namespace engine {

std::vector<std::string_view> SplitEnumSpelling(std::string_view spelling) {
  // The spelling is the macro's argument text: "A, B = 3, C". Values are not used: members count from 0,
  // and the framing None and Max are not part of it.
  std::vector<std::string_view> names;
  while (!spelling.empty()) {
    size_t comma = spelling.find(',');
    std::string_view item = spelling.substr(0, comma);
    if (size_t eq = item.find('='); eq != std::string_view::npos) item = item.substr(0, eq);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\n' || item.front() == '\t'))
      item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\n' || item.back() == '\t')) item.remove_suffix(1);
    if (!item.empty()) names.push_back(item);
    if (comma == std::string_view::npos) break;
    spelling.remove_prefix(comma + 1);
  }
  return names;
}

}  // namespace engine
