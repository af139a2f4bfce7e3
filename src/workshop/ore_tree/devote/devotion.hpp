#pragma once

#include <optional>
#include <vector>

// The rules of raising a blessing with ores of its kind.
namespace game {

class OreBlessData;

/// The ores that it takes to go up to `targetLv` from the level below.
int GetLvupOreCount(int targetLv);
int NextLvOreCount(const OreBlessData* bless);

bool JudgeOreBlessLvUpable(const OreBlessData* bless);
std::vector<const OreBlessData*> GetLvUpableBlessList();

/// Pays for one level. The bag must hold the ores.
void RaiseBless(const OreBlessData* bless);

/// The levels from `lv` to the next at which the value rises, for a blessing that rises every
/// `interval` levels; nothing when it rises no more.
std::optional<int> LevelsToNextRise(int lv, int interval);

}  // namespace game
