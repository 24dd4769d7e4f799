// One fighter's 3D model as every scene holds it: the skinned body meshes, the hair and beard
// styles and the animator, made from the baked model "Models/Fighter". Dressers (the menus'
// model builder, the fight set-up, the look screens) reach the parts through this component.
#pragma once
#include <string>
#include <vector>

#include "platform/render/frame.h"
#include "platform/scene/object.h"

namespace eng {
class Animator;
class MeshRenderer;
class World;
}  // namespace eng

namespace fighter {

class FighterModel : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;  // on the root
  // Body meshes: 0 the standard body (the only one with the fat, muscle and slim shapes),
  // 1 the heavier variant. One is shown at a time.
  std::vector<eng::ObjectRef> meshes;
  // Index = style; entry 0 is empty (no hair, no beard).
  std::vector<eng::ObjectRef> hair;
  std::vector<eng::ObjectRef> beard;

  // The shown body's renderer (the standard one when none is shown).
  eng::MeshRenderer* body() const;
  eng::MeshRenderer* bodyMesh(int index) const;  // null beyond the list
  // Submesh materials of a body renderer by name: "Body" (skin), "Shorts", "Gloves", "Wraps".
  static eng::MaterialDesc* material(eng::MeshRenderer& body, const std::string& name);
  // Shows body mesh `index` (none when it is beyond the list) and hides the others.
  void showMesh(int index);
  // Hides every hair and beard, then shows the given styles (0 or beyond the list: none).
  void showHair(int style);
  void showBeard(int style);
  // Evaluates the animator's current state where it stands, without advancing time, so a model
  // drawn before its scene's first frame (the host draws right after a scene is built) shows
  // its pose rather than the bind pose.
  void poseNow();
};

// Makes the model under `parent` (or at the root of the scene): the object `name` carries the
// animator (controller `controller`, none when empty) and the FighterModel component.
FighterModel& buildFighterModel(eng::World& world, const std::string& name,
                                eng::Object* parent = nullptr,
                                const std::string& controller = "NewBoxerAC 1");

}  // namespace fighter
