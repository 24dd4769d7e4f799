// The results boards' layout under the fight scene's canvas: the regular board (the statistics
// table, the result line, the points) and the stand-up challenge's board (opponents beaten and
// gold). Both start hidden; the closing camera's DisableAnimator shows one. Each board's button
// returns by the mode code (LastScene) through the fight scene's return loader.
#pragma once
#include "scenes/kit/widget_kit.h"

namespace career {
class WinBoard;
class WinBoardChallange;
}  // namespace career

namespace game {

struct ResultsBoardWiring {
  eng::Object* player1 = nullptr;  // the fighters, carrying InputScript and HealthScript
  eng::Object* player2 = nullptr;
  eng::Object* gameLogic = nullptr;       // carries WinScript (and ChallangeInGame)
  eng::Object* myLeaguePlayer = nullptr;  // the user's league fighter record, league fights
  bool winningByPoints = false;           // book league results as points decisions
  kit::LoadingScreen loading{};
};

struct ResultsBoards {
  eng::Object* regular = nullptr;    // carries WinBoard
  eng::Object* challenge = nullptr;  // carries WinBoardChallange
  career::WinBoard* board = nullptr;
  career::WinBoardChallange* challengeBoard = nullptr;
};

// Adds both boards under `canvas`, hidden, and wires them to the fight.
ResultsBoards buildResultsBoard(eng::Object& canvas, const ResultsBoardWiring& wiring);

}  // namespace game
