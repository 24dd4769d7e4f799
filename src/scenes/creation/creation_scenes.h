// The scenes of the created fighter: "Customize" (look, identity, style), "Attributes"
// (training points, boosts, perks and the point shop) and "SkillTree".
#pragma once

namespace creation {

void registerCustomize();
void registerAttributes();
void registerSkillTree();

}  // namespace creation
