/*
 * Defines the vocabulary of the analytics as a set of enumerations whose members can be turned
 * into text with NameOf. Event says what happened, EventProperty and UserProperty are the keys,
 * and the others mostly serve as values for those keys. AnalyticsManager accepts any of them as a
 * Value and stores the name at once, so the numbers never reach the service by that path. Each
 * list begins with None, the neutral value that lookups such as ReportOf fall back to.
 */
#pragma once

#include "engine/base/NamedEnum.h"

/// Every name that the analytics service knows. A value is sent as its member's name, so renaming one,
/// even to mend its spelling, splits its history in two.
namespace tavomi::Taxonomy {

// The explicit 9 restarts the count, so Passive_Tuto_2_Swipe is 10 and the later members follow
// from there. As names are what LogEvent sends, a new event may stand anywhere in the list without
// changing what the others report.
TAVOMI_NAMED_ENUM(
    Event, None, First_App_Open, Data_Privacy_Panel_Open, Data_Privacy_Panel_Action,
    Language_Selection_Panel_Open, Language_Selection_Panel_Action, Language_Selection_Panel_Finished,
    Passive_Tuto_0_Introduction, Passive_Tuto_1_Tiles_Fall = 9, Passive_Tuto_2_Swipe, Passive_Tuto_3_Misspell,
    Passive_Tuto_4_Traps, Versus_Tuto_0_Introduction, Versus_Tuto_1_Weapons, Versus_Tuto_2_Send_Traps,
    Versus_Tuto_3_Weapon_Types, Interactive_Tuto_0_Write_Instruction, Interactive_Tuto_1_Correct_Word,
    Interactive_Tuto_2_Swipe, Interactive_Tuto_3_Lvl_Up, Interactive_Tuto_4_Trap_Card_Dismiss,
    Interactive_Tuto_5_Trap_Typed, Interactive_Tuto_6_Last_Chance_Open, Interactive_Tuto_7_Last_Chance_Action,
    Interactive_Tuto_8_Game_Over_Open, Interactive_Tuto_9_Game_Over_Action,
    Interactive_Tuto_10_Badge_Info_1_Open, Interactive_Tuto_11_Badge_Info_2_Open,
    Interactive_Tuto_12_Badge_Game_Start, Interactive_Tuto_13_Badge_Select, Interactive_Tuto_14_Badge_Used,
    Match_Started, Word_Swiped, Word_Erased, Level_Up, Last_Chance_Panel_Open, Last_Chance_Panel_Action,
    Match_Ended, Match_Restarted, Match_Quit, Social_Leaderboard_Panel_Open, Social_Leaderboard_Panel_Shown,
    Global_Leaderboard_Panel_Open, Global_Leaderboard_Panel_Shown, Social_Share_Action_Open,
    Social_Share_Action_Finish, Trap_Tuto_Panel_Open, Trap_Tuto_Panel_Action, Badge_Tuto_Panel_Open,
    Badge_Tuto_Panel_Action, Solo_Match_Badge_Usage, Match_Pause, Toggle_SFX, Toggle_Music, Toggle_Vibration,
    Word_Suggested, Social_Login_Started, Social_Login_Finished, Social_Logout, Badge_Info_Panel,
    Badge_Slot_Purchased, Badge_Unlock_Info_Panel, Badge_Unlocked, Gift_Badge_Banner_Open, Daily_Reward_Panel,
    Whats_New, Credits, Cloud_Save_Panel_Open, Cloud_Save_Panel_Action, Reset_Data_Confirm_Panel,
    Menu_Tutorial_Open, Question_Mark_Info_Panel, Achievements_Panel, Rewarded_Ad_Banner_Open,
    Rewarded_Ad_Banner_Action, Rewarded_Ad_Finished, Intersitial_Ad_Shown, Suggestions_CTA_Panel_Open,
    Suggestions_CTA_Panel_Action, Player_Set_Level_Action, Challenge_Menu_Open, Feedback_Acordion_Action,
    Versus_Login_Panel_Open, Versus_Login_Started, Versus_Login_Finished, Versus_Logout,
    Create_Tavomi_Account_Form_Open, Create_Tavomi_Account_Started, Create_Tavomi_Account_Finished,
    Password_Reset_Requested, Versus_Promo_Panel_Open, Set_Friends_Panel, Add_Friend_Started,
    Add_Friend_Finished, Import_Social_Friends_Started, Import_Social_Firends_Finished,
    Delete_Friends_Started, Delete_Friends_Finished, Change_Username_Started, Change_Username_Finished,
    Vs_Matchmaking_Started, Vs_Matchmaking_Finished, Vs_Accept_Match_Finished, Vs_Select_Badges_Finished,
    Vs_Set_Bet_Finished, Vs_Challenge_Invitation, Player_Lost_All_Vs_Lives, IAP_Started, IAP_Finished,
    Store_Opened);

// The keys of an event's details. AnalyticsManager pairs each with a Value of any supported type,
// so nothing here ties a key to the type it should carry; all callers that use a key have to agree
// on it.
TAVOMI_NAMED_ENUM(EventProperty, None, Consented, Language, Status, Touch_Count, On_Onboarding, Error_Code,
                  Tries_No_Trap_On_Word, Secs_To_Type_Trap, Action, Match_Count, Match_Type,
                  Matches_Since_Last_Lvl_Up, New_Level, Max_Level = 13, Ad_Available, Score, Match_Time,
                  Match_Finished, Signed_In, Trap, Secs_For_Action, Equipped, Used, Paused, Toggled, Provider,
                  Badge, Slot_Number, Solo_Match_Count, Unlock_Progression, Tutorial_Type, Info_Type, Ad_ID,
                  On_Friend_Panel, Ammount, Timeout_Reached, Item_To_Purchase, Purchase_Status);

// State that stays with the player rather than with one event. A property can be set, added to or
// appended to, and the caller picks the operation that suits it. None is refused by
// AnalyticsManager, so a challenge without a counter in ReportOf can be passed on without a check.
// Interstitials_Watched is spelled differently from the event Intersitial_Ad_Shown, so a search
// for one misses the other.
TAVOMI_NAMED_ENUM(UserProperty, None, Current_Consent, Number_Of_Purchases, Tavocoins_Purchased,
                  Cur_Max_Level, Cur_Language, Cur_Tavocoins, Is_Premium, Versus_ID, Versus_Matches,
                  Solo_Matches, Solo_Matches_With_Badges, Solo_Mode_Highscore, Zen_Matches,
                  Versus_Quickmatches, Versus_Friendmatches, TAVOMI_Says_Matches, Dictation_Matches,
                  Word_List_Matches, No_Repeat_Matches, Bombs_Matches, Rewarded_Ads_Shown,
                  Rewarded_Ads_Watched, Interstitials_Watched, Unlocked_Badges_List, Skipped_Passive_Tuto);

// GetLangFromVal maps to these by name, because a LangCode index follows another order.
TAVOMI_NAMED_ENUM(Language, None, English, Spanish, Russian, Italian, French, German, Portuguese);

// Counted from None as 0, the positions equal the badge codes in StoreItemCode, as with Tank at 5
// and Big_Boom at 18. The exceptions are Punch_Glove, 6 here and 19 there, and Brass_Knuckles, 12
// here and 20 there. The names differ too: BADGE_STACKBONUS has the number of Fat_Burner.
TAVOMI_NAMED_ENUM(BadgeType, None, Wild_Card, Double_Coin, First_Aid_Kit, Chomp, Tank, Punch_Glove, Get_Lucky,
                  Double_Double, Healing_Shield, Good_Boy, Bouncing_Ball, Brass_Knuckles, Daddys_Credit_Card,
                  Fat_Burner, Life_Saver, Box_Cutter, Pinball, Big_Boom);

// ReportOf chooses the last five for the challenges, and some names differ from the ChallengeType:
// TavomiSaysOnlyWords is reported as Dictation.
TAVOMI_NAMED_ENUM(MatchType, None, Solo, Zen, Quickmatch, Friendmatch, TAVOMI_Says, Dictation, Word_List,
                  No_Repeat, Bombs);

// Not numbered like the ad sources: Second_Chance_Panel is 4 here but source 7, so the conversion
// goes through AdIntegerToAdPlacement.
TAVOMI_NAMED_ENUM(AdPlacement, None, Game_Over_Panel, Boost_Badges, Daily_Reward_Panel, Second_Chance_Panel,
                  Gift_Badge, Versus_Extra_Life);

// The challenges carry a suffix here, so these names do not match those of MatchType.
TAVOMI_NAMED_ENUM(QuestionMarkInfoType, None, Zen, TAVOMI_Says_Challenge, Dictation_Challenge,
                  Word_List_Challenge, No_Repeat_Challenge, Bombs_Challenge, Suggest_Word, Versus_ID);

// One list serves many panels, so an answer such as Dismiss or Success says little without the
// event it is sent with.
TAVOMI_NAMED_ENUM(ActionType, None, Watch_Ad, Pay_Tavocoins, Dismiss, Rematch, Back_To_Menu, Success, Failed,
                  Open, Close, Daily_First_Card, Daily_Second_Card, Cloud_Select_Local_Data,
                  Cloud_Select_Online_Data, Wipe_Data, Social_Reward_Never, Social_Reward_Maybe_Later,
                  Social_Reward_Social, Social_Reward_Blog, Cancelled, Rejected);

// Backend follows the explicit 3 and is therefore 4.
TAVOMI_NAMED_ENUM(AuthProvider, None, GameServices, Social = 3, Backend);

}  // namespace tavomi::Taxonomy
