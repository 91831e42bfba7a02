/*
 * Creates one persistent holder from its template and loads the saved state through it. `Init`
 * does both, and the `initialization` flag decides whether a call reloads; `Clear` only lowers
 * that flag, so `Get` still returns the old state until the next `Init`. The switch queries answer
 * false while no holder exists.
 */
#include "core/data_holder.h"

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {

engine::Handle<DataHolder> DataHolder::instance;

DataHolder::DataHolder() = default;
DataHolder::~DataHolder() = default;

void DataHolder::Configure(const engine::Fields& fields) {
  no_ads = fields.GetBool("no_ads");
  delete_all = fields.GetBool("delete_all");
  debug_init = fields.GetBool("debug_init");
  debug_button = fields.GetBool("debug_button");
  if (const auto parsed = engine::ParseEnum<Lang>(fields.GetText("lang", "None"))) lang = *parsed;
}

Data* DataHolder::Init() {
  // The handle outlives scene changes with its object, so this block is passed over once a holder
  // exists, and the same `Data` object is reloaded in place.
  if (!instance) {
    engine::Object* made = Utils::Load(kTemplate, nullptr);
    DataHolder* holder = made ? made->GetComponent<DataHolder>() : nullptr;
    if (!holder) {
      Utils::Error("The saved-state holder cannot be made");
      return nullptr;
    }
    instance = holder;
    made->set_name("DataHolder");
    engine::Runtime& runtime = holder->runtime();
    holder->data = std::make_unique<Data>(
        Data::Services{runtime.store(), &runtime.clock(), runtime.locale().language, runtime.locale().culture});
    made->DontDestroyOnLoad();
  }
  DataHolder& holder = *instance;
  if (!holder.initialization) {
    holder.data->Init(holder.delete_all);
    if (holder.debug_init) {
      Utils::Log(fmt::format("!!!!!!!!!!!!!! : {}", holder.first_start ? "True" : "False"));
      // With `debug_init` on, the first load uses the template's `delete_all`; clearing it here
      // makes a reload after `Clear` keep the records.
      if (!holder.first_start) {
        holder.first_start = true;
        holder.delete_all = false;
      }
    }
    // Applied after the load, so the template's language replaces the stored one; `None` keeps the
    // stored one.
    if (holder.lang != Lang::None) holder.data->setting->SetLang(holder.lang);
    holder.initialization = true;
  }
  return holder.data.get();
}

Data* DataHolder::Get() { return instance ? instance->data.get() : nullptr; }

void DataHolder::Clear() {
  if (instance) instance->initialization = false;
}

bool DataHolder::DebugMode() { return instance && instance->debug_button; }

bool DataHolder::IsDeleteMode() { return instance && instance->delete_all; }

bool DataHolder::DebugFirstStart() { return instance && instance->debug_init && !instance->first_start; }

bool DataHolder::DebugInit() { return instance && instance->debug_init; }

}  // namespace game
