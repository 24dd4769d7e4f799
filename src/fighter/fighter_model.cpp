/*
 * Builds a fighter as one root object with an animator and a child object for each body, hair and
 * beard mesh, then switches between them by activating one child per list. All children follow the
 * root's animator, so a single pose moves them together. buildFighterModel fills the lists that
 * the show methods and the body lookups rely on, and positions in those lists are the mesh and
 * style numbers.
 */
#include "fighter/fighter_model.h"

#include <array>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace fighter {

namespace {

constexpr const char* kModel = "Models/Fighter";
constexpr std::array<const char*, 2> kBodies{"Body", "Body2"};
constexpr int kHairStyles = 7;
constexpr int kBeardStyles = 2;

// The body's submeshes in the baked order (art/fighter/README.md).
constexpr std::array<std::string_view, 5> kBodyMaterials{"Body", "Shorts", "Gloves", "Wraps",
                                                         "Eyes"};

eng::MeshRenderer* rendererOf(const eng::ObjectRef& r) {
  return r ? r->get<eng::MeshRenderer>() : nullptr;
}

// One skinned part of the model: a child of the root, posed by the root's animator.
eng::Object& part(eng::World& world, eng::Object& root, eng::Animator& animator,
                  const std::string& mesh, bool shown) {
  eng::Object& o = world.create(mesh, &root);
  auto& r = o.add<eng::MeshRenderer>();
  r.setModel(kModel, mesh);
  r.animator = &animator;
  o.setActive(shown);
  return o;
}

// An index that matches no entry, such as -1, hides the whole list.
void showOnly(const std::vector<eng::ObjectRef>& list, int index) {
  for (size_t i = 0; i < list.size(); ++i) list[i].setActive(int(i) == index);
}

}  // namespace

eng::MeshRenderer* FighterModel::bodyMesh(int index) const {
  if (index < 0 || size_t(index) >= meshes.size()) return nullptr;
  return rendererOf(meshes[size_t(index)]);
}

// The first body switched on counts as the current one. If none is on, body 0 is returned, so
// material changes still have a target.
eng::MeshRenderer* FighterModel::body() const {
  for (const eng::ObjectRef& m : meshes)
    if (m && m->activeSelf()) return m->get<eng::MeshRenderer>();
  return bodyMesh(0);
}

// Finds the material by its place in the baked order, so kBodyMaterials must match the model's
// submesh order. An unknown name, or a body with fewer materials, gives null. The pointer leads
// into the renderer's own list and is valid only until that list is resized.
eng::MaterialDesc* FighterModel::material(eng::MeshRenderer& body, const std::string& name) {
  for (size_t i = 0; i < kBodyMaterials.size(); ++i)
    if (kBodyMaterials[i] == name) return i < body.materials.size() ? &body.materials[i] : nullptr;
  return nullptr;
}

void FighterModel::showMesh(int index) { showOnly(meshes, index); }
void FighterModel::showHair(int style) { showOnly(hair, style); }
void FighterModel::showBeard(int style) { showOnly(beard, style); }

void FighterModel::poseNow() {
  // Advancing by zero seconds applies the current pose without moving the animation on.
  if (eng::Animator* a = animator.get()) a->advance(0);
}

FighterModel& buildFighterModel(eng::World& world, const std::string& name, eng::Object* parent,
                                const std::string& controller) {
  // The loader has to be registered before the model is requested below.
  eng::registerModelLoader();
  eng::Object& root = world.create(name, parent);
  auto& animator = root.add<eng::Animator>();
  // A missing model is logged and building goes on, so callers still get a complete object with
  // all its lists.
  if (auto model = world.resources().get<eng::Model>(kModel))
    animator.setSkeleton(model->skeleton);
  else
    eng::log::error("fighter model \"{}\" is missing; the fighter is drawn without a body", kModel);
  if (!controller.empty()) animator.setController(controller);

  auto& fm = root.add<FighterModel>();
  fm.animator = &animator;
  for (size_t i = 0; i < kBodies.size(); ++i)
    fm.meshes.emplace_back(&part(world, root, animator, kBodies[i], i == 0));
  // The empty entry at 0 stands for no hair, which puts "Hair1" at index 1 and lets style numbers
  // serve directly as indices. The beard list below follows the same pattern.
  fm.hair.emplace_back();
  for (int s = 1; s <= kHairStyles; ++s)
    fm.hair.emplace_back(&part(world, root, animator, "Hair" + std::to_string(s), false));
  fm.beard.emplace_back();
  for (int s = 1; s <= kBeardStyles; ++s)
    fm.beard.emplace_back(&part(world, root, animator, "Beard" + std::to_string(s), false));
  return fm;
}

}  // namespace fighter
