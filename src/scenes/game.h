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

}  // namespace game
