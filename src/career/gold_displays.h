// The small economy pieces around the store and the menus: the gold and experience read-outs,
// the gold roll paid by a watched video, and the one-time seasonal gift.
#pragma once
#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
}

namespace career {

// Shows Gold as a whole number when its scene starts and on "ReCalc". The object named
// "CoinsEarnedText" carries one: whoever pays gold sends it "ReCalc".
inline constexpr const char* kGoldDisplayName = "CoinsEarnedText";
// Sends "ReCalc" to the scene's gold display, when the scene has one.
void refreshGoldDisplay(eng::World& world);

class GoldEarnedScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(GoldEarnedScript)
  GoldEarnedScript();
  eng::Ref<eng::TextWidget> text;      // its own text
  void Awake() override { ReCalc(); }  // so the first drawn frame already shows it
  void Start() override { ReCalc(); }
  void ReCalc();
};

// Shows the experience PlayerPoints cut to a whole number, toward zero.
class CoinsErnedScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CoinsErnedScript)
  CoinsErnedScript();
  eng::Ref<eng::TextWidget> text;
  void Start() override { calcCurrentPoints(); }
  void calcCurrentPoints();
};

// 5 gold for a watched video, with the gold board and, unless switched off, fireworks for 3 s.
class RollGold : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RollGold)
  RollGold();
  eng::ObjectRef CongratulationGoldBorder;
  eng::Ref<eng::TextWidget> HeadLineGoldText, YouWonGoldText, GoldTextGo, GlobalGoldGO;
  eng::ObjectRef FireWorksGo;
  bool NOFireWorksBool = false;
  void GetGold();

 private:
  eng::Sequence Fireworks();
};

// The seasonal gift: 200 gold, 10 perk points, 50 boost points and the XMASCloth2 shorts,
// given once per save while the scene switches it on.
class XMASSpecial : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(XMASSpecial)
  XMASSpecial();
  bool XMasBool = false;
  eng::ObjectRef XmasBorder;
  void Start() override;
  void StartXmasSpecialFunc();
  void StartAndroid();  // the board's close button

 private:
  bool due() const;
};

// Reads the experience when its scene starts; nothing else depends on it.
class UnlockGym : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(UnlockGym)
  float PlayerPoints = 0;
  void Start() override;
};

}  // namespace career
