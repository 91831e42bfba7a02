/*
 * Mirrors the hint flags between memory and store, keyed by the hint's number.
 */
#include "savedata/help_data.h"

namespace game {

void Data::HelpData::Init() {
  for (int i = 0; i < static_cast<int>(completed.size()); ++i) completed[i] = GetInt(Prefix::HELP, 0, {i});
}

void Data::HelpData::Complete(HelpType type, int onoff) {
  completed[engine::Index(type)] = onoff;
  SetInt(Prefix::HELP, onoff, {engine::ToInt(type)});
}

// Only Yes counts as done, whatever else was stored.
bool Data::HelpData::IsCompleted(HelpType type) const { return completed[engine::Index(type)] == Yes; }

}  // namespace game
