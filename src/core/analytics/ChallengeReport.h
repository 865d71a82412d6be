#pragma once

#include "core/ChallengeType.h"
#include "core/analytics/Taxonomy.h"

namespace tavomi {

/// What the analytics call a challenge, and the user property that counts its runs.
struct ChallengeReport {
  Taxonomy::MatchType type = Taxonomy::MatchType::None;
  Taxonomy::UserProperty counter = Taxonomy::UserProperty::None;
};

/// `None` twice for a challenge that the menu does not offer.
constexpr ChallengeReport ReportOf(ChallengeType challenge) {
  using Taxonomy::MatchType, Taxonomy::UserProperty;
  switch (challenge) {
    case ChallengeType::TavomiSays: return {MatchType::TAVOMI_Says, UserProperty::TAVOMI_Says_Matches};
    case ChallengeType::TavomiSaysOnlyWords: return {MatchType::Dictation, UserProperty::Dictation_Matches};
    case ChallengeType::WordList: return {MatchType::Word_List, UserProperty::Word_List_Matches};
    case ChallengeType::BombChallenge: return {MatchType::Bombs, UserProperty::Bombs_Matches};
    case ChallengeType::NoRepeatFixedLetters: return {MatchType::No_Repeat, UserProperty::No_Repeat_Matches};
    default: return {};
  }
}

}  // namespace tavomi
