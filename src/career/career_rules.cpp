/*
 * Holds the career's fixed tables and the decisions based on them, without touching the store or
 * the scene. Callers pass in saved values and get back indices, table rows or yes/no answers. Most
 * map rules rest on blocks of seven stages: blockOf turns a stage into a block, and mapViewFor
 * builds its lists from that block. The celebration rules instead compare the stage and the last
 * scene with particular values.
 */
#include "career/career_rules.h"

#include <algorithm>
#include <array>

namespace career {

namespace {

// The order is the block index, and the panel constants below must match it, since mapViewFor
// mixes those constants with plain block numbers.
constexpr std::array<const char*, kBlocks> kPanels{
    "Qualyfi",    "Amature1",   "Amature2",   "Amature3",   "Amature4",
    "Pro1",       "Pro2",       "Pro3",       "Pro4",       "TitleShot",
    "GrandPrix1", "GrandPrix2", "GrandPrix3", "GrandPrix4", "GrandPrix5",
    "GrandPrix6", "GrandPrix7", "GrandPrix8", "GrandPrix9", "GrandPrix10"};

constexpr std::array<const char*, 5> kGroups{"Qualify", "Amature", "Pro", "TitleShot", "GrandPrix"};

// Panel indices.
enum : int {
  Qualyfi = 0,
  Amature1 = 1,
  Amature4 = 4,
  Pro1 = 5,
  Pro4 = 8,
  TitleShot = 9,
  GrandPrix1 = 10
};

// Each row gives stage, key, coach sprite choice, then lookup key and text for the title and for
// the body. Rows are found by stage, so a stage may appear only once to be reachable.
const CoachMessage kCoach[] = {
    {0, 0, true, "career.coach0.title", "Welcome! %s ! ", "career.coach0.text",
     "Let us see first if you are able to get it up to the Amateurs! I arranged some Qualifying "
     "Fights for you"},
    {6, 1, true, "career.coach1.title", "You Rock!", "career.coach1.text",
     "You did great %s so far, this is your chance now, to get to Amateurs. Good Luck!"},
    {7, 2, false, "career.coach2.title", "Awesome Fight!", "career.coach2.text",
     "You really destroyed your opponent in this fight! Welcome to Amateur. Be more carefull "
     "now, your opponents are getting stronger."},
    {34, 3, true, "career.coach3.title", "Beware!", "career.coach3.text",
     "Now is your chance to make an enterance on the big scene. Use it whisely"},
    {35, 4, false, "career.coach4.title", "Amazing Fight!", "career.coach4.text",
     "Great match! All eyes where on you now. Welcome to Pros."},
    {62, 5, true, "career.coach5.title", "Future Challanger!", "career.coach5.text",
     "This is your Titleshot chance, if you win this, you will have the opportinity to attack "
     "the title."},
    {63, 6, false, "career.coach6.title", "Congratulation Challanger!", "career.coach6.text",
     "You have put a great fight and earned your chance to attack the title! Good Luck! You "
     "will be fighting pros and legends"},
    {69, 7, true, "career.coach7.title", "Future Champ!", "career.coach7.text",
     "OK. We are now really getting somewhere. Use this chance because, you do not get it "
     "often. Be carefull you are fighting the World Champion!"},
    {70, 8, false, "career.coach8.title", "Hell of a fight!", "career.coach8.text",
     "Congratulation Champ! I hope that i helped you! You now proved, that you have guts, to "
     "beat champions and legends."},
};

// Rows hold stage, key, gold and the value written to the key. Every value is non-zero, because a
// zero would leave the milestone looking unpaid. Stage 70 has no row; the gold for the title comes
// from TitleReward.
constexpr Milestone kMilestones[] = {
    {7, 1, 15, 1},       {14, 2, 25, 2},      {21, 3, 50, 3},      {28, 4, 75, 4},
    {35, 5, 150, 5},     {42, 6, 150, 6},     {49, 7, 150, 7},     {56, 8, 200, 8},
    {63, 9, 250, 9},     {77, 10, 1000, 10},  {84, 11, 1000, 10},  {91, 12, 1000, 10},
    {98, 13, 1000, 10},  {105, 14, 1000, 10}, {112, 15, 1000, 10}, {119, 17, 1000, 10},
    {126, 18, 1000, 10}, {133, 19, 1000, 10}, {140, 20, 2000, 10},
};

void range(std::vector<int>& out, int from, int to) {
  for (int i = from; i <= to; ++i) out.push_back(i);
}

}  // namespace

int blockOf(int stage) {
  // Stage 140 divides to 20, one past the last block, so the result is capped at 19.
  return std::min(std::clamp(stage, 0, kFinalStage) / kStagesPerBlock, kBlocks - 1);
}

const char* panelName(int block) { return kPanels[size_t(std::clamp(block, 0, kBlocks - 1))]; }

MapView mapViewFor(int stage) {
  int b = blockOf(stage);
  MapView v;
  if (b == 0) {
    v.shown = {Qualyfi};
    return v;
  }
  if (b == 1) {
    v.shown = {Amature1};
    v.hidden = {Qualyfi};
    // Block 1 lists only its own overlay, whereas every later block lists all overlays from 0 up
    // to itself.
    v.overlaysHidden = {1};
    return v;
  }
  range(v.overlaysHidden, 0, b);
  if (b <= 5) {
    v.shown = {b};
    v.hidden = {Qualyfi, Amature1};
  } else if (b == 6) {
    v.shown = {b};
    v.hidden = {Qualyfi, Amature1, Pro1};
  } else if (b <= 8) {
    // From block 7 on, Amature4 is shown beside the current panel. Stage 50 is block 7: panels 4
    // and 7 are shown, 0, 1 and 5 hidden, and overlays 0 to 7 removed.
    v.shown = {Amature4, b};
    v.hidden = {Qualyfi, Amature1, Pro1};
  } else if (b == 9) {
    v.shown = {Pro4, TitleShot, Amature4};
    v.hidden = {Qualyfi, Amature1, Pro1};
  } else if (b == 10) {
    v.shown = {Pro4, TitleShot, Amature4, GrandPrix1};
    v.hidden = {Qualyfi, Amature1, Pro1};
  } else {
    // Stage 80 is block 11: Pro4, TitleShot and Amature4 stay up with panel 11, and GrandPrix1
    // joins the hidden ones.
    v.shown = {Pro4, TitleShot, Amature4, b};
    v.hidden = {Qualyfi, Amature1, Pro1, GrandPrix1};
  }
  return v;
}

// The limits are block boundaries, so a group changes only together with a block: blocks 0, 1-4,
// 5-8, 9 and 10 onwards.
int pageGroupOf(int stage) {
  if (stage < 7) return 0;
  if (stage < 35) return 1;
  if (stage < 63) return 2;
  if (stage < 70) return 3;
  return 4;
}

const char* pageGroupName(int group) { return kGroups[size_t(std::clamp(group, 0, 4))]; }

// The pointer refers to the static table, so it stays valid and must not be freed; null means the
// stage has no message.
const CoachMessage* coachMessageAt(int stage) {
  for (const auto& m : kCoach)
    if (m.stage == stage) return &m;
  return nullptr;
}

std::string withName(const std::string& text, const std::string& name) {
  std::string out = text;
  auto at = out.find("%s");
  // Plain replacement of the first "%s" only. The name is not treated as a format, so percent
  // signs in it appear as typed, and a text without the mark comes back unchanged.
  if (at != std::string::npos) out.replace(at, 2, name);
  return out;
}

std::optional<Milestone> milestoneAt(int stage) {
  for (const auto& m : kMilestones)
    if (m.stage == stage) return m;
  return std::nullopt;
}

// These are the last stages of blocks 9 to 19. The lower bound matters: 62 is also a multiple of 7
// away from 69 and would otherwise pass.
bool isBigWinStage(int stage) { return stage >= 69 && stage <= 139 && (stage - 69) % 7 == 0; }

bool celebrationKept(int careerStage, int tournamentStage, int lastScene) {
  return isBigWinStage(careerStage) || tournamentStage == 2 || lastScene == 2 || lastScene == 16;
}

bool isCareerTitleFight(int lastScene, int careerStage, int careerStageFighter) {
  return lastScene == 10 && careerStage == kTitleStage && careerStageFighter == kTitleStage;
}

bool endsOnCareerBoard(int lastScene, int careerStage, int careerStageFighter) {
  // The handed-over stage separates the title fight from an older one: with the career at 69 and a
  // fighter from stage 40, the answer is false.
  return lastScene == 10 && careerStageFighter == kTitleStage &&
         (careerStage == kTitleStage || careerStage == kChampionStage);
}

// 69 becomes 70, 70 stays, and a higher stage such as 83 is never pulled back.
int stageAfterTitle(int careerStage) { return std::max(careerStage, kChampionStage); }

}  // namespace career
