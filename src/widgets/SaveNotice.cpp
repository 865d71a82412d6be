#include "widgets/SaveNotice.h"

#include "core/profile/DataControl.h"
#include "engine/anim/Tween.h"
#include "engine/base/Global.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/Touchable.h"
#include "platform/Platform.h"
#include "widgets/Widgets.h"

namespace tavomi::SaveNotice {
namespace {

/// Over every screen and the invitation bar.
constexpr int kOrder = 810;
constexpr Vec2 kSize{960, 230};
constexpr float kShownY = 60, kHiddenY = -300;
constexpr float kSlideSeconds = 0.3f;
constexpr float kShownSeconds = 8;

/// Runs on real time, as the match under it may be paused.
class Bar final : public Component {
 public:
  Bar() : text_(AddBackground(GetObject())) {
    TouchableOf(GetObject()).Click.Connect(*this, [this](const Pointer&) { Hide(); });
    Data().saveFile.Saved.Connect(*this, [this](bool saved) { Wrote(saveFailing_, saved); });
    Platform::Get().prefs.Written.Connect(*this, [this](bool written) { Wrote(prefsFailing_, written); });
  }

 private:
  static Label& AddBackground(Object& bar) {
    BlockTouches(bar);
    AddSlab(bar, {}, kSize, palette::kRed, kPanelRadius);
    return AddLabel(bar, {}, kSize - Vec2{80, 40}, "", type::kBody.Sized(40).In(palette::kOnAccent));
  }

  /// The save file and the preferences each fail on their own: one written takes the bar away only when
  /// the other is not failing.
  void Wrote(bool& failing, bool written) {
    failing = !written;
    if (!written)
      Show();
    else if (!saveFailing_ && !prefsFailing_)
      Hide();
  }

  void Show() {
    // In the language of the moment, which may have changed since the last time.
    text_.text = GetText("SaveFailed");
    GetObject().SetActive(true);
    Slide(kShownY);
    timeout_.Cancel();
    timeout_ =
        tween::Value(*this, 0, 1, kShownSeconds, [](float) {}).RealTime().Then(*this, [this] { Hide(); });
  }

  void Hide() {
    if (!GetObject().IsActive() || hiding_) return;
    timeout_.Cancel();
    hiding_ = true;
    Slide(kHiddenY).Then(*this, [this] {
      hiding_ = false;
      GetObject().SetActive(false);
    });
  }

  Tween Slide(float y) {
    slide_.Cancel();
    hiding_ = false;
    return slide_ = tween::MoveY(GetObject(), y, kSlideSeconds).With(Ease::OutCubic).RealTime();
  }

  Label& text_;
  Tween slide_, timeout_;
  bool hiding_ = false;
  bool saveFailing_ = false, prefsFailing_ = false;
};

struct Kept {
  Kept() {
    const BuildScope scope;
    Object& canvas = Canvas::Create("SaveNoticeCanvas", kOrder);
    canvas.KeepAcrossScenes();
    Object& bar = canvas.AddChild("SaveNotice", {0, kHiddenY}, kSize).Anchor({0.5f, 0});
    bar.pivot.y = 0;
    bar.Add<Bar>();
    bar.SetActive(false);
  }
};

}  // namespace

void Start() { Global<Kept>(); }

}  // namespace tavomi::SaveNotice
