#include "board/hud/MatchHud.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Clipper.h"
#include "engine/ui/Touchable.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kStageSize = Canvas::kReferenceSize;
/// High enough to hide the row from which tiles fall.
constexpr float kTopHeight = 220;
constexpr float kBottomHeight = kStageSize.y / 2 + geometry::kFloorTop * MatchHud::kStageUnits;
constexpr float kBadgeBarHeight = 150;
/// How far the panels reach beyond the stage, to fill taller and wider screens.
constexpr float kBleed = 400;

/// In the bottom panel.
constexpr float kRowY =
    (geometry::kRowHeight - geometry::kFloorTop) * MatchHud::kStageUnits + kBottomHeight / 2;
constexpr Vec2 kTypingZoneSize{780, 128};
constexpr Vec2 kButtonSize{108, 128};
constexpr float kButtonX = 460;
constexpr float kButtonHiddenX = 700;

/// Keeps a child of a canvas at the world's scale, however the canvas is fitted to the screen.
class WorldScale final : public Component {
 public:
  void OnCreate() override { OnFrame(); }
  void OnFirstFrame() override { OnFrame(); }
  void OnFrame() override { GetObject().scale = 1 / MatchHud::kStageUnits / GetObject().Parent()->scale; }
};

Object& AddStage(Object& canvas) {
  return canvas.AddChild("Stage", {}, kStageSize).Add<WorldScale>().GetObject();
}

/// `edge` is 1 for the top of the stage and -1 for its bottom.
Object& AddBar(Object& stage, std::string name, float edge, float height) {
  Object& bar =
      stage.AddChild(std::move(name), {0, edge * (kStageSize.y - height) / 2}, {kStageSize.x, height});
  AddBox(bar, {0, edge * kBleed / 2}, bar.size + Vec2(2 * kBleed, kBleed), palette::kPanel, 0);
  return bar;
}

Object& Clipping(Object& object) { return object.Add<Clipper>().GetObject(); }

Object& CreateTypingRow() {
  Object& row = Object::Create("TypingRow");
  row.layer = layer::kRowLetter;
  row.order = order::kTypingRow;
  row.z = -3.1f;
  return row;
}

}  // namespace

MatchHud::MatchHud(bool withColumns)
    : field(withColumns),
      canvas(Canvas::Create("Canvas", order::kHud)),
      stage(AddStage(canvas)),
      top(AddBar(stage, "Top", 1, kTopHeight)),
      bottom(AddBar(stage, "Bottom", -1, kBottomHeight)),
      badgeBar(bottom.AddChild("BadgeBar", {0, (kBadgeBarHeight - kBottomHeight) / 2 + 10},
                               {kStageSize.x, kBadgeBarHeight})),
      typingRow(CreateTypingRow()),
      clearButton(AddIconButton(bottom, "Erase", {-kButtonHiddenX, kRowY}, kButtonSize, icons::kClose)
                      .OnClick([this] { ErasePressed.Emit(); })
                      .GetObject()),
      SendWordButton(AddIconButton(bottom, "Send", {kButtonHiddenX, kRowY}, kButtonSize, icons::kArrowRight,
                                   palette::kGreen)
                         .OnClick([this] { SendPressed.Emit(); })
                         .GetObject()),
      topWindow_(Clipping(top.AddChild("Window", {0, 12}, {400, kTopHeight - 24}))),
      typingZone_(Clipping(AddBox(bottom, {0, kRowY}, kTypingZoneSize).GetObject())),
      wordFlash(typingZone_),
      score(topWindow_, typingZone_),
      countdown(topWindow_, score),
      crosses(stage, topWindow_),
      lengthBanner(stage),
      debug(stage),
      SkillTutoTxt(stage.AddChild("SkillTutoTxt")),
      Blob(AddTextBlob(stage)) {
  Blob.GetObject().order = order::kHint;
  TouchableOf(clearButton).Up.Connect(clearButton, [this](const Pointer&) { EraseReleased.Emit(); });
}

void MatchHud::SlideAway(float seconds, Ease ease) {
  for (Object* bar : {&top, &bottom}) {
    const float outside = kStageSize.y / 2 + kBleed + bar->size.y;
    tween::Cancel(*bar);
    tween::MoveY(*bar, std::copysign(outside, bar->position.y), seconds).With(ease).Then([bar] {
      bar->SetActive(false);
    });
  }
}

void MatchHud::SlideButtonsIn() {
  for (Object* button : {&clearButton, &SendWordButton}) {
    tween::MoveX(*button, std::copysign(kButtonX, button->position.x), 0.45f)
        .With(Ease::OutQuint)
        .Delay(0.5f);
  }
}

}  // namespace tavomi
