// Scene builders of the career and the older screens: the career map and its versus screen,
// the stand-up challenge, the older selection screens and the older skill panel, and the
// pieces of the fight scene that the career and the challenge bring.
#pragma once

namespace game {

void registerCareerMap();        // "Carreer"
void registerCareerSelection();  // "CareerSelection"
void registerChallenge();        // "Challange"
void registerOlderSelection();   // "PlayerSelection", "TournamentSelection", "BracketSelection"
void registerSkillPanel();       // "SkillPanel"

}  // namespace game
