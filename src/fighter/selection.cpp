/*
 * Fills the two fighter panels of the selection screens and has their models built. The data
 * travels through the saved keys: a swap moves a position in ALLPlayers, calls StartCareerFight on
 * the fighter there, then sets a request flag on the CareerSelection of the same object and calls
 * PlayerCreation. PlayerCreation reads the slot keys back, so the hand-over has to come first. The
 * request flags are used once, as PlayerCreation clears each one it has served.
 */
#include "fighter/selection.h"

#include "career/screen_shape.h"
#include "fight/keys.h"
#include "fight/setup_keys.h"
#include "fighter/attribute_keys.h"
#include "fighter/career_fighter.h"
#include "fighter/look_keys.h"
#include "fighter/model_builder.h"
#include "fighter/roster_keys.h"
#include "fighter/wrap_chooser.h"
#include "platform/animation/animator.h"
#include "platform/core/number_text.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {

constexpr float kAttributeMax = 150;  // a bar is full at the attributes' upper end
// Both ends are included. They mirror kQuickFightLegendsFrom and kQuickFightSize - 1 in the
// roster, so a change to the quick fight list's layout has to be made in both places.
constexpr int kLegendsFrom = 42, kLegendsTo = 60;
constexpr int kCreatedFighterChoice = 1000;  // LeaguePlayer value of the created fighter

void setText(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  if (t) t->text = s;
}

void setBar(const eng::Ref<eng::ImageWidget>& bar, float value) {
  // The fill is a fraction of 150, so an attribute of 75 fills half the bar.
  if (bar) bar->fillAmount = value / kAttributeMax;
}

// Gives the values exactly as the slot holds them. A permanent boost is left to the caller,
// because only panel 1 applies one.
PanelStats slotStats(const eng::SavedKeys& s, const keys::FighterSlot& slot) {
  PanelStats p;
  p.health = s.get(slot.Health());
  p.power = s.get(slot.Power());
  p.defense = s.get(slot.Defense());
  p.stamina = s.get(slot.Stamina());
  p.speed = s.get(slot.Speed());
  p.country = s.get(slot.CountryName());
  p.name = s.get(slot.Name()) + " " + s.get(slot.Surname());
  p.age = "年龄: " + s.get(slot.Age());
  return p;
}

}  // namespace

bool legendaryPosition(int position) { return position >= kLegendsFrom && position <= kLegendsTo; }

// ---- CareerSelection

CareerSelection::CareerSelection() { expose("PlayerCreation", &CareerSelection::PlayerCreation); }

CreatePrefabPlayer* CareerSelection::modelBuilder() {
  // An assigned builder wins over one on this object. The result may be null, and PlayerCreation
  // then still fills the texts and bars but builds no model.
  if (builder) return builder.get();
  return object().get<CreatePrefabPlayer>();
}

void CareerSelection::Start() {
  if (eng::Camera* cam = eng::Camera::main(world())) {
    glm::ivec2 px = cam->pixelSize();
    realx = career::screenShapeFactor(float(px.x), float(px.y));
  }
  const std::pair<eng::ObjectRef*, eng::ObjectRef*> pairs[] = {{&CurrentPlayer1GO, &Player1Pos},
                                                               {&CurrentPlayer2GO, &Player2Pos}};
  for (auto [model, marker] : pairs) {
    // Dividing by 0.9 enlarges the model by about 11 percent. It changes the scale in place, so
    // running it again would enlarge the model again.
    if (*model) (*model)->local().scale /= 0.9f;
    if (*marker) {
      // The marker is moved first and the model then takes its new position, so the two stay
      // together. Depth is left alone: with a realx of 1.25, a marker at (5, 2, 3) goes to (4,
      // 1.6, 3).
      glm::vec3 p = (*marker)->position();
      (*marker)->setPosition({p.x / realx, p.y / realx, p.z});
      if (*model) (*model)->setPosition((*marker)->position());
    }
  }
  const auto& s = world().store();
  fight::Mode mode = fight::currentMode(s);
  // Only these two modes choose panel 1's fighter here, from the LeaguePlayer key. In the other
  // modes the call below serves whatever flags are already set, and does nothing if none is.
  if (mode == fight::Mode::League || mode == fight::Mode::PlayOffs) {
    if (s.get(keys::LeaguePlayer) == kCreatedFighterChoice)
      YourPlayerBool = true;
    else
      Player1Bool = true;
  }
  PlayerCreation();
}

void CareerSelection::show(int panel, const PanelStats& p) {
  bool one = panel == 1;
  setText(one ? TotalStrengthPlayer1TxT : TotalStrengthPlayer2TxT, eng::wholeText(p.total()));
  setText(one ? ViewPlayer1Life : ViewPlayer2Life, eng::wholeText(p.health));
  setText(one ? ViewPlayer1Power : ViewPlayer2Power, eng::wholeText(p.power));
  setText(one ? ViewPlayer1Defense : ViewPlayer2Defense, eng::wholeText(p.defense));
  setText(one ? ViewPlayer1Stamina : ViewPlayer2Stamina, eng::wholeText(p.stamina));
  setText(one ? ViewPlayer1SpeedTxt : ViewPlayer2SpeedTxt, eng::wholeText(p.speed));
  setText(one ? Player1CountryTxt : Player2CountryTxt, p.country);
  setText(one ? Player1NameTxt : Player2NameTxt, p.name);
  setText(one ? Player1AgeTxt : Player2AgeTxt, p.age);
  const auto& bars = one ? Player1Bars : Player2Bars;
  // The order must match that of the bars in Player1Bars and Player2Bars, which are paired with
  // these values by index alone.
  const float values[5] = {p.health, p.power, p.defense, p.stamina, p.speed};
  for (int i = 0; i < 5; ++i) setBar(bars[size_t(i)], values[i]);
  if (auto& flag = one ? Player1Flag : Player2Flag; flag) {
    // A country without a flag shows the first flag of the list, as the identity screen does.
    auto& res = world().resources();
    // An empty country skips the lookup, as the path would be just "Flags/". That case and a
    // missing image both end in the fallback.
    auto img = p.country.empty() ? nullptr : res.image("Flags/" + p.country);
    flag->sprite = img ? img : res.image("Flags/ARGENTINA");
  }
}

void CareerSelection::PlayerCreation() {
  eng::SavedKeys& s = world().store();
  CreatePrefabPlayer* b = modelBuilder();
  // The three requests are tested independently. YourPlayerBool and Player1Bool both write panel
  // 1, so if both are set the roster fighter, served second, is what remains on the panel.
  if (YourPlayerBool) {
    PanelStats p;
    p.health = s.get(keys::PlayerHealth);
    p.power = s.get(keys::PlayerPower);
    p.defense = s.get(keys::PlayerDefense);
    p.stamina = s.get(keys::PlayerStamina);
    p.speed = s.get(keys::PlayerSpeed);
    p.country = s.get(keys::CountryName);
    p.name = s.get(keys::PlayerName) + " " + s.get(keys::PlayerSurName);
    p.age = "年龄: " + s.get(keys::PlayerAge);
    show(1, p);
    if (b) b->CreatePlayerFunc(int(BuildCode::CreatedFighter), true);
    YourPlayerBool = false;
  }
  if (Player1Bool) {
    PanelStats p = slotStats(s, keys::Player1);
    // The boost is stored under the fighter's surname, not under the slot, so it follows the
    // fighter. It is applied before show, which therefore displays the raised values, and the
    // results are also kept in the members.
    int boost = s.get(keys::PermanentBoost(s.get(keys::Player1.Surname())));
    HealthPlayer1 = p.health = boosted(p.health, boost);
    PowerPlayer1 = p.power = boosted(p.power, boost);
    DefensePlayer1 = p.defense = boosted(p.defense, boost);
    StaminaPlayer1 = p.stamina = boosted(p.stamina, boost);
    SpeedPlayer1 = p.speed = boosted(p.speed, boost);
    show(1, p);
    if (b) b->CreatePlayerFunc(int(BuildCode::RosterFighter), true);
    Player1Bool = false;
  }
  if (Player2Bool) {
    show(2, slotStats(s, keys::Enemy));  // the opponent carries no permanent boost here
    if (b) b->CreatePlayerFunc(int(BuildCode::Opponent), false);
    Player2Bool = false;
  }
}

// ---- SelectionALLPlayers

SelectionALLPlayers::SelectionALLPlayers() {
  expose("SwapLeftPlayer1", &SelectionALLPlayers::SwapLeftPlayer1);
  expose("SwapRightPlayer1", &SelectionALLPlayers::SwapRightPlayer1);
  expose("SwapLeftPlayer2", &SelectionALLPlayers::SwapLeftPlayer2);
  expose("SwapRightPlayer2", &SelectionALLPlayers::SwapRightPlayer2);
  expose("StatQuickFight", &SelectionALLPlayers::StatQuickFight);
}

CareerSelection* SelectionALLPlayers::versus() { return object().get<CareerSelection>(); }

void SelectionALLPlayers::Start() {
  // Without a marker object for player 2 the opponent is not stepped at all, so a screen that
  // leaves it unset starts with only player 1 chosen.
  if (LegendaryGOPlayer2) SwapRightPlayer2();
  SwapLeftPlayer1();
  SwapLeftPlayer1();
}

void SelectionALLPlayers::SwapLeftPlayer1() { stepPlayer1(-1); }
void SelectionALLPlayers::SwapRightPlayer1() { stepPlayer1(+1); }
void SelectionALLPlayers::SwapLeftPlayer2() { stepPlayer2(-1); }
void SelectionALLPlayers::SwapRightPlayer2() { stepPlayer2(+1); }

void SelectionALLPlayers::stepPlayer1(int step) {
  int size = int(ALLPlayers.size());
  // Player 1 has one position more than the list, and that last one is the created fighter: with
  // 61 entries, 0 to 60 are roster fighters and 61 is the created one. An empty list leaves only
  // position 0, which then means the created fighter.
  Player1SwapInt = wrapStep(Player1SwapInt, step, size);
  LegendaryGOPlayer1.setActive(false);
  if (legendaryPosition(Player1SwapInt)) LegendaryGOPlayer1.setActive(true);
  CareerSelection* vs = versus();
  if (Player1SwapInt < size) {
    if (CareerFighter* f = ALLPlayers[size_t(Player1SwapInt)].get())
      f->StartCareerFight(true, false);
    if (vs) {
      // All three flags are set, not just the wanted one, so a request left over from elsewhere
      // cannot redraw another fighter along with this one.
      vs->YourPlayerBool = false;
      vs->Player1Bool = true;
      vs->Player2Bool = false;
      vs->PlayerCreation();  // builds the model with code 101
    }
    return;
  }
  if (vs) {
    vs->YourPlayerBool = true;
    vs->PlayerCreation();
  }
  const auto& s = world().store();
  // The created fighter has no place in the list to mark it as a legend, so its five saved
  // attributes decide. A total equal to the limit does not light the marker.
  float total = s.get(keys::PlayerHealth) + s.get(keys::PlayerPower) + s.get(keys::PlayerDefense) +
                s.get(keys::PlayerStamina) + s.get(keys::PlayerSpeed);
  if (total > kLegendaryStrength) LegendaryGOPlayer1.setActive(true);
}

void SelectionALLPlayers::stepPlayer2(int step) {
  int size = int(ALLPlayers.size());
  // The opponent is always a list entry, so the highest position is size - 1. An empty list has to
  // leave here, before that becomes -1 and the list is indexed.
  if (size == 0) return;
  Player2SwapInt = wrapStep(Player2SwapInt, step, size - 1);
  LegendaryGOPlayer2.setActive(false);
  if (legendaryPosition(Player2SwapInt)) LegendaryGOPlayer2.setActive(true);
  if (CareerFighter* f = ALLPlayers[size_t(Player2SwapInt)].get()) f->StartCareerFight(false, true);
  if (CareerSelection* vs = versus()) {
    vs->YourPlayerBool = false;
    vs->Player1Bool = false;
    vs->Player2Bool = true;
    vs->PlayerCreation();  // builds the model with code 100
  }
}

void SelectionALLPlayers::StatQuickFight() {
  auto& s = world().store();
  s.set(keys::LastScene, int(fight::Mode::QuickFight));
  // The choice is taken at the moment of this call and the step functions do not write this key
  // themselves, so call it once the swapping is done.
  s.set(keys::YourFighter, createdFighterChosen() ? 1 : 0);
}

// ---- SelectionAnimation

void SelectionAnimation::Update() {
  timer += world().deltaTime();
  if (timer > Interval) {
    if (auto* a = object().get<eng::Animator>()) a->Play("LeftPunch");
    // Restarts from zero and drops the overshoot: with an Interval of 2 and frames of 0.3, the
    // punch comes on the seventh frame at 2.1 and the extra 0.1 is lost. The timer restarts even
    // when there is no Animator.
    timer = 0;
  }
}

}  // namespace fighter
