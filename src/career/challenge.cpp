/*
 * Draws the ten challenge opponents on the set-up screen and brings them on one after another in
 * the fight scene. The draw passes between the two through saved keys, as pool indices, and the
 * fight scene takes the same entries out of the pools it carries. Each index counts in a pool
 * already shortened by the earlier opponents, so both sides must start with equal pools and remove
 * entries in the order 1 to 10. The user's fighter travels the same way, through StandUpPlayer and
 * the Player1 slot.
 */
#include "career/challenge.h"

#include <algorithm>

#include "career/challenge_keys.h"
#include "career/fighter_display.h"
#include "career/store_players.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/round_timer.h"
#include "fight/setup_keys.h"
#include "fight/setup_rules.h"
#include "fighter/career_fighter.h"
#include "fighter/wrap_chooser.h"
#include "fighter/model_builder.h"
#include "fighter/roster_keys.h"
#include "fighter/text_lookup.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/ui/widgets.h"

namespace career {

namespace {

constexpr int kCreatedFighter = 1000;  // StandUpPlayer: the created fighter plays
constexpr float kFreshLife = 6500;     // every challenge opponent's life

void setText(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

// Opponents 1 and 2 are easy, 3 to 5 medium, 6 to 8 hard and the rest legendary; a number below 1
// counts as easy and one above 10 as legendary.
int challengeTierOf(int opponent) {
  if (opponent <= 2) return 0;
  if (opponent <= 5) return 1;
  if (opponent <= 8) return 2;
  return 3;
}

int challengeDraw(int size) { return eng::Random::game().range(0, size - 1); }

// ---- the set-up screen

StandUpChallange::StandUpChallange() {
  expose("SwipeLeft", &StandUpChallange::SwipeLeft);
  expose("SwipeRight", &StandUpChallange::SwipeRight);
  expose("LoadLevelFunc", &StandUpChallange::LoadLevelFunc);
}

// Returns the list itself, not a copy, because Start and handOverOpponent erase the taken fighters
// from it.
FighterList& StandUpChallange::pool(int tier) {
  switch (tier) {
    case 0:
      return EasyFighters;
    case 1:
      return MediumFighters;
    case 2:
      return HardFighters;
    default:
      return LegendaryFighters;
  }
}

// Draws without repeats: a drawn fighter leaves its pool at once, so with five easy fighters the
// first draw picks from indices 0 to 3 and the second, with four left, from 0 to 2.
void StandUpChallange::Start() {
  if (PoolsOnly) return;
  auto& store = world().store();
  store.set(keys::HardCore, HardCoreBool ? 1 : 0);
  AvaibleCharacters.clear();
  if (auto* owned = eng::componentOn<StorePlayers>(StorePlayersGO))
    AvaibleCharacters = owned->AvaibleCharacters;
  for (int n = 1; n <= kChallengeOpponents; ++n) {
    FighterList& p = pool(challengeTierOf(n));
    int index = challengeDraw(int(p.size()));
    // Kept beside the saved key so that writeDraw can restore this panel's draw after the other
    // variant has written its own under the same keys.
    drawn_[size_t(n - 1)] = index;
    store.set(keys::StandUpChallangeStage(n), index);
    // A draw from an empty pool gives index 0, which fails the range test here; the key is written
    // all the same, and that opponent's name text is left as it was.
    if (size_t(index) >= p.size() || !p[size_t(index)]) {
      eng::log::error("challenge: no fighter left for opponent {}", n);
      continue;
    }
    setText(YOUFIGHTVS[size_t(n - 1)], p[size_t(index)]->Surname);
    p.erase(p.begin() + index);
  }
  drawnOnce_ = true;
  SwipeRight();
}

void StandUpChallange::writeDraw() {
  auto& store = world().store();
  store.set(keys::HardCore, HardCoreBool ? 1 : 0);
  for (int n = 1; n <= kChallengeOpponents; ++n)
    store.set(keys::StandUpChallangeStage(n), drawn_[size_t(n - 1)]);
}

void StandUpChallange::OnEnable() {
  // Before Start has drawn, drawn_ holds zeros; writing them here would overwrite a draw already
  // saved.
  if (PoolsOnly || !drawnOnce_) return;
  writeDraw();
  choose();
}

// The owned fighters, then the created one unless it is left out; the same wrap-around step as
// every other chooser.
int StandUpChallange::lastChoice() const {
  // With three owned fighters the last position is 3, the created one, or 2 when NoMyCharacterInt
  // is 1; with none owned it is 0, which choose() turns into the created fighter.
  return std::max(int(AvaibleCharacters.size()) - NoMyCharacterInt, 0);
}

void StandUpChallange::SwipeRight() {
  if (!isActiveAndEnabled()) return;
  SwipeInt = fighter::wrapStep(SwipeInt, +1, lastChoice());
  choose();
}

void StandUpChallange::SwipeLeft() {
  if (!isActiveAndEnabled()) return;
  SwipeInt = fighter::wrapStep(SwipeInt, -1, lastChoice());
  choose();
}

void StandUpChallange::choose() {
  // A position beyond the owned fighters (none left to offer) falls back to the created one.
  int size = int(AvaibleCharacters.size());
  if (SwipeInt >= size || !AvaibleCharacters[size_t(SwipeInt)]) {
    SwipeInt = std::min(SwipeInt, size);
    world().store().set(keys::StandUpPlayer, kCreatedFighter);
    createdCard();
    return;
  }
  // Must come before storeCard(), which reads the name and attributes back from the Player1 slot.
  AvaibleCharacters[size_t(SwipeInt)]->StartCareerFight(true, false);
  storeCard();
  world().store().set(keys::StandUpPlayer, SwipeInt);
}

// The card is the one every chooser shows (the league's and the tournaments').
void StandUpChallange::card(const ShownFighter& f) {
  HealthPlayer1 = f.attributes[0];
  PowerPlayer1 = f.attributes[1];
  DefensePlayer1 = f.attributes[2];
  StaminaPlayer1 = f.attributes[3];
  SpeedPlayer1 = f.attributes[4];
  FighterDisplay d;
  d.name = Player1NameTxt;
  d.country = Player1CountryTxt;
  d.age = Player1AgeTxt;
  d.total = Player1TotalStrengthText;
  d.flag = Player1Flag;
  d.values = {Player1HealthTxt, Player1PowerTxt, Player1DefenseTxt, Player1StaminaTxt,
              Player1SpeedTxt};
  d.bars = Player1Bars;
  d.show(world(), f);
}

void StandUpChallange::createdCard() {
  auto& s = world().store();
  card(createdFighterShown(s));
  if (CreatePlayerGO)
    CreatePlayerGO->CreatePlayerFunc(int(fighter::BuildCode::CreatedFighter), true,
                                     s.get(keys::PlayerName));
}

void StandUpChallange::storeCard() {
  auto& s = world().store();
  card(player1SlotShown(s));
  if (CreatePlayerGO)
    CreatePlayerGO->CreatePlayerFunc(int(fighter::BuildCode::RosterFighter), true,
                                     s.get(keys::Player1.Name()));
}

void StandUpChallange::LoadLevelFunc(const std::string& scene) {
  if (!isActiveAndEnabled() || world().loading()) return;
  world().store().set(keys::LastScene, static_cast<int>(fight::Mode::StandUpChallenge));
  beginLoad(scene);
}

// ---- in the fight scene

ChallangeInGame::ChallangeInGame() {
  expose("NextFight", &ChallangeInGame::NextFight);
  expose("ChallangerWinner", &ChallangeInGame::ChallangerWinner);
  expose("StartNextMatch", &ChallangeInGame::StartNextMatch);
  expose("GeneratePlayers", &ChallangeInGame::GeneratePlayers);
}

// Picks the holder by the saved HardCore flag and keeps it in ChallangeGO. This has to work before
// Start, because FirstOpponent runs earlier.
StandUpChallange* ChallangeInGame::pools() {
  if (!ChallangeGO)
    ChallangeGO =
        world().store().get(keys::HardCore) == 1 ? HardCoreChallangeGO : StandUpChallangeGO;
  return ChallangeGO.get();
}

void ChallangeInGame::Start() {
  if (fight::currentMode(world().store()) != fight::Mode::StandUpChallenge) {
    setEnabled(false);
    return;
  }
  if (auto* clock = object().get<fight::RoundTimer>()) clock->setEnabled(false);
  RoundTimerGO.setActive(false);
  RoundsGO.setActive(false);
  ChallangeBorderGO.setActive(true);
  setText(StageText, "1");
  // Drops a holder set earlier, so the flag decides again; the first opponent stays out of the
  // pool, since it was erased from the holder's own list.
  ChallangeGO = {};
  pools();
}

bool ChallangeInGame::handOverOpponent(int n) {
  StandUpChallange* holder = pools();
  if (!holder) return false;
  FighterList& p = holder->pool(challengeTierOf(n));
  if (p.empty()) {
    eng::log::error("challenge: the pool of opponent {} is empty", n);
    return false;
  }
  int index = world().store().get(keys::StandUpChallangeStage(n));
  if (index < 0 || size_t(index) >= p.size() || !p[size_t(index)]) index = 0;
  if (!p[size_t(index)]) return false;
  p[size_t(index)]->StartCareerFight(false, true);
  // The set-up erased at the same point of its draw, so the next opponent's saved index fits the
  // pool only once this entry is gone.
  p.erase(p.begin() + index);
  return true;
}

void ChallangeInGame::FirstOpponent() { handOverOpponent(1); }

void ChallangeInGame::NextFight() {
  // The stage is 0-based and opponents count from 1: after the first fight s becomes 1, so
  // opponent 2 is handed over and StageText shows 2.
  int s = ++ChallangeStageInt;
  auto* health = eng::componentOn<fight::HealthScript>(Player2GO);
  if (health) {
    health->setEnabled(false);
    health->SendKoOnce = false;
    health->StartLife = kFreshLife;
  }
  if (handOverOpponent(s + 1)) GeneratePlayers();
  if (health) {
    health->KoCounterInt = 0;  // the new opponent's knock-out bar starts unemptied
    health->StartKOBarLife = 0;
    health->CutTotalF = 0;
    health->StartLife = kFreshLife;
    health->StartEnergy = 100;
    health->Restart();
    health->SendKoOnce = false;
    health->StartLife = kFreshLife;
    health->setEnabled(true);
  }
  for (auto* f : {&Player1GO, &Player2GO})
    if (auto* h = eng::componentOn<fight::HealthScript>(*f)) h->KOBarAll.setActive(false);
  if (auto* clock = object().get<fight::RoundTimer>()) {
    clock->ResetTimer();
    clock->RoundsInt1 = 1;
    if (clock->RoundTimerText) clock->RoundTimerText->text = "3:00";
  }
  if (auto* in = eng::componentOn<fight::InputScript>(Player2GO)) in->NextAttackBool = false;
  for (auto* f : {&Player1GO, &Player2GO})
    if (auto* in = eng::componentOn<fight::InputScript>(*f)) in->setEnabled(false);
  setText(StageText, std::to_string(s + 1));
}

// A non-zero player1KO means Player 2 won; the value is also passed on to FirsCamStart. StartFight
// is sent before NextFight, which switches both input scripts off.
void ChallangeInGame::ChallangerWinner(int player1KO) {
  eng::log::info(
      "{}", player1KO ? "Player 2 Wins the challenge fight" : "Player 1 Wins the challenge fight");
  object().sendMessage("DisableAnimations");
  object().sendMessage("FirsCamStart", player1KO);
  StartNextMatch();
  NextFight();
}

void ChallangeInGame::StartNextMatch() { object().sendMessage("StartFight"); }

void ChallangeInGame::GeneratePlayers() {
  object().sendMessage("PowerFunc", int(fighter::BuildCode::Opponent));
  if (auto* in = eng::componentOn<fight::InputScript>(Player2GO)) in->RecalcDamage();
}

}  // namespace career
