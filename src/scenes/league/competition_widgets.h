// Pieces that the league, play-off and tournament screens share: the user's lit model on the
// left of the stage, the boards that close a competition, the fireworks of a win, and the
// fighter card wired to a chooser's display.
#pragma once
#include <string>

#include "career/fighter_display.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/widget_kit.h"

namespace fighter {
class FighterModel;
}

namespace game::competition {

// The main camera, backdrop and lights, with the user's fighter standing left of centre.
fighter::FighterModel& stageWithFighter(eng::World& w, const std::string& backdrop,
                                        float x = -2.05f);

// The card's texts and images as a chooser's display.
career::FighterDisplay displayOf(const kit::FighterCard& card);

// A modal board: a panel with a title and a body text, hidden. `body` is returned through
// `bodyText` for behaviours that write it.
struct Board {
  eng::Object* shade = nullptr;
  eng::Object* box = nullptr;
  eng::TextWidget* body = nullptr;
};
Board board(eng::Object& root, const std::string& name, const kit::Words& title,
            const kit::Words& body, glm::vec4 tone);
// The board's OK button hides it.
eng::Button& closeButton(const Board& b, const std::string& name, const kit::Words& words);
// A prize line on a board: hidden until the gold board shows it.
eng::Object& prizeLine(const Board& b);

// Bursts of fireworks over the screen with their sound, hidden.
eng::Object& fireworks(eng::Object& root);

// A big line of text (a win or a loss), hidden.
eng::Object& bannerText(eng::Object& root, const std::string& name, const kit::Words& words,
                        glm::vec4 colour, const kit::Place& p);

}  // namespace game::competition
