#include "core/sorted.h"

#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"

namespace game {

int Sorted::yComper::Compare(const Sorted& a, const Sorted& b) {
  const float ya = a.GetY(), yb = b.GetY();
  if (ya > yb) return -1;
  if (ya < yb) return 1;
  // The object ids make the order total, so an unchanged scene sorts the same way every pass.
  const uint64_t ia = a.object().id(), ib = b.object().id();
  return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

int Sorted::SetSortingOrder(int order) {
  if (!sr) sr = object().GetComponent<engine::SpriteRenderer>();
  if (sr) sr->set_order(order);
  return order + 1;
}

float Sorted::GetY() const {
  const float y = w_pos ? object().position().y : object().local_position().y;
  return y + static_cast<float>(offset);
}

void Sorted::Configure(const engine::Fields& fields) {
  offset = fields.GetInt("offset", offset);
  w_pos = fields.GetBool("w_pos", w_pos);
}

}  // namespace game
