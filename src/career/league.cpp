/*
 * Runs the league: the chooser settles which fighter the user plays, the league screen keeps a
 * table of 16 and books the computer's fights, and a few helpers serve the fight scene. Progress
 * lives in saved keys, with wins, losses, knock-outs and points filed by surname, so surnames in
 * the list must differ. In a running league LeaguePlayer::Start calls StartLeagueScript, which
 * ranks, simulates, shows the next fight and ranks again. LeagueGameStarted ties the steps
 * together: 1 means the day's simulated fights, or on the closing day the payout, are still due.
 */
#include "career/league.h"

#include <algorithm>

#include "career/competition_keys.h"
#include "career/league_booking.h"
#include "career/league_rules.h"
#include "career/playoffs.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "fighter/attribute_keys.h"
#include "fighter/look_keys.h"
#include "fighter/model_builder.h"
#include "fighter/roster.h"
#include "fighter/roster_keys.h"
#include "fighter/text_lookup.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace career {

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kYellow{1, 0.92156863f, 0.015686275f, 1};

std::string fullName(const fighter::FighterRecord& r) { return r.Name + " " + r.Surname; }

void setText(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

// Reads the Player1 slot for a store fighter, so the slot must still hold the league choice.
std::string leagueFighterSurname(const eng::SavedKeys& store) {
  return store.get(keys::LeaguePlayer) == keys::kCreatedFighter
             ? store.get(keys::PlayerSurName)
             : store.get(keys::Player1.Surname());
}

// ---- chooser

LeaguePlayer::LeaguePlayer() {
  expose("SwipeLeft", &LeaguePlayer::SwipeLeft);
  expose("SwipeRight", &LeaguePlayer::SwipeRight);
  expose("MyCharacterFunc", &LeaguePlayer::MyCharacterFunc);
  expose("StoreCharactersFunc", &LeaguePlayer::StoreCharactersFunc);
  expose("LeagueStarted", &LeaguePlayer::LeagueStarted);
  expose("LeagueStartedFirstTime", &LeaguePlayer::LeagueStartedFirstTime);
}

// Restores the choice of a running league and opens the league screen, or else offers the chooser.
// Champion at 1 lets the created fighter into the choice.
void LeaguePlayer::Start() {
  auto& store = world().store();
  NoMyCharacterInt = store.get(keys::Champion) == 1 ? 0 : 1;
  bool running = store.get(keys::LeageStarted) == 1;
  if (running) {
    // A store fighter is found again by name; one that is no longer owned falls back to the
    // first owned fighter, and with none owned to the created fighter.
    if (store.get(keys::LeaguePlayer) == keys::kCreatedFighter || owned() == 0) {
      // The position just past the owned fighters stands for the created one.
      SwipeInt = owned();
      MyCharacterFunc();
    } else {
      SwipeInt = 0;
      const std::string& saved = store.get(keys::LeaguePlayerName);
      // No match leaves position 0; if two entries match, the later one wins.
      for (int i = 0; i < owned(); ++i)
        if (auto* f = AvaibleCharacters[size_t(i)].get(); f && f->Surname + f->Name == saved)
          SwipeInt = i;
      // Fills the Player1 slot that StoreCharactersFunc reads next.
      if (auto* f = AvaibleCharacters[size_t(SwipeInt)].get()) f->StartCareerFight(true, false);
      StoreCharactersFunc();
    }
    LeagueStarted();
    if (league) league->StartLeagueScript();
  } else {
    SwipeInt = owned();
    // A left and a right step both go through choose(), so a choice is saved and its card shown
    // before the user has pressed anything.
    SwipeLeft();
    SwipeRight();
  }
}

void LeaguePlayer::SwipeLeft() { step(-1); }
void LeaguePlayer::SwipeRight() { step(+1); }

void LeaguePlayer::step(int delta) {
  SwipeInt = league::chooserStep(SwipeInt, delta, owned(), NoMyCharacterInt == 0);
  choose();
}

void LeaguePlayer::choose() {
  auto& store = world().store();
  // A position past the owned fighters and an empty entry both give null and so mean the created
  // fighter.
  fighter::CareerFighter* f =
      SwipeInt < owned() ? AvaibleCharacters[size_t(SwipeInt)].get() : nullptr;
  if (!f) {
    store.set(keys::LeaguePlayer, keys::kCreatedFighter);
    store.set(keys::PLAYOFFSPLAYER, keys::kCreatedFighter);
    MyCharacterFunc();
    return;
  }
  f->StartCareerFight(true, false);
  StoreCharactersFunc();
  store.set(keys::LeaguePlayer, SwipeInt);
  store.set(keys::LeaguePlayerName, f->Surname + f->Name);
  store.set(keys::PLAYOFFSPLAYER, SwipeInt);
}

// Copies the created fighter into YourFighter because the league list, the table and the flags
// read that record, not the card.
void LeaguePlayer::MyCharacterFunc() {
  auto& store = world().store();
  ShownFighter shown = createdFighterShown(store);
  if (auto* y = YourFighter.get()) {
    y->Health = shown.attributes[0];
    y->Power = shown.attributes[1];
    y->Defense = shown.attributes[2];
    y->Stamina = shown.attributes[3];
    y->Speed = shown.attributes[4];
    y->CountryName = shown.country;
    y->Age = shown.age;
    y->Name = shown.name;
    y->Surname = shown.surname;
  }
  store.set(keys::LeaguePlayerName, shown.surname + shown.name);
  display.show(world(), shown);
  if (builder) builder->CreatePlayerFunc(int(fighter::BuildCode::CreatedFighter), true);
}

void LeaguePlayer::StoreCharactersFunc() {
  auto& store = world().store();
  ShownFighter shown = player1SlotShown(store);
  display.show(world(), shown);
  if (auto* y = YourFighter.get()) {
    const auto& p = keys::Player1;
    // YourFighter takes the slot's plain attributes, while the card above shows them with the
    // permanent boost.
    y->Health = store.get(p.Health());
    y->Power = store.get(p.Power());
    y->Defense = store.get(p.Defense());
    y->Stamina = store.get(p.Stamina());
    y->Speed = store.get(p.Speed());
    y->CountryName = store.get(p.CountryName());
    y->Age = store.get(p.Age());
    y->Name = store.get(p.Name());
    y->Surname = store.get(p.Surname());
  }
  store.set(keys::LeaguePlayerName, shown.surname + shown.name);
  if (builder) builder->CreatePlayerFunc(int(fighter::BuildCode::RosterFighter), true);
}

void LeaguePlayer::LeagueStarted() {
  ChooserGO.setActive(false);
  if (auto* show = object().get<ShowGameObject>()) show->Show();
}

// Resets the saved league and reloads the scene, after which Start finds LeageStarted at 1 and
// takes the running branch. LeagueGameStarted is set so that day 0's simulated fights are played
// after the reload.
void LeaguePlayer::LeagueStartedFirstTime() {
  auto& store = world().store();
  if (store.get(keys::LeageStarted) == 1) return;  // a second press while the scene reloads
  store.set(keys::LeageStarted, 1);
  store.set(keys::LeagueGameStarted, 1);
  store.set(keys::GameDays, 0);
  store.set(keys::LeagueCompleted, 0);
  if (league) {
    league->GetCalcuations();
    league->StartNewLeague();
  }
  world().loadScene(world().sceneName());
}

// ---- league screen

LeagueScript::LeagueScript() {
  expose("StartLeagueScript", &LeagueScript::StartLeagueScript);
  expose("GetCalcuations", &LeagueScript::GetCalcuations);
  expose("StartNewLeague", &LeagueScript::StartNewLeague);
  expose("FightSim", &LeagueScript::FightSim);
  expose("Fight", &LeagueScript::Fight);
  expose("ShowNextFights", &LeagueScript::ShowNextFights);
  expose("SortFunction", &LeagueScript::SortFunction);
  expose("StartFight", &LeagueScript::StartFight);
}

// Rebuilds list_ as the computer's fighters followed by the user, whose place at the end is the
// same whichever fighter is played. With 16 in LeaguePlayers, a user playing one of them takes
// that one out; a created fighter instead pushes out the last, so either way 15 and the user
// remain. The returned reference is to the member and changes with the next call.
const std::vector<fighter::CareerFighter*>& LeagueScript::leagueList() {
  list_.clear();
  auto* you = YourFighter.get();
  bool removed = false;
  for (auto& ref : LeaguePlayers) {
    auto* f = ref.get();
    if (!f) continue;
    if (you && f->Surname + f->Name == you->Surname + you->Name) {
      removed = true;  // the store fighter the user plays leaves the computer's side
      continue;
    }
    list_.push_back(f);
  }
  if (!removed && !list_.empty()) list_.pop_back();
  if (list_.size() > size_t(league::kComputerFighters)) list_.resize(league::kComputerFighters);
  if (you) list_.push_back(you);
  return list_;
}

// GetCalcuations comes first because it sets YourLeaguePlace, which endOfLeague needs. FightSim
// then changes the counters, so SortFunction has to fill the table a second time.
void LeagueScript::StartLeagueScript() {
  auto& store = world().store();
  setText(TESTTEXT, YourFighter ? fullName(*YourFighter) : std::string());
  bool completed = store.get(keys::LeagueCompleted) == 1;
  Gamedays2 = 0;
  if (!completed) {
    Gamedays2 = league::clampDay(store.get(keys::GameDays));
    // Days are saved from 0 and shown from 1: GameDays 3 reads as round 4. The minimum keeps the
    // closing day from showing one round too many.
    setText(LeagueStageText,
            "联赛轮次: " + std::to_string(std::min(Gamedays2 + 1, league::kGameDays)));
  }
  GetCalcuations();
  FightSim();
  ShowNextFights();
  SortFunction();
  if (!completed && Gamedays2 >= league::kGameDays) endOfLeague();
  // Read again, not taken from completed, because endOfLeague may just have set it; a top-eight
  // finish thus opens the play-offs in the same call.
  if (store.get(keys::LeagueCompleted) == 1) {
    if (showPlayOffLayout) showPlayOffLayout();
    for (auto& o : HideLeagueElementsGO) o.setActive(false);
    for (auto& o : ShowLeagueTournamentGO) o.setActive(true);
    store.set(keys::LeagueCompleted, 1);
    if (playOffs) playOffs->setEnabled(true);
  }
}

// Ranks the 16 fighters by their saved points and writes one table row per rank. The order array
// maps a rank to a list position: if order[0] is 4, the first row shows list[4].
void LeagueScript::fillTable(bool markUser) {
  const auto& list = leagueList();
  if (list.size() != size_t(league::kFighters)) {
    eng::log::error("league: {} fighters in the league list, 16 needed", list.size());
    return;
  }
  auto& store = world().store();
  std::array<LeagueSorting, league::kFighters> rows;
  std::array<int, league::kFighters> points{};
  for (int i = 0; i < league::kFighters; ++i) {
    const auto& f = *list[size_t(i)];
    rows[size_t(i)] = {fullName(f), store.get(keys::LeagueWins(f.Surname)),
                       store.get(keys::LeagueLooses(f.Surname)),
                       store.get(keys::LeagueKOs(f.Surname)),
                       store.get(keys::LeaguePoints(f.Surname))};
    points[size_t(i)] = rows[size_t(i)].points;
  }
  auto order = league::tableOrder(points);
  for (int r = 0; r < league::kFighters; ++r) {
    const LeagueSorting& row = rows[size_t(order[size_t(r)])];
    setText(PlayerNames[size_t(r)], row.name);
    setText(Wins[size_t(r)], std::to_string(row.wins));
    setText(Looses[size_t(r)], std::to_string(row.looses));
    setText(KOs[size_t(r)], std::to_string(row.kos));
    setText(Points[size_t(r)], std::to_string(row.points));
    bool user = markUser && order[size_t(r)] == league::kUserPosition;
    for (auto* cells : {&PlayerNames, &Wins, &Looses, &KOs, &Points})
      if (auto& c = (*cells)[size_t(r)]) c->color = user ? kYellow : kWhite;
    // The user's row stands out most, then the first eight rows, which are the play-off places.
    if (auto& back = RowBacks[size_t(r)]) back->color.a = user ? 0.35f : (r < 8 ? 0.12f : 0.05f);
  }
  // Done in the unmarked pass alone, so the place and the top list are those from before the day's
  // simulated fights. On the closing day nothing is simulated, so they are final.
  if (!markUser) {
    RealPositionOfPlayerGO.clear();
    for (int r = 0; r < league::kTopPlaces; ++r)
      RealPositionOfPlayerGO.emplace_back(list[size_t(order[size_t(r)])]);
    int place = league::placeOf(order, league::kUserPosition);
    YourLeaguePlace = place <= league::kTopPlaces ? place : 0;
  }
}

void LeagueScript::GetCalcuations() { fillTable(false); }
void LeagueScript::SortFunction() { fillTable(true); }

void LeagueScript::StartNewLeague() {
  auto& store = world().store();
  for (auto* f : leagueList()) {
    store.set(keys::LeagueWins(f->Surname), 0);
    store.set(keys::LeagueLooses(f->Surname), 0);
    store.set(keys::LeagueKOs(f->Surname), 0);
    store.set(keys::LeaguePoints(f->Surname), 0);
  }
}

void LeagueScript::FightSim() {
  auto& store = world().store();
  // On the closing day Gamedays2 is past 14 and the method leaves LeagueGameStarted at 1, which
  // endOfLeague takes as the sign that the payout is due.
  if (store.get(keys::LeagueGameStarted) != 1 || Gamedays2 > 14 ||
      store.get(keys::LeagueCompleted) != 0)
    return;
  if (leagueList().size() != size_t(league::kFighters)) return;
  for (auto [a, b] : league::simulatedPairs(Gamedays2)) FighterVsFitgher(a, b);
  // Cleared after the fights so that opening the screen again does not play the same day twice.
  store.set(keys::LeagueGameStarted, 0);
}

// Reads list_ as leagueList() left it, so that must have run first, as it does in FightSim. A
// knock-out adds one win, one knock-out and 3 points, any other win 2 points; the loser gets a
// loss and no points.
void LeagueScript::FighterVsFitgher(int firstPlayer, int secoondPlayer) {
  const auto& list = list_;
  if (firstPlayer < 0 || secoondPlayer < 0 || firstPlayer >= int(list.size()) ||
      secoondPlayer >= int(list.size()))
    return;
  const auto& a = *list[size_t(firstPlayer)];
  const auto& b = *list[size_t(secoondPlayer)];
  auto fight = league::simulateFight(a.sumOfAttributes(), b.sumOfAttributes(), eng::Random::game());
  const auto& winner = fight.firstWins ? a : b;
  const auto& loser = fight.firstWins ? b : a;
  auto& store = world().store();
  store.addInt(keys::LeagueWins(winner.Surname).name, 1);
  if (fight.knockOut) store.addInt(keys::LeagueKOs(winner.Surname).name, 1);
  store.addInt(keys::LeaguePoints(winner.Surname).name, fight.knockOut ? 3 : 2);
  store.addInt(keys::LeagueLooses(loser.Surname).name, 1);
}

void LeagueScript::ShowNextFights() {
  const auto& list = leagueList();
  if (list.size() != size_t(league::kFighters)) return;
  NextFighter = list[size_t(league::opponentOf(Gamedays2))];
  auto* you = YourFighter.get();
  if (you) setText(Player1Text, fullName(*you));
  setText(Player2Text, fullName(*NextFighter));
  if (you) showFlag(world(), Player1Flag.get(), you->CountryName);
  showFlag(world(), Player2Flag.get(), NextFighter->CountryName);
}

void LeagueScript::endOfLeague() {
  auto& store = world().store();
  if (FightButtonGO) FightButtonGO.setActive(false);
  // LeagueGameStarted still 1 on the closing day means the payout is due; it is paid once.
  bool due = store.get(keys::LeagueGameStarted) == 1;
  int place = YourLeaguePlace;
  if (due && place >= 1 && place <= league::kTopPlaces) {
    int gold = league::payout(place);
    store.addInt(keys::Gold.name, gold);
    setText(GoldText, std::to_string(gold));  // beside the board's coin
    setText(LeagueEndText,
            fighter::localized("league.end.win.body",
                               "You did a great job and you are placed in the Top 8. You are able "
                               "now to play the Playoffs. This is your price"));
    // From now on StartLeagueScript treats the league as completed and does not come here again,
    // so this branch can leave LeagueGameStarted at 1.
    store.set(keys::LeagueCompleted, 1);
    EndOfLeagueWinBorderGO.setActive(true);
    return;
  }
  // Below the top eight: paid once, the day then marked as paid; the losing board and its reset
  // stay until the league is reset.
  auto& loseGold = LooseGoldText ? LooseGoldText : GoldText;
  if (due) {
    int gold = league::payout(0);
    store.addInt(keys::Gold.name, gold);
    setText(loseGold, std::to_string(gold));
    store.set(keys::LeagueGameStarted, 0);
  } else if (loseGold) {
    // On later visits nothing is paid, so the gold figure is hidden.
    loseGold->object().setActive(false);
  }
  store.set(keys::LeagueCompleted, 0);
  EndOfLeagueLooseBorderGO.setActive(true);
}

void LeagueScript::StartFight() {
  auto& store = world().store();
  bool completed = store.get(keys::LeagueCompleted) == 1;
  // The day limit holds for league fights only; play-off fights go on after it.
  if (!completed && store.get(keys::GameDays) >= league::kGameDays) return;  // no 16th fight
  auto* next = NextFighter.get();
  if (!next) return;
  next->StartCareerFight(false, true);
  store.set(keys::LeagueEnemy, next->Surname);
  store.set(keys::LastScene, int(completed ? fight::Mode::PlayOffs : fight::Mode::League));
  if (loader) loader->LoadLevelFunc("LeagueSelection");
}

// ---- fight scene side

void LoadLeaguePlayerOnStart::Start() {
  auto& store = world().store();
  if (store.get(keys::LeageStarted) != 1) return;
  // The created fighter's name goes to the linked record, a store fighter's to the record on this
  // object; makeLeagueFighterRecord makes both the same one.
  if (store.get(keys::LeaguePlayer) == keys::kCreatedFighter) {
    if (auto* f = MyLeagueFighter.get()) {
      f->Name = store.get(keys::PlayerName);
      f->Surname = store.get(keys::PlayerSurName);
    }
  } else if (auto* f = object().get<fighter::CareerFighter>()) {
    f->Name = store.get(keys::Player1.Name());
    f->Surname = store.get(keys::Player1.Surname());
  }
}

// Books a given-up fight as a plain win for the opponent: one win and 2 points, no knock-out, and
// a loss for the user. The opponent is looked up first, so when the roster fails to load or lacks
// the name, nothing is booked for either side.
void bookLeagueGiveUp(eng::World& world, eng::Object* myPlayer) {
  auto& store = world.store();
  const std::string& enemy = store.get(keys::LeagueEnemy);
  const fighter::FighterRecord* opponent = nullptr;
  try {
    opponent = fighter::loadRoster(world.resources())->find(enemy);
  } catch (const std::exception& e) {
    eng::log::error("league give-up: {}", e.what());
  }
  if (!opponent) {
    eng::log::warn("league give-up not booked: no fighter \"{}\" (LeagueEnemy)", enemy);
    return;
  }
  std::string user;
  if (myPlayer)
    if (auto* f = myPlayer->get<fighter::CareerFighter>()) user = f->Surname;
  if (user.empty()) user = leagueFighterSurname(store);
  store.addInt(keys::LeagueWins(opponent->Surname).name, 1);
  store.addInt(keys::LeaguePoints(opponent->Surname).name, 2);
  store.addInt(keys::LeagueLooses(user).name, 1);
}

eng::Object& makeLeagueFighterRecord(eng::World& world) {
  auto& o = world.create("MyLeagueFighter");
  auto& record = o.add<fighter::CareerFighter>();
  o.add<LoadLeaguePlayerOnStart>().MyLeagueFighter = &record;
  return o;
}

}  // namespace career
