// The knock-out replay and the celebration (ReplayScript, on the fight logic object): both
// fighters stand up, the striker throws the finishing blow again and the loser falls again,
// seen from three replay cameras (ReplayCams) in slow motion; then the winner celebrates and
// the closing cameras start. Between stand-up challenge opponents one angle is shown and the
// next opponent walks in.
#pragma once
#include <glm/glm.hpp>

#include "platform/scene/behaviour.h"

namespace fight {

namespace rules {
// The title fights whose knock-out win plays the career celebration: the career's title fight
// and grand-prix finals (stage 69 and every seventh after it up to 139), the tournament final,
// the play-off final.
bool isTitleFight(int lastScene, int careerStage, int tournamentStage, int playOffStage);
// The operation that starts a heavy move at once, its counter (kHeavyMoves); null otherwise.
const char* replayCounterOperation(int code);
}  // namespace rules

class ReplayScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ReplayScript)
  ReplayScript();
  eng::ObjectRef Player1, Player2;
  int ReplayHit = 0;
  eng::ObjectRef MainCamera, ReplayCam1, ReplayCam2, ReplayCam3;
  eng::ObjectRef CelebrationCamPlayerWin, CelebrationCamPlayer1Loose;
  bool Playerbool = false;  // player 1 was knocked out
  eng::ObjectRef BoxingLogo;
  eng::ObjectRef SoundsGO, WhooshSoundsGO;
  eng::ObjectRef ParticlePapersGO;
  eng::ObjectRef WinCamera1;
  int CamCounter = 0;
  bool CelebrateOnce = false;
  bool CareerEndBool = false;

  void FirsCamStart(int player1KnockedOut);

 private:
  eng::Sequence Replay();
  eng::Sequence Celebrate();
  eng::Sequence NextOpponent();
  void LastCam();
  void LogoSwoop();
  void NoBlocks();
  int challengeStage() const;
};

class ReplayCams : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ReplayCams)
  ReplayCams();
  eng::ObjectRef Player1, Player2;
  glm::vec3 Offset{0};
  float distance = 2.5f;
  glm::vec3 velocity{0};
  float SpeedOfCam = 0.6f;  // s, smoothing time
  float StartDistance = 2.5f;
  int ReplayCamNumber = 1;
  bool Player1WinsBool = false;  // true when player 1 was knocked out
  float Angle = 0.35f;           // degrees turned per frame
  float StartAngle = 0;          // degrees the start is turned from behind the winner
  glm::vec3 dir1{0};
  eng::ObjectRef Player1Head, Player2Head;
  glm::vec3 StartPos{0};
  void RestartCam();
  void OnEnable() override;
  void Update() override;

 private:
  bool placed_ = false;
};

// An empty receiver of a clip event.
class SendAnimationValues : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SendAnimationValues)
  SendAnimationValues() { expose("StartKOReplay", &SendAnimationValues::StartKOReplay); }
  eng::ObjectRef GameLogic;
  int KoCounter = 0;
  void StartKOReplay() {}
};

}  // namespace fight
