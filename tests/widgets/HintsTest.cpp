/*
 * Plays the hint bubble and the menu coin that opens it on a bare test engine, with taps sent
 * through the input system at the widgets' screen positions. The bubble takes time to open and
 * close, so most steps wait 0.4 seconds for it to come to rest, while some tests act halfway on
 * purpose. Results are read from the bubble's state, its signals and its labels.
 */
#include <gtest/gtest.h>

#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "support/TestPlatform.h"
#include "widgets/MenuCoinScript.h"
#include "widgets/TextBlobScript.h"
#include "widgets/TierCoin.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

class Hints : public testing::Test, protected test::TestEngine {
 protected:
  void Step(float seconds) {
    // Runs whole frames at 60 a second, so 0.4 seconds are 24 frames.
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) engine->Frame();
  }
  void Tap(const Object& object) {
    const Vec2 point = Camera::Main().WorldToScreen(object.WorldPosition());
    // Press and release get a frame each, so that widgets see the finger down before it lifts.
    Input::Get().Press(0, point);
    engine->Frame();
    Input::Get().Release(0, point);
    engine->Frame();
  }
  Object& Body() const { return *blob.GetObject().Child("HintBubble"); }
  void Open(BlobState state) {
    blob.BlobOn(state);
    Step(0.4f);
  }
  void Touch() {
    Tap(Body());
    Step(0.4f);
  }

  Object& canvas = CreateScreen();
  // Must stay below canvas, since members are built in the order of their declaration.
  TextBlobScript& blob = AddTextBlob(canvas);
};

TEST_F(Hints, OneHintNeverReplacesAnotherAndOnlyATouchUsesTheBadge) {
  int uses = 0;
  blob.BadgeUsed.Connect(blob, [&] { ++uses; });

  blob.BlobOn(BlobState::UseBadge);
  Step(0.2f);
  // This touch comes while the hint is still opening and leaves it up. The Bet hint asked for next
  // is dropped, and the second touch closes the first hint, which makes one use out of two
  // touches.
  Touch();
  Open(BlobState::Bet);
  EXPECT_EQ(blob.GetBlobState(), BlobState::UseBadge);
  Touch();
  EXPECT_EQ(blob.GetBlobState(), BlobState::None);
  EXPECT_EQ(uses, 1);

  // Closed while it opens, and asked for again while it closes.
  blob.BlobOn(BlobState::UseBadge);
  Step(0.2f);
  blob.ForceHide();
  Step(0.2f);
  // Asked for during the closing, the Bet hint is dropped rather than queued, and a forced hide
  // does not count as a use.
  Open(BlobState::Bet);
  EXPECT_FALSE(blob.IsOn());
  EXPECT_EQ(uses, 1);

  Open(BlobState::Ice);
  Touch();
  // Unlike the badge hint, this one keeps its state after a touch.
  EXPECT_EQ(blob.GetBlobState(), BlobState::Ice);
}

TEST_F(Hints, TouchesLeadThroughTheBadgeLessonAndTheLogoutNoteClosesItself) {
  std::string heard;
  blob.WildcardOffered.Connect(blob, [&] { heard += "offered "; });
  blob.WildcardAccepted.Connect(blob, [&] { heard += "accepted"; });
  Open(BlobState::Badges);
  for (int touch = 0; touch < 4; ++touch) Touch();
  EXPECT_EQ(heard, "offered accepted");
  EXPECT_EQ(blob.GetBlobState(), BlobState::EquipWildcard);

  blob.ForceHide();
  Step(0.4f);
  Open(BlobState::Logout);
  EXPECT_TRUE(blob.IsOn());
  Step(2);
  EXPECT_FALSE(blob.GetObject().IsActive());
}

TEST_F(Hints, EveryTextFitsInEveryLanguage) {
  for (int lang = 0; lang < 7; ++lang) {
    LangManager::SetLanguage(LangCode{lang});
    for (int state = 0; state <= static_cast<int>(BlobState::Spy); ++state) {
      Open(BlobState{state});
      const Label& text = *Body().FindAll<Label>().at(0);
      EXPECT_FALSE(text.Overflows()) << text.text;
      // Hide and wait before the next state, or its request would be dropped and the old text
      // measured again.
      blob.ForceHide();
      Step(0.4f);
    }
  }
  EXPECT_TRUE(LangManager::MissingKeys().empty());
}

TEST_F(Hints, TheMenuCoinGreysOutLockedTiersAndExplainsItselfFromTierOne) {
  MenuCoinScript& coin = AddMenuCoin(canvas, {0, 400}, 170, blob);
  const Object& picture = coin.GetObject().FindAll<TierCoin>().at(0)->GetObject();
  const Label& number = *picture.FindAll<Label>().at(0);
  Tap(coin.GetObject());
  EXPECT_FALSE(blob.IsOn());

  Data().CurLangScores().tier = 3;
  for (const auto& [tier, scale, color] : {std::tuple{4, 0.8f, kSilverCoinGrayColor},
                                           {3, 1.f, kSilverCoinColor},
                                           {12, 0.8f, kGoldCoinGrayColor}}) {
    // The second tier is set seven frames after the first, so the coin has to end on the later one
    // even when its change is interrupted. With tier 3 reached, 4 and 12 are shown small and grey,
    // and 3 in full size and colour.
    coin.SetNewCoinTier(1);
    Step(0.12f);
    coin.SetNewCoinTier(tier);
    Step(0.3f);
    EXPECT_EQ(number.text, std::to_string(tier));
    EXPECT_EQ(picture.scale, Vec2(scale));
    EXPECT_EQ(number.color, color);
  }
  Tap(coin.GetObject());
  EXPECT_EQ(blob.GetBlobState(), BlobState::Tier);
}

}  // namespace
}  // namespace tavomi
