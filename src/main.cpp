// The game in a window.
#include "platform/host/game_setup.h"
#include "scenes/game.h"

int main(int argc, char** argv) { return eng::runDesktop(argc, argv, game::setup()); }
