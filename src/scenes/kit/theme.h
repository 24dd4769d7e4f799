// The one theme of every screen: near-black panels, a red and a blue corner colour, gold for
// rewards, slanted bars, a condensed display face for numbers and headings.
#pragma once
#include <glm/glm.hpp>

namespace kit::theme {

inline constexpr glm::vec4 kPanel{0.045f, 0.045f, 0.055f, 0.94f};
inline constexpr glm::vec4 kPanelEdge{0.16f, 0.16f, 0.19f, 1};
inline constexpr glm::vec4 kShade{0, 0, 0, 0.72f};
inline constexpr glm::vec4 kRed{0.86f, 0.11f, 0.14f, 1};
inline constexpr glm::vec4 kRedDark{0.45f, 0.04f, 0.06f, 1};
inline constexpr glm::vec4 kBlue{0.13f, 0.38f, 0.92f, 1};
inline constexpr glm::vec4 kGold{1.0f, 0.77f, 0.2f, 1};
inline constexpr glm::vec4 kText{0.96f, 0.95f, 0.93f, 1};
inline constexpr glm::vec4 kTextDim{0.62f, 0.62f, 0.66f, 1};
inline constexpr glm::vec4 kButton{0.12f, 0.12f, 0.145f, 0.96f};

// Reference pixels (1280 x 720).
inline constexpr float kSlant = 14;     // shear of bars and buttons
inline constexpr float kTouchMin = 64;  // smallest touch target
inline constexpr float kMargin = 28;    // screen edge margin
inline constexpr glm::vec2 kBackSize{150, 64};

}  // namespace kit::theme
