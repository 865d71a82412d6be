#include "board/WordCheck.h"

#include "board/gameConstructor.h"
#include "board/rules/Scoring.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Utf8.h"

namespace tavomi {
namespace {

constexpr Clip kCorrect{"board/correct"};
constexpr int kShortestDictation = 3;
/// This many vowels, or summons, in one word unlock a badge.
constexpr int kFeat = 5;

bool InDictionary(const std::string& word) { return Data().words.checkForMatch(word); }

CoinBadge CoinBadgeOf(const BadgeState& badges) {
  if (badges.HasQuad) return CoinBadge::Quad;
  return badges.HasDouble ? CoinBadge::Double : CoinBadge::None;
}

}  // namespace

void WordCheck::checkForMatch() {
  if (game_.state.GameOver || game_.word.Size() < kShortestWord) return;

  const std::string text = WordText();
  if (game_.state.onTrapTuto && !HoldsLessonTrap()) {
    Reject();
    game_.tutorial->WordMissedTheTrap();
  } else if (!InDictionary(text)) {
    Reject();
  } else {
    const bool breaksCondition = game_.mode.onChallenge && !game_.challenge->WordIsValidForChallenge(text);
    if (breaksCondition && game_.mode.deadlyMode) return Reject();
    Accept(text, breaksCondition);
  }
  Data().suggestions.LastWordSent = text;
}

void WordCheck::CheckWordChallengeMatch() {
  if (game_.word.Size() >= kShortestDictation && game_.word.Text() == game_.challenge->DictatedWord())
    checkForMatch();
}

bool WordCheck::IsCurWordValid() const {
  return game_.word.Size() >= kShortestWord && InDictionary(game_.word.Text());
}

// The wildcard takes the first letter of the alphabet that makes a word.
std::string WordCheck::WordText() const {
  std::u32string letters = utf8::Decode(game_.word.Text());
  const std::size_t wild = letters.find(kWildcard);
  if (wild == letters.npos) return utf8::Encode(letters);

  for (const char32_t letter : game_.SpawnProb.GetLangLetters()) {
    letters[wild] = letter;
    if (std::string candidate = utf8::Encode(letters); InDictionary(candidate)) return candidate;
  }
  return "???";
}

bool WordCheck::HoldsLessonTrap() const {
  return std::ranges::any_of(game_.word.Entries(), [](const FormedWord::Entry& entry) {
    return entry.tile && (entry.tile->props.OriginalIce || entry.tile->props.OriginalGhost);
  });
}

void WordCheck::Reject() {
  game_.strikes.SpawnExtra();
  game_.SelectedC.shakeSelecteds();
  game_.hud.wordFlash.AnimType(WordFlash::Kind::Wrong);
  game_.longWord.CancelDrum();
}

void WordCheck::Accept(const std::string& text, bool skipped) {
  AudioManager::PlayEffect2(kCorrect);
  const Tally tally = SpendTiles();
  ++game_.stats.WordsTyped;
  game_.badges->StackUp(tally.length);

  int gained = Score(text, tally);
  if (!skipped) {
    if (game_.mode.onChallenge) gained = game_.challenge->PointsFor(tally.length, gained);
    game_.stats.score += gained;
    game_.hud.score.updateScore(game_.stats.score, gained);
  }
  if (game_.mode.onChallenge) game_.challenge->CheckChallengeWin(text, /*fullReroll=*/false, skipped);

  game_.word.Clear();
  if (game_.IsClassic()) NoteFeats(text, tally);
  game_.longWord.CymbalSplash(tally.length);
  game_.difficulty.UpdateSpawnFromWordSent(tally.length);
}

WordCheck::Tally WordCheck::SpendTiles() {
  Tally tally;
  // A copy, as a lesson that ends with one of these tiles may clear the word.
  for (const auto& [letter, tile] : std::vector(game_.word.Entries())) {
    ++tally.length;
    tally.vowels += IsVowel(letter);
    if (letter == kWildcard) {
      tally.value += 1;
      game_.badges->WildUsed();
      continue;
    }
    tally.value += static_cast<float>(game_.SpawnProb.GetLetterValue(letter));
    if (!tile) continue;
    if (tile->props.summon) tally.summons.push_back(*tile->props.summon);
    Spend(*tile);
  }
  return tally;
}

void WordCheck::Spend(touchController& tile) {
  letterProperties& props = tile.props;
  if (props.Ice != IceState::None) tile.trap->IceCrackSFX();
  if (props.Ice == IceState::Fresh) {
    // It takes a second word to break through.
    props.Ice = IceState::Cracked;
    tile.SetSelected(false);
    tile.look.ReStart();
    tile.look.PlayChips();
    return;
  }

  if (props.IsSummon()) {
    tile.look.SummonExit();
    ++game_.stats.TrapsSent;
  } else if (!props.OriginalGhost && !props.OriginalIce && !props.OriginalBomb && !props.IsMagnet) {
    ++game_.stats.TilesKill;
  }
  if (props.Trap() == TrapKind::Bomb && game_.IsClassic()) ++Data().profile.Defused;
  if (props.IsMagnet) game_.magnet.MagnetOnGame = {};
  tile.ResetIceCheckJoint();

  if (props.Ice == IceState::Cracked) return tile.KillTile(KillReason::WordIce);
  tile.KillTile(props.IsMagnet ? KillReason::WordMagnet : KillReason::Word);
}

int WordCheck::Score(const std::string& text, const Tally& tally) {
  const bool versus = game_.mode.IsMultiplayer;
  const CoinBadge badge = CoinBadgeOf(game_.badgeState);
  const WordScore score =
      ScoreWord(tally.value, tally.length, badge, versus ? 0 : Data().progress.selectedTier);
  if (versus) {
    if (!tally.summons.empty()) game_.versus->SendSummons(tally.summons);
    game_.versus->MpSummonChance(score.points);
  }

  constexpr WordFlash::Kind kFlashes[] = {WordFlash::Kind::Valid, WordFlash::Kind::Double,
                                          WordFlash::Kind::Quad};
  if (badge != CoinBadge::None) game_.badges->CoinCandy(badge == CoinBadge::Quad, tally.length);
  game_.hud.wordFlash.AnimType(kFlashes[static_cast<int>(badge)]);
  game_.hud.lengthBanner.Celebrate(tally.length);

  const int basePoints = RoundToInt(score.points);
  KeepRecords(text, basePoints, score.total);
  WordAccepted.Emit(basePoints);
  return RoundToInt(score.total);
}

void WordCheck::KeepRecords(const std::string& text, int basePoints, float total) {
  int& coinScore = Data().profile.CoinScore;
  if (game_.IsClassic()) coinScore = std::max(coinScore, RoundToInt(total));
  if (basePoints <= game_.stats.BestWord.points) return;

  game_.stats.BestWord = {text, basePoints};
  if (game_.mode.IsMultiplayer) {
    Data().results.UpdateTotalVersusBestWord(basePoints, text);
  } else if (game_.IsClassic()) {
    Data().results.UpdateTotalSoloBestWord(basePoints, text);
  }
}

void WordCheck::NoteFeats(const std::string& text, const Tally& tally) const {
  // Where the game's name cannot be spelt, or is no word, a word full of vowels does instead.
  const bool byVowels = Data().langVal == LangCode::Russian || Data().langVal == LangCode::Italian;
  if (byVowels ? tally.vowels >= kFeat : text == "tavomi") Data().profile.GotLucky = true;
  if (std::ssize(tally.summons) >= kFeat) Data().profile.GotBrass = true;
}

}  // namespace tavomi
