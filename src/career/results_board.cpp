/*
 * Books a finished fight into the saved keys and presents the result step by step. WinBoard::Start
 * finds the loser, lets bookFight write the records of the current mode and pick the verdict and
 * base points, then starts Reveal, which saves the experience and fills in the statistics between
 * pauses. LastScene decides the mode throughout, so it must still hold the mode of the fight just
 * ended. The challenge board works out its own result from the remaining life, and the tournament
 * and play-off boards only pay gold, through the shared payPrize coroutine.
 */
#include "career/results_board.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "career/career_rules.h"
#include "career/challenge.h"
#include "career/progress_keys.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/keys.h"
#include "fight/win_script.h"
#include "fighter/career_fighter.h"
#include "fighter/roster.h"
#include "fighter/roster_keys.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace career {

namespace {

using fight::Mode;

constexpr int kMaxCareerStage = 140;
constexpr int kMaxCareerGames = 100;
// Paid for a career fight whether it was won or lost.
constexpr int kStageTraining = 10, kOtherTraining = 2;

void setText(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  if (t) t->text = s;
}

// Creates the audio source on the first call and reuses it afterwards, so a board needs none in
// its scene.
void playCash(eng::Behaviour& b, const std::string& clip) {
  auto* src = b.object().get<eng::AudioSource>();
  if (!src) src = &b.object().add<eng::AudioSource>();
  src->setClip(clip);
  src->play();
}

// A stage fight is one where the chosen fighter's stage equals the user's own. Only a won stage
// fight moves the career on; a win over any other fighter still counts towards CareerGames.
void bookCareer(eng::SavedKeys& s, bool won) {
  int stage = s.get(keys::CareerStage);
  int fighterStage = s.get(keys::CareerStageFighter);
  bool stageFight = stage == fighterStage;
  if (won) {
    // Judged with the stage as it was during the fight, which is raised further down.
    if (isCareerTitleFight(int(Mode::Career), stage, fighterStage)) s.set(keys::Champion, 1);
    // Compared before adding: a damaged save may hold the largest int.
    if (int games = s.get(keys::CareerGames); games < kMaxCareerGames) {
      ++games;
      s.set(keys::CareerGames, games);
      // The value is set, not added: the 30th win stores 3, and wins 31 to 39 leave it alone.
      if (games % 10 == 0) s.set(keys::SkillPoints, games / 10);
    }
  }
  if (stageFight) {
    // Set after a defeat too, so it records that the stage fight took place and not its result.
    s.set(keys::WinCareer, 1);
    if (won && stage < kMaxCareerStage) s.set(keys::CareerStage, stage + 1);
    s.addInt(keys::Training.name, kStageTraining);
  } else {
    s.addInt(keys::Training.name, kOtherTraining);
  }
}

// A win on points brings 2 points and no KO, any other win 3 points and one KO. The loser's entry
// only gains a defeat. Both records are keyed by surname, so the names must match those the league
// table uses.
void bookLeague(eng::SavedKeys& s, bool won, const LeagueSides& sides, bool byPoints) {
  int ko = byPoints ? 0 : 1;
  const std::string& winner = won ? sides.user : sides.opponent;
  const std::string& loser = won ? sides.opponent : sides.user;
  s.addInt(keys::LeagueWins(winner).name, 1);
  s.addInt(keys::LeagueKOs(winner).name, ko);
  s.addInt(keys::LeaguePoints(winner).name, 2 + ko);
  s.addInt(keys::LeagueLooses(loser).name, 1);
}

}  // namespace

// ---- rules

BoardOpening bookFight(eng::SavedKeys& s, int lastScene, bool player1Lost,
                       const LeagueSides& league, bool winningByPoints) {
  // Call this once per fight: the counters are added to, so a second call would book the fight
  // twice.
  BoardOpening o;
  // Sets the flag along with the value, so the caller can tell a base chosen here from one the
  // scene should keep.
  auto base = [&](float b) {
    o.hasBase = true;
    o.base = b;
  };
  bool won = !player1Lost;
  switch (Mode(lastScene)) {
    case Mode::QuickFight:
      base(won ? 100 : 50);
      break;
    case Mode::Tournament:
      base(won ? 250 : 125);
      s.set(keys::WinTournament, won ? 1 : 0);
      // Counts fights, not wins, so it goes up after a defeat as well.
      s.addInt(keys::TournamentStage.name, 1);
      break;
    case Mode::Career:
      base(won ? 500 : 50);
      bookCareer(s, won);
      break;
    case Mode::League:
      if (won) base(100);  // a defeat keeps the scene's base
      bookLeague(s, won, league, winningByPoints);
      break;
    case Mode::PlayOffs:
      base(won ? 250 : 125);
      // Only the result is saved here; the number of rounds fought is left to other code.
      // PlayOffs::Start combines the two.
      s.set(keys::WinPlayOFFS, won ? 1 : 0);
      break;
    default:
      return o;  // no line, no base, no writes
  }
  // WinBoard::Start compares the verdict with the same literal to choose its caption, so the two
  // must change together.
  o.verdict = won ? "胜利" : "失败";
  return o;
}

// The experience that is saved, without the base. A quick fight with 10 kicks, 20 punches and half
// the life left gives 20 + 40 + 250 = 310; in a tournament the life part is 125 and the sum 185.
float creditedExperience(int lastScene, const FightTally& p1, float lifeLeft) {
  bool full = lastScene == int(Mode::QuickFight) || lastScene == int(Mode::Career);
  return 2.0f * float(p1.kicksLanded) + 2.0f * float(p1.punchesLanded) +
         lifeLeft * (full ? 500.0f : 250.0f);
}

// The points as the board counts them, again without the base: blocks count and life weighs
// differently than in creditedExperience. The quick fight above with 3 blocks by the opponent
// gives 20 + 40 + 6 + 25 = 91. Reveal adds the same terms one by one, so the rates must be kept
// alike in both places.
float shownTotal(int lastScene, const FightTally& p1, const FightTally& p2, float lifeLeft) {
  bool quick = lastScene == int(Mode::QuickFight);
  return 2.0f * float(p1.kicksLanded) + 2.0f * float(p1.punchesLanded) +
         float(p2.blocked) * (quick ? 2.0f : 1.0f) + lifeLeft * (quick ? 50.0f : 250.0f);
}

// Nothing thrown gives a plain zero instead of a division by zero; 3 landed of 4 gives 75 %.
std::string accuracyText(int landed, int thrown) {
  if (thrown <= 0) return "0 %";
  return eng::wholeText(double(landed) / double(thrown) * 100.0) + " %";
}

// Rows start at 2, so row 2 reads the first entry (5, or 50 in hard core) and row 11 the last
// (1000 or 5000). Rows outside that range pay nothing.
int challengeGold(int row, bool hardCore) {
  static constexpr int kNormal[] = {5, 10, 25, 50, 100, 200, 300, 500, 1000, 1000};
  static constexpr int kHard[] = {50, 100, 200, 500, 1000, 1500, 2000, 3000, 5000, 5000};
  if (row < 2 || row > 11) return 0;
  return hardCore ? kHard[row - 2] : kNormal[row - 2];
}

// Tiers count from 0, so tier 2 pays 100; an unknown tier pays 0, which payPrize treats as no
// prize.
int tournamentGold(int tier) {
  static constexpr int kPrize[] = {20, 50, 100, 200};
  return tier >= 0 && tier < 4 ? kPrize[tier] : 0;
}

// ---- DisableAnimator

DisableAnimator::DisableAnimator() {
  expose("ShowWinBoard", &DisableAnimator::ShowWinBoard);
  expose("DisableAnim", &DisableAnimator::DisableAnim);
}

// The stand-up challenge has its own board, so the saved mode decides which of the two is switched
// on.
void DisableAnimator::ShowWinBoard() {
  if (world().store().get(keys::LastScene) == int(Mode::StandUpChallenge))
    WinBoardChallange.setActive(true);
  else
    WinBoard.setActive(true);
}

void DisableAnimator::DisableAnim() {
  if (auto* a = object().get<eng::Animator>()) a->setEnabled(false);
}

// ---- WinBoard

WinBoard::WinBoard() { expose("CashSoundFunc", &WinBoard::CashSoundFunc); }

void WinBoard::CashSoundFunc() { playCash(*this, CashSound); }

// A missing fighter or input script leaves the tally at its defaults, so the board can still be
// filled.
FightTally WinBoard::tally(const eng::ObjectRef& fighter) const {
  FightTally t;
  if (!fighter) return t;
  if (auto* in = fighter->get<fight::InputScript>()) {
    t.punchesLanded = in->TotalPunches;
    t.punchesThrown = in->TotalPunchesStarted;
    t.kicksLanded = in->TotalKicks;
    t.kicksThrown = in->TotalKicksStarted;
    t.blocked = in->TotalBlocks;
  }
  return t;
}

// The share of the starting life, so 30 of 120 gives 0.25. The check on StartLife also prevents a
// division by zero.
float WinBoard::lifeLeft() const {
  auto* h = Player1 ? Player1->get<fight::HealthScript>() : nullptr;
  if (!h || h->StartLife <= 0) return 0;
  return h->life / h->StartLife;
}

LeagueSides WinBoard::leagueSides() {
  LeagueSides sides;
  if (MyLeaguePlayerGO)
    if (auto* f = MyLeaguePlayerGO->get<fighter::CareerFighter>()) sides.user = f->Surname;
  std::string enemy = world().store().get(keys::LeagueEnemy);
  // The saved name stands as the fallback and is replaced only if the template provides a surname.
  sides.opponent = enemy;
  std::string name = fighter::templateName(enemy);
  if (eng::World::templateExists(name)) {
    // The template is instantiated only to read its surname. That is copied out before the object
    // is destroyed, and f must not be used after that.
    eng::Object& o = world().instantiate(name);
    if (auto* f = o.get<fighter::CareerFighter>()) sides.opponent = f->Surname;
    world().destroy(&o);
  } else {
    eng::log::warn("league opponent \"{}\" has no fighter template; booked by that name", enemy);
  }
  return sides;
}

// The fight is booked before Reveal starts, because the base points returned by the booking go
// into the experience that Reveal saves.
void WinBoard::Start() {
  CashSoundFunc();
  // The fight set-up has written each side's surname into its label; the generic labels only
  // stand in for a side that came without a name.
  for (auto [label, generic] : {std::pair{&NamePlayer1, "玩家1"}, std::pair{&NamePlayer2, "玩家2"}})
    if (*label && (*label)->text.empty()) setText(*label, generic);
  // Without a win script the fight counts as won.
  bool lost = false;
  if (GameLogicGO)
    if (auto* w = GameLogicGO->get<fight::WinScript>()) lost = w->Player1KOs;
  int mode = world().store().get(keys::LastScene);
  LeagueSides sides;
  // Only a league fight needs the names, and finding them creates an object, so other modes skip
  // it.
  if (mode == int(Mode::League)) sides = leagueSides();
  BoardOpening o = bookFight(world().store(), mode, lost, sides, WinningByPointsBool);
  if (!o.verdict.empty()) {
    setText(VictoryLooseText, o.verdict);
    setText(VerdictCaption, o.verdict == "胜利" ? "Victory" : "Defeat");
  }
  // Both totals start from the same base and then part: TotalPointsF is shown at the end,
  // TotalPointsF1 is saved.
  if (o.hasBase) TotalPointsF = TotalPointsF1 = o.base;
  StartCoroutine(Reveal());
}

eng::Sequence WinBoard::Reveal() {
  int mode = world().store().get(keys::LastScene);
  FightTally p1 = tally(Player1), p2 = tally(Player2);
  float f = lifeLeft();

  // The experience is saved before the first pause, so closing the board early does not lose it.
  TotalPointsF1 += creditedExperience(mode, p1, f);
  auto& s = world().store();
  s.set(keys::PlayerPoints, s.get(keys::PlayerPoints) + TotalPointsF1);
  co_await eng::Seconds{RevealStep};

  CashSoundFunc();
  TotalPointsF += 2.0f * float(p1.kicksLanded) + 2.0f * float(p1.punchesLanded);
  // Keeps the opponent's accuracy between 0 and 100 %. The clamp requires a thrown count that is
  // not negative.
  p2.punchesLanded = std::clamp(p2.punchesLanded, 0, p2.punchesThrown);
  // A count of 0 leaves the punch texts as the scene set them.
  auto nonZero = [](const eng::Ref<eng::TextWidget>& t, int n) {
    if (n != 0) setText(t, std::to_string(n));
  };
  nonZero(TotalPunchesPlayer1, p1.punchesLanded);
  nonZero(TotalPunchesStartedPlayer1, p1.punchesThrown);
  nonZero(TotalPunchesPlayer2, p2.punchesLanded);
  nonZero(TotalPunchesStartedPlayer2, p2.punchesThrown);
  setText(PunchPercentagePlayer1, accuracyText(p1.punchesLanded, p1.punchesThrown));
  setText(PunchPercentagePlayer2, accuracyText(p2.punchesLanded, p2.punchesThrown));
  co_await eng::Seconds{RevealStep};

  CashSoundFunc();
  // The blocks come from the second fighter's tally, yet they add to the user's total.
  TotalPointsF += float(p2.blocked) * (mode == int(Mode::QuickFight) ? 2.0f : 1.0f);
  // Done after the points for kicks were added, so it affects the kick and strike texts but not
  // the score.
  for (FightTally* t : {&p1, &p2}) t->kicksLanded = std::clamp(t->kicksLanded, 0, t->kicksThrown);
  setText(TotalKicksPlayer1, std::to_string(p1.kicksLanded));
  setText(TotalKicksStartedPlayer1, std::to_string(p1.kicksThrown));
  setText(TotalKicksPlayer2, std::to_string(p2.kicksLanded));
  setText(TotalKicksStartedPlayer2, std::to_string(p2.kicksThrown));
  setText(KicksPercentagePlayer1, accuracyText(p1.kicksLanded, p1.kicksThrown));
  setText(KicksPercentagePlayer2, accuracyText(p2.kicksLanded, p2.kicksThrown));
  co_await eng::Seconds{RevealStep};

  const FightTally* both[2] = {&p1, &p2};
  const eng::Ref<eng::TextWidget>* landed[2] = {&TotalStrikesPlayer1, &TotalStrikesPlayer2};
  const eng::Ref<eng::TextWidget>* thrown[2] = {&TotalStrikesStartedPlayer1,
                                                &TotalStrikesStartedPlayer2};
  const eng::Ref<eng::TextWidget>* acc[2] = {&TotalStrikesPercentagePlayer1,
                                             &TotalStrikesPercentagePlayer2};
  // Strikes are punches and kicks together, using the clamped counts: 6 of 10 kicks and 9 of 20
  // punches show as 15 of 30, or 50 %.
  for (int i = 0; i < 2; ++i) {
    int l = both[i]->kicksLanded + both[i]->punchesLanded;
    int t = both[i]->kicksThrown + both[i]->punchesThrown;
    setText(*landed[i], std::to_string(l));
    setText(*thrown[i], std::to_string(t));
    setText(*acc[i], accuracyText(l, t));
  }
  CashSoundFunc();
  TotalPointsF += f * (mode == int(Mode::QuickFight) ? 50.0f : 250.0f);
  // Start already wrote the verdict into this text; it is switched on only now, after the
  // statistics.
  if (VictoryLooseText) VictoryLooseText->object().setActive(true);
  co_await eng::Seconds{RevealStep};

  CashSoundFunc();
  // Written last, once the strikes, blocks and remaining life have all been added.
  setText(TotalPointsText, eng::wholeText(TotalPointsF));
}

// ---- WinBoardChallange

WinBoardChallange::WinBoardChallange() {
  expose("CashSoundFunc", &WinBoardChallange::CashSoundFunc);
}

void WinBoardChallange::CashSoundFunc() { playCash(*this, CashSound); }

void WinBoardChallange::Start() {
  int s = 0;
  if (GameLogicGO)
    if (auto* c = GameLogicGO->get<ChallangeInGame>()) s = c->ChallangeStageInt;
  // The default headline, replaced below only if gold is paid.
  setText(WinLooseText, "LOOSE");
  auto lifeOf = [](const eng::ObjectRef& o) {
    auto* h = o ? o->get<fight::HealthScript>() : nullptr;
    return h ? h->life : 0.0f;
  };
  // Equal life counts as a defeat, and so does a first fighter without a health script, whose life
  // reads as 0.
  bool won = lifeOf(Player1GO) > lifeOf(Player2GO);
  int stage = won ? s + 1 : s;
  setText(StageText, std::to_string(stage));
  bool hardCore = world().store().get(keys::HardCore) == 1;
  // A normal win looks one row further than the stage shown. Winning with s = 1 shows stage 2 and
  // pays row 3, which is 10 gold; in hard core the same win pays row 2, which is 50. A normal
  // defeat at s = 3 stays on row 3 and still pays 10.
  int row = (!hardCore && won) ? stage + 1 : stage;
  if (int gold = challengeGold(row, hardCore); gold > 0) {
    setText(GoldText, std::to_string(gold));
    world().store().addInt(keys::Gold.name, gold);
    CashSoundFunc();
    setText(WinLooseText, "CONGRATULATION!");
  }
}

// ---- WinTournament, WinPlayOffs

namespace {

// The text, gold counter and clip are taken by value because they are used after the pauses, when
// the caller's arguments may be gone. The board is only referenced and must outlive the coroutine.
eng::Sequence payPrize(eng::Behaviour& board, int amount, eng::ObjectRef text, eng::ObjectRef gold,
                       std::string clip) {
  co_await eng::Seconds{2};
  // With no prize the saved gold and the text stay untouched, but the sound and the text still
  // appear.
  if (amount > 0) {
    board.world().store().addInt(keys::Gold.name, amount);
    if (text)
      if (auto* t = text->get<eng::TextWidget>()) t->text = std::to_string(amount);
  }
  co_await eng::Seconds{0.65f};
  playCash(board, clip);
  text.setActive(true);
  // Sent after the gold was saved, so a counter that reads the key finds the new amount.
  if (gold) gold->sendMessage("ReCalc");
}

}  // namespace

WinTournament::WinTournament() { expose("CashSoundFunc", &WinTournament::CashSoundFunc); }
void WinTournament::CashSoundFunc() { playCash(*this, CashSound); }
void WinTournament::Start() { StartCoroutine(Pay()); }
// The tier is turned into an amount when the payment starts; changing TournamentChooseInt later
// has no effect on it.
eng::Sequence WinTournament::Pay() {
  return payPrize(*this, tournamentGold(TournamentChooseInt), TotalPointsText, GloabalGold,
                  CashSound);
}

WinPlayOffs::WinPlayOffs() { expose("CashSoundFunc", &WinPlayOffs::CashSoundFunc); }
void WinPlayOffs::CashSoundFunc() { playCash(*this, CashSound); }
void WinPlayOffs::Start() { StartCoroutine(Pay()); }
// PlayoffsGold is copied here, so it has to be set before this board's Start runs; otherwise the
// board pays the value it already had.
eng::Sequence WinPlayOffs::Pay() {
  return payPrize(*this, PlayoffsGold, TotalPointsText, GloabalGold, CashSound);
}

}  // namespace career
