// The fighter's motion library: every clip the game's animators play, authored as key poses.
// Each part adds its clips; bake_main writes them all.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "clip_recipe.h"

namespace motion {

using Library = std::vector<ClipSpec>;

// The fight's geometry: the fighters' hips stand this far apart (metres), face to face.
constexpr float kFightDistance = 1.375f;

// Fighting styles, in the order of the "IdleStances" thresholds 0, 0.3, 0.5, 1.
enum class Style { KickBoxing, Standard, Boxing, MuayThai };
constexpr Style kStyles[] = {Style::KickBoxing, Style::Standard, Style::Boxing, Style::MuayThai};
const char* styleName(Style s);

// The orthodox fighting stance of a style (left side forward), at rest.
Pose stance(Style s = Style::Standard);
// The stance with its breathing and bounce at time t (seconds).
void stanceMotion(Style s, float t, Pose& p);
// Both hands up around the face, elbows in; the body guard brings them down to the ribs.
Pose guardHigh(const Pose& from);
Pose guardLow(const Pose& from);
// Standing tall, hands down: the relaxed pose of menus and ceremonies.
Pose relaxed();

// Where the opponent's head and body are, in this fighter's model space, when the opponent
// stands in its stance at the fight distance.
glm::vec3 opponentHead();
glm::vec3 opponentBody();

void addStances(Library& lib);
void addLocomotion(Library& lib);
void addAttacks(Library& lib);
void addDefence(Library& lib);     // guards, dodges, hit reactions, trouble, exhaustion
void addFalls(Library& lib);       // knock-outs, lying, get-ups
void addCeremonies(Library& lib);  // warm-ups, round ends, victories, defeats, celebrations
void addScenery(Library& lib);     // training, coach, crowd, selection poses
// Clips of object properties (the bag's swings, the timing slider, the heart beat) as
// (name, clip file text).
std::vector<std::pair<std::string, std::string>> propertyClips();

// Every clip of the library.
Library allClips();

}  // namespace motion
