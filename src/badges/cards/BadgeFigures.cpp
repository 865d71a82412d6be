#include "badges/cards/CardSubjects.h"
#include "badges/cards/Figure.h"
#include "board/MatchState.h"
#include "core/text/LangManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

using namespace palette;
using enum BadgeId;

constexpr float kFloor = -2.1f;
constexpr Sprite kImpact = "effects/impact";
constexpr Sprite kBall = "badges/vehicle/ball";

void DrawWildcard(const Figure& f) {
  f.Badge({-2.2f, 1.9f}, Wildcard, 1.2f);
  f.Sign({-0.95f, 1.9f}, "=");
  f.Board({1.3f, 1.9f}, {U"abc"});

  const auto example = [&](float x, float y, std::string before, std::string after) {
    const TypeStyle style = type::kHeading;
    f.Text({x - 2.05f, y}, std::move(before), 3, style.Right());
    f.Badge({x, y}, Wildcard, 0.85f);
    f.Text({x + 2.05f, y}, std::move(after), 3, style.Left());
  };
  example(-0.9f, 0.3f, "", GetText("MoreInfoWildLine1"));
  example(0, -0.8f, GetText("MoreInfoWildLine2a"), GetText("MoreInfoWildLine2b"));
  example(0.6f, -1.9f, GetText("MoreInfoWildLine3a"), GetText("MoreInfoWildLine3b"));
}

/// Two words, each without and with the badge.
void DrawPoints(const Figure& f, BadgeId badge, std::string_view keyName, Paint boosted) {
  for (int row = 1; row <= 4; ++row) {
    const float y = 3.1f - 1.15f * static_cast<float>(row) - (row > 2 ? 0.4f : 0);
    const bool withBadge = row % 2 == 0;
    f.Text({-2.4f, y}, GetText(fmt::format("MoreInfoDoubleLine{}a", row)), 3.4f, type::kValue.Left());
    if (withBadge) f.Badge({-0.1f, y}, badge, 0.9f);
    f.Sign({0.9f, y}, "=");
    f.Text({2.9f, y}, GetText(fmt::format("MoreInfo{}Line{}b", keyName, row)), 2.8f,
           type::kValue.In(withBadge ? boosted : kText).Left());
  }
}

void DrawFirstAid(const Figure& f) {
  f.Trap({-3, 1.2f}, TrapType::Ice);
  f.Trap({-3, 0}, TrapType::Eye);
  f.Trap({-3, -1.2f}, TrapType::Bomb);
  f.Sign({-1.7f, 0}, "+");
  f.Badge({0, 0}, FirstAid, 1.8f);
  f.Sign({1.7f, 0}, "=");
  f.Tile({3, 1.2f}, U'i');
  f.Tile({3, 0}, U'e');
  f.Tile({3, -1.2f}, U'b');
}

/// `from` is 1 for a bite from above and -1 for one from below.
void BittenTile(const Figure& f, Vec2 at, float from) {
  f.Tile(at, U'g').rotation = 8;
  f.Picture(at + Vec2(0, from * 0.52f), "effects/puff", Vec2(0.8f), Figure::kGround.Now()).scale.y = -from;
  for (const float side : {-1.f, 1.f}) {
    f.Picture(at + Vec2(side * 0.68f, 0.55f), "effects/shard", Vec2(0.26f), kAmber).scale.x = side;
    f.Picture(at + Vec2(side * 0.85f, 0.85f), "effects/shard", Vec2(0.17f), kAmber).scale.x = -side;
  }
}

void DrawChomp(const Figure& f) {
  f.Board({0, kFloor}, {U"y....", U"sn...", U"ebtul", U"ukfyg"});
  BittenTile(f, {1, kFloor + 2}, 1);
  f.Picture({1, kFloor + 3.2f}, "badges/effects/chomp-open", Vec2(1.3f));
  for (const float x : {0.f, 2.f}) f.Arrow({{x, 2.3f}, {x, 1.3f}});
}

void Vehicle(const Figure& f) {
  constexpr Vec2 kPivot{-0.4f, 2.05f};
  f.Picture(kPivot + Vec2(0, 0.15f), "badges/vehicle/hull", Vec2(1.9f));
  f.Picture(kPivot + Direction(-60) * 0.65f, "badges/vehicle/barrel", Vec2(0.8f)).rotation = 30;
  f.Picture(kPivot, "badges/vehicle/turret", Vec2(0.85f));
  f.Picture(kPivot + Direction(-60) * 1.2f, kImpact, Vec2(0.6f));
}

void DrawTank(const Figure& f) {
  f.Board({0, kFloor}, {U".n...", U"ebtu.", U"ukfyg"});
  Vehicle(f);
  f.Stroke({{0.45f, 0.55f}, {0.95f, -0.3f}}, kGold.WithAlpha(0.5f), 14);
  f.Picture({1.4f, -1.05f}, kImpact, Vec2(1.1f));
  f.Picture({1.08f, -0.5f}, "badges/vehicle/bullet", Vec2(0.7f)).rotation = -60;
}

/// The same three taps with the badge on and off.
void DrawBlows(const Figure& f, BadgeId badge) {
  constexpr int kBlows = 3;
  const bool knuckles = badge == Knuckles;
  for (const bool on : {true, false}) {
    const Vec2 foot(on ? -2.4f : 2.4f, 1.1f);
    f.Board(foot, {U"s..", U"e.."});
    f.Tile(foot + Vec2(0, 1), knuckles ? U'b' : U'y', knuckles ? Face::Bomb : Face::Plain, !on);
    f.Tile(foot, U'u', Face::Plain, !on);
    f.Tile(foot + Vec2(1, 0), U'g', Face::Plain, !on);
    if (knuckles && !on) f.Picture(foot + Vec2(-0.23f, 1.25f), "board/bomb-flag", Vec2(0.33f));
    if (on) {
      for (const Vec2 hit : {Vec2(0.25f, 1.2f), Vec2(0.25f, 0.2f), Vec2(1.25f, 0.2f)})
        f.Picture(foot + hit, kImpact, Vec2(0.7f));
      f.Text(foot + Vec2(0, -2.1f), GetText("MoreInfoPunchOn"), 3, type::kValue.Sized(38).In(kGreenText));
    }
    f.Badge(foot + Vec2(0, -1.2f), badge).alpha = on ? 1 : 0.45f;
  }
  f.DoubleArrow({-0.55f, 1.4f}, {0.55f, 1.4f});
  f.Text({-2.2f, kFloor}, GetText("MoreInfoPunchHits"), 3.4f, type::kValue.Right());
  f.Sign({0, kFloor}, "=");
  f.Text({2.2f, kFloor}, fmt::format("-{}pts", kBlows * PunchCost(knuckles)), 3.4f,
         type::kValue.In(kRedText).Left());
}

void DrawGetLucky(const Figure& f) {
  f.Text({-2.3f, 1.8f}, "50%", 3, type::kTitle.In(kBlueText));
  f.DoubleArrow({-0.6f, 1.8f}, {0.6f, 1.8f});
  f.Text({2.3f, 1.8f}, "50%", 3, type::kTitle.In(kRedText));

  constexpr std::tuple<Vec2, BadgeId, TrapType> kOutcomes[] = {{{-0.7f, 0.1f}, Shield, TrapType::Bomb},
                                                               {{0.7f, 0.1f}, Cutter, TrapType::Mag},
                                                               {{-0.7f, -1.3f}, BouncingBall, TrapType::Big},
                                                               {{0.7f, -1.3f}, FatBurner, TrapType::Spy}};
  for (const auto& [place, good, bad] : kOutcomes) {
    f.Badge(place + Vec2(-2.3f, 0), good, 1.2f);
    f.Trap(place + Vec2(2.3f, 0), bad).scale *= 1.15f;
  }
}

void DrawShield(const Figure& f) {
  for (int i = 0; i < 6; ++i)
    f.Trap({1.8f * static_cast<float>(i % 3 - 1), i < 3 ? 0.9f : -0.9f}, TrapType{i}).scale *= 1.45f;
  for (const float side : {-1.f, 1.f})
    f.Stroke({{side * 1.84f, 2.03f}, {side * -1.84f, -2.03f}}, kRed.WithAlpha(0.85f), 38);
}

void DrawGoodBoy(const Figure& f) {
  f.Board({0, kFloor}, {U"s....", U"eb.ul", U"uk.yg"});
  f.Tile({0, 2.15f}, U'g').alpha = 0.3f;
  f.Arrow({{0, 1.58f}, {0, 1.25f}});
  f.Tile({0, 0.65f}, U'g').alpha = 0.6f;
  f.Arrow({{0, 0.05f}, {0, -0.35f}});
  BittenTile(f, {0, kFloor + 1.05f}, -1);
  f.Picture({0, kFloor}, "badges/effects/good-boy-open", Vec2(1.1f));
}

void DrawBouncingBall(const Figure& f) {
  constexpr Vec2 kFirst{-3.2f, 1.9f}, kSecond{-1.1f, -1.5f}, kThird{3.1f, 0.9f};
  f.Arrow({{-2.75f, 1.15f}, {-1.6f, -0.7f}});
  f.Arrow({{-0.65f, -0.75f}, {0.4f, 1}, {1.5f, -1.9f}, {2.7f, 0.1f}});
  for (const Vec2 bounce : {Vec2(-1.1f, -2.2f), Vec2(1.5f, -2.1f)}) {
    for (const float side : {-1.f, 1.f})
      f.Stroke({bounce + Vec2(side * 0.45f, 0), bounce + Vec2(side * 0.8f, 0.18f)}, kAmberText);
  }
  f.Picture(kFirst, kBall, Vec2(1.2f)).alpha = 0.3f;
  Object& second = f.Picture(kSecond, kBall, Vec2(1.2f));
  second.alpha = 0.6f;
  second.rotation = f.Picture(kThird, kBall, Vec2(1.2f)).rotation = 300;
}

void DrawCreditCard(const Figure& f) {
  f.Picture({-1.5f, 1.5f}, icons::kCoin, Vec2(1.9f));
  f.Text({1.4f, 1.5f}, "+ <color=#2BA571>50%</color>", 3.4f, type::kTitle.Left());
  for (const bool withCard : {false, true}) {
    const float y = withCard ? -1.7f : -0.5f;
    f.Text({-2.5f, y}, GetText(withCard ? "MoreInfoCreditLine2" : "MoreInfoCreditLine1"), 3.4f,
           type::kValue.Left());
    if (withCard) f.Badge({-0.1f, y}, CreditCard, 0.9f);
    f.Sign({0.9f, y}, "=");
    f.Text({2.9f, y}, CoinText(withCard ? 150 : 100), 2.8f,
           type::kValue.In(withCard ? kGreenText : kText).Left());
  }
}

void DrawFatBurner(const Figure& f) {
  constexpr Sprite kStages[] = {"badges/bar/fire-1", "badges/bar/fire-2", "badges/bar/fire-3",
                                "badges/bar/fire-full"};
  for (int i = 0; i < std::ssize(kStages); ++i) {
    const float x = 2 * static_cast<float>(i) - 3;
    f.Picture({x, 0.7f}, kStages[i], Vec2(1.3f));
    if (i == 0) continue;
    f.Arrow({{x - 1.6f, 1.45f}, {x - 1.3f, 1.68f}, {x - 1, 1.75f}, {x - 0.7f, 1.68f}, {x - 0.4f, 1.45f}},
            kBlueText);
    f.Text({x - 1, 2.2f}, std::to_string(i), 1, type::kValue.In(kBlueText));
  }
  f.Board({0, kFloor}, {U"ebtul", U"ukfyg"});
  f.Picture({0, kFloor - 0.08f}, "badges/effects/fire-wall", Vec2(5.4f),
            Color::Hex(0xf8803c).WithAlpha(0.9f));
}

void DrawLifeSaver(const Figure& f) {
  f.Picture({0, 0}, icons::kSkull, Vec2(3), kText.Now());
  f.Stroke({{1.49f, 1.64f}, {-1.49f, -1.64f}}, kRed, 29);
  f.Ring({0, 0}, 4.7f, kRed, 29);
}

void DrawCutter(const Figure& f) {
  f.Board({0, kFloor}, {U"....o", U"...g.", U".my..", U"s..ul", U".kfyg"});
  for (const Vec2 cut : {Vec2(-2, 0), Vec2(-1, 1), Vec2(0, 1), Vec2(1, 2), Vec2(2, 2), Vec2(2, 3)}) {
    f.Ring(cut + Vec2(0, kFloor), 0.75f, kGreenText, 7);
  }
  f.Picture({0.1f, kFloor + 1.45f}, "effects/slash", Vec2(5.6f), kRed).rotation = 30;
}

void DrawPinball(const Figure& f) {
  f.Board({0, kFloor + 1.1f}, {U".n..", U"ebtu"});
  Vehicle(f);
  f.Picture({0.75f, 0.1f}, "badges/vehicle/pinball", Vec2(0.6f));
  for (const float side : {-1.f, 1.f}) {
    Object& flipper = f.Picture({side * 1.6f, kFloor - 0.05f}, "badges/vehicle/flipper", Vec2(2.4f));
    flipper.scale.x = -side;
    flipper.rotation = side < 0 ? -18 : -11;
  }
}

void DrawBigBoom(const Figure& f) {
  f.Picture({0, 0}, "badges/effects/blast", Vec2(3.9f));
  f.Picture({0, 0}, "badges/effects/boom", Vec2(2.3f));
  constexpr float kSizes[] = {39, 30, 48};
  const Paint paints[] = {kAmberText, kText, kRedText};
  for (int i = 0; i < 12; ++i)
    f.TapCue(Direction(30 * static_cast<float>(i) + 15) * Vec2(3.6f, 2.4f), kSizes[i % 3], paints[i % 3]);
}

/// In the order of BadgeId.
constexpr CardSubject kBadges[] = {
    {TextKey("WildCardTitle"), TextKey("WildCardDesc"), TextKey("WildCardDesc2"), DrawWildcard},
    {TextKey("DoubleTitle"), TextKey("DoubleDesc"), TextKey("DoubleDesc2"),
     [](const Figure& f) { DrawPoints(f, Double, "Double", kBlueText); }},
    {TextKey("FirstAidTitle"), TextKey("FirstAidDesc"), TextKey("FirstAidDesc2"), DrawFirstAid},
    {TextKey("ChompTitle"), TextKey("ChompDesc"), TextKey("ChompDesc2"), DrawChomp},
    {TextKey("TankTitle"), TextKey("TankDesc"), TextKey("TankDesc2"), DrawTank},
    {TextKey("PunchTitle"), TextKey("PunchDesc"), TextKey("PunchDesc2"),
     [](const Figure& f) { DrawBlows(f, Punch); }},
    {TextKey("LuckyTitle"), TextKey("LuckyDesc"), TextKey("LuckyDesc2"), DrawGetLucky},
    {TextKey("QuadTitle"), TextKey("QuadDesc"), TextKey("QuadDesc2"),
     [](const Figure& f) { DrawPoints(f, Quad, "Quad", kAmberText); }},
    {TextKey("ShieldTitle"), TextKey("ShieldDesc"), TextKey("ShieldDesc2"), DrawShield},
    {TextKey("GoodBoyTitle"), TextKey("GoodBoyDesc"), TextKey("GoodBoyDesc2"), DrawGoodBoy},
    {TextKey("BouncingTitle"), TextKey("BouncingDesc"), TextKey("BouncingDesc2"), DrawBouncingBall},
    {TextKey("KnuckleTitle"), TextKey("KnuckleDesc"), TextKey("KnuckleDesc2"),
     [](const Figure& f) { DrawBlows(f, Knuckles); }},
    {TextKey("CreditTitle"), TextKey("CreditDesc"), TextKey("CreditDesc2"), DrawCreditCard},
    {TextKey("FatBurnerTitle"), TextKey("FatBurnerDesc"), TextKey("FatBurnerDesc2"), DrawFatBurner},
    {TextKey("LifeSaverTitle"), TextKey("LifeSaverDesc"), TextKey("LifeSaverDesc2"), DrawLifeSaver},
    {TextKey("CutterTitle"), TextKey("CutterDesc"), TextKey("CutterDesc2"), DrawCutter},
    {TextKey("PinballTitle"), TextKey("PinballDesc"), TextKey("PinballDesc2"), DrawPinball},
    {TextKey("BigBoomTitle"), TextKey("BigBoomDesc"), TextKey("BigBoomDesc2"), DrawBigBoom},
};

}  // namespace

const CardSubject& SubjectOf(BadgeId badge) { return kBadges[BadgeIndex(badge)]; }

}  // namespace tavomi
