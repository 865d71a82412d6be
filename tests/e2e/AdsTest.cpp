#include <gmock/gmock.h>

#include "core/Language.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Player.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "store/ads/AdButtonScript.h"
#include "store/ads/AdManager.h"
#include "store/ads/RewardedAdPopupHandler.h"
#include "store/daily/DailyCard.h"
#include "store/daily/DailyRewardManager.h"
#include "store/privacy/WriteExternalRequestScript.h"
#include "support/ServerProcess.h"
#include "widgets/Panels.h"

namespace tavomi::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum VideoResult;

/// Longer than a rewarded ad and the wait for its result.
constexpr float kAdSeconds = 6;

/// An empty scene, by the time that ads are ready.
Object& OpenStage(Player& player) {
  Object* canvas = nullptr;
  Scenes::Get().Register(100, "Stage", [&canvas] { canvas = &CreateScreen(); });
  player.Do("open Stage");
  player.Step(6);
  return *canvas;
}

int Coins(Player& player) { return player.Do("profile")["profile"]["TotalScore"]; }

TEST(PrivacyTest, TheFirstLaunchEndsWithTimeRunningWhateverIsAnswered) {
  const struct {
    std::string fault, age, consent;
    Json underAge;
    bool analytics;
  } cases[] = {
      {"ok", "Over13", "AcceptConsent", false, true},
      {"ok", "Over13", "RefuseConsent", nullptr, false},
      {"ok", "Under13", "", true, true},
      {"update-fails", "Over13", "", nullptr, false},
      {"form-fails", "Over13", "", nullptr, false},
  };
  for (const auto& launch : cases) {
    SCOPED_TRACE(launch.fault + launch.age + launch.consent);
    Player player;
    player.Do("consent " + launch.fault);
    player.WaitFor(launch.age);
    EXPECT_EQ(player.Look()["timeScale"], 0);
    EXPECT_EQ(player.Do("ads")["requested"], 0);
    const Vec2 other = CentreOf(player.WaitFor(launch.age == "Over13" ? "Under13" : "Over13"));
    player.Step(1);
    player.Tap(launch.age);
    player.TapAt(other);
    if (!launch.consent.empty()) player.Tap(launch.consent);
    player.Step(1);
    EXPECT_EQ(player.Look()["timeScale"], 1);
    EXPECT_FALSE(player.Sees("How old"));
    EXPECT_EQ(player.Do("prefs")["prefs"]["UserOver13"], launch.age == "Over13" ? 1 : -1);

    player.Do("open Store");
    player.Step(2);
    EXPECT_EQ(player.Do("ads")["underAge"], launch.underAge);
    EXPECT_EQ(player.Do("events")["events"].empty(), !launch.analytics);
    EXPECT_EQ(player.CanTap("BuySUBSCRIPTION_MONTH"), launch.age == "Over13");
    player.ExpectFlawless();
  }
}

TEST(PrivacyTest, TheAgeGateOnlyClicksUntilItHasFadedIn) {
  Player player;
  const auto clicks = [&] { return std::ranges::count(player.Do("sounds")["sounds"], Json("ui/click")); };
  const Vec2 over = CentreOf(player.WaitFor("Over13"));
  const Vec2 privacy = CentreOf(player.WaitFor("AgeGatePrivacy"));
  // Before the cover fades, and while it does.
  for (const float wait : {0.f, 0.2f}) {
    player.Step(wait);
    const auto before = clicks();
    player.TapAt(over);
    player.TapAt(privacy);
    EXPECT_EQ(clicks(), before + 2);
  }
  EXPECT_TRUE(player.Sees(GetText("AgeGateTitle")));
  EXPECT_EQ(player.Do("prefs")["prefs"]["UserOver13"], nullptr);
  EXPECT_THAT(player.Do("urls")["urls"], IsEmpty());

  player.Step(0.5f);
  player.TapAt(over);
  player.Step(1);
  EXPECT_EQ(player.Do("prefs")["prefs"]["UserOver13"], 1);
}

TEST(PrivacyTest, ARefusalKeepsAllAdsAwayUntilItIsChanged) {
  Player player({.veteran = true});
  player.Step(1);
  ASSERT_TRUE(PrivacyFlow::PrivacyRequired());
  PrivacyFlow::ShowPrivacyOptions();
  player.Tap("RefuseConsent");
  player.Restart();
  OpenStage(player);
  AdManager::Instance().TryLoadInterstitial(AdPlacement::InterstitialZen);
  player.Do("match zen");
  EXPECT_EQ(player.Do("ads")["requested"], 0);
  EXPECT_THAT(player.Do("events")["events"], IsEmpty());

  PrivacyFlow::ShowPrivacyOptions();
  player.Tap("AcceptConsent");
  player.Restart();
  OpenStage(player);
  player.Do("match zen");
  EXPECT_THAT(player.Do("ads")["shown"], ElementsAre("InterstitialZen"));
}

TEST(PrivacyTest, ThePermissionPanelTakesOneAnswerAndLetsTimeGoOn) {
  Player player({.veteran = true, .locale = "de_DE"});
  OpenStage(player);
  AdManager& ads = AdManager::Instance();
  ads.privacy.OnExternalPermissionChecked(false);
  player.Step(1);
  EXPECT_TRUE(ads.privacy.ForbidsAds());
  player.ExpectFlawless();
  player.Tap("Verstanden");
  player.Step(1);
  EXPECT_FALSE(ads.privacy.ForbidsAds());

  std::vector<bool> answers;
  WriteExternalRequestScript::Create().SetAsConsentPanel({ads, [&](bool yes) { answers.push_back(yes); }},
                                                         true);
  const Vec2 yes = CentreOf(player.WaitFor("PermissionYes"));
  EXPECT_EQ(player.Look()["timeScale"], 0);
  player.Tap("PermissionCancel");
  player.TapAt(yes);
  player.Step(1);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(player.Look()["timeScale"], 1);
}

TEST(PrivacyTest, ThePermissionPanelFitsInEveryLanguage) {
  for (const LanguageInfo& language : kLanguages) {
    SCOPED_TRACE(language.iso);
    Player player({.veteran = true, .locale = std::string(language.iso)});
    OpenStage(player);
    AdManager::Instance().privacy.OnExternalPermissionChecked(false);
    player.WaitFor("PermissionYes");
    player.Step(1);
    player.ExpectFlawless();
  }
}

TEST(AdsTest, ARewardedAdReportsHowItEnded) {
  const struct {
    std::vector<std::string> before, during;
    std::vector<VideoResult> results;
  } cases[] = {
      {{}, {}, {Finished}},
      {{}, {"background on", "step 1", "background off"}, {Finished}},
      {{}, {"back"}, {Skipped}},
      {{}, {"open Store"}, {}},
      {{"ads never-opens"}, {}, {Failed}},
      {{"ads fails-to-show"}, {}, {Failed, Failed}},
      {{"reachable off", "step 3"}, {}, {Failed}},
  };
  for (const auto& show : cases) {
    SCOPED_TRACE(Json(show.before).dump() + Json(show.during).dump());
    Player player({.veteran = true});
    OpenStage(player);
    for (const std::string& command : show.before) player.Do(command);
    AdManager& ads = AdManager::Instance();
    std::vector<VideoResult> results;
    ads.TryShowVideo(AdPlacement::RewardedVideoShop, {ads, [&](VideoResult end) { results.push_back(end); }});
    player.Step(1);
    for (const std::string& command : show.during) player.Do(command);
    player.Step(kAdSeconds);
    EXPECT_EQ(results, show.results);
    EXPECT_FALSE(ads.ShowingAd());
  }
}

TEST(AdsTest, TheSceneChangesAfterAnInterstitialOrAtOnceWithoutOne) {
  for (const std::string fault : {"ok", "fails-to-show", "no-fill"}) {
    SCOPED_TRACE(fault);
    Player player({.veteran = true});
    player.Do("ads " + fault);
    OpenStage(player);
    AdManager::Instance().TryShowInterstitialAfterSoloLoop(/*toMenu=*/false);
    player.Step(1);
    EXPECT_EQ(player.Scene(), fault == "ok" ? "Stage" : "singleplayerGame");
    player.WaitForScene("singleplayerGame", 2);

    player.Do("open Store");
    player.Do("background on");
    player.Do("background off");
    player.Step(1);
    EXPECT_EQ(player.Scene(), "Store");
  }
}

TEST(OfferTest, ThePopupCanBeTriedAgainAndIsDismissedOnce) {
  Player player({.veteran = true});
  RewardedAdPopupHandler& popup = AddRewardedAdPopup(OpenStage(player));
  int dismissed = 0, paid = 0;
  const auto onResult = [&](VideoResult result) {
    if (result != Finished) return;
    ++paid;
    popup.DismissBtnPressed();
  };
  Time::SetScale(0);
  popup.ShowAdPanel(
      AdPanelMode::LastChance, [&] { ++dismissed; },
      [&] {
        AdManager::Instance().TryShowVideo(AdPlacement::RewardedVideoSoloGameOver, {popup, onResult});
      });
  player.Tap("WatchAd");
  player.Tap("CloseAd");
  player.Step(1);
  EXPECT_EQ(paid, 0);
  player.ExpectFlawless();
  player.Tap("WatchAd");
  player.Step(kAdSeconds + 1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(popup.ShowingAdPanel());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST(OfferTest, TheBannerPaysByTierAndOnlyForAFinishedAd) {
  Player player({.veteran = true});
  AdButtonScript& banner = AddAdBanner(OpenStage(player));
  Data().progress.selectedTier = 7;
  banner.WillShowAdBanner();
  player.WaitForText("Get 40 tavocoins");
  player.Tap("WatchCoinAd");
  player.Tap("CloseAd");
  player.WaitForText("That didn't work");
  player.Step(1);
  EXPECT_EQ(Coins(player), 0);
  player.Tap("WatchCoinAd");
  player.Step(kAdSeconds);
  EXPECT_EQ(Coins(player), 40);
  EXPECT_FALSE(player.CanTap("WatchCoinAd"));
  EXPECT_EQ(GetRewardVal(AdRewardType::Mid, 13), 0);
}

TEST(OfferTest, EveryLookFitsInEveryLanguage) {
  for (const LanguageInfo& language : kLanguages) {
    SCOPED_TRACE(language.iso);
    Player player({.veteran = true, .locale = std::string(language.iso)});
    Object& stage = OpenStage(player);
    RewardedAdPopupHandler& popup = AddRewardedAdPopup(stage);
    AdButtonScript& banner = AddAdBanner(stage);
    player.Do("reachable off");
    for (const bool adsRemoved : {false, true}) {
      AdManager::Instance().adsRemoved = adsRemoved;
      for (int mode = 1; mode <= 5; ++mode) {
        popup.ShowAdPanel(
            AdPanelMode{mode}, [] {}, [] {});
        player.WaitFor("WatchAd");
        player.ExpectFlawless();
        if (!adsRemoved) {
          player.Tap("WatchAd");
          player.ExpectFlawless();
        }
        player.Tap("DismissOffer");
        player.Step(1);
      }
      banner.WillShowAdBanner();
      player.WaitFor("WatchCoinAd");
      player.ExpectFlawless();
      if (!adsRemoved) {
        player.Tap("WatchCoinAd");
        player.ExpectFlawless();
      }
    }
  }
}

TEST(DailyRewardTest, OneCardIsFreeAndASkippedAdUsesUpAPick) {
  Player player({.veteran = true});
  Object& canvas = OpenStage(player);
  int given = 0;
  const auto open = [&] { DailyRewardManager::Show({canvas, [&] { ++given; }}); };
  open();
  player.Step(1);
  player.Tap("CloseDaily");
  player.Step(1);
  EXPECT_FALSE(DailyRewardManager::dailyOut());
  EXPECT_EQ(given, 0);

  open();
  player.Step(1);
  player.Tap("Card2");
  const int free = Coins(player);
  EXPECT_THAT(free, testing::AnyOf(10, 20, 50, 100));
  player.Step(1);
  player.Tap("Card1");
  player.Tap("CloseAd");
  player.Step(1);
  EXPECT_EQ(Coins(player), free);
  player.Tap("Card3");
  player.Step(kAdSeconds + 1);
  const int total = Coins(player);
  EXPECT_GT(total, free);
  player.Tap("Card1");
  player.Step(kAdSeconds);
  EXPECT_EQ(player.Do("ads")["shown"].size(), 2u);
  EXPECT_EQ(given, 1);
  player.ExpectFlawless();

  player.Do("open Store");
  EXPECT_FALSE(DailyRewardManager::dailyOut());
  player.Restart();
  EXPECT_EQ(Coins(player), total);
}

TEST(DailyRewardTest, TheTitlesBannerIsWiderInGermanAndTallerInGermanAndItalian) {
  const std::pair<const char*, Vec2> cases[] = {
      {"en_US", {800, 124}}, {"ru_RU", {800, 124}}, {"de_DE", {865, 160}}, {"it_IT", {800, 160}}};
  for (const auto& [locale, size] : cases) {
    SCOPED_TRACE(locale);
    Player player({.veteran = true, .locale = locale});
    OpenStage(player);
    DailyRewardManager::Show({});
    player.Step(1);
    const auto labels = World::Get().FindAll<Label>();
    const auto title = std::ranges::find(labels, GetText("DailyPanelTitle"), &Label::text);
    ASSERT_NE(title, labels.end());
    const Object& banner = *(*title)->GetObject().Parent()->Parent();
    EXPECT_EQ(banner.size.x, size.x);
    EXPECT_EQ(banner.size.y, size.y);
    player.ExpectFlawless();
  }
}

TEST(DailyRewardTest, WithAdsRemovedAllThreeCardsOpenAtOnce) {
  Player player({.veteran = true});
  OpenStage(player);
  AdManager::Instance().adsRemoved = true;
  DailyRewardManager::Show({});
  int total = 0;
  for (const char* card : {"Card1", "Card2", "Card3"}) {
    player.Tap(card);
    player.Step(0.35f);
  }
  player.Step(1);
  EXPECT_EQ(player.Do("events")["events"].back()["properties"]["Action"], "Daily_Second_Card");
  for (const DailyCard* card : World::Get().FindAll<DailyCard>()) total += card->coins;
  EXPECT_EQ(Coins(player), total);
  EXPECT_THAT(player.Do("ads")["shown"], IsEmpty());
}

TEST(DailyRewardTest, TheMenuOffersItOnceADay) {
  const ServerProcess server;
  Player player({.veteran = true, .server = server.Url()});
  player.Do("pref LastRewardYear 2000");
  player.Do("pref LastRewardDay 1");
  player.WaitFor("DailyReward", 30);
  player.Step(1);
  player.Tap("DailyReward");
  player.WaitFor("Card1");
  player.Step(1);
  player.Tap("Card1");
  player.Step(1);
  player.Back();
  player.Step(1);
  EXPECT_GT(Coins(player), 0);
  player.Tap("DailyReward");
  player.Step(1);
  EXPECT_FALSE(DailyRewardManager::dailyOut());
}

TEST(DailyRewardTest, AFinishedAdPaysAlthoughThePanelHasGone) {
  Player player({.veteran = true});
  OpenStage(player);
  DailyRewardManager::Show({});
  player.Step(1);
  player.Tap("Card1");
  player.Step(1);
  const int free = Coins(player);
  player.Tap("Card2");
  DailyRewardManager::Instance()->GetObject().Destroy();
  player.Step(kAdSeconds);
  EXPECT_GT(Coins(player), free);
}

}  // namespace
}  // namespace tavomi::test
