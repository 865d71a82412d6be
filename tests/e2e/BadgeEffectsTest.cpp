#include <gmock/gmock.h>

#include "badges/MatchBadges.h"
#include "badges/vehicles/Arena.h"
#include "board/gameConstructor.h"
#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"
#include "e2e/Bot.h"
#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/physics/Body.h"
#include "engine/scene/World.h"

namespace tavomi::test {
namespace {

using enum BadgeId;

constexpr int kPurse = 500;
constexpr Vec2 kFireButton{270, 910};
constexpr char kFourRows[] = "housecat dreamlin stoneapr trainedo";
constexpr char kSevenRows[] = "housecat dreamlin stoneapr trainedo housecat dreamlin stoneapr";

/// A classic match with the badges that were picked in its loadout, in which nothing falls by itself.
struct Match {
  explicit Match(const std::vector<BadgeId>& loadout) {
    Data().profile.BadgesDataB.fill(true);
    Data().profile.MaxBadges = BadgeBar::kSlots;
    Data().profile.TotalScore = kPurse;
    Data().progress.lockTierChange = true;
    player.WaitUntil("the words", [] { return !Data().words.IsBusy(); });
    MatchMode::Current().ChooseSolo(GameModeKind::Classic);
    player.Do("open singleplayerGame");
    for (const BadgeId badge : loadout) Equip(badge);
    player.Tap("LoadoutDone");
    player.WaitUntil("the opening lines", [this] { return Game().badgeState.badgesAreSelectable; });
    player.Do("hold on");
    Lay(kFourRows);
  }

  gameConstructor& Game() { return *gameConstructor::Current(); }
  MatchBadges& Badges() { return *Game().GetObject().Get<MatchBadges>(); }
  bool IsReady(int slot = 1) { return Badges().bar.Slot(slot).control.IsReady(); }
  int Spent() { return kPurse - Data().profile.TotalScore; }
  int Tiles() { return static_cast<int>(player.Look()["tiles"].size()); }
  int Tiles(std::string_view kind) { return static_cast<int>(bot.Tiles(kind).size()); }
  Object* Find(std::string_view name) { return World::Get().Find(name); }

  void Equip(BadgeId badge) {
    const std::string card = fmt::format("Card{}", static_cast<int>(badge));
    player.WaitFor("LoadoutDone");
    if (!player.CanTap(card)) player.Swipe({430, 400}, {110, 400});
    player.Tap(card);
  }
  void Lay(const std::string& rows) { player.Do("lay " + rows); }
  void Drop(const std::string& what) {
    player.Do("drop " + what);
    player.Step(1.6f);
  }
  /// Also waits out the time in which the slot ignores a second tap.
  void TapSlot(int slot = 1) {
    player.Tap(fmt::format("BadgeSlot{}", slot));
    player.Step(0.5f);
  }
  /// Fills the second column to the top, and waits until a saver has stepped in.
  void Overflow() {
    Lay(std::string(kSevenRows) + " .s...... .t......");
    player.Do("drop plain 2 e");
    player.WaitUntil("the saver", [this] { return Game().badgeState.SaverPause; });
  }

  /// Waits for the barrel to point that many degrees to the right of straight down.
  void Fire(float degrees = 0) {
    player.WaitFor("Fire");
    player.Step(0.6f);
    player.Down(kFireButton);
    for (int frame = 0; frame < 180 && std::abs(Find("Turret")->rotation - degrees) > 1.5f; ++frame)
      player.Step(1 / 60.f);
    player.Up(kFireButton);
  }

  /// Follows the projectile to its end, and gives the number of times that it turned from falling to rising.
  int Follow(const std::function<void(Vec2 at)>& eachFrame = [](Vec2) {}) {
    int bounces = 0;
    bool falling = true;
    const Ref<Object> shot = Find("Projectile");
    EXPECT_TRUE(shot);
    for (int frame = 0; shot && frame < 25 * 60; ++frame) {
      const Vec2 before = shot->position;
      eachFrame(before);
      player.Step(1 / 60.f);
      if (!shot || shot->position.y == before.y) continue;
      bounces += std::exchange(falling, shot->position.y < before.y) && !falling;
    }
    EXPECT_FALSE(shot) << "stuck at " << shot->position.x << ", " << shot->position.y;
    return bounces;
  }

  Player player{{.veteran = true}};
  Bot bot{player};
};

void ExpectOnScreen(Vec2 at) {
  ASSERT_LT(std::abs(at.x), kArenaHalfWidth);
  ASSERT_LT(at.y, 5);
}

/// Lets the next roll be the first that brings this effect.
void RigLuck(LuckyEffect effect) {
  for (int seed = 0;; ++seed) {
    Random trial(seed);
    if (RollLucky(trial, {}).effect == effect) return void(Rng() = Random(seed));
  }
}

void Shoot(Match& m) {
  m.TapSlot();
  m.Fire();
  m.player.Step(1.6f);
  EXPECT_LE(m.Tiles(), 28);
}

void ScoreWithCoinBadge(Match& m) {
  m.bot.Play("house");
  const int multiplied = m.bot.Score();
  m.Game().badgeState.HasDouble = m.Game().badgeState.HasQuad = false;
  m.Lay(kFourRows);
  m.bot.Play("house");
  EXPECT_GT(multiplied, m.bot.Score() - multiplied);
  EXPECT_THAT(m.player.Do("sounds").dump(), testing::HasSubstr("badges/coins"));
}

void PunchTile(Match& m, std::string_view kind, int cost) {
  m.Game().stats.score = 100;
  m.TapSlot();
  EXPECT_TRUE(m.player.Sees("On"));
  const int before = m.Tiles(kind);
  m.player.TapAt(CentreOf(m.bot.Tiles(kind).front()));
  EXPECT_EQ(m.Tiles(kind), before - 1);
  EXPECT_EQ(m.bot.Score(), 100 - cost);
}

struct BadgeCase {
  const char* name;
  BadgeId badge;
  /// Uses it on four rows of letters, and checks what it did.
  void (*act)(Match& m);
  /// From the start of `act` until the slot is ready again, to within a few seconds. 0 without a cooldown.
  float readyAfter;
};

// clang-format off
const BadgeCase kCases[] = {
    {"Wildcard", Wildcard, [](Match& m) {
       m.bot.Spell("ho");
       m.TapSlot();
       m.bot.Spell("se");
       EXPECT_EQ(m.player.Look()["word"], "hoWse");
       m.bot.Send();
       EXPECT_EQ(m.Tiles(), 28);
     }, 30},
    {"Double", Double, ScoreWithCoinBadge, 0},
    {"FirstAid", FirstAid, [](Match& m) {
       m.Drop("ice 3 a");
       m.Drop("stone 6 b");
       m.TapSlot();
       m.player.Step(0.5f);
       EXPECT_EQ(m.Tiles("plain"), 34);
     }, 63},
    {"Chomp", Chomp, [](Match& m) {
       m.Drop("plain 6 a");
       m.TapSlot();
       m.player.WaitUntil("the chomp to leave", [&] { return !m.Find("Chomp"); });
       EXPECT_EQ(m.Tiles(), 28);
     }, 92},
    {"Tank", Tank, Shoot, 91},
    {"Punch", Punch, [](Match& m) { PunchTile(m, "plain", 15); }, 0},
    {"GetLucky", GetLucky, [](Match& m) {
       const Vec2 slot = CentreOf(m.player.WaitFor("BadgeSlot1"));
       m.player.Down(slot);
       RigLuck(LuckyEffect::Burn);
       m.player.Up(slot);
       m.player.Step(3);
       EXPECT_EQ(m.Tiles(), 24);
     }, 20},
    {"Quad", Quad, ScoreWithCoinBadge, 0},
    {"Shield", Shield, [](Match& m) {
       m.Drop("ghost 3 a");
       m.TapSlot();
       m.player.Step(24);
       m.Game().spawner.MpTrapSpawn(TrapKind::Bomb, false);
       EXPECT_EQ(m.Tiles("plain"), m.Tiles());
       EXPECT_TRUE(m.Find("Flag"));
       m.player.Step(2);
       EXPECT_FALSE(m.Game().badgeState.Shielded);
       EXPECT_FALSE(m.Find("Flag"));
     }, 117},
    {"GoodBoy", GoodBoy, [](Match& m) {
       m.TapSlot();
       m.player.Step(25);
       m.Drop("plain 1 a");
       m.Drop("plain 2 a");
       EXPECT_EQ(m.Tiles(), 29);
       m.player.Step(3);
       EXPECT_FALSE(m.Find("GoodBoy"));
     }, 120},
    {"BouncingBall", BouncingBall, Shoot, 91},
    {"Knuckles", Knuckles, [](Match& m) {
       m.Drop("stone 4 a");
       PunchTile(m, "stone", 30);
     }, 0},
    {"CreditCard", CreditCard, [](Match& m) {
       m.Game().stats.score = 200;
       m.Game().ending.HandleGameOver();
       EXPECT_EQ(m.Spent(), -30);
       Data().AddTavocoins(-30);
     }, 0},
    {"FatBurner", FatBurner, [](Match& m) {
       for (int word = 0; word < 5; ++word) {
         m.Lay("birthday stoneapr trainedo");
         m.bot.Play("birthday");
       }
       m.player.Step(1.5f);
       EXPECT_EQ(m.Tiles(), 8);
     }, 0},
    {"LifeSaver", LifeSaver, [](Match& m) {
       m.Overflow();
       m.player.Step(12);
       m.bot.Play("toast");
       m.player.Step(5);
       EXPECT_FALSE(m.bot.IsOver());
       EXPECT_FALSE(m.Game().badgeState.SaverOnGame || m.Game().badgeState.SaverPause);
     }, 0},
    {"Cutter", Cutter, [](Match& m) {
       m.Lay(kSevenRows);
       m.Drop("plain 1 a");
       EXPECT_LE(m.Tiles(), 57 - 8);
       EXPECT_GE(m.bot.Score(), 8);
       m.Lay(kFourRows);
     }, 61},
    {"Pinball", Pinball, Shoot, 121},
    {"BigBoom", BigBoom, [](Match& m) {
       m.Overflow();
       m.player.Step(0.2f);
       for (int tap = 0; tap < 23; ++tap) m.player.TapAt({270, 480});
       EXPECT_NEAR(m.Badges().bigBoom.BoomRadius.Radius(), 2.12f, 1e-4);
       EXPECT_EQ(m.player.Look()["word"], "");
       m.player.Step(6);
       EXPECT_LT(m.Tiles(), 30);
       EXPECT_FALSE(m.bot.IsOver());
     }, 0},
};
// clang-format on

class EveryBadgeTest : public testing::TestWithParam<BadgeCase> {};

TEST_P(EveryBadgeTest, ActsIsChargedOnceAndCoolsDown) {
  const BadgeCase& given = GetParam();
  Match m({given.badge});
  const bool paidAtStart = IsPassive(given.badge) && given.badge != LifeSaver && given.badge != BigBoom;
  EXPECT_EQ(m.Spent(), paidAtStart ? GetBadgePrice(given.badge) : 0);

  const double start = Time::Now();
  given.act(m);
  if (given.readyAfter > 0) {
    m.player.Step(given.readyAfter - 2 - static_cast<float>(Time::Now() - start));
    EXPECT_FALSE(m.IsReady());
    m.player.WaitUntil(
        "the cooldown", [&] { return m.IsReady(); }, 5);
    m.player.Step(1);
    m.Lay(kFourRows);
    m.Game().stats.score = 0;
    given.act(m);
  }
  EXPECT_EQ(m.Spent(), GetBadgePrice(given.badge));
  m.player.ExpectFlawless();
}

INSTANTIATE_TEST_SUITE_P(, EveryBadgeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(BadgeBarTest, TheWildcardIsPaidWithItsWordAndNeverDoubled) {
  Match m({Wildcard});
  m.TapSlot();
  m.player.Step(20);  // Past the reminder.
  m.TapSlot();
  EXPECT_EQ(m.player.Look()["word"], "W");

  m.Game().lastChance.ResetBoard(0);
  EXPECT_EQ(m.player.Look()["word"], "");
  EXPECT_TRUE(m.IsReady());
  EXPECT_EQ(m.Spent(), 0);
}

TEST(BadgeBarTest, OneFistAtATime) {
  Match m({Punch, Knuckles});
  m.TapSlot(1);
  m.TapSlot(2);
  EXPECT_EQ(m.Game().badgeState.Punch, PunchMode::Knuckles);
  EXPECT_EQ(m.Badges().bar.Slot(1).GetObject().position.y, 0);
  m.TapSlot(2);
  EXPECT_EQ(m.Game().badgeState.Punch, PunchMode::None);
  EXPECT_FALSE(m.player.Sees("On"));
}

TEST(BadgeBarTest, ABoostShortensTheCooldownAndAFreeBadgeCostsNothing) {
  Match m({FirstAid});
  Data().purchases.FreeBadgeTypes = {FirstAid};
  m.Badges().bar.CooldownMultiplier = kBoostedCooldown;
  m.TapSlot();
  m.player.Step(41);
  EXPECT_FALSE(m.IsReady());
  m.player.Step(2);
  EXPECT_TRUE(m.IsReady());
  EXPECT_EQ(m.Spent(), 0);
}

TEST(BadgeBarTest, NothingActsOnceTheMatchIsOver) {
  Match m({Chomp, GetLucky, Shield, Pinball});
  m.TapSlot(4);
  m.player.Step(1);
  RigLuck(LuckyEffect::GoodBoy);
  m.Badges().bar.TapSlot(2);
  m.Game().ending.HandleGameOver();
  EXPECT_EQ(m.Game().stats.BadgeRefund, GetBadgePrice(Chomp) + GetBadgePrice(Shield));

  const int spent = m.Spent();
  m.Badges().bar.TapSlot(1);
  m.player.TapAt(kFireButton);
  EXPECT_FALSE(m.Find("Projectile"));
  m.player.Step(2);
  for (const char* gone : {"Chomp", "GoodBoy", "Tank", "Flippers"}) EXPECT_FALSE(m.Find(gone)) << gone;
  EXPECT_EQ(m.Spent(), spent);
  EXPECT_EQ(spent, GetBadgePrice(Pinball) + GetBadgePrice(GetLucky));
  m.player.Step(60);
  EXPECT_FALSE(m.IsReady(2));
}

TEST(BadgeBarTest, ShowsTheOpponentsBadgesAndClosesUpTheirBanners) {
  Match m({Tank});
  m.Badges().bar.PutOpBadges(std::vector{Shield, static_cast<BadgeId>(77), Tank, Tank, Tank, Tank, Tank});
  m.Badges().bar.ShowOpponent(true);
  EXPECT_FALSE(m.player.CanTap("BadgeSlot1"));
  EXPECT_EQ(m.Find("Opponent")->Children()[1]->Get<Image>()->GetSprite(),
            fillBadges::GetBadgeSprite(Wildcard));

  for (const BadgeId used : {Shield, Tank, Chomp}) {
    m.Badges().banners.opponent.OpUsedBadge(used);
    m.player.Step(0.9f);
  }
  const auto places = [&] {
    std::vector<float> xs;
    for (const Object* banner : m.Find("OpBadgeGroup")->Children()) xs.push_back(banner->position.x);
    return xs;
  };
  EXPECT_THAT(places(), testing::ElementsAre(0, -128, -256));
  m.player.Step(1);
  EXPECT_THAT(places(), testing::ElementsAre(0, -128));
}

TEST(VehicleTest, WaitsForItsShotWhichNeedsAWholePress) {
  Match m({Tank});
  m.Lay("...a.... ...e.... ...i.... ...o....");
  m.TapSlot();
  m.player.Step(1);
  m.player.Swipe(kFireButton, kFireButton - Vec2(0, 200));
  m.player.Step(20);
  EXPECT_EQ(m.Tiles(), 4);
  EXPECT_FALSE(m.IsReady());

  // Four vowels and then the fifth are not the five of one shot.
  m.Fire(-3);
  m.Follow();
  EXPECT_EQ(Data().profile.Shot, 4);
  for (const char* column : {"...u....", "...a.... ...e.... ...i.... ...o.... ...u...."}) {
    EXPECT_FALSE(Data().profile.GotPinball);
    m.player.Step(1.5f);
    m.Lay(column);
    m.Badges().vehicle.ActivateTank(AmmoType::Tank);
    m.Fire(-3);
    m.Follow();
  }
  EXPECT_TRUE(Data().profile.GotPinball);
}

TEST(VehicleTest, EveryShotEndsAndEveryBallBouncesOnTheScreen) {
  Match m({Tank});
  for (const AmmoType ammo : {AmmoType::Tank, AmmoType::Ball, AmmoType::Pinball}) {
    for (float degrees = -59; degrees < 60; degrees += 9.8f) {
      SCOPED_TRACE(fmt::format("ammunition {} at {}", static_cast<int>(ammo), degrees));
      m.Lay(kFourRows);
      m.Badges().vehicle.ActivateTank(ammo);
      m.Fire(degrees);
      const int bounces = ammo == AmmoType::Tank ? m.Follow() : m.Follow(ExpectOnScreen);
      EXPECT_GE(bounces, ammo == AmmoType::Ball ? 1 : 0);
      m.player.Step(1.5f);
      EXPECT_FALSE(m.Find("Flippers") || m.Find("Basket") || m.Find("Tank"));
    }
  }
}

TEST(VehicleTest, TheFlippersSendThePinballBackIntoTheTiles) {
  Match m({Pinball});
  for (const float degrees : {-40.f, -15.f, 12.f, 30.f, 55.f}) {
    SCOPED_TRACE(degrees);
    m.Lay(kSevenRows);
    m.Badges().vehicle.ActivateTank(AmmoType::Pinball);
    m.Fire(degrees);

    bool held = false;
    int returns = 0;
    float lastY = 4;
    m.Follow([&](Vec2 at) {
      ExpectOnScreen(at);
      returns += std::exchange(lastY, at.y) < -1 && at.y >= -1;
      if (std::exchange(held, at.y < -3) == held) return;
      for (const int finger : {0, 1})
        m.player.Do(fmt::format("{} {} 840 {}", held ? "down" : "up", 135 + 270 * finger, finger));
    });
    EXPECT_GE(returns, 1);
    for (const int finger : {0, 1}) m.player.Up({270, 840}, finger);
    m.player.Step(1.5f);
  }
}

TEST(SaverTest, ARescueThatFailsLosesTheMatch) {
  for (const BadgeId saver : {LifeSaver, BigBoom}) {
    Match m({saver});
    m.Game().lastChance.ShownRevive = true;
    m.Overflow();
    m.player.Step(4.5f);
    EXPECT_FALSE(m.bot.IsOver());
    m.player.WaitUntil(
        "the loss", [&] { return m.bot.IsOver(); }, 12);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST(SaverTest, ATileThatWasClearedAndDroppedAgainIsNotStillOnTop) {
  Match m({LifeSaver});
  m.Overflow();
  m.player.Step(14.5f);
  m.Lay(kSevenRows);
  for (int column = 1; column <= geometry::kColumns; ++column)
    m.player.Do(fmt::format("drop plain {} a", column));
  for (touchController* tile : m.Game().TilesC.ActiveTiles()) tile->body.useGravity = false;
  m.player.Step(2);
  EXPECT_FALSE(m.Game().badgeState.SaverPause);
  EXPECT_FALSE(m.bot.IsOver() || m.Game().mode.OnContinuePanel);
}

TEST(FireTest, CracksIceAndWearsAStoneDownBurnByBurn) {
  Match m({Tank});
  m.Lay("........");
  m.Drop("stone 2 a");
  m.Drop("ice 7 a");
  for (int burn = 0; burn < 4; ++burn) m.Badges().stack.LuckyStack();

  m.player.Step(2.5f);
  for (const auto& [stones, ices] : {std::pair{1, 1}, {1, 0}, {1, 0}, {0, 0}}) {
    EXPECT_EQ(m.Tiles("stone"), stones);
    EXPECT_EQ(m.Tiles("ice"), ices);
    m.player.Step(4);
  }
}

TEST(ChompTest, EatsThroughAStoneAndIce) {
  Match m({Chomp});
  m.Lay("...ab... ...cd...");
  m.Drop("ice 4 a");
  m.Drop("stone 5 a");
  m.TapSlot();
  m.player.WaitUntil("the chomp to leave", [&] { return !m.Find("Chomp"); });
  EXPECT_EQ(m.Tiles(), 2);
  EXPECT_EQ(m.Tiles("plain"), 2);
  EXPECT_EQ(Data().profile.Chomped, 3);
}

TEST(GetLuckyTest, BringsWhatItRolledAndWaitsForItBeforeCoolingDown) {
  using Came = bool (*)(Match&);
  using enum LuckyEffect;
  const std::tuple<LuckyEffect, Came, float> outcomes[] = {
      {LuckyEffect::Shield, [](Match& m) { return m.Find("Flag") != nullptr; }, 46.3f},
      {LuckyEffect::GoodBoy, [](Match& m) { return m.Find("GoodBoy") != nullptr; }, 50.3f},
      {Cut, [](Match& m) { return m.bot.Score() > 0; }, 20.3f},
      {Line, [](Match& m) { return m.Tiles() == 40; }, 20.3f},
      {Stone, [](Match& m) { return m.Tiles("stone") == 1; }, 20.3f},
      {Spy, [](Match& m) { return m.Tiles("spy") == 1; }, 20.3f},
      {Ball, [](Match& m) { return m.Find("Tank") != nullptr; }, 20.3f}};

  Match m({GetLucky});
  for (const auto& [effect, came, readyAfter] : outcomes) {
    SCOPED_TRACE(static_cast<int>(effect));
    m.Lay(kFourRows);
    RigLuck(effect);
    m.Badges().bar.TapSlot(1);
    m.player.Step(2);
    EXPECT_TRUE(came(m));
    if (effect == Ball) {
      m.player.Step(30);
      m.Fire();
      m.player.Step(2);
    }
    m.player.Step(readyAfter - 2.3f);
    EXPECT_FALSE(m.IsReady());
    m.player.Step(0.6f);
    EXPECT_TRUE(m.IsReady());
  }
  m.player.ExpectFlawless();
}

}  // namespace
}  // namespace tavomi::test
