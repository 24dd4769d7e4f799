/*
 * Puts together a versus screen in three steps: versusStage makes the fighters, the model builder
 * and the display on logic, versusCards then builds the cards and ties them to that display, and
 * fightAndBack adds the buttons that leave the screen. The display links the first two steps, so
 * the stage has to come before the cards. The structs returned hold plain pointers into the
 * world's objects and own nothing.
 */
#include "scenes/kit/versus_stage.h"

#include "platform/scene/world.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace kit {

fighter::FighterModel& stageFighter(eng::World& w, const char* name, const char* controller,
                                    glm::vec3 at, float yaw, float punchEvery) {
  auto& m = fighter::buildFighterModel(w, name, nullptr, controller);
  m.object().setPosition(at);
  m.object().setRotation(eng::yawRotation(yaw));
  m.object().add<fighter::SelectionAnimation>().Interval = punchEvery;
  return m;
}

VersusStage versusStage(eng::World& w, eng::Object& logic, glm::vec3 redAt, glm::vec3 blueAt) {
  auto& redMark = w.create("Player1Pos");
  redMark.setPosition(redAt);
  auto& blueMark = w.create("Player2Pos");
  blueMark.setPosition(blueAt);
  // Unequal intervals, 4 and 5.5 seconds, keep the two from punching in step.
  auto& red = stageFighter(w, "Player1Model", "Player1Selection", redAt, kRedYaw, 4.0f);
  auto& blue = stageFighter(w, "Player2Model", "Player2Selection", blueAt, kBlueYaw, 5.5f);
  auto& builder = logic.add<fighter::CreatePrefabPlayer>();
  builder.Player1 = &red;
  builder.Player2 = &blue;
  auto& vs = logic.add<fighter::CareerSelection>();
  vs.CurrentPlayer1GO = &red.object();
  vs.CurrentPlayer2GO = &blue.object();
  vs.Player1Pos = &redMark;
  vs.Player2Pos = &blueMark;
  vs.builder = &builder;
  return {&red, &blue, &builder, &vs};
}

void wireVersusCard(fighter::CareerSelection& vs, const FighterCard& c, bool red) {
  wireCardTexts(vs, c, red);
  auto& bars = red ? vs.Player1Bars : vs.Player2Bars;
  // The index is the attribute's row on the card, so the display's array may not be longer than
  // the card's five bars.
  for (size_t i = 0; i < bars.size(); ++i) bars[i] = c.bars[i];
}

VersusCards versusCards(eng::Object& root, fighter::CareerSelection& vs) {
  VersusCards c{
      fighterCard(root, "Player1Card", at(0, 1, theme::kMargin, -120, 0, 0, 0, 1), Corner::Red),
      fighterCard(root, "Player2Card", at(1, 1, -theme::kMargin, -120, 0, 0, 1, 1), Corner::Blue)};
  wireVersusCard(vs, c.red, true);
  wireVersusCard(vs, c.blue, false);
  auto& versus = text(root, "Versus", at(0.5f, 1, 0, -60, 200, 90, 0.5f, 1), {"VS", ""}, 84,
                      theme::kGold, "display");
  versus.outline = {0, 0, 0, 0.8f};
  return c;
}

void fightAndBack(eng::World& w, eng::Object& root, eng::Object& logic,
                  career::LoaderBase& fightLoader, const Call& prepare) {
  auto& back = logic.add<career::BackMenuScene>();
  useLoadingScreen(loadingScreen(w), {&fightLoader, &back});
  auto& fight = button(root, "FightButton", at(0.5f, 0, 0, theme::kMargin, 340, 84, 0.5f, 0),
                       {"Fight", "select.fight"}, Style::Primary);
  // Bound ahead of the loader, so the preparation is done by the time "Fight" starts to load; the
  // order of these two bindings matters.
  if (prepare.target) fight.onClick(prepare.target, prepare.operation);
  fight.onClick(&fightLoader, "LoadLevelFunc", std::string("Fight"));
  backButton(root, &back);
}

}  // namespace kit
