#include "fighter/first_start.h"

#include "fighter/look_keys.h"
#include "platform/scene/world.h"

namespace fighter {

void FirstTimeStartGame::writeDefaults(eng::SavedKeys& s) {
  s.set(keys::Skins, 3);
  s.set(keys::Cloth, "MT63");
  s.set(keys::Normals, 1);
  s.set(keys::HairColor, 4);
  s.set(keys::HairStyle, 0);
  s.set(keys::Tattoos, 0);
  s.set(keys::PlayerAge, "26");
  s.set(keys::PlayerName, "Your");
  s.set(keys::PlayerSurName, "Fighter");
  s.set(keys::CountryName, "USA");
  s.set(keys::BodyFat, 36.0f);
  s.set(keys::BodyMuscle, 48.0f);
  s.set(keys::BodySlim, 0.0f);
}

void FirstTimeStartGame::Start() {
  auto& s = world().store();
  if (s.get(keys::FirstTime) != 0) return;
  // The defaults go in once; the look screens own the keys from then on.
  if (s.hasKey(keys::PlayerName.name) || s.hasKey(keys::Skins.name)) return;
  writeDefaults(s);
}

void FirstTimeTutorial::Start() {
  if (world().store().get(keys::FirstTime) != 0) return;
  ExitBtn.setActive(false);
  SkipBtn.setActive(false);
  TutorialBtn.setActive(false);
  FirstTimeBtn.setActive(true);
}

void FirstTimeEndTutorial::Start() {
  auto& s = world().store();
  if (s.get(keys::FirstTime) != 0) return;
  ContinueBtn.setActive(false);
  FightBtn.setActive(false);
  CustomizeBtn.setActive(true);
  s.set(keys::FirstTime, 1);
}

}  // namespace fighter
