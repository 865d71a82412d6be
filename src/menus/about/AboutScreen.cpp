#include "menus/about/AboutScreen.h"

#include "core/audio/AudioManager.h"
#include "engine/draw/Clipper.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Touchable.h"
#include "menus/about/AboutScroll.h"
#include "widgets/AndroidBackBtn.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

constexpr float kHeaderHeight = 250;
constexpr float kFooterHeight = 260;
constexpr float kTextMargin = 50;

}  // namespace

AboutBack::AboutBack(Object& panel, Label& aboutTxt) : Panel(panel), AboutTxt(aboutTxt) {
  AndroidBackBtn::SetHandler(*this, [this] { BackAndroid(); });
  TouchableOf(GetObject()).Click.Connect(*this, [this](const Pointer&) { OnClick(); });
}

void AboutBack::OnCreate() {
  if (persistentTitle::Instance()) persistentTitle::Remove();
}

void AboutBack::OnFirstFrame() {
  tween::Fade(Panel, 1, kFadeSeconds);
  // Whom the game thanks. Keep it to what the game and its server are really built with: the libraries of
  // scripts/packages.txt, the typeface and the word lists of docs/credits.md.
  AboutTxt.text = GetText("CreditsTxt");
  // The label fills the panel that is scrolled, which is as high as the text.
  AboutTxt.GetObject().Parent()->size.y = AboutTxt.PreferredSize(AboutTxt.GetObject().LocalRect().Size().x).y;
}

void AboutBack::OnClick() {
  if (leaving_) return;
  AudioManager::AudioTouch();
  BackAndroid();
}

void AboutBack::BackAndroid() {
  if (std::exchange(leaving_, true)) return;
  tween::Fade(Panel, 0, kFadeSeconds);
  Run(ToMain());
}

Routine AboutBack::ToMain() {
  co_await Seconds(kToMainSeconds);
  Scenes::Get().Load("titlescreen");
}

AboutDrag::AboutDrag(Object& dragPanel) : DragPanel(dragPanel) {
  BlockTouches(GetObject());
  Touchable& touchable = TouchableOf(GetObject());
  // A finger that lands stops a fling at once, before it has moved far enough to drag.
  touchable.Caught.Connect(*this, [this] { StopFling(); });
  touchable.DragBegin.Connect(*this, [this](const Pointer& p) { Begin(p.canvasPosition.y); });
  touchable.DragMove.Connect(*this, [this](const Pointer& p) { Drag(p.canvasPosition.y); });
  touchable.DragEnd.Connect(*this, [this](const Pointer& p) { End(p.canvasPosition.y); });
}

void AboutDrag::Begin(float pointerY) {
  dragging_ = CanDrag;
  if (!dragging_) return;
  StopFling();
  PrevY = pointerY;
}

void AboutDrag::StopFling() {
  if (!CanDrag || !DragDamp.IsRunning()) return;
  DragDamp.Cancel();
  Ypos = DragPanel.position.y;
}

void AboutDrag::Drag(float pointerY) {
  if (!dragging_ || !CanDrag) return;
  Ypos += pointerY - PrevY;
  DragPanel.position = {0, Ypos};
  PrevY = pointerY;
}

void AboutDrag::End(float pointerY) {
  if (!std::exchange(dragging_, false) || !CanDrag) return;
  // As far as the end of the text comes into sight, whatever the language and the screen.
  BottomLim = std::max(0.f, DragPanel.size.y - GetObject().LocalRect().Size().y);
  const ScrollRelease release = ReleaseScroll(DragPanel.position.y, pointerY - PrevY, BottomLim);
  Ypos = release.target;
  DragDamp = tween::MoveY(DragPanel, release.target, release.seconds).With(Ease::OutQuart);
  if (!release.locks) return;
  CanDrag = false;
  After("DragAgain", kLockSeconds, [this] { CanDrag = true; });
}

void BuildAboutScene() {
  Object& canvas = CreateScreen();
  AddRays(860);
  Object& panel = canvas.AddChild("Panel").Stretch();
  panel.alpha = 0;

  Label& heading =
      AddLabel(panel, {0, -kHeaderHeight / 2 - 20}, {900, 140}, GetText("AboutCreditsBtn"), type::kTitle);
  heading.GetObject().Anchor({0.5f, 1});

  Object& card = AddPanel(panel, "CreditsCard", {}, {});
  card.anchorMin = {0, 0};
  card.anchorMax = {1, 1};
  card.size = {-2 * 60, -(kHeaderHeight + kFooterHeight)};
  card.position = {0, (kFooterHeight - kHeaderHeight) / 2};

  Object& view = card.AddChild("AboutScroll").Stretch({kTextMargin, kTextMargin});
  view.Add<Clipper>();
  Object& drag = view.AddChild("DragPanel").Anchor({0.5f, 1});
  drag.pivot = {0.5f, 1};
  drag.anchorMin.x = 0;
  drag.anchorMax.x = 1;
  Label& text = AddLabel(drag, {}, {}, {}, type::kBody.Sized(40));
  text.GetObject().Stretch();
  view.Add<AboutDrag>(drag);

  Button& back = AddButton(panel, "Back", {0, kFooterHeight / 2}, {560, 150}, GetText("SoloTutoBackBtn"),
                           palette::kGreen);
  back.SetIcon(icons::kBack).GetObject().Anchor({0.5f, 0});
  back.GetObject().Add<AboutBack>(panel, text);
}

}  // namespace tavomi
