// Free practice and sparring never end with a fighter on the floor: the weakest and the
// strongest created fighter trade blows with an attacking partner for minutes on end, and
// whoever goes down is back on his feet within seconds, his life never gone.
#include <gtest/gtest.h>

#include <sstream>

#include "driven_game.h"
#include "fight/health_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/world.h"
#include "scenes/game.h"

namespace {

using Ring = DrivenGame;

// Lying in a knock-down or knock-out pose (getting up, "StayUpKO", counts as standing).
bool onTheFloor(eng::Object& fighter) {
  auto* anim = fighter.get<eng::Animator>();
  if (!anim) return false;
  const std::string& s = anim->currentState(0);
  return s != "StayUpKO" && s.find("KO") != std::string::npos;
}

// Plays `minutes` with the bot, a second at a time, and returns the longest stretch either
// fighter lay on the floor, in seconds.
int longestOnTheFloor(Ring& r, int minutes) {
  int longest = 0, down[2] = {0, 0};
  for (int s = 0; s < minutes * 60; ++s) {
    r.run("wait 1");
    const char* names[] = {"Player1", "Player2"};
    for (int i = 0; i < 2; ++i) {
      auto* f = r.w().find(names[i]);
      if (!f) continue;
      down[i] = onTheFloor(*f) ? down[i] + 1 : 0;
      longest = std::max(longest, down[i]);
      if (auto* h = f->get<fight::HealthScript>()) {
        EXPECT_GE(h->life, 1) << names[i];
      }
    }
  }
  return longest;
}

TEST(PracticeEndless, AtAnyStrengthNobodyStaysDownInFreePracticeOrSparring) {
  for (const char* strength : {"5", "150"}) {
    SCOPED_TRACE(std::string("attributes ") + strength);
    Ring r;
    r.run("until scene MainMenu 5");
    r.run("set int FirstTime 1");
    r.run("set int Tutorial 1");
    for (const char* key :
         {"PlayerHealth", "PlayerPower", "PlayerStamina", "PlayerSpeed", "PlayerDefense"})
      r.run(std::string("set float ") + key + " " + strength);
    r.run("open Practice");
    r.run("wait 0.5");
    r.run("press SkipBtn");
    r.run("press AttackSwitch");  // the partner hits back
    r.run("until text 攻击 开 1");
    r.run("bot skilled");
    EXPECT_LE(longestOnTheFloor(r, 4), 8);
    r.run("bot off");

    // Sparring: the bout ends by its clock, never by a knock-out.
    r.run("open Training");
    r.run("wait 0.5");
    r.run("press SparringButton");
    r.run("bot skilled");
    EXPECT_LE(longestOnTheFloor(r, 1), 8);
    r.run("bot off");
    r.run("until shown SparringResults 5");
  }
}

}  // namespace
