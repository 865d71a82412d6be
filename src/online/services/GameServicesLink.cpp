/*
 * Signs the player in to the game services and, once there is a player, reports scores and
 * achievements and loads the solo board. The auth code and the board start a sign-in when there is
 * no player and carry on in its callback, while reports end quietly. Callers who wait for a
 * sign-in share one queue, which is emptied when the attempt, with its possible step from silent
 * to dialog, has ended. The loaded board stays in fields that later scores edit in place; it holds
 * for one language and is dropped on sign-out.
 */
#include "online/services/GameServicesLink.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/badges/Goals.h"
#include "core/profile/DataControl.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

using namespace GameServicesIds;

constexpr int kBoardRows = LeaderboardsScript::kRows;

GameServices& Services() { return Platform::Get().online.GetGameServices(); }

AnalyticsManager::Property Provider() {
  return {EventProperty::Provider, Taxonomy::AuthProvider::GameServices};
}

/// A board keeps 64 bits; a row shows the low 32 of them.
std::int32_t Low32(std::int64_t value) {
  // The cast through unsigned drops the high half: 4294967301, which is 2^32 + 5, becomes 5. A low
  // half of 2^31 or more comes out negative.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

// The codes have gaps, so an entry is found by its code and not by its position.
// `CheckForUnlockAchievements` does use positions, but to pair this list with the ids it builds
// from it.
const std::vector<AchievementInfo>& Achievements() {
  static const std::vector<AchievementInfo> kAll{
      {1, achievement_tile_clearer, "AchTileClearer"},
      {2, achievement_clever_monkey, "AchCleverMonkey"},
      {3, achievement_nurses_joy, "AchNursesJoy"},
      {4, achievement_word_beast, "AchWordBeast"},
      {5, achievement_getting_started, "AchGettingStarted"},
      {6, achievement_trap_sender, "AchTrapSender"},
      {7, achievement_you_dont_say, "AchYouDontSay"},
      {8, achievement_outstanding_chimp, "AchOutstandingChimp"},
      {9, achievement_fairy_in_a_bottle, "AchFairyInABottle"},
      {10, achievement_nom_nom_nom, "AchNomNomNom"},
      {11, achievement_bang_bang, "AchBangBang"},
      {12, achievement_overkill, "AchOverkill"},
      {14, achievement_score_800, "AchScore800"},
      {15, achievement_the_survivor, "AchTheSurvivor"},
      {16, achievement_homo_habilis, "AchHomoHabilis"},
      {17, achievement_bullseye, "AchBullseye"},
      {18, achievement_texas_holdem, "AchTexasHoldem"},
      {kHighScoreAchievement, achievement_no_friends_no_life, "AchNoFriendsNoLife"},
  };
  return kAll;
}

// The language's numeric value picks the row, so the rows must stay in the order of `LangCode`. A
// language beyond the table gives null, which `ScoreToLeaderboards` tests before it looks up the
// identifier.
const char* LeaderboardName(LangCode language, bool solo) {
  static constexpr const char* kBoards[][2] = {
      {leaderboard_solo, leaderboard_versus},
      {leaderboard_solo_espaol, leaderboard_versus_espaol},
      {leaderboard_solo_russian, leaderboard_versus_russian},
      {leaderboard_solo_portuguese, leaderboard_versus_portuguese},
      {leaderboard_solo_french, leaderboard_versus_french},
      {leaderboard_solo_german, leaderboard_versus_german},
      {leaderboard_solo_italian, leaderboard_versus_italian},
  };
  const int index = static_cast<int>(language);
  if (index < 0 || index >= static_cast<int>(std::size(kBoards))) return nullptr;
  return kBoards[index][solo ? 0 : 1];
}

GameServicesLink& GameServicesLink::Instance() { return Global<GameServicesLink>(); }

GameServicesLink::GameServicesLink() : GameServicesSupported(Services().Supported()) {}

// A name that the settings lack gives the empty text instead of an error.
std::string GameServicesLink::IdOf(const char* name, bool board) const {
  const Settings::Identifiers& ids =
      board ? Platform::Get().settings.leaderboards : Platform::Get().settings.achievements;
  const auto found = ids.find(name);
  return found == ids.end() ? std::string() : found->second;
}

bool GameServicesLink::IsAuthenticated() const { return GameServicesSupported && Services().Player(); }

void GameServicesLink::SocialSignIn(Callback<void(bool)> signCallback) {
  if (!GameServicesSupported) return signCallback(false);
  // The callback is dropped here, which is why `GetAuthForBackend` and `GetGlobalLeaderboard` look
  // for a player themselves before they pass one.
  if (IsAuthenticated()) return;
  if (signCallback) SignCallbacks.push_back(std::move(signCallback));
  if (SigningIn) {
    // A silent sign-in that fails is followed by the dialog.
    interactiveWanted_ = true;
    return;
  }
  StartSignIn(/*interactive=*/true);
}

void GameServicesLink::TrySilentSignIn() {
  if (!GameServicesSupported || IsAuthenticated() || SigningIn) return;
  StartSignIn(/*interactive=*/false);
}

void GameServicesLink::StartSignIn(bool interactive) {
  SigningIn = true;
  // Set afresh for each attempt. During a silent one, `SocialSignIn` may still raise it, and
  // `SignInAnswered` reads it when the attempt fails.
  interactiveWanted_ = interactive;
  AnalyticsManager::LogEvent(Event::Social_Login_Started, {Provider()});
  auto answered = Guarded(*this, [this, interactive](bool success) { SignInAnswered(interactive, success); });
  interactive ? Services().SignIn(std::move(answered)) : Services().SignInSilently(std::move(answered));
}

void GameServicesLink::SignInAnswered(bool interactive, bool success) {
  SigningIn = false;
  AnalyticsManager::LogEvent(
      Event::Social_Login_Finished,
      {Provider(), {EventProperty::Status, success ? ActionType::Success : ActionType::Failed}});
  // The queue is left untouched here, so those who wait hear the dialog's result and not the
  // silent failure. A failed dialog does not come this way, so the retry happens once.
  if (!success && !interactive && interactiveWanted_) return StartSignIn(/*interactive=*/true);
  interactiveWanted_ = false;
  // The queue is emptied before the calls. A callback that asks for another sign-in then joins a
  // new queue instead of growing the one being walked, and `SigningIn` is already false, so its
  // attempt can start.
  for (const Callback<void(bool)>& waiting : std::exchange(SignCallbacks, {})) waiting(success);
  if (!success) return;
  CheckForUnlockAchievements();
  SignedIn.Emit();
}

// Every failure, be it no support, no sign-in or a refused code, reaches `done` as the empty text,
// so callers have one case to test.
void GameServicesLink::GetAuthForBackend(const std::function<void(const std::string& code)>& done) {
  // A code works once, so every sign-in of the account asks for its own.
  const auto requestCode = [this, done](bool signedIn) {
    if (!signedIn) return done("");
    Services().RequestAuthCode(Guarded(*this, [this, done](ServiceError error, const std::string& code) {
      if (error != ServiceError::None) return done("");
      serverAuthToken = code;
      done(code);
    }));
  };
  if (!GameServicesSupported) return done("");
  if (IsAuthenticated()) return requestCode(true);
  SocialSignIn({*this, requestCode});
}

std::string GameServicesLink::GetMyName() const {
  const auto& player = Services().Player();
  return player ? player->name : std::string();
}

void GameServicesLink::GameServicesSignOut() {
  if (!GameServicesSupported) return;
  AnalyticsManager::LogEvent(Event::Social_Logout, {Provider()});
  Services().SignOut();
  serverAuthToken.clear();
  // The cached board holds the place of the player who has gone.
  DropCache();
}

void GameServicesLink::ShowAchievements() {
  if (!GameServicesSupported) return;
  if (IsAuthenticated()) return Services().ShowAchievements();
  SocialSignIn({});
}

void GameServicesLink::ScoreToLeaderboards(int score, bool IsSolo) {
  score = std::clamp(score, 0, kMaxScore);
  const char* board = LeaderboardName(Data().langVal, IsSolo);
  if (!board || !IsAuthenticated()) return;
  Services().ReportScore(IdOf(board, true), score, Guarded(*this, [this, score, IsSolo](ServiceError error) {
                           if (error != ServiceError::None || !IsSolo) return;
                           // Only the solo board is cached, so versus scores have returned above.
                           // The cached score must be positive, lower than the new one and of the
                           // current language, or the rows would mix boards. This runs after the
                           // service took the score, so a failed report leaves the cache alone.
                           if (MyCachedScore > 0 && MyCachedScore < score &&
                               CurLeaderboardLang == static_cast<int>(Data().langVal)) {
                             MyCachedScore = score;
                             UpdateCachedBoard();
                           }
                         }));
}

// Moves the player's row up to fit the new `MyCachedScore`. With rows 900, 700, 500, the player
// third and a new score of 800, the first lower row is 700 at index 1. The insertion gives 900,
// 800, 700, 500, the old row at index 3 is erased, and the rank becomes 2.
void GameServicesLink::UpdateCachedBoard() {
  std::vector<LeaderboardData>& rows = LeaderboardReturnData;
  if (rows.empty() || MyCachedScore <= 0) return;
  // The comparison is strict, so a row with an equal score stays ahead of the player.
  const auto found =
      std::ranges::find_if(rows, [this](const LeaderboardData& row) { return row.score < MyCachedScore; });
  // No row scores lower, so the rows and the cached rank stay as they are.
  if (found == rows.end()) return;
  // Taken before the insertion, which may move the vector's storage and leave `found` invalid.
  const auto at = found - rows.begin();
  const int size = static_cast<int>(rows.size());
  const bool listed = MyCachedRank > 0 && MyCachedRank <= size;
  const int place = listed ? MyCachedRank : std::min(size, kBoardRows);
  // A player below the board had no row of their own to move up.
  const std::string name = listed ? rows[static_cast<std::size_t>(place - 1)].name : GetMyName();
  rows.insert(found, {name, MyCachedScore});
  if (listed) {
    // The old row was at `place - 1`; the insertion above it has pushed it down by one.
    rows.erase(rows.begin() + place);
  } else if (static_cast<int>(rows.size()) > kBoardRows) {
    // A newcomer pushes the last row off a full board, while a shorter board simply grows.
    rows.pop_back();
  }
  MyCachedRank = static_cast<int>(at) + 1;
}

// -1 means that nothing is loaded, unlike the 0 that a loaded board without an own entry leaves.
// Both fail the tests for a positive score.
void GameServicesLink::DropCache() {
  MyCachedScore = MyCachedRank = CurLeaderboardLang = -1;
  CachedLeaderboard = FetchingLeaderboard = false;
  LeaderboardReturnData.clear();
}

// The widget may have gone by the time an answer arrives; the rows then stay cached for the next
// one.
void GameServicesLink::Deliver() {
  if (LeaderboardsScript* board = LeaderboardRef.Get())
    board->GetGlobalLeaderboard(LeaderboardReturnData, MyCachedRank, MyCachedScore);
}

void GameServicesLink::GetGlobalLeaderboard(LeaderboardsScript& lb) {
  LeaderboardRef = lb;
  const LangCode language = Data().langVal;
  const int lang = static_cast<int>(language);
  if (CachedLeaderboard && CurLeaderboardLang != lang) DropCache();
  if (!IsAuthenticated()) {
    // Signed in, the board asks; without a player, it shows that there is nothing rather than load for ever.
    return SocialSignIn({*this, [this](bool signedIn) {
                           // Looked up again, since the board may have closed or been replaced
                           // during the sign-in.
                           LeaderboardsScript* board = LeaderboardRef.Get();
                           if (!board) return;
                           signedIn ? GetGlobalLeaderboard(*board) : board->GetGlobalLeaderboard({}, 0, 0);
                         }});
  }
  if (CachedLeaderboard) return Deliver();
  // The load under way delivers to `LeaderboardRef`, which was set above, so a second board needs
  // no request of its own.
  if (FetchingLeaderboard) return;
  FetchingLeaderboard = true;
  const auto boardLanguage = static_cast<LangCode>(LanguageIndex(language));
  Services().LoadTopScores(
      IdOf(LeaderboardName(boardLanguage, true), true), kBoardRows,
      Guarded(*this, [this, lang](ServiceError error, const LeaderboardPage& page) {
        // Reset before the language check, because the repeated call below would otherwise stop at
        // this flag and load nothing.
        FetchingLeaderboard = false;
        if (lang != static_cast<int>(Data().langVal)) {
          // The language changed while the rows were on their way: these are the wrong ones.
          if (LeaderboardsScript* board = LeaderboardRef.Get()) GetGlobalLeaderboard(*board);
          return;
        }
        // Nothing is marked as cached here, so the next request asks the service again.
        if (error != ServiceError::None || page.top.empty()) {
          if (LeaderboardsScript* board = LeaderboardRef.Get()) board->GetGlobalLeaderboard({}, 0, 0);
          return;
        }
        LeaderboardReturnData.clear();
        // Rows and the own entry come with the players' ids and names; no own entry, no place.
        MyCachedRank = page.own ? static_cast<int>(std::min<std::int64_t>(page.own->rank, INT32_MAX)) : 0;
        MyCachedScore = page.own ? Low32(page.own->score) : 0;
        for (const LeaderboardEntry& entry : page.top) {
          // Entries without a name are left out, so the list may be shorter than the page.
          if (!entry.name.empty()) LeaderboardReturnData.push_back({entry.name, Low32(entry.score)});
        }
        CachedLeaderboard = true;
        CurLeaderboardLang = lang;
        Deliver();
        const int best = Data().results.GetBestScore(ScoreMode::Solo);
        // Catches up when this device knows a better score: with 450 on the board and a local best
        // of 600, 600 is reported. The cached rows change once that succeeds, after the delivery
        // above. A player without an entry has 0 here and is passed over.
        if (MyCachedScore > 0 && MyCachedScore < best) ScoreToLeaderboards(best, true);
      }));
}

// The analytics property is extended even without a signed-in player. Unlocking further needs a
// player, an entry in `Achievements()` and an identifier in the settings, and otherwise ends
// quietly.
void GameServicesLink::ReportAchievement(int code) {
  if (code >= 0 && code <= 24)
    AnalyticsManager::AppendToUserProperty(UserProperty::Unlocked_Badges_List,
                                           static_cast<Taxonomy::BadgeType>(code));
  if (!IsAuthenticated()) return;
  const auto info = std::ranges::find(Achievements(), code, &AchievementInfo::code);
  if (info == Achievements().end()) return;
  const std::string id = IdOf(info->name, false);
  if (!id.empty()) Services().UnlockAchievement(id);
}

void GameServicesLink::CheckForUnlockAchievements() {
  if (!IsAuthenticated()) return;
  std::vector<std::string> ids;
  // Names without an identifier keep their place as empty texts, so that `ids[i]` still belongs to
  // `Achievements()[i]` in the answer.
  for (const AchievementInfo& info : Achievements()) ids.push_back(IdOf(info.name, false));
  Services().LoadAchievements(
      ids, Guarded(*this, [this, ids](ServiceError error, const std::vector<AchievementState>& states) {
        if (error != ServiceError::None || states.empty()) return;
        for (std::size_t i = 0; i < ids.size(); ++i) {
          const auto state = std::ranges::find(states, ids[i], &AchievementState::id);
          // An achievement that the answer does not mention counts as not open, so it is not
          // reported.
          const bool open = state != states.end() && !state->completed;
          if (open && ShouldAchievementBeUnlocked(Achievements()[i].code))
            ReportAchievement(Achievements()[i].code);
        }
      }));
}

}  // namespace tavomi
