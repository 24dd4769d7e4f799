// What the career and the stand-up challenge bring to the fight scene: the challenge's pools
// (one holder per variant, the same fighters in the same order as on the set-up screen) and
// its display, and the career celebration with its title set, cameras and the career-ending
// board. The fight scene's builder calls these and wires the rest.
#pragma once
#include <array>
#include <vector>

#include "career/challenge.h"
#include "career/scene_loaders.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "scenes/kit/widget_kit.h"

namespace fighter {
struct Roster;
}
namespace career {
class WinCareerScript;
}

namespace game::careerparts {

// The four challenge pools (easy, medium, hard, legendary) as records under a hidden holder.
std::array<career::FighterList, 4> challengePools(eng::World& w, const fighter::Roster& roster);

// The challenge in the fight scene: both variants' pool holders (pools only) and the display
// "Opponent n / 10" (hidden until the challenge shows it) are made and wired into `challenge`.
void wireChallenge(career::ChallangeInGame& challenge, eng::World& w, eng::Object& canvas,
                   const fighter::Roster& roster);

struct CelebrationWiring {
  eng::Object* player1 = nullptr;  // the user's fighter
  eng::Object* player2 = nullptr;
  eng::Object* ring = nullptr;          // the arena, hidden while the winner poses
  eng::Object* regularBoard = nullptr;  // the regular results board object
  eng::Object* canvas = nullptr;        // the fight display's canvas
  kit::LoadingScreen loading{};
  std::vector<eng::Object*> removeBeforeBoard;  // fight display parts that must go
};
// Adds WinCareerScript to `logic` with the title set, its two cameras and the career-ending
// board (hidden; its button returns to the competition's scene).
career::WinCareerScript& addCareerCelebration(eng::World& w, eng::Object& logic,
                                              const CelebrationWiring& wiring);

}  // namespace game::careerparts
