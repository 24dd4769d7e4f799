// The career's rules as small pure functions: blocks and panels of the map, the page groups,
// the coach messages, the milestone gold, the big-win stages and which board closes a
// celebration.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace career {

inline constexpr int kFinalStage = 140;  // the career is over
inline constexpr int kStagesPerBlock = 7;
inline constexpr int kBlocks = 20;  // map panels, overlays and pages
inline constexpr int kTitleStage = 69;
inline constexpr int kChampionStage = 70;  // the stage after the title fight

// Stage 0..140 (outside values are clamped) -> block 0..19; 140 counts as block 19.
int blockOf(int stage);

// The map panels in block order: Qualyfi, Amature1..4, Pro1..4, TitleShot, GrandPrix1..10.
const char* panelName(int block);

// What the map shows at a stage: panels to show and hide, overlays to hide (block indices).
// Objects named in neither list keep the state the scene gives them.
struct MapView {
  std::vector<int> shown, hidden, overlaysHidden;
};
MapView mapViewFor(int stage);

// Page groups of the swiper: 0 Qualify (below 7), 1 Amature (7-34), 2 Pro (35-62),
// 3 TitleShot (63-69), 4 GrandPrix (70 on).
int pageGroupOf(int stage);
const char* pageGroupName(int group);
// From this stage on the swiper settles on the page of the stage at once.
inline constexpr int kSwipeSettlesFrom = 49;

// A coach message shown once at its stage.
struct CoachMessage {
  int stage;
  int key;           // CoachCareer + key
  bool strongCoach;  // the StrongCoach sprite, else GoodCoach
  const char* titleKey;
  const char* title;  // "%s" stands for the player's name
  const char* textKey;
  const char* text;
};
const CoachMessage* coachMessageAt(int stage);
// Puts the player's name where a message text has "%s".
std::string withName(const std::string& text, const std::string& name);

// Milestone gold paid once at its stage.
struct Milestone {
  int stage;
  int key;  // FirstTimeStage + key (1..20, no 16)
  int gold;
  int value;  // written to the key: the key's number up to 10, then 10
};
std::optional<Milestone> milestoneAt(int stage);

// The title fight (69) and the grand-prix finals (76, 83, ..., 139).
bool isBigWinStage(int stage);

// The fight scene keeps its celebration when the career stands at a big-win stage, in the
// tournament's final stage, or in a tournament or play-off fight.
bool celebrationKept(int careerStage, int tournamentStage, int lastScene);

// The career's own title fight, before any board has booked it: a career fight whose opponent
// was handed over for stage 69, with the career at 69. Only this win makes the user champion;
// an old stage fought again at 69, or a fight of another mode, does not.
bool isCareerTitleFight(int lastScene, int careerStage, int careerStageFighter);

// The celebration ends on the career-ending board only for the career's own title fight: a
// career fight whose opponent was handed over for stage 69, while the career stands at 69
// (won by knock-out, no board has run) or 70 (won on points, the results board ran first).
// Any other fight (an old stage fought again at 69, another mode) ends on the regular board.
bool endsOnCareerBoard(int lastScene, int careerStage, int careerStageFighter);

// What the career-ending board pays and where it leaves the career.
struct TitleReward {
  int gold = 1000, perks = 50, training = 100;
};
// The stage after the title reward: the title fight moves the career to 70 once, whether the
// results board moved it there already (a points win) or not (a knock-out).
int stageAfterTitle(int careerStage);

}  // namespace career
