// The fight display: names, flags, life and energy at the top, the clock between them, the combo
// and super buttons inside the two bottom corner zones, the middle clear; and the overlays and
// panels of the fight (knock-down count and get-up game, score board, power-up, skip, pause,
// camera option, the logo swoop). The builder returns the parts that the scene wires.
#pragma once
#include <array>

#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace game {

// One fighter's bars and labels at the top.
struct FighterPanel {
  eng::Object* root = nullptr;
  eng::TextWidget* name = nullptr;
  eng::ImageWidget* flag = nullptr;
  eng::RectTransform *life = nullptr, *energy = nullptr, *energyPool = nullptr, *koBar = nullptr;
  eng::TextWidget *lifeText = nullptr, *energyText = nullptr;
  eng::Object* koGroup = nullptr;   // KOBarAll: shown while the fighter is in trouble
  eng::Object* koBorder = nullptr;  // the knock-out bar's frame
  eng::Object* rageIcon = nullptr;
};

struct FightDisplay {
  eng::Object* canvas = nullptr;
  eng::Object* top = nullptr;  // both panels and the clock (the frame the endings hide)
  FighterPanel p1, p2;
  eng::TextWidget *clock = nullptr, *round = nullptr;
  eng::Object* clockPlate = nullptr;  // the clock, its caption and the round label
  // Bottom corners.
  std::array<eng::Object*, 3> comboButtons{};  // the hard kicks, bottom left
  std::array<eng::Object*, 3> superButtons{};  // the specials, bottom right
  eng::Object* comboBar = nullptr;             // its scale shows the progress
  eng::Object* comboFrame = nullptr;           // the gauge's frame and label
  eng::RectTransform* superBar = nullptr;      // its width shows the progress
  eng::Object* comboZone = nullptr;            // groups of the two corners
  eng::Object* superZone = nullptr;
  // Overlays.
  eng::Object* rageBackground = nullptr;
  eng::Object* koBlackScreen = nullptr;
  eng::Object* koCount = nullptr;  // carries the count's image
  eng::ImageWidget* koNumber = nullptr;
  eng::Object* miniGame = nullptr;  // the get-up game
  eng::RectTransform* miniGameBar = nullptr;
  eng::Button* miniGameTap = nullptr;
  eng::Object* scoreBoard = nullptr;
  std::array<eng::TextWidget*, 3> scoresP1{}, scoresP2{};
  eng::TextWidget *boardName1 = nullptr, *boardName2 = nullptr;
  eng::Button* powerUp = nullptr;
  eng::Button* skip = nullptr;
  eng::Button* pause = nullptr;
  eng::Button* options = nullptr;
  eng::Object* pausePanel = nullptr;
  eng::Button *resume = nullptr, *giveUp = nullptr;
  eng::Object* optionsPanel = nullptr;
  eng::Object *camFar = nullptr, *camClose = nullptr;
  eng::Button *camBack = nullptr, *camForward = nullptr, *optionsOk = nullptr;
  eng::Object* logo = nullptr;  // the logo swoop (its animator)
  eng::TextWidget* gestureLabel = nullptr;
};

FightDisplay buildFightDisplay(eng::World& w);

}  // namespace game
