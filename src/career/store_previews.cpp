/*
 * Turns a fighter record, or one shorts item, into calls on a Dresser that change the live model
 * directly. Nothing here writes a saved key.
 */
#include "career/store_previews.h"

#include "fighter/career_fighter.h"
#include "fighter/hair_colours.h"
#include "fighter/model_builder.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace career {

namespace {
glm::vec4 colourOf(const std::string& key) {
  auto c = fighter::hairColour(fighter::ColourTable::Builder, key);
  return c ? c->rgba : glm::vec4(0.1f, 0.08f, 0.06f, 1);
}
}  // namespace

void dressFromRecord(eng::World& world, fighter::FighterModel& model,
                     const fighter::FighterRecord& r) {
  fighter::Dresser d(world, model);
  int shown = d.mesh(r.MeshInt);
  d.body("_Overlay2", fighter::tattooPath(0));
  d.body("_Overlay", fighter::tattooPath(0));
  d.shorts(fighter::clothPath(r.ClothName));
  d.body("_NormalMap", fighter::normalPath(fighter::builderNormalMap(r.Fat, r.DefinitionInt)));
  d.body("_DiffuseBase", "Skins/" + r.SkinName);
  d.hideHairAndBeard();
  // Index 0 means no hair, and likewise no beard below; hideHairAndBeard has just removed what the
  // previous fighter wore.
  if (r.HairInt != 0) d.hair(r.HairInt, colourOf(r.HairColorString));
  // The body shape values are applied only when mesh 0 is the one shown.
  if (shown == 0) d.shape(r.Fat, r.Muscle, r.Slim);
  if (r.BeardInt != 0) d.beard(r.BeardInt, colourOf(r.BeardColorString));
  // A height of zero or less falls back to scale 1, so the model cannot vanish.
  model.object().local().scale = glm::vec3(r.Height > 0 ? r.Height : 1);
}

void dressShorts(eng::World& world, fighter::FighterModel& model, const std::string& item) {
  std::string path = fighter::clothPath(item);
  if (!world.resources().image(path)) return;
  fighter::Dresser(world, model).shorts(path);
}

}  // namespace career
