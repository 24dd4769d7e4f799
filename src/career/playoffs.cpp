/*
 * Start does most of the work: it seats eight fighters in the bracket slots, takes the rounds
 * already fought and the last result from the saved keys, has bracket::resolve work out the
 * pairings, and then either prepares the next fight or shows a closing board. StartPlayOffs marks
 * the coming fight as a play-off fight, so that bookFight stores its result in WinPlayOFFS, which
 * the next Start reads. The user's seat in a later round is derived from the seat before it, so
 * the seats must be set in order. ResetTournament clears the saved run and begins a new league.
 */
#include "career/playoffs.h"

#include <algorithm>

#include "career/competition_keys.h"
#include "career/league.h"
#include "career/results_board.h"
#include "career/scene_loaders.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace career {

PlayOffs::PlayOffs() {
  expose("StartPlayOffs", &PlayOffs::StartPlayOffs);
  expose("ResetTournament", &PlayOffs::ResetTournament);
  expose("YourPlayoffsPosition", &PlayOffs::YourPlayoffsPosition);
  expose("YourPlayoffsPositionStage2", &PlayOffs::YourPlayoffsPositionStage2);
  expose("YourPlayoffsPositionStage3", &PlayOffs::YourPlayoffsPositionStage3);
}

// Looks the league up on first use and keeps it. The result can still be null, so callers test it.
LeagueScript* PlayOffs::leagueScript() {
  if (!league) league = object().get<LeagueScript>();
  return league.get();
}

// TPOs is a zero-based place here, so the league winner passes 0. A value out of range leaves the
// seat as it was.
void PlayOffs::YourPlayoffsPosition(int TPOs) {
  if (TPOs >= 0 && TPOs < bracket::kSlots) TournamentPosition = bracket::kSlotOfPlace[size_t(TPOs)];
}
// Takes a slot of the first round, not a league place.
void PlayOffs::YourPlayoffsPositionStage2(int TPOs) {
  if (TPOs >= 0 && TPOs < bracket::kSlots) TournamentStage2Position = bracket::semiPosition(TPOs);
}
void PlayOffs::YourPlayoffsPositionStage3(int TPOs) {
  if (TPOs >= 0 && TPOs < 4) TournamentStage3Position = bracket::finalPosition(TPOs);
}

// Ends the run after a defeat in round one or two. Start holds the stage in a local, so zeroing
// the saved one here does not change the Arena value it writes next.
void PlayOffs::lose() {
  auto& store = world().store();
  VarniskLogo.setActive(false);
  LoseTextGO.setActive(true);
  LooseTournamentBool = true;
  store.set(keys::PlayOFFStage, 0);
  StartBtnGO.setActive(false);
  TournamentLoseBord.setActive(true);
  EndOfTournamentBool = true;
}

void PlayOffs::Start() {
  auto& store = world().store();
  auto* ls = leagueScript();
  // Checked before any key is written: the seating below indexes the table by place and falls back
  // to YourFighter for an empty entry, so both have to be there.
  if (!ls || ls->RealPositionOfPlayerGO.size() < size_t(bracket::kSlots) || !ls->YourFighter) {
    eng::log::error("play-offs: the league has no top eight to seed");
    StartBtnGO.setActive(false);
    return;
  }
  eng::log::info("PLAYOFFSPLAYER {}", store.get(keys::PLAYOFFSPLAYER));
  store.set(keys::PLAYOFFSPLAYER, 0);
  OstelLogoGO.setActive(false);
  StartBtnGO.setActive(true);

  // Seeding. A place outside the top eight (a save that no longer matches the table) seats the
  // user in eighth place's slot rather than in nobody's.
  int place = ls->YourLeaguePlace;
  if (place < 1 || place > bracket::kSlots) place = bracket::kSlots;
  YourPlayoffsPosition(place - 1);
  std::array<fighter::CareerFighter*, bracket::kSlots> slot{};
  std::array<std::string, bracket::kSlots> surnames, countries;
  for (int k = 0; k < bracket::kSlots; ++k) {
    // Places count from 1 and the table from 0, hence the minus one.
    slot[size_t(k)] =
        k == TournamentPosition
            ? ls->YourFighter.get()
            : ls->RealPositionOfPlayerGO[size_t(bracket::kPlaceOfSlot[size_t(k)] - 1)].get();
    if (!slot[size_t(k)]) slot[size_t(k)] = ls->YourFighter.get();
    surnames[size_t(k)] = slot[size_t(k)]->Surname;
    countries[size_t(k)] = slot[size_t(k)]->CountryName;
    TotalStrengthTournament[size_t(k)] = slot[size_t(k)]->sumOfAttributes();
  }
  PlayerWinsBool = store.get(keys::WinPlayOFFS) == 1;
  // The clamp keeps a damaged save within the three rounds.
  int fought = std::clamp(store.get(keys::PlayOFFStage), 0, 3);
  auto rounds =
      bracket::resolve(TotalStrengthTournament, TournamentPosition, fought, PlayerWinsBool);
  // Must come before the next line, which reads the semi-final seat set here.
  YourPlayoffsPositionStage2(TournamentPosition);
  TournamentStage3Position = bracket::finalPosition(TournamentStage2Position);

  if (fought >= 1) {
    for (int j = 0; j < 4; ++j) store.set(keys::PlayOffsWinner(j + 1), rounds.semi[size_t(j)]);
  }
  if (rounds.final[1] >= 0) store.set(keys::PlayOffs2Winner1, rounds.final[1]);
  bracketView.show(world(), surnames, countries, rounds, TournamentPosition);

  if (rounds.opponent >= 0) slot[size_t(rounds.opponent)]->StartCareerFight(false, true);
  // All three rounds are fought. The gold is set before the board is switched on because
  // WinPlayOffs::Start hands PlayoffsGold to the payment.
  if (fought == 3) {
    auto* board = PlayerWinsBool ? TournamentWinbord.get() : TournamentLoseBord.get();
    if (board)
      if (auto* gold = board->get<WinPlayOffs>()) gold->PlayoffsGold = PlayerWinsBool ? 1000 : 500;
    if (PlayerWinsBool) {
      TournamentWinbord.setActive(true);
      WinTextGO.setActive(true);
      FireWorksGO.setActive(true);
    } else {
      TournamentLoseBord.setActive(true);
      LoseTextGO.setActive(true);
    }
    // Back to stage 0, so the next opening does not take this branch again.
    store.set(keys::PlayOFFStage, 0);
    store.set(keys::Arena, 1);
    VarniskLogo.setActive(false);
    StartBtnGO.setActive(false);
    EndOfTournamentBool = true;
  } else {
    if (fought > 0 && !PlayerWinsBool) lose();
    // Stages 0, 1 and 2 give 1, 2 and 3.
    store.set(keys::Arena, fought + 1);
  }
  EndOfTournamentBool = false;
}

void PlayOffs::StartPlayOffs() {
  auto& store = world().store();
  store.set(keys::LastScene, int(fight::Mode::PlayOffs));
  if (loader) loader->LoadLevelFunc("LeagueSelection");
}

void PlayOffs::ResetTournament() {
  auto& store = world().store();
  for (eng::IntKey k :
       {keys::LeagueGameStarted, keys::LeageStarted, keys::GameDays, keys::LeagueCompleted,
        keys::PlayOFFStage, keys::PLAYOFFSPLAYER, keys::WinPlayOFFS})
    store.set(k, 0);
  for (int j = 1; j <= 4; ++j) store.set(keys::PlayOffsWinner(j), 0);
  store.set(keys::LeagueEnemy, std::string());
  store.set(keys::LeaguePlayerName, std::string());
  // Without a league the keys are still cleared and the scene still reloads.
  if (auto* ls = leagueScript()) {
    ls->GetCalcuations();
    ls->StartNewLeague();
  }
  // Keeps its old value while the two league calls above run.
  store.set(keys::LeaguePlayer, 0);
  world().loadScene("League");
}

}  // namespace career
