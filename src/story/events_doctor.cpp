// The first boss: when the hero steps into the laboratory proper, the doctor drinks his brew and turns on him.

#include "core/data_holder.h"
#include "savedata/data.h"
#include "savedata/pkey.h"
#include "savedata/property.h"
#include "story/events.h"
#include "world/props_ch.h"
#include "world/props_manager.h"

namespace game {

bool Events::DrTrans(Area /*area*/, Region region, Object obj, bool force) {
  // Recorded either way: once he is beaten, or when someone else walks past, there is nothing more to tell.
  const Data* data = DataHolder::Get();
  if (data && data->property->IsHuntFirstBoss()) return true;
  if (!force && !IsMain(obj)) return true;
  if (auto* doctor = dynamic_cast<PropsCh*>(
          PropsManager::GetProps(region, PropsType::Mob, PropsCategory::Ch, PropsCh::kDoctorId, true)))
    doctor->Trans();
  return true;
}

}  // namespace game
