#pragma once

#include <array>
#include <optional>

#include "core/profile/TavomiData.h"
#include "engine/base/Color.h"

namespace tavomi {

class DataControl;

/// The skill needed to leave each tier.
inline constexpr std::array<int, kMaxTier + 1> kSkillPerLvl{29,  324, 376,  433,  497,  568, 648,
                                                            740, 850, 1064, 1376, 2056, 3440};

/// The colours of the tier coins, and of the same coins greyed out.
inline constexpr Color kSilverCoinColor = Color::Bytes(196, 212, 214);
inline constexpr Color kGoldCoinColor = Color::Bytes(238, 192, 85);
inline constexpr Color kSilverCoinGrayColor = Color::Bytes(98, 106, 107);
inline constexpr Color kGoldCoinGrayColor = Color::Bytes(119, 96, 43);

/// Tier and skill in the current language. They change in memory during a match and are saved with its
/// result.
class Progression {
 public:
  explicit Progression(DataControl& data) : data_(data) {}

  /// The highest tier reached.
  int GetTier() const;
  /// Moves selectedTier by one; going up may raise the reached tier with it.
  void SetTier(bool up);
  /// One tier up, where the skill starts from nothing.
  void CommitTier();
  /// For debugging. Saves.
  void SetMaxTier();

  float GetSkill() const;
  void SetSkill(float skill);
  /// Does nothing while the tier is locked.
  void AddSkill(float delta);
  float GetSkillToLvlUp() const;
  /// Skill earned below the reached tier does not count: it is set to 0, unless the tier is locked.
  void CheckForSkillReset();

  /// Notes where a classic match starts.
  void GameStartSkill(int tierStart);
  /// Goes back to the skill at the start, or makes `newSkillStart` that skill.
  void SetSkillToCachedAtStart(std::optional<float> newSkillStart = {});

  /// For debugging: tiers, skill, traps met and onboarding begin again, in every language. Saves.
  void FlushPlayerProgression();

  /// The tier on which the next classic match starts, or the running one is.
  int selectedTier = 0;
  /// While set, skill neither moves nor is reset.
  bool lockTierChange = false;
  bool debugQuickTierUp = false;
  float SkillStart = 0;
  int TierStart = 0;

 private:
  DataControl& data_;
};

}  // namespace tavomi
