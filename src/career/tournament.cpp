/*
 * Runs a knock-out tournament for the user and seven opponents drawn from a tier's pool, with its
 * progress kept in saved keys between fights. The chooser enables one tier, or reopens the saved
 * one while a stage is above 0. The tier's Start restores the chosen fighter, then makes a new
 * draw at stage 0 or reads back the saved one and resolves the rounds fought so far. Showing the
 * bracket also hands over the next opponent. A lost round or a finished final ends in
 * ResetTournament.
 */
#include "career/tournament.h"

#include <algorithm>

#include "career/competition_keys.h"
#include "career/league_rules.h"
#include "career/results_board.h"
#include "career/store_players.h"
#include "fighter/model_builder.h"
#include "fighter/look_keys.h"
#include "fighter/roster_keys.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace career {

// ---- tier chooser

ChooseTournament::ChooseTournament() {
  expose("EasyTournament", &ChooseTournament::EasyTournament);
  expose("MediumTournament", &ChooseTournament::MediumTournament);
  expose("HardTournament", &ChooseTournament::HardTournament);
  expose("LegendaryTournament", &ChooseTournament::LegendaryTournament);
}

void ChooseTournament::Start() {
  auto& store = world().store();
  if (store.get(keys::TournamentStage) == 0) return;
  int tier = store.get(keys::TournamentChoose);
  choose(tier >= 0 && tier < kTournamentTiers ? tier : 0);  // a damaged tier: the easy one
}

// The tier indexes the tiers array directly, so a caller must pass a valid one; Start checks the
// saved value for that reason.
void ChooseTournament::choose(int tier) {
  NotStrongEnoughGO.setActive(false);
  if (tier == 1 || tier == 3) StartCoroutine(ShowStoreBord());
  if (auto* t = tiers[size_t(tier)].get()) t->setEnabled(true);
  world().store().set(keys::TournamentChoose, tier);
  ChooserGO.setActive(false);
  TierScreenGO.setActive(true);
}

eng::Sequence ChooseTournament::ShowStoreBord() {
  NotStrongEnoughGO.setActive(true);
  co_await eng::Seconds{HintSeconds};
  NotStrongEnoughGO.setActive(false);
}

WhichTournementChoose::WhichTournementChoose() {
  expose("RandomizeTournament", &WhichTournementChoose::RandomizeTournament);
}

void WhichTournementChoose::Start() {
  if (world().store().get(keys::TournamentStage) > 0) object().setActive(false);
}

void WhichTournementChoose::RandomizeTournament() {
  // RandomizeFunc does not look at enabled itself, so this test keeps the other tiers from
  // overwriting the one saved draw.
  for (auto& t : tiers)
    if (t && t->enabled()) t->RandomizeFunc();
}

// ---- one tier

Tournament::Tournament() {
  expose("SwipeLeft", &Tournament::SwipeLeft);
  expose("SwipeRight", &Tournament::SwipeRight);
  expose("MyCharacterFunc", &Tournament::MyCharacterFunc);
  expose("StoreCharactersFunc", &Tournament::StoreCharactersFunc);
  expose("RandomizeFunc", &Tournament::RandomizeFunc);
  expose("ResetTournament", &Tournament::ResetTournament);
}

void Tournament::appendOwned() {
  if (auto* s = storePlayers.get())
    for (auto& f : s->AvaibleCharacters) AvaibleCharacters.push_back(f);
}

void Tournament::Start() {
  auto& store = world().store();
  appendOwned();
  // The stage is also the number of rounds fought that showBracket resolves. A saved 7 is read as
  // 3, the finished final.
  int stage = std::clamp(store.get(keys::TournamentStage), 0, 3);
  TournamentPlayerInt = store.get(keys::TOURNAMENTPLAYER);
  if (stage == 0 && owned() == 0) {
    TournamentPlayerInt = keys::kCreatedFighter;
    SwipeInt = 0;
    MyCharacterFunc();
  } else if (TournamentPlayerInt == keys::kCreatedFighter) {
    MyCharacterFunc();
  } else if (TournamentPlayerInt >= 0 && TournamentPlayerInt < owned()) {
    SwipeInt = TournamentPlayerInt;
    // StoreCharactersFunc reads the player 1 slot from the store, not this fighter, so
    // StartCareerFight is called first.
    if (auto* f = AvaibleCharacters[size_t(SwipeInt)].get()) f->StartCareerFight(true, false);
    StoreCharactersFunc();
  } else {
    // A saved choice outside the owned list: the created fighter fights instead.
    eng::log::warn("tournament: TOURNAMENTPLAYER {} is not an owned fighter", TournamentPlayerInt);
    TournamentPlayerInt = keys::kCreatedFighter;
    SwipeInt = owned();
    store.set(keys::TOURNAMENTPLAYER, keys::kCreatedFighter);
    MyCharacterFunc();
  }
  // Must be read before any showBracket call below, which takes the result of the last round from
  // it.
  PlayerWinsBool = store.get(keys::WinTournament) == 1;

  if (stage == 3) {
    VarniskLogo.setActive(false);
    if (PlayerWinsBool) {
      WinTextGO.setActive(true);
      FireWorksGO.setActive(true);
      if (auto* t = TournamentWinbord.get())
        if (auto* board = t->get<WinTournament>()) board->TournamentChooseInt = Tier;
      // The board gets its tier before it is made active.
      TournamentWinbord.setActive(true);
      LeftBtnGO.setActive(false);
      RightBtnGO.setActive(false);
      StartBtnGO.setActive(false);
      store.set(keys::Arena, 1);
    } else {
      LoseTextGO.setActive(true);
      TournamentLoseBord.setActive(true);
      StartBtnGO.setActive(false);
    }
    if (SavedStartSetup()) showBracket(3);
    store.set(keys::TournamentStage, 0);
    EndOfTournamentBool = true;
  } else if (stage > 0) {
    if (SavedStartSetup()) showBracket(stage);
    // Stage 1 selects arena 2 and stage 2 arena 3; a new or finished tournament uses 1.
    store.set(keys::Arena, stage + 1);
  } else {
    // At stage 0 each step also makes a draw; the RandomizeFunc after them makes the one that
    // stands.
    SwipeRight();
    SwipeLeft();
    RandomizeFunc();
    store.set(keys::Arena, 1);
  }
  // The flag is set above or by showBracket after an earlier defeat. The reset waits until here
  // because the bracket and the search for the user's own fighter still read TOURNAMENTPLAYER from
  // the store.
  if (EndOfTournamentBool) {
    ResetTournament();
    EndOfTournamentBool = false;
  }
}

void Tournament::SwipeLeft() { step(-1); }
void Tournament::SwipeRight() { step(+1); }

void Tournament::step(int delta) {
  if (!enabled()) return;
  auto& store = world().store();
  SwipeInt = league::chooserStep(SwipeInt, delta, owned(), NoMyCharacterInt == 0);
  // An index at or past the owned count stands for the created fighter: with two owned fighters, 0
  // and 1 are theirs and 2 is the created one.
  if (SwipeInt >= owned()) {
    store.set(keys::TOURNAMENTPLAYER, keys::kCreatedFighter);
    MyCharacterFunc();
  } else {
    if (auto* f = AvaibleCharacters[size_t(SwipeInt)].get()) f->StartCareerFight(true, false);
    StoreCharactersFunc();
    store.set(keys::TOURNAMENTPLAYER, SwipeInt);
  }
  // The new choice must be saved first, since the draw reads it to leave the user's own fighter
  // out. Once a round has been fought the draw stays fixed.
  if (store.get(keys::TournamentStage) == 0) RandomizeFunc();
}

void Tournament::MyCharacterFunc() {
  ShownFighter shown = createdFighterShown(world().store());
  display.show(world(), shown);
  // Entry 0 of the strengths is the user's; showBracket fills 1 to 7 and resolves the rounds from
  // all eight.
  TotalStrengthTournament[0] = shown.total();
  if (builder) builder->CreatePlayerFunc(int(fighter::BuildCode::CreatedFighter), true);
}

void Tournament::StoreCharactersFunc() {
  ShownFighter shown = player1SlotShown(world().store());
  display.show(world(), shown);
  TotalStrengthTournament[0] = shown.total();
  if (builder) builder->CreatePlayerFunc(int(fighter::BuildCode::RosterFighter), true);
}

bool Tournament::ownFighterExcluded(int& poolIndex) const {
  poolIndex = -1;
  if (world().store().get(keys::TOURNAMENTPLAYER) == keys::kCreatedFighter) return false;
  if (SwipeInt < 0 || SwipeInt >= owned()) return false;
  auto* mine = AvaibleCharacters[size_t(SwipeInt)].get();
  if (!mine) return false;
  // Fighters are compared by surname, not by object. Without a match, or with the created fighter,
  // poolIndex stays -1 and nobody is excluded.
  for (size_t i = 0; i < EasyEnemys.size(); ++i)
    if (auto* f = EasyEnemys[i].get(); f && f->Surname == mine->Surname) poolIndex = int(i);
  return poolIndex >= 0;
}

void Tournament::RandomizeFunc() {
  int excluded = -1;
  ownFighterExcluded(excluded);
  // A pool too small for seven opponents gives no draw; the start button is hidden and the saved
  // draw stays untouched.
  auto draw = bracket::drawOpponents(int(EasyEnemys.size()), excluded, eng::Random::game());
  if (!draw) {
    eng::log::error("tournament tier {}: its pool of {} cannot supply seven opponents", Tier,
                    EasyEnemys.size());
    StartBtnGO.setActive(false);
    return;
  }
  drawn = *draw;
  auto& store = world().store();
  for (int p = 0; p < bracket::kOpponents; ++p)
    store.set(keys::TournamentStartSetup(p), drawn[size_t(p)]);
  showBracket(0);
  // The first drawn fighter is the user's opponent in the first round.
  if (auto* first = EasyEnemys[size_t(drawn[0])].get()) first->StartCareerFight(false, true);
}

bool Tournament::SavedStartSetup() {
  RandomizeGO.setActive(false);
  auto& store = world().store();
  std::array<int, bracket::kOpponents> saved{};
  for (int p = 0; p < bracket::kOpponents; ++p)
    saved[size_t(p)] = store.get(keys::TournamentStartSetup(p));
  int excluded = -1;
  ownFighterExcluded(excluded);
  auto repaired = bracket::repairDraw(saved, int(EasyEnemys.size()), excluded);
  if (!repaired) {
    eng::log::error("tournament tier {}: its pool cannot hold the saved draw", Tier);
    StartBtnGO.setActive(false);
    return false;
  }
  // A repaired draw is written back so that the next scene reads the same opponents.
  if (*repaired != saved) {
    eng::log::warn("tournament: the saved draw named fighters outside the pool; repaired");
    for (int p = 0; p < bracket::kOpponents; ++p)
      store.set(keys::TournamentStartSetup(p), (*repaired)[size_t(p)]);
  }
  drawn = *repaired;
  return true;
}

void Tournament::showBracket(int fought) {
  auto& store = world().store();
  std::array<std::string, bracket::kSlots> surnames, countries;
  std::array<fighter::CareerFighter*, bracket::kSlots> slot{};
  bool created = store.get(keys::TOURNAMENTPLAYER) == keys::kCreatedFighter;
  surnames[0] = created ? store.get(keys::PlayerSurName) : store.get(keys::Player1.Surname());
  countries[0] = created ? store.get(keys::CountryName) : store.get(keys::Player1.CountryName());
  for (int p = 0; p < bracket::kOpponents; ++p) {
    int index = drawn[size_t(p)];
    // An index outside the pool leaves an empty slot with strength 0 instead of reading past the
    // end.
    auto* f =
        index >= 0 && index < int(EasyEnemys.size()) ? EasyEnemys[size_t(index)].get() : nullptr;
    slot[size_t(p + 1)] = f;
    surnames[size_t(p + 1)] = f ? f->Surname : "";
    countries[size_t(p + 1)] = f ? f->CountryName : "";
    TotalStrengthTournament[size_t(p + 1)] = f ? f->sumOfAttributes() : 0;
  }
  // Before the first fight there is no result to apply, so a win left over or missing in
  // PlayerWinsBool must not count.
  bool lastWon = fought == 0 || PlayerWinsBool;
  auto rounds = bracket::resolve(TotalStrengthTournament, 0, fought, lastWon);
  bracketView.show(world(), surnames, countries, rounds, 0);
  // At stage 0 RandomizeFunc hands over the first opponent itself, and the swipe buttons stay
  // usable.
  if (fought == 0) return;

  // Semi-final slots by pool index; slot 0 keeps the user's quarter-final opponent.
  store.set(keys::TournamentStartStage2(0), drawn[0]);
  // The semi entries are bracket slots, where 0 is the user, while drawn starts with the first
  // opponent: slot 3 is drawn[2].
  for (int s = 1; s < 4; ++s)
    store.set(keys::TournamentStartStage2(s), drawn[size_t(rounds.semi[size_t(s)] - 1)]);
  LeftBtnGO.setActive(false);
  RightBtnGO.setActive(false);
  // Only rounds before the final are closed here; Start shows the result of the final itself.
  if (fought < 3 && !lastWon) {
    VarniskLogo.setActive(false);
    LoseTextGO.setActive(true);
    LooseTournamentBool = true;
    store.set(keys::TournamentStage, 0);
    EndOfTournamentBool = true;
    StartBtnGO.setActive(false);
    TournamentLoseBord.setActive(true);
  }
  // Slot 0 is the user's, so an opponent of 0 means that no fight follows.
  if (rounds.opponent > 0)
    if (auto* next = slot[size_t(rounds.opponent)]) next->StartCareerFight(false, true);
}

void Tournament::ResetTournament() {
  auto& store = world().store();
  store.set(keys::TournamentStage, 0);
  store.set(keys::TournamentChoose, 0);
  store.set(keys::TOURNAMENTPLAYER, keys::kCreatedFighter);
}

}  // namespace career
