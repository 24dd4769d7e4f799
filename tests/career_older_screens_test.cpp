// The older selection screens (template panels and their bracket) and the older skill panel.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "career/progress_keys.h"
#include "fighter/older_selection.h"
#include "fighter/older_selection_keys.h"
#include "fighter/older_skill_panel.h"
#include "fighter/skill_tree.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace eng;

namespace {

// An empty in-memory save for each call, so no choice or tournament key leaks from one case into
// the next.
std::unique_ptr<World> newWorld() {
  return std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
}

// Sixteen templates "T0".."T15" whose total strength is 100 + 10 x position, unless given.
void fill(fighter::TemplateTexts& t, std::vector<int> strengths = {}) {
  // Every list gets exactly one entry per pass. They are read side by side by template number, so
  // they must stay equally long.
  for (int i = 0; i < 16; ++i) {
    std::string n = "T" + std::to_string(i);
    t.PlayerPrefabs.push_back(n);
    t.PlayerNames.push_back(n);
    t.PlayerShortName.push_back(n);
    t.PlayerCountrys.emplace_back("CHILE");
    t.PlayerAge.emplace_back("30");
    // A short list covers only the first templates; the rest keep the default. With no list given,
    // T3 gets 130.
    int s = size_t(i) < strengths.size() ? strengths[size_t(i)] : 100 + 10 * i;
    t.TotalStrengthPlayer.push_back(std::to_string(s));
    for (auto* v : {&t.Player1Life, &t.Player2Life, &t.Player1Power, &t.Player2Power,
                    &t.Player1Defense, &t.Player2Defense, &t.Player1Stamina, &t.Player2Stamina,
                    &t.Player1Speed, &t.Player2Speed})
      v->push_back("20");
  }
}

// A complete selection screen after its first step. The pointers reach into the world held by the
// first member and must not outlive it.
struct Selection {
  std::unique_ptr<World> w = newWorld();
  fighter::PlayerPrefabSelection* s;
  Object *lock1, *k30;
  explicit Selection(bool tournament, std::vector<int> strengths = {},
                     const std::function<void(World&)>& keys = {}) {
    // Saved keys must be in place before the script starts, as it reads them then. An empty
    // function must be skipped, because calling it would throw.
    if (keys) keys(*w);
    auto& o = w->create("Selection");
    s = &o.add<fighter::PlayerPrefabSelection>();
    s->TournamentSceneBool = tournament;
    fill(*s, std::move(strengths));
    s->Player1NameTxt = &w->create("Name1").add<TextWidget>();
    s->Player2NameTxt = &w->create("Name2").add<TextWidget>();
    lock1 = &w->create("Lock1");
    k30 = &w->create("30K");
    s->UnlockSymbolPlayer1 = lock1;
    s->Unlock30KPlayer1 = k30;
    for (auto& l : s->TournamentNames1) l = &w->create("Round1").add<TextWidget>();
    for (auto& l : s->TournamentNames2) l = &w->create("Semi").add<TextWidget>();
    for (auto& l : s->WinnerText) l = &w->create("Final").add<TextWidget>();
    // The loop takes the addresses of the script's references so that it can fill each one. All
    // boards begin hidden, so one found active was opened by the start-up.
    for (auto* ref : {&s->WinTextGO, &s->TournamentWinbord, &s->LoseTextGO, &s->TournamentLoseBord,
                      &s->FireWorksGO}) {
      auto& b = w->create("Board");
      b.setActive(false);
      *ref = &b;
    }
    w->step();
  }
};

}  // namespace

// Player 1 moves through 17 positions, 0 to 15 for the templates and 16 for the created fighter.
// Player 2 has only the 16 templates, so its right edge leads from 15 straight to 0.
TEST(OlderSelection, Player1WrapsThroughTheCreatedFighterAndPlayer2DoesNot) {
  Selection sel(false);
  auto* s = sel.s;
  EXPECT_EQ(s->StartPlayer1ID, 14);  // the start-up steps once from 13
  EXPECT_EQ(s->StartPlayer2ID, 1);
  s->Player1SwapRight();
  s->Player1SwapRight();
  EXPECT_EQ(s->StartPlayer1ID, 16);  // the created fighter
  s->Player1SwapRight();
  EXPECT_EQ(s->StartPlayer1ID, 0);
  s->Player1SwapLeft();
  EXPECT_EQ(s->StartPlayer1ID, 16);
  EXPECT_EQ(sel.w->store().get(keys::PanelPlayer1), 16);
  // Placed at the edge by hand; the swap that follows works from whatever number stands here.
  s->StartPlayer2ID = 15;
  s->Player2SwapRight();
  EXPECT_EQ(s->StartPlayer2ID, 0);
  s->Player2SwapLeft();
  EXPECT_EQ(s->StartPlayer2ID, 15);
  EXPECT_EQ(s->Player2NameTxt->text, "T15");
}

TEST(OlderSelection, LockSymbolsFollowTheExperience) {
  // One value below the limit and one exactly on it: 30000 points already unlock.
  for (float points : {25000.0f, 30000.0f}) {
    Selection sel(false, {}, [points](World& w) { w.store().set(keys::PlayerPoints, points); });
    // The symbols are refreshed by a swap, so the position is set one short and the step right
    // lands on template 12, which needs the 30000.
    sel.s->StartPlayer1ID = 11;
    sel.s->Player1SwapRight();
    EXPECT_EQ(sel.lock1->activeSelf(), points < 30000) << points;
    EXPECT_EQ(sel.k30->activeSelf(), points < 30000) << points;
  }
}

TEST(OlderSelection, ADamagedSavedChoiceFallsBackToTheFirstTemplate) {
  // One number beyond each end of the 16 templates. 500 gives the first template as well, not the
  // nearest one, T15.
  for (int saved : {500, -40}) {
    Selection sel(true, {}, [saved](World& w) { w.store().set(keys::TournamentPlayer, saved); });
    EXPECT_EQ(sel.s->StartPlayer1ID, 0) << saved;
    EXPECT_EQ(sel.s->Player1NameTxt->text, "T0");
  }
}

TEST(OlderSelection, BracketDrawsSevenOthersAndSettlesTiesForTheSecondFighter) {
  // A new tournament: seven distinct opponents, none of them the user's template.
  Selection fresh(true);
  std::set<std::string> drawn;
  // A set drops duplicates, so a size of seven means that no opponent was drawn twice.
  for (int i = 0; i < 7; ++i) drawn.insert(fresh.w->store().get(keys::TournamentEnemys(i)));
  EXPECT_EQ(drawn.size(), 7u);
  EXPECT_FALSE(drawn.count(fresh.s->CurrentPlayer));
  EXPECT_EQ(fresh.w->store().get(keys::Arena), 1);

  // After the first fight, won: equal strengths send the second of each pair on.
  Selection round(true, std::vector<int>(16, 300), [](World& w) {
    w.store().set(keys::TournamentStage, 1);
    w.store().set(keys::WinTournament, 1);
    // Opponents 0 to 6 become T1 to T7. T1 is the one already beaten, which leaves the pairs T2
    // and T3, T4 and T5, T6 and T7. With every strength at 300 all three are ties, so T3, T5 and
    // T7 go through.
    for (int i = 0; i < 7; ++i)
      w.store().set(keys::TournamentEnemys(i), "T" + std::to_string(i + 1));
  });
  EXPECT_EQ(round.s->TournamentNames2[0]->text, "T3");
  EXPECT_EQ(round.s->TournamentNames2[1]->text, "T5");
  EXPECT_EQ(round.s->TournamentNames2[2]->text, "T7");
  // The winner of the first remaining pair is the user's next opponent, and the second round moves
  // to arena 2.
  EXPECT_EQ(round.w->store().get(keys::TournamentVS), "T3");
  EXPECT_EQ(round.w->store().get(keys::Arena), 2);
}

TEST(OlderSelection, AWonTournamentShowsItsBoardOnceAndResets) {
  Selection sel(true, {}, [](World& w) {
    // Stage 3 together with the win flag means that the final has been won.
    w.store().set(keys::TournamentStage, 3);
    w.store().set(keys::WinTournament, 1);
    w.store().set(keys::TournamentPlayer, 4);
  });
  EXPECT_TRUE(sel.s->TournamentWinbord->activeSelf());
  EXPECT_FALSE(sel.s->TournamentLoseBord->activeSelf());
  EXPECT_EQ(sel.w->store().get(keys::Arena), 1);
  // The start-up that shows the board also clears the stage and the chosen template, here 4, so
  // the next opening finds no finished tournament.
  EXPECT_EQ(sel.w->store().get(keys::TournamentStage), 0);
  EXPECT_EQ(sel.w->store().get(keys::TournamentPlayer), 0);
  EXPECT_FALSE(sel.s->EndOfTournamentBool);
}

namespace {
// One skill button wired to a pool of free points, to its own tier and to the next tier. Each tier
// counter starts at 4.
struct Panel {
  std::unique_ptr<World> w = newWorld();
  fighter::skillpoints* pool;
  fighter::StageScript *tier, *next;
  fighter::placedskillpoints* button;
  // The points and the stack limit are set before the first step, so the behaviours start with the
  // case's numbers.
  Panel(int points, int maxStack) {
    auto& p = w->create("skillpointsGO");
    pool = &p.add<fighter::skillpoints>();
    pool->Skillpoints = points;
    tier = &w->create("Stage1").add<fighter::StageScript>();
    tier->StagePoinCount = 4;
    next = &w->create("Stage2").add<fighter::StageScript>();
    next->StagePoinCount = 4;
    auto& b = w->create("Button");
    b.add<ImageWidget>();
    b.add<Button>();
    button = &b.add<fighter::placedskillpoints>();
    button->BtnMaxStack = maxStack;
    button->StageCounter = tier;
    button->NextStageCounter = next;
    button->ButtonTextCounter = &w->create("Counter").add<TextWidget>();
    w->step();
  }
};
}  // namespace

TEST(OlderSkillPanel, AStackFillsThenStartsOverAndReturnsItsPoints) {
  Panel p(10, 3);
  std::vector<std::string> shown;
  // Three presses take the pool from 10 to 7 and fill the stack. The fourth finds it full, empties
  // it and gives the three points back, and the tier counter returns to 4 as well.
  for (int i = 0; i < 4; ++i) {
    p.button->ButtonCounterOnClick();
    shown.push_back(p.button->ButtonTextCounter->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1/3", "2/3", "3/3", "0/3"}));
  EXPECT_EQ(p.pool->Skillpoints, 10);
  EXPECT_EQ(p.tier->StagePoinCount, 4);
}

TEST(OlderSkillPanel, AnEmptyPoolTakesTheButtonsPointsBack) {
  // Fewer points than the stack can hold, so the pool runs out at 2 of 3 and the limit is never
  // reached.
  Panel p(2, 3);
  p.button->ButtonCounterOnClick();
  p.button->ButtonCounterOnClick();
  EXPECT_EQ(p.pool->Skillpoints, 0);
  // With nothing left to spend, this press returns the button's two points instead of doing
  // nothing.
  p.button->ButtonCounterOnClick();
  EXPECT_EQ(p.pool->Skillpoints, 2);
  EXPECT_EQ(p.button->ButtonCount, 0);
  EXPECT_EQ(p.tier->StagePoinCount, 4);
}

TEST(OlderSkillPanel, DamageNodeCountsPressesAndResetsPastItsMaximum) {
  auto w = newWorld();
  // The counter text and the tier behaviour share one object; the node is handed only the text.
  auto& label = w->create("Tier");
  auto& text = label.add<TextWidget>();
  label.add<fighter::SkillTreeStage>();
  auto& node = w->create("Damage").add<fighter::DamagePercentage>();
  node.MaxSkillPoints = 2;
  node.StageCounterTxt = &text;
  w->step();
  std::vector<float> written;
  // Each press adds 2.5 to the saved bonus up to the maximum of two presses. The third goes past
  // it and sets the bonus back to 0, and the tier label then reads 0/4 again. Both 2.5 and 5 are
  // exact as floats, so plain equality is enough.
  for (int i = 0; i < 3; ++i) {
    node.DamagePercentageSkill();
    written.push_back(w->store().get(keys::SkillTreeDamage));
  }
  EXPECT_EQ(written, (std::vector<float>{2.5f, 5.0f, 0.0f}));
  EXPECT_EQ(text.text, "0/4");
}
