#include "fighter/first_start.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "fighter/attributes.h"
#include "fighter/look_keys.h"
#include "platform/scene/world.h"

namespace fighter {

namespace {
struct Default {
  std::string_view key;
  eng::SavedKeys::Value value;
};
// The created fighter's first-start look and identity, in the order they are written.
const Default kDefaults[] = {
    {keys::Skins.name, 3},
    {keys::Cloth.name, std::string("MT63")},
    {keys::Normals.name, 1},
    {keys::HairColor.name, 4},
    {keys::HairStyle.name, 0},
    {keys::Tattoos.name, 0},
    {keys::PlayerAge.name, std::string("26")},
    {keys::PlayerName.name, std::string("Your")},
    {keys::PlayerSurName.name, std::string("Fighter")},
    {keys::CountryName.name, std::string("USA")},
    {keys::BodyFat.name, 36.0f},
    {keys::BodyMuscle.name, 48.0f},
    {keys::BodySlim.name, 0.0f},
};

// The first-start value of an unwritten key of the table, or null.
template <class T>
const T* unsetDefault(const eng::SavedKeys& s, std::string_view key) {
  if (s.hasKey(key)) return nullptr;
  for (const Default& d : kDefaults)
    if (d.key == key) return std::get_if<T>(&d.value);
  return nullptr;
}
}  // namespace

int createdLook(const eng::SavedKeys& s, eng::IntKey k) {
  const int* d = unsetDefault<int>(s, k.name);
  return d ? *d : s.get(k);
}
float createdLook(const eng::SavedKeys& s, eng::FloatKey k) {
  const float* d = unsetDefault<float>(s, k.name);
  return d ? *d : s.get(k);
}
std::string createdLook(const eng::SavedKeys& s, eng::TextKey k) {
  const std::string* d = unsetDefault<std::string>(s, k.name);
  return d ? *d : s.get(k);
}

void FirstTimeStartGame::writeDefaults(eng::SavedKeys& s) {
  for (const Default& d : kDefaults)
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>)
            s.setInt(d.key, v);
          else if constexpr (std::is_same_v<T, float>)
            s.setFloat(d.key, v);
          else
            s.setText(d.key, v);
        },
        d.value);
}

void FirstTimeStartGame::Start() {
  auto& s = world().store();
  if (s.get(keys::FirstTime) != 0) return;
  // The fighter's starting attribute values, so a first fight straight after the tutorial is
  // not fought with 0 in everything; values already written stay.
  floorAttributeValues(s);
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
