// The quick-fight roster and the versus display: the arrows' wrap-around and their badges, the
// hand-over of each step, the fight button's mode keys, the permanent boost on the user's
// roster fighter, and the league's versus screen choosing whose panel 1 is.
#include <gtest/gtest.h>

#include "career/progress_keys.h"
#include "fight/setup_keys.h"
#include "fighter/attribute_keys.h"
#include "fighter/career_fighter.h"
#include "fighter/look_keys.h"
#include "fighter/roster_keys.h"
#include "fighter/selection.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace fighter;

namespace {

struct Screen {
  // Members are initialised in the order they are declared, and those below are built from the
  // world, so it has to stay first.
  std::unique_ptr<eng::World> w =
      std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  eng::Object& logic = w->create("Logic");
  CareerSelection& vs = logic.add<CareerSelection>();
  SelectionALLPlayers& roster = logic.add<SelectionALLPlayers>();
  eng::Object& badge1 = w->create("Badge1");
  eng::Object& badge2 = w->create("Badge2");
  eng::TextWidget& name1 = w->create("Name1").add<eng::TextWidget>();
  eng::TextWidget& life1 = w->create("Life1").add<eng::TextWidget>();
  eng::TextWidget& total1 = w->create("Total1").add<eng::TextWidget>();

  // Fighter i has surname F and its number, and stage i, so the stored keys tell which position
  // was handed over. Health is the one attribute given, which the boost test relies on.
  explicit Screen(int size) {
    for (int i = 0; i < size; ++i) {
      FighterRecord r;
      r.Name = "N";
      r.Surname = "F" + std::to_string(i);
      r.StageInt = i;
      r.Health = 80;
      roster.ALLPlayers.emplace_back(&w->create(r.Surname).add<CareerFighter>(r));
    }
    roster.LegendaryGOPlayer1 = &badge1;
    roster.LegendaryGOPlayer2 = &badge2;
    // Only panel 1's texts are connected; the tests read the opponent from the stored keys.
    vs.Player1NameTxt = &name1;
    vs.ViewPlayer1Life = &life1;
    vs.TotalStrengthPlayer1TxT = &total1;
  }
  eng::SavedKeys& keys() { return w->store(); }
};

}  // namespace

TEST(QuickFightRoster, ArrowsWrapAndBadgesMarkTheLegends) {
  Screen s(61);
  s.w->step();  // opening: blue one right, red two left
  EXPECT_EQ(s.roster.Player2SwapInt, 1);
  // The user's side has one position more than the opponent's: 61, the created fighter, lies
  // between 60 and 0. The opponent's side goes from 60 straight to 0.
  EXPECT_EQ(s.roster.Player1SwapInt, 60);
  EXPECT_EQ(s.keys().get(keys::Enemy.Surname()), "F1");
  EXPECT_EQ(s.keys().get(keys::Player1.Surname()), "F60");
  EXPECT_TRUE(s.badge1.activeSelf());
  EXPECT_FALSE(s.badge2.activeSelf());

  s.roster.SwapRightPlayer1();  // 61: the created fighter
  EXPECT_TRUE(s.roster.createdFighterChosen());
  EXPECT_FALSE(s.badge1.activeSelf());
  s.roster.SwapRightPlayer1();
  EXPECT_EQ(s.roster.Player1SwapInt, 0);

  struct Step {
    int from, step, to;
    bool badge;
  } steps[] = {{60, 1, 0, false},
               {0, -1, 60, true},
               {41, 1, 42, true},
               {43, -1, 42, true},
               {42, -1, 41, false}};
  // The badge follows the position arrived at, not the one left: 41 to 42 turns it on, and 42 to
  // 41 turns it off.
  for (const Step& st : steps) {
    // The index is placed by hand so that each case starts where it needs to; the arrow press then
    // does the hand-over.
    s.roster.Player2SwapInt = st.from;
    st.step > 0 ? s.roster.SwapRightPlayer2() : s.roster.SwapLeftPlayer2();
    EXPECT_EQ(s.roster.Player2SwapInt, st.to) << st.from;
    EXPECT_EQ(s.badge2.activeSelf(), st.badge) << st.to;
    EXPECT_EQ(s.keys().get(keys::Enemy.Surname()), "F" + std::to_string(st.to));
  }
  // Every hand-over writes the arena and the stage of the fighter changed last.
  EXPECT_EQ(s.keys().get(keys::FightStage), 41);
}

TEST(QuickFightRoster, CreatedFighterGetsTheBadgeAboveFiveHundredAndTheFightButtonItsKeys) {
  Screen s(61);
  s.keys().set(keys::PlayerName, "Kai");
  s.keys().set(keys::PlayerSurName, "Brenner");
  // Five times 100.5 is 502.5: just above the badge's limit of 500, and shown as 503, the half
  // rounded up.
  for (auto k : {keys::PlayerHealth, keys::PlayerPower, keys::PlayerDefense, keys::PlayerStamina,
                 keys::PlayerSpeed})
    s.keys().set(k, 100.5f);
  s.w->step();
  // The opening leaves the user's side on 60, so one step right reaches the created fighter.
  s.roster.SwapRightPlayer1();
  EXPECT_TRUE(s.badge1.activeSelf());
  EXPECT_EQ(s.name1.text, "Kai Brenner");
  EXPECT_EQ(s.total1.text, "503");
  s.roster.call("StatQuickFight");
  EXPECT_EQ(s.keys().get(keys::LastScene), 1);
  EXPECT_EQ(s.keys().get(keys::YourFighter), 1);
  s.roster.SwapRightPlayer1();
  s.roster.call("StatQuickFight");
  // From the created fighter the next step is roster position 0, so the fight button now stores 0
  // for a roster fighter.
  EXPECT_EQ(s.keys().get(keys::YourFighter), 0);
}

TEST(VersusDisplay, RosterFighterShowsItsPermanentBoost) {
  Screen s(3);
  // The boost is stored under the fighter's surname and counts in percent, so 10 raises only F1.
  s.keys().set(keys::PermanentBoost("F1"), 10);
  s.roster.Player1SwapInt = 0;
  // No world step is needed: the arrow itself hands over the fighter and fills the panel.
  s.roster.SwapRightPlayer1();
  EXPECT_EQ(s.life1.text, "88");  // 80 x 1.1
  EXPECT_FLOAT_EQ(s.vs.HealthPlayer1, 88);
  EXPECT_EQ(s.name1.text, "N F1");
  EXPECT_FALSE(s.vs.Player1Bool);  // cleared once filled
}

TEST(VersusDisplay, LeagueVersusFillsPanelOneByTheLeagueChoice) {
  // 1000 stands for the created fighter; with 3 the panel shows the fighter held in the Player1
  // slot. Both names are stored in each pass, so the choice alone decides which one appears.
  for (int choice : {1000, 3}) {
    Screen s(0);
    // Must come before the step, or the roster's opening moves would run on an empty list.
    s.roster.setEnabled(false);  // the league's versus scene has no quick-fight roster
    s.keys().set(keys::LastScene, 15);
    s.keys().set(keys::LeaguePlayer, choice);
    s.keys().set(keys::PlayerName, "Kai");
    s.keys().set(keys::PlayerSurName, "Brenner");
    s.keys().set(keys::Player1.Name(), "Store");
    s.keys().set(keys::Player1.Surname(), "Fighter");
    s.w->step();
    EXPECT_EQ(s.name1.text, choice == 1000 ? "Kai Brenner" : "Store Fighter");
  }
}
