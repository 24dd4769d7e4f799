/*
 * Runs two-panel fighter selection from parallel template lists and plays out a knock-out bracket
 * kept in saved keys. A swap goes through step(), which moves the panel's position, tells a
 * template from the created fighter, and leaves filling and saving to virtual hooks that the
 * screens override. In the tournament scene Start() reads the saved stage and either draws
 * opponents or rebuilds the bracket from their stored names. The rebuild has a fixed order
 * (SavedStartSetup, SecondStageClac, LastStageClac), as later steps use labels and positions left
 * by earlier ones.
 */
#include "fighter/older_selection.h"

#include <algorithm>

#include "career/progress_keys.h"
#include "fighter/attribute_keys.h"
#include "fighter/look_keys.h"
#include "fighter/model_builder.h"
#include "fighter/older_selection_keys.h"
#include "fighter/roster_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {

// Turns a position outside the list into an empty text, so lists of unequal length and the
// bracket's -1 for "no fighter" need no check by the caller. The empty text is static because a
// reference to it is returned.
const std::string& at(const std::vector<std::string>& v, int i) {
  static const std::string none;
  return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : none;
}
void put(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  if (t) t->text = s;
}
int wholeNumber(const std::string& s) {
  try {
    return std::stoi(s);
  } catch (...) {
    return 0;
  }
}

}  // namespace

// Must stay 0 outside 10..13: showLock() uses position - 10 as an index into four symbols, so a
// further case here needs a further symbol there.
int lockThreshold(int position) {
  switch (position) {
    case 10:
      return 10000;
    case 11:
      return 20000;
    case 12:
      return 30000;
    case 13:
      return 50000;
    default:
      return 0;
  }
}

// ---- the panels

OlderSelectionPanels::OlderSelectionPanels() {
  expose("Player1SwapLeft", &OlderSelectionPanels::Player1SwapLeft);
  expose("Player1SwapRight", &OlderSelectionPanels::Player1SwapRight);
  expose("Player2SwapLeft", &OlderSelectionPanels::Player2SwapLeft);
  expose("Player2SwapRight", &OlderSelectionPanels::Player2SwapRight);
}

void OlderSelectionPanels::hideLocks(int panel) {
  bool one = panel == 1;
  for (auto* o :
       {one ? &UnlockSymbolPlayer1 : &UnlockSymbolPlayer2,
        one ? &Unlock10KPlayer1 : &Unlock10KPlayer2, one ? &Unlock20KPlayer1 : &Unlock20KPlayer2,
        one ? &Unlock30KPlayer1 : &Unlock30KPlayer2, one ? &Unlock50KPlayer1 : &Unlock50KPlayer2})
    o->setActive(false);
}

// At position 12 with 25000 points the need is 30000, so the general lock and symbol[2] come on;
// with exactly 30000 nothing does. It only switches symbols on, so hideLocks() has to run first or
// those of the position just left would stay.
void OlderSelectionPanels::showLock(int panel, int position) {
  int need = lockThreshold(position);
  if (need == 0 || world().store().get(keys::PlayerPoints) >= float(need)) return;
  bool one = panel == 1;
  (one ? UnlockSymbolPlayer1 : UnlockSymbolPlayer2).setActive(true);
  const eng::ObjectRef* symbol[4] = {
      one ? &Unlock10KPlayer1 : &Unlock10KPlayer2, one ? &Unlock20KPlayer1 : &Unlock20KPlayer2,
      one ? &Unlock30KPlayer1 : &Unlock30KPlayer2, one ? &Unlock50KPlayer1 : &Unlock50KPlayer2};
  symbol[position - 10]->setActive(true);
}

// `pos` is a reference, so the panel's own position changes at once. With 14 templates, panel 1 of
// PlayerPrefabSelection runs 0..14: right from 14 gives 15 and wraps to 0, left from 0 gives -1
// and wraps to 14, the created fighter.
void OlderSelectionPanels::step(int panel, int direction) {
  hideLocks(panel);
  int& pos = panel == 1 ? StartPlayer1ID : StartPlayer2ID;
  const int last = lastPosition(panel);
  pos += direction;
  bool wrapped = false;
  if (pos > last) {
    pos = 0;
    wrapped = true;
  } else if (pos < 0) {
    // A saved position far below the list (a damaged save) falls back to the start.
    pos = pos == -1 ? std::max(last, 0) : 0;
  }
  if (!wrapped) showLock(panel, pos);
  // With an empty list `pos` is 0 and equals count(), which would pass for the created fighter
  // below.
  if (last < 0) return;  // no templates at all
  if (pos == count())
    showCreatedFighter();
  else
    showTemplate(panel, pos);
  afterStep(panel, pos);
}

void OlderSelectionPanels::fillTexts(int panel, int position) {
  bool one = panel == 1;
  put(one ? TotalStrengthPlayer1TxT : TotalStrengthPlayer2TxT, at(TotalStrengthPlayer, position));
  put(one ? ViewPlayer1Life : ViewPlayer2Life, at(one ? Player1Life : Player2Life, position));
  put(one ? ViewPlayer1Power : ViewPlayer2Power, at(one ? Player1Power : Player2Power, position));
  put(one ? ViewPlayer1Defense : ViewPlayer2Defense,
      at(one ? Player1Defense : Player2Defense, position));
  put(one ? ViewPlayer1Stamina : ViewPlayer2Stamina,
      at(one ? Player1Stamina : Player2Stamina, position));
  put(one ? ViewPlayer1SpeedTxt : ViewPlayer2SpeedTxt,
      at(one ? Player1Speed : Player2Speed, position));
  put(one ? Player1CountryTxt : Player2CountryTxt, at(PlayerCountrys, position));
  put(one ? Player1NameTxt : Player2NameTxt, at(PlayerNames, position));
  put(one ? Player1AgeTxt : Player2AgeTxt, "年龄: " + at(PlayerAge, position));
  showFlag(one ? Player1Flag : Player2Flag, at(PlayerCountrys, position));
}

// The country text doubles as the image name. When no image loads the flag object is hidden, so
// the previous country's flag cannot remain.
void OlderSelectionPanels::showFlag(const eng::Ref<eng::ImageWidget>& flag,
                                    const std::string& country) {
  if (!flag) return;
  flag->sprite = world().resources().image("Flags/" + country);
  flag->object().setActive(flag->sprite != nullptr);
}

void OlderSelectionPanels::showTemplate(int panel, int position) { fillTexts(panel, position); }

void OlderSelectionPanels::afterStep(int panel, int position) {
  world().store().set(panel == 1 ? keys::PanelPlayer1 : keys::PanelPlayer2, position);
  eng::log::info("{}{}", panel == 1 ? "StartPlayer1ID" : "StartPlayer2ID", position);
}

// ---- the selection with its bracket

PlayerPrefabSelection::PlayerPrefabSelection() {
  expose("ResetTournament", &PlayerPrefabSelection::ResetTournament);
  expose("GetStrengthFunc", &PlayerPrefabSelection::GetStrength);
}

void PlayerPrefabSelection::setLabel(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  put(t, s);
}
std::string PlayerPrefabSelection::label(const eng::Ref<eng::TextWidget>& t) {
  return t ? t->text : std::string();
}
std::string PlayerPrefabSelection::nameAt(int position) const { return at(PlayerNames, position); }

void PlayerPrefabSelection::showTemplate(int panel, int position) {
  fillTexts(panel, position);
  if (builder) builder->CreatePlayerFunc(position, panel == 1, at(PlayerShortName, position));
}

void PlayerPrefabSelection::showCreatedFighter() {
  auto& s = world().store();
  // The boost read here is the one of the roster fighter handed over last.
  int boost = s.get(keys::PermanentBoost(s.get(keys::Player1.Surname())));
  HealthPlayer1 = boosted(s.get(keys::PlayerHealth), boost);
  PowerPlayer1 = boosted(s.get(keys::PlayerPower), boost);
  DefensePlayer1 = boosted(s.get(keys::PlayerDefense), boost);
  StaminaPlayer1 = boosted(s.get(keys::PlayerStamina), boost);
  SpeedPlayer1 = boosted(s.get(keys::PlayerSpeed), boost);
  put(ViewPlayer1Life, eng::wholeText(HealthPlayer1));
  put(ViewPlayer1Power, eng::wholeText(PowerPlayer1));
  put(ViewPlayer1Defense, eng::wholeText(DefensePlayer1));
  put(ViewPlayer1Stamina, eng::wholeText(StaminaPlayer1));
  put(ViewPlayer1SpeedTxt, eng::wholeText(SpeedPlayer1));
  put(TotalStrengthPlayer1TxT, eng::wholeText(HealthPlayer1 + PowerPlayer1 + DefensePlayer1 +
                                              StaminaPlayer1 + SpeedPlayer1));
  put(Player1CountryTxt, s.get(keys::CountryName));
  showFlag(Player1Flag, s.get(keys::CountryName));
  put(Player1NameTxt, s.get(keys::PlayerName) + " " + s.get(keys::PlayerSurName));
  put(Player1AgeTxt, "年龄: " + s.get(keys::PlayerAge));
  if (builder) builder->CreatePlayerFunc(count(), true, s.get(keys::PlayerName));
}

void PlayerPrefabSelection::afterStep(int panel, int position) {
  OlderSelectionPanels::afterStep(panel, position);
  if (TournamentSceneBool && panel == 1) world().store().set(keys::TournamentPlayer, position);
}

void PlayerPrefabSelection::Start() {
  auto& s = world().store();
  auto size = world().screenSize();
  // 1 on a 16:9 screen and larger on narrower ones: 4:3 gives 2.7778 - 1.3333 = 1.4444. The max()
  // keeps a zero height from dividing.
  realx = 2.7777777f - float(size.x) / float(std::max(size.y, 1));
  s.set(keys::PanelPlayer1, 0);
  s.set(keys::PanelPlayer2, 1);
  if (CareerBool) return;
  put(TotalStrengthPlayer1TxT, at(TotalStrengthPlayer, 0));
  if (!TournamentSceneBool) put(TotalStrengthPlayer2TxT, at(TotalStrengthPlayer, 1));
  // The position is set one short and a swap makes up the step, so step() does all the filling and
  // saving. A saved 3 becomes 2 and steps to 3; a saved 20 with 14 templates steps past the end
  // and wraps to 0.
  if (TournamentSceneBool) {
    // A negative saved position (a damaged save) starts from the first, as 0 does.
    StartPlayer1ID = std::max(s.get(keys::TournamentPlayer), 0) - 1;
    Player1SwapRight();
  } else {
    // Steps to 14, the created fighter when there are 14 templates; a shorter list wraps to 0.
    StartPlayer1ID = 13;
    Player1SwapRight();
    Player2SwapRight();
  }
  // Has to follow the swap, which puts the name in the label; the bracket identifies the user by
  // this text.
  CurrentPlayer = label(Player1NameTxt);
  PlayerWinsBool = s.get(keys::WinTournament) == 1;
  if (!TournamentSceneBool) return;

  // Stage 3 is a finished tournament. The key goes back to 0 before it is read again below, and
  // EndOfTournamentBool keeps that 0 from drawing a new bracket over the result.
  if (s.get(keys::TournamentStage) == 3) {
    s.set(keys::TournamentStage, 0);
    VarniskLogo.setActive(false);
    EndOfTournamentBool = true;
    if (PlayerWinsBool) {
      WinTextGO.setActive(true);
      FireWorksGO.setActive(true);
      TournamentWinbord.setActive(true);
      LeftBtnGO.setActive(false);
      RightBtnGO.setActive(false);
      StartBtnGO.setActive(false);
      if (fullScreenAd) fullScreenAd();
      s.set(keys::Arena, 1);
    } else {
      LoseTextGO.setActive(true);
      TournamentLoseBord.setActive(true);
      StartBtnGO.setActive(false);
    }
  }
  // Held in a local because lose() can write 0 to the key during the calls below, while the later
  // tests still need the stage the scene opened with.
  int stage = s.get(keys::TournamentStage);
  eng::log::info("TournamentStage {}", stage);
  if (stage == 0) {
    if (!EndOfTournamentBool) RandomizeFunc();
    s.set(keys::Arena, 1);
  } else if (stage == 1 || stage == 2) {
    eng::log::info("Stage{}", stage);
    // Stage 2 repeats the second-stage calculation because its positions are not saved and
    // LastStageClac() reads them. Both also write TournamentVS, so this order leaves the finalist
    // there.
    SavedStartSetup();
    SecondStageClac();
    if (stage == 2) LastStageClac();
    CurrentPlayer = label(Player1NameTxt);
    setLabel(CurrentPlayerText, CurrentPlayer);
    s.set(keys::Arena, stage == 1 ? 2 : 3);
  }
  if (EndOfTournamentBool) {
    ResetTournament();
    EndOfTournamentBool = false;
  }
}

void PlayerPrefabSelection::RandomizeFunc() {
  auto& s = world().store();
  RandomizeCounter = 0;
  CurrentPlayer = label(Player1NameTxt);
  setLabel(CurrentPlayerText, CurrentPlayer);
  std::vector<std::string> pool = PlayerNames;
  // Searches a copy, as PlayerNames must keep its positions, and from the back, so the later of
  // two equal names is removed.
  for (int i = int(pool.size()) - 1; i >= 0; --i)
    if (pool[size_t(i)] == CurrentPlayer) {
      GetUrNameInt = i;
      break;
    }
  if (size_t(GetUrNameInt) < pool.size()) {
    eng::log::info("{}", pool[size_t(GetUrNameInt)]);
    pool.erase(pool.begin() + GetUrNameInt);
  }
  for (int i = 0; i < 7; ++i) {
    // The upper bound shrinks with the pool. With 14 templates and the user taken out, 13 names
    // remain and x / 1000 gives 0..12; the seventh draw has 7 names and a bound of 6499, giving
    // 0..6. For shorter lists the clamp below keeps the index inside the pool.
    float x = eng::Random::game().range(1.0f, float(12499 - RandomizeCounter));
    int index = int(x / 1000);
    RandomizeCounter += 1000;
    if (pool.empty()) break;  // a template list shorter than the draw needs
    index = std::clamp(index, 0, int(pool.size()) - 1);
    setLabel(TournamentNames1[size_t(i)], pool[size_t(index)]);
    s.set(keys::TournamentEnemys(i), pool[size_t(index)]);
    pool.erase(pool.begin() + index);
  }
  // Opponent 0 meets the user first; 1 to 6 are paired among themselves in SecondStageClac().
  s.set(keys::TournamentVS, label(TournamentNames1[0]));
}

void PlayerPrefabSelection::SavedStartSetup() {
  RandomizeGO.setActive(false);
  eng::log::info("SavedStartSetup");
  for (int i = 0; i < 7; ++i) {
    const std::string& name = world().store().get(keys::TournamentEnemys(i));
    setLabel(TournamentNames1[size_t(i)], name);
    eng::log::info("{}", name);
  }
}

void PlayerPrefabSelection::SecondStageClac() {
  auto& s = world().store();
  eng::log::info("SecondStageClac");
  TotalStrengthPositionTournament.clear();
  TotalStrengthPositionTournament1.clear();
  bool lost = false;
  if (PlayerWinsBool) {
    setLabel(CurrentPlayerText2, CurrentPlayer);
  } else {
    // Opponent 0 moves on in the user's place; SavedStartSetup() must have filled this label.
    setLabel(CurrentPlayerText2, label(TournamentNames1[0]));
    lose();
    lost = true;
  }
  auto& P = TotalStrengthPositionTournament;
  // Collects the template positions of opponents 1 to 6 in draw order. They are appended without
  // gaps, so the pairing below relies on each stored name matching exactly one template.
  for (int i = 1; i <= 6; ++i)
    for (int t = 0; t < count(); ++t)
      if (nameAt(t) == s.get(keys::TournamentEnemys(i))) P.push_back(t);
  if (TotalStrengthTournament.size() < 6) TotalStrengthTournament.resize(6);
  for (size_t k = 0; k < 6; ++k)
    TotalStrengthTournament[k] = k < P.size() ? wholeNumber(at(TotalStrengthPlayer, P[k])) : 0;
  auto& W = TotalStrengthPositionTournament1;
  for (size_t pair = 0; pair < 3; ++pair) {
    size_t a = pair * 2, b = a + 1;
    // A tie goes to the second of the pair: 300 against 300 picks b, 350 against 320 picks a. A
    // position missing from P becomes -1 and shows an empty name.
    bool second = TotalStrengthTournament[b] >= TotalStrengthTournament[a];
    size_t k = second ? b : a;
    int position = k < P.size() ? P[k] : -1;
    setLabel(TournamentNames2[pair], nameAt(position));
    W.push_back(position);
  }
  LeftBtnGO.setActive(false);
  RightBtnGO.setActive(false);
  // After a loss no fight is left, so the rest of the bracket is completed at once. This has to
  // wait until W is filled, since LastStageClac() takes its names from there.
  if (lost) {
    LastStageClac();
    TournamentWinner();
  }
  s.set(keys::TournamentVS, label(TournamentNames2[0]));
}

void PlayerPrefabSelection::LastStageClac() {
  eng::log::info("LastStageClac");
  auto& W = TotalStrengthPositionTournament1;
  auto w = [&](size_t i) { return i < W.size() ? W[i] : -1; };
  bool lost = false;
  if (PlayerWinsBool) {
    setLabel(WinnerText[0], CurrentPlayer);
  } else {
    setLabel(WinnerText[0], nameAt(w(0)));
    lose();
    lost = true;
  }
  // The higher template position decides here: positions 4 and 9 put 9 in the final.
  setLabel(WinnerText[1], nameAt(w(2) < w(1) ? w(1) : w(2)));
  world().store().set(keys::TournamentVS, label(WinnerText[1]));
  LeftBtnGO.setActive(false);
  RightBtnGO.setActive(false);
  if (lost) TournamentWinner();
}

void PlayerPrefabSelection::TournamentWinner() {
  eng::log::info("TournamentWinner");
  VarniskLogo.setActive(false);
  if (PlayerWinsBool) {
    WinTextGO.setActive(true);
    FireWorksGO.setActive(true);
  } else {
    lose();
  }
  LeftBtnGO.setActive(false);
  RightBtnGO.setActive(false);
}

// Can run several times for one loss, from both stage calculations and TournamentWinner(); it sets
// fixed values, so repeats change nothing. EndOfTournamentBool makes Start() call
// ResetTournament() afterwards.
void PlayerPrefabSelection::lose() {
  VarniskLogo.setActive(false);
  LoseTextGO.setActive(true);
  LooseTournamentBool = true;
  world().store().set(keys::TournamentStage, 0);
  EndOfTournamentBool = true;
  StartBtnGO.setActive(false);
  TournamentLoseBord.setActive(true);
}

void PlayerPrefabSelection::ResetTournament() {
  world().store().set(keys::TournamentStage, 0);
  world().store().set(keys::TournamentPlayer, 0);
}

// Both arguments are ignored. Without a match GetUrNameInt keeps its former value.
void PlayerPrefabSelection::GetStrengthFunc(const std::string&, const std::string&) {
  for (int i = count() - 1; i >= 0; --i)
    if (nameAt(i) == CurrentPlayer) {
      GetUrNameInt = i;
      break;
    }
  eng::log::info("{}", GetUrNameInt);
}

// ---- the selection with template copies

TournamentSelection::TournamentSelection() = default;

// Fills texts only; a panel gets its first fighter copy at its first swap, through showTemplate().
void TournamentSelection::Start() {
  auto size = world().screenSize();
  float ratio = float(size.x) / float(std::max(size.y, 1));
  eng::log::info("{} {}", ratio, 1.7777778f);
  realx = 1.7777778f + 1 - ratio;
  auto& s = world().store();
  s.set(keys::PanelPlayer1, 0);
  s.set(keys::PanelPlayer2, 1);
  eng::log::info("Player1 0");
  eng::log::info("Player2 1");
  // The two panels open on templates 0 and 1 in full, not on their totals alone.
  fillTexts(1, 0);
  fillTexts(2, 1);
  put(TotalStrengthPlayer1TxT, at(TotalStrengthPlayer, 0));
  put(TotalStrengthPlayer2TxT, at(TotalStrengthPlayer, 1));
}

void TournamentSelection::showTemplate(int panel, int position) {
  fillTexts(panel, position);
  eng::ObjectRef& current = panel == 1 ? CurrentPlayer1GO : CurrentPlayer2GO;
  eng::ObjectRef& marker = panel == 1 ? Player1Pos : Player2Pos;
  // The old copy goes before the new name is checked, so an unknown template leaves the panel
  // empty. `current` is cleared in that case so that the next swap does not destroy the same
  // object again.
  if (current) world().destroy(current.get());
  const std::string& name = at(PlayerPrefabs, position);
  if (!eng::World::templateExists(name)) {
    eng::log::error("no fighter template \"{}\"", name);
    current = {};
    return;
  }
  auto& copy = world().instantiate(name, marker ? marker->position() : glm::vec3(0),
                                   marker ? marker->rotation() : glm::quat(1, 0, 0, 0));
  // Multiplies the template's own scale: by 1.25 at 16:9, where realx is 1, and by about 0.87 at
  // 4:3, where it is 1.4444.
  copy.local().scale *= 1.25f / realx;
  auto animators = copy.getInChildren<eng::Animator>();
  for (auto* a : animators) a->setController(panel == 1 ? "Player1Selection" : "Player2Selection");
  current = &copy;
}

}  // namespace fighter
