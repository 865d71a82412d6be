/*
 * Runs the hint bubble as a small state machine. BlobOn picks a state and starts GotoState, which
 * lays the bubble out from kLayouts, grows it and then unlocks it. A touch goes to BlobTouch,
 * which steps on through the badge states or hides the bubble. Close shrinks it, and only the end
 * of that shrink returns it to BlobState::None. The flag canChange_ is false during these moves,
 * and BlobOn, Hide, PopScale and touches do nothing while it is.
 */
#include "widgets/TextBlobScript.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "engine/audio/Clip.h"
#include "engine/ui/Touchable.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kTouch{"ui/bubble"};
constexpr float kScaleSeconds = 0.3f;
constexpr float kOpeningSeconds = 0.35f;
constexpr float kLogoutSeconds = 2;
constexpr float kCorner = 40;
constexpr Vec2 kPadding{36, 18};
constexpr float kArrowHalfWidth = 34;
/// How far from the middle of the canvas the body may reach.
constexpr float kReach = 480;

// LayOut indexes kLayouts by the number of the state, so a new state needs its entry at the same
// place.
struct Layout {
  /// Of the arrow's tip, from which the body is measured.
  Vec2 place;
  Vec2 bodyPosition, bodySize;
  // Only BadgeCost has none; it shows kBadgeCostText without going through GetText.
  std::string_view textKey;
  /// From the middle of a trap to just above its top.
  float lift = 0;
};

/// In the order of BlobState.
constexpr Layout kLayouts[] = {
    {{2, 306}, {115, -205}, {625, 290}, TextKey("BlobTxtTier")},
    {{-372, 240}, {372, -185}, {755, 238}, TextKey("BlobTxtBadges")},
    {{0, -300}, {0, 220}, {720, 308}, {}},
    {{-372, 240}, {372, -185}, {755, 238}, TextKey("BlobTxtBadgeTuto")},
    {{-234, -790}, {0, 200}, {600, 260}, TextKey("BlobTxtSlots")},
    {{-102, -611}, {15, -150}, {400, 185}, TextKey("BlobTxtLogout")},
    {{0, -120}, {0, 160}, {880, 180}, TextKey("BlobTxtBet")},
    {{-375, -804}, {188, 158}, {610, 190}, TextKey("BadgeTutoBlobTxt")},
    {{0, -237}, {0, 148}, {780, 188}, TextKey("IceTutoBlobTxt"), 70},
    {{0, 145}, {0, 148}, {780, 188}, TextKey("BigTutoBlobTxt"), 205},
    {{0, -237}, {0, 148}, {920, 188}, TextKey("EyeTutoBlobTxt"), 70},
    {{65, -237}, {0, 148}, {860, 188}, TextKey("SpyTutoBlobTxt"), 70},
};

constexpr char kBadgeCostText[] =
    "Equipping them'll cost\ncertain amount of <color=#f4aa62>tavocoins.</color>\nBut don't worry chimp,\n"
    "this time is on the house.";

bool IsTrapLesson(BlobState state) { return state >= BlobState::Ice; }

/// From the tip at the origin to a little way into the body's nearer edge.
std::vector<Vec2> ArrowTo(const Rect& body) {
  const float inset = kCorner + kArrowHalfWidth;
  // The base slides along the edge to clear the round corners. For Badges at its usual place the
  // body spans -5.5 to 749.5, so the base moves from 0 to 68.5. In a body under 148 wide the
  // limits would cross, which std::clamp does not allow.
  const float x = std::clamp(0.f, body.min.x + inset, body.max.x - inset);
  const float y = body.min.y > 0 ? body.min.y + 2 : body.max.y - 2;
  return {{0, 0}, {x + kArrowHalfWidth, y}, {x - kArrowHalfWidth, y}};
}

}  // namespace

TextBlobScript::TextBlobScript()
    : arrow_(GetObject().AddChild("Arrow").Add<Polygon>(kWhite)),
      body_(GetObject().AddChild("HintBubble").Add<RoundedRect>(kWhite, kCorner)),
      desc_(AddLabel(body_.GetObject(), {}, {}, "", type::kValue.Sized(46))),
      cross_(AddIcon(body_.GetObject(), {-40, -40}, 36, icons::kClose, palette::kOnAccent).GetObject()) {
  desc_.GetObject().Stretch(kPadding);
  cross_.Anchor({1, 1});
  TouchableOf(body_.GetObject()).Click.Connect(*this, [this](const Pointer&) { BlobTouch(); });
}

void TextBlobScript::BlobOn(BlobState state, std::optional<Vec2> target) {
  // None is turned away, as it would index kLayouts at -1.
  if (isOn_ || !canChange_ || state == BlobState::None) return;
  isOn_ = true;
  state_ = state;
  GetObject().SetActive(true);
  transition_ = Run(GotoState(target));
  AudioManager::PlaySingle(kTouch);
}

Routine TextBlobScript::GotoState(std::optional<Vec2> target) {
  canChange_ = false;
  LayOut(target);
  if (state_ == BlobState::EquipWildcard) WildcardOffered.Emit();
  // The delay must outlast the opening, as Hide does nothing while canChange_ is false.
  if (state_ == BlobState::Logout) After(kLogoutSeconds, [this] { Hide(); });
  scaling_.Cancel();
  scaling_ = tween::Scale(GetObject(), 1, kScaleSeconds).With(Ease::OutBack);
  co_await Seconds(state_ == BlobState::Badges ? kScaleSeconds : kOpeningSeconds);
  canChange_ = true;
}

void TextBlobScript::LayOut(std::optional<Vec2> target) {
  const Layout& layout = kLayouts[static_cast<int>(state_)];
  Object& bubble = GetObject();
  bubble.position = layout.place;
  if (target) {
    bubble.SetWorldPosition(*target);
    bubble.position.y += layout.lift;
  }

  Object& body = body_.GetObject();
  // Keeps the body within kReach: UseBadge is 610 wide, so its middle may lie up to 175 away, and
  // -375 + 188 = -187 becomes -175. A body over 960 wide would make the limits cross.
  const float leeway = kReach - layout.bodySize.x / 2;
  const float middle =
      IsTrapLesson(state_) ? 0 : std::clamp(bubble.position.x + layout.bodyPosition.x, -leeway, leeway);
  // The middle is measured on the canvas but the body from the tip, so the bubble's own position
  // is taken off again.
  body.position = {middle - bubble.position.x, layout.bodyPosition.y};
  body.size = layout.bodySize;
  // A lesson's bubble lies over tiles that the player may need.
  body_.blocksTouches = !IsTrapLesson(state_);
  arrow_.points = ArrowTo(Rect::Around(body.position, body.size));

  const bool urgent = state_ == BlobState::EquipWildcard;
  const Paint paint = urgent ? Paint(palette::kRed) : palette::kText;
  Skin(arrow_, paint);
  Skin(body_, paint);
  Skin(desc_, paint.Ink());
  cross_.SetActive(urgent);
  desc_.text = layout.textKey.empty() ? kBadgeCostText : GetText(layout.textKey);
  // Amber cannot be read on the pale bubble.
  desc_.overrideColorTags = !Theme::IsLight();
}

void TextBlobScript::BlobTouch() {
  if (!canChange_ || IsTrapLesson(state_)) return;
  After(0.05f, [] { AudioManager::PlaySingle(kTouch); });
  if (state_ == BlobState::Badges || state_ == BlobState::BadgeCost) {
    // Badges, BadgeCost and EquipWildcard must stay next to each other in the enum for this step.
    state_ = BlobState{static_cast<int>(state_) + 1};
    transition_ = Run(GotoState({}));
  } else if (state_ == BlobState::EquipWildcard) {
    // From here only ForceHide leads on, as the end of Close unlocks the bubble again.
    canChange_ = false;
    WildcardAccepted.Emit();
  } else {
    Hide();
  }
}

void TextBlobScript::Hide() {
  if (!isOn_ || !canChange_) return;
  Close();
  // The state is still readable here, as Close clears it only after the shrink.
  if (state_ == BlobState::UseBadge) BadgeUsed.Emit();
}

void TextBlobScript::ForceHide() {
  if (isOn_) Close();
}

void TextBlobScript::Close() {
  isOn_ = canChange_ = false;
  // Otherwise a waiting GotoState could set canChange_ back to true in the middle of the shrink.
  transition_.Stop();
  scaling_.Cancel();
  scaling_ = tween::Scale(GetObject(), 0, kScaleSeconds).With(Ease::InBack).Then([this] {
    state_ = BlobState::None;
    canChange_ = true;
    GetObject().SetActive(false);
  });
}

void TextBlobScript::AlphaHide(bool hide) {
  GetObject().touchable = !hide;
  fade_.Cancel();
  fade_ = tween::Fade(GetObject(), hide ? 0 : 1, 0.15f).RealTime();
}

void TextBlobScript::PopScale() {
  if (!isOn_ || !canChange_) return;
  scaling_.Cancel();
  // A pop cut short would otherwise leave a swollen size as the start of the next.
  GetObject().scale = Vec2(1);
  scaling_ = tween::Scale(GetObject(), 1.15f, 0.12f).With(Ease::InOutQuad).PingPong(2);
}

TextBlobScript& AddTextBlob(Object& parent) {
  Object& bubble = parent.AddChild("TextBlob");
  bubble.SetActive(false);
  // The same hidden state that Close leaves behind, so the first opening also grows from 0.
  bubble.scale = Vec2(0);
  return bubble.Add<TextBlobScript>();
}

}  // namespace tavomi
