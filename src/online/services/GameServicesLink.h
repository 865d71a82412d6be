#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "engine/base/Signal.h"
#include "widgets/leaderboard/LeaderboardSwitch.h"
#include "widgets/leaderboard/LeaderboardsScript.h"

namespace tavomi {

/// The names under which the settings give the services' identifiers.
namespace GameServicesIds {
inline constexpr char leaderboard_solo[] = "leaderboard_solo";
inline constexpr char leaderboard_versus[] = "leaderboard_versus";
inline constexpr char leaderboard_solo_espaol[] = "leaderboard_solo_espaol";
inline constexpr char leaderboard_versus_espaol[] = "leaderboard_versus_espaol";
inline constexpr char leaderboard_solo_russian[] = "leaderboard_solo_russian";
inline constexpr char leaderboard_versus_russian[] = "leaderboard_versus_russian";
inline constexpr char leaderboard_solo_portuguese[] = "leaderboard_solo_portuguese";
inline constexpr char leaderboard_versus_portuguese[] = "leaderboard_versus_portuguese";
inline constexpr char leaderboard_solo_french[] = "leaderboard_solo_french";
inline constexpr char leaderboard_versus_french[] = "leaderboard_versus_french";
inline constexpr char leaderboard_solo_german[] = "leaderboard_solo_german";
inline constexpr char leaderboard_versus_german[] = "leaderboard_versus_german";
inline constexpr char leaderboard_solo_italian[] = "leaderboard_solo_italian";
inline constexpr char leaderboard_versus_italian[] = "leaderboard_versus_italian";
// Nothing reports to these.
inline constexpr char leaderboard_solo_classic[] = "leaderboard_solo_classic";
inline constexpr char leaderboard_versus_classic[] = "leaderboard_versus_classic";
inline constexpr char leaderboard_beta[] = "leaderboard_beta";

inline constexpr char achievement_tile_clearer[] = "achievement_tile_clearer";
inline constexpr char achievement_clever_monkey[] = "achievement_clever_monkey";
inline constexpr char achievement_nurses_joy[] = "achievement_nurses_joy";
inline constexpr char achievement_word_beast[] = "achievement_word_beast";
inline constexpr char achievement_getting_started[] = "achievement_getting_started";
inline constexpr char achievement_trap_sender[] = "achievement_trap_sender";
inline constexpr char achievement_you_dont_say[] = "achievement_you_dont_say";
inline constexpr char achievement_outstanding_chimp[] = "achievement_outstanding_chimp";
inline constexpr char achievement_fairy_in_a_bottle[] = "achievement_fairy_in_a_bottle";
inline constexpr char achievement_nom_nom_nom[] = "achievement_nom_nom_nom";
inline constexpr char achievement_bang_bang[] = "achievement_bang_bang";
inline constexpr char achievement_overkill[] = "achievement_overkill";
inline constexpr char achievement_score_800[] = "achievement_score_800";
inline constexpr char achievement_the_survivor[] = "achievement_the_survivor";
inline constexpr char achievement_homo_habilis[] = "achievement_homo_habilis";
inline constexpr char achievement_bullseye[] = "achievement_bullseye";
inline constexpr char achievement_texas_holdem[] = "achievement_texas_holdem";
inline constexpr char achievement_no_friends_no_life[] = "achievement_no_friends_no_life";
}  // namespace GameServicesIds

/// An achievement's code, the name of its identifier, and what its title and text are called.
struct AchievementInfo {
  int code;
  const char* name;
  const char* textKey;
};
/// In the order in which they are checked and listed.
const std::vector<AchievementInfo>& Achievements();

/// The name of the leaderboard of that language and kind, or none.
const char* LeaderboardName(LangCode language, bool solo);

/// The player's identity with the game services: signing in, the code for the account, scores, the
/// global board of each language, and achievements. It lasts for the process.
class GameServicesLink : public Tracked, public LeaderboardSource {
 public:
  static GameServicesLink& Instance();
  GameServicesLink();

  bool IsAuthenticated() const override;
  /// Opens the sign-in dialog when no player is remembered. Answers everyone who asks while a sign-in
  /// runs; not at all when the player is signed in already.
  void SocialSignIn(Callback<void(bool)> signCallback) override;
  void TrySilentSignIn();
  /// Signs in first when need be, and answers with a new one-time code for the account, or the empty text.
  void GetAuthForBackend(const std::function<void(const std::string& code)>& done);
  /// The player's name, or the empty text.
  std::string GetMyName() const;
  /// Unlinks this device from the player; it no longer signs in by itself.
  void GameServicesSignOut();
  void ShowAchievements();

  void ScoreToLeaderboards(int score, bool IsSolo);
  void GetGlobalLeaderboard(LeaderboardsScript& lb) override;

  void ReportAchievement(int code);
  /// Reports what has been reached but is not yet unlocked there.
  void CheckForUnlockAchievements();

  /// Every successful sign-in, interactive or silent.
  Signal<> SignedIn;

  bool GameServicesSupported = false;
  bool SigningIn = false;
  /// The last one-time code received.
  std::string serverAuthToken;

  bool CachedLeaderboard = false;
  bool FetchingLeaderboard = false;
  int MyCachedScore = -1;
  int MyCachedRank = -1;
  int CurLeaderboardLang = -1;
  std::vector<LeaderboardData> LeaderboardReturnData;

 private:
  void StartSignIn(bool interactive);
  void SignInAnswered(bool interactive, bool success);
  void DropCache();
  void UpdateCachedBoard();
  void Deliver();
  std::string IdOf(const char* name, bool board) const;

  std::vector<Callback<void(bool)>> SignCallbacks;
  /// A silent sign-in failed while someone waited: the dialog comes next.
  bool interactiveWanted_ = false;
  Ref<LeaderboardsScript> LeaderboardRef;
};

}  // namespace tavomi
