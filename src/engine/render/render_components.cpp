/*
 * Registers five drawing components with the shared registry, each under a text name with the list
 * of fields it takes. The components that draw as a Renderer pass their list through
 * Renderer::WithRendererFields, which appends the shared sorting and lighting fields; the mask,
 * camera and light register theirs as written. The field names are plain strings, so nothing at
 * compile time ties them to the code that looks them up.
 */
#include "engine/render/render_components.h"

#include <vector>

#include "engine/fields.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderComponents() {
  Registry& registry = Registry::Get();
  // The ten fields here become thirteen, since WithRendererFields adds sorting_layer, order and
  // unlit at the end. Where a Choice lists its options, the false before them fills the third
  // place so that the list lands in the fourth.
  registry.Add<SpriteRenderer>("SpriteRenderer",
                               Renderer::WithRendererFields({
                                   {"sprite", FieldKind::Sprite},
                                   {"color", FieldKind::Color},
                                   {"flip_x", FieldKind::Bool},
                                   {"flip_y", FieldKind::Bool},
                                   {"draw_mode", FieldKind::Choice, false, {"simple", "sliced", "tiled"}},
                                   {"size", FieldKind::Vec2},
                                   {"mask", FieldKind::Choice, false, {"none", "inside", "outside"}},
                                   {"hue", FieldKind::Float},
                                   {"contrast", FieldKind::Float},
                                   {"blend", FieldKind::Choice, false, {"normal", "add"}},
                               }));
  // Two orders are needed because a mask covers a range: PixelMask counts it as (back, front], so
  // back 2 and front 5 reach orders 3, 4 and 5 but not 2.
  registry.Add<SpriteMask>("SpriteMask", {
                                             {"size", FieldKind::Vec2},
                                             {"offset", FieldKind::Vec2},
                                             {"front_order", FieldKind::Int},
                                             {"back_order", FieldKind::Int},
                                         });
  // Registered without the renderer fields, so sorting_layer, order and unlit are not among its
  // fields. Of all the entries here, only layers sets the third value to true.
  registry.Add<Camera>("Camera", {
                                     {"layers", FieldKind::Text, true},
                                     {"depth", FieldKind::Int},
                                     {"size", FieldKind::Float},
                                     {"fit", FieldKind::Vec2},
                                     {"background", FieldKind::Color},
                                     {"clear", FieldKind::Bool},
                                     {"lit", FieldKind::Bool},
                                     {"least_light", FieldKind::Float},
                                 });
  // Takes no sorting fields either: glows go into a camera's LightMap, where AddGlow asks for a
  // radius, a color and an intensity beside the centre.
  registry.Add<Light2D>("Light2D", {
                                       {"radius", FieldKind::Float},
                                       {"color", FieldKind::Color},
                                       {"intensity", FieldKind::Float},
                                   });
  // Twelve fields of its own and the three shared ones make fifteen, so particles sort and ignore
  // light by the same settings as sprites.
  registry.Add<ParticleSystem>("ParticleSystem", Renderer::WithRendererFields({
                                                     {"sprite", FieldKind::Sprite},
                                                     {"rate", FieldKind::Float},
                                                     {"lifetime", FieldKind::Float},
                                                     {"speed", FieldKind::Vec2},
                                                     {"size", FieldKind::Float},
                                                     {"start_color", FieldKind::Color},
                                                     {"end_color", FieldKind::Color},
                                                     {"gravity", FieldKind::Float},
                                                     {"loop", FieldKind::Bool},
                                                     {"duration", FieldKind::Float},
                                                     {"play_on_awake", FieldKind::Bool},
                                                     {"area", FieldKind::Vec2},
                                                 }));
}

}  // namespace engine
