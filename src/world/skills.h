// The skills a skill point is spent on, as the inventory's plus buttons number them.
#pragma once

#include <cstdint>

constexpr int16_t kSkillCombat = 0;
constexpr int16_t kSkillMagic = 1;
constexpr int16_t kSkillThievery = 2;
constexpr int16_t kSkills = 3;
