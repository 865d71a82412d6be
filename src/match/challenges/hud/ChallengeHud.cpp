#include "match/challenges/hud/ChallengeHud.h"

#include "board/hud/MatchHud.h"
#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kBandHeight = 152;
constexpr Vec2 kGaugePlace{275, 12};
constexpr Vec2 kGaugeSize{170, 150};

Object& AddBand(MatchHud& hud) {
  const float y = hud.top.position.y - (hud.top.size.y + kBandHeight) / 2;
  Object& band = hud.stage.AddChild("ChallengeBand", {0, y}, {hud.stage.size.x, kBandHeight});
  band.Add<Clipper>();
  band.SetSiblingIndex(0);
  return band;
}

/// `side` is -1 for the left and 1 for the right.
Label& AddGauge(Object& top, float side, Sprite icon) {
  Object& gauge = AddBox(top, {side * kGaugePlace.x, kGaugePlace.y}, kGaugeSize).GetObject();
  AddPicture(gauge, {0, 34}, Vec2(62), icon);
  return AddLabel(gauge, {0, -36}, {kGaugeSize.x - 20, 76}, "0", type::kHeading).NoWrap();
}

void Pop(Object& object) {
  tween::Cancel(object);
  object.scale = Vec2(1);
  tween::Scale(object, 1.2f, 0.1f).PingPong(2);
}

}  // namespace

ChallengeHud::ChallengeHud(MatchHud& hud, Sprite counterIcon)
    : band_(AddBand(hud)),
      ChallengeTimeTxt(AddGauge(hud.top, -1, challenge_art::kClock)),
      ChallengeConditionsNumTxt(AddGauge(hud.top, 1, counterIcon)) {
  // Above the board the praise of a long word would hide the band, and with it the next rule or word for
  // as long as it shows. A challenge has no badges, so their place under the typing zone is free.
  hud.lengthBanner.PlaceAt(hud.bottom.position + hud.badgeBar.position);
}

void ChallengeHud::ShowTime(int seconds, bool urgent) const {
  ChallengeTimeTxt.text = std::to_string(seconds);
  Skin(ChallengeTimeTxt, urgent ? palette::kRedText : palette::kText);
}

void ChallengeHud::ShowCounter(std::string text) const {
  ChallengeConditionsNumTxt.text = std::move(text);
  Pop(ChallengeConditionsNumTxt.GetObject());
}

void ChallengeHud::Dismiss() const {
  band_.touchable = false;
  tween::Fade(band_, 0, 0.3f).Then([&band = band_] { band.SetActive(false); });
}

}  // namespace tavomi
