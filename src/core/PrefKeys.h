#pragma once

/// Every key of Prefs. The spellings are those that players have stored, so they stay as they are.
/// "Exists" marks a key whose value does not matter; time stamps are decimal texts.
namespace tavomi::pref {

// Settings.

inline constexpr char kLang[] = "lang";            ///< A LangCode; -1 or absent lets the device decide.
inline constexpr char kSfxMode[] = "sfxMode";      ///< 1 on (default), 0 off.
inline constexpr char kMusicMode[] = "musicMode";  ///< 1 on (default), 0 off.
inline constexpr char kVibrate[] = "Vibrate";      ///< 1 on (default), 0 off.
inline constexpr char kThemeMode[] = "themeMode";  ///< 0 dark (default), 1 light.
inline constexpr char kTileMode[] = "tilemode";    ///< 0 the first tile set (default), 1 the second.
inline constexpr char kInputMode[] = "inputMode";  ///< The word input switch: 1 (default) or 0.

// Onboarding.

/// Absent until something has been played, then one of the stages below.
inline constexpr char kFirstRun[] = "FirstRun";
inline constexpr int kStageSlidesSeen = 1;
inline constexpr int kStageFirstMatchFinished = 2;
inline constexpr int kStageBadgeMatchStarted = 3;
inline constexpr int kStageBadgeUsed = 4;

inline constexpr char kIsFirstSession[] = "isFirstSession";  ///< Exists once the first session has begun.
inline constexpr char kTutoEnded[] = "TutoEnded";            ///< Exists once the tutorial is complete.
inline constexpr char kTutoLang[] = "TutoLang";              ///< 1: the tutorial restarts in a new language.
inline constexpr char kTutoTankActive[] =
    "TutoTankActive";                                ///< The tutorial's free tank: 1 lent, 2 taken back.
inline constexpr char kVsTuto[] = "VsTuto";          ///< Absent: not seen; 1 started; 2 and 3 later stages.
inline constexpr char kGrannyTuto[] = "GrannyTuto";  ///< 1 once the quit dialog has informed the player.
inline constexpr char kShownBetBlob[] = "ShownBetBlob";  ///< Exists once the bet hint has been shown.
inline constexpr char kFirstSignIn[] = "FirstSignIn";    ///< Exists after the first interactive sign-in.

/// With the name of a TrapType after them, as in "seenIce". They exist once the trap has been met.
inline constexpr char kSeenPrefix[] = "seen";
inline constexpr char kKilledPrefix[] = "killed";

// The installation's data.

inline constexpr char kCurVersion[] = "CurVersion";  ///< The last migration that has run.
inline constexpr char kCheckedBadges[] =
    "chekdBadges";  ///< Exists once the three old flags below are converted.
inline constexpr char kOldLucky[] = "Lucky";
inline constexpr char kOldBrass[] = "Brass";
inline constexpr char kOldPinballed[] = "Pinballed";
/// Exists when the preferences were lost while the profile was not: what looks like a first run is none.
inline constexpr char kProfileOutlivedPrefs[] = "profileOutlivedPrefs";
inline constexpr char kLastTierReachedEvent[] =
    "lastTierReachedEvent";  ///< The highest tier reported so far.

// Time, lives and gifts.

inline constexpr char kLastServerStamp[] = "lastServerStamp";              ///< Milliseconds.
inline constexpr char kStampOfLastLifeRefill[] = "stampOfLastLifeRefill";  ///< Milliseconds.
inline constexpr char kTempChickenEndStamp[] = "tempChickenEndStamp";      ///< Milliseconds.
inline constexpr char kLifeBeforeAd[] =
    "lifeBeforeAd";  ///< The last life came by time (1) or from an ad (-1).
inline constexpr char kLastRandBadgeStamp[] = "lastRandBadgeStamp";          ///< Seconds.
inline constexpr char kLastSpecificBadgeStamp[] = "lastSpecificBadgeStamp";  ///< Seconds.
inline constexpr char kLastTavocoinGiftStamp[] = "lastTavocoinGiftStamp";    ///< Seconds.
inline constexpr char kLastRandBadgeCode[] = "lastRandBadgeCode";            ///< A StoreItemCode.
inline constexpr char kLastSpecificBadgeCode[] = "lastSpecificBadgeCode";    ///< A StoreItemCode.
inline constexpr char kLastGameWithGift[] =
    "lastGameWithGift";                                    ///< Solo matches played at the last gift badge.
inline constexpr char kLastRewardDay[] = "LastRewardDay";  ///< Of the last daily reward; default -1.
inline constexpr char kLastRewardYear[] = "LastRewardYear";

// Challenges and versus.

inline constexpr char kWordListType[] = "wordListType";            ///< The next word list: 1 (default) to 3.
inline constexpr char kNoRepeatBoardType[] = "noRepeatBoardType";  ///< The next board: 1 (default) or 2.
inline constexpr char kWantBet[] = "WantBet";                      ///< 1 on (default), 2 off, 3 any.
inline constexpr char kWantBadges[] = "WantBadges";                ///< 1 on (default), 2 off, 3 any.
inline constexpr char kSocialIdChecked[] = "socialIdChecked";      ///< 0 after signing out.

// Age and consent. The first three are 1 for yes, -1 for no and 0 until asked.

inline constexpr char kUserOver13[] = "UserOver13";
inline constexpr char kGdprConsent[] = "GdprConsent";
inline constexpr char kAskedWritePerms[] = "AskedWritePerms";
inline constexpr char kPrivacyRequired[] =
    "PrivacyRequired";  ///< 1: the settings must offer privacy options.
inline constexpr char kShownDisclaimer[] = "shownDisclaimer";  ///< 1 once the disclaimer has been closed.

}  // namespace tavomi::pref
