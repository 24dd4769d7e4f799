// The game as the host and the driver start it: its scenes, templates and first scene.
#pragma once
#include "platform/host/game_setup.h"

namespace game {

const eng::GameSetup& setup();

// Scene builders, one per scene.
void registerStartScene();
void registerMainMenu();
void registerQuickFightSelection();
void registerStore();
void registerSharedTemplates();
void registerFightScene();
void registerLeague();
void registerLeagueSelection();
void registerTournament();
// The gym and its training scene; the practice scene, as "Practice" and as "Tutorial".
void registerGym();
void registerTraining();
void registerPractice();

}  // namespace game
