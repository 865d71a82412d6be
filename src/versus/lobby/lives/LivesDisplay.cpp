#include "versus/lobby/lives/LivesDisplay.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/profile/DataControl.h"
#include "store/purchases/PurchaseManager.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "versus/lobby/lives/SubscriptionPanel.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kSkullOn = "lobby/skull-on", kSkullOff = "lobby/skull-off",
                 kSkullFiller = "lobby/skull-filler";
constexpr Vec2 kBarSize{520, 190}, kSkullSize{124, 124};
constexpr float kSkullPitch = 137, kSkullY = 8;
constexpr float kSkullStagger = 0.1f, kFullLivesDelay = 0.2f, kFillSeconds = 0.5f;
constexpr int kMaxServerWaits = 15;
constexpr char kCountdown[] = "LifeCounterDown", kFill[] = "AnimFill";

int LivesLeft() { return Data().profile.VersusLives; }
bool LivesAreFull() { return LivesLeft() >= kMaxVersusLives; }
Vec2 SkullPosition(int index) { return {kSkullPitch * static_cast<float>(index - 1), kSkullY}; }
/// No life takes longer to come than one period, whatever a clock once said.
int ClampToPeriod(int seconds) { return std::clamp(seconds, 0, kSecondsPerLife); }

Tween Grow(Object& object, float delay = 0, Ease ease = Ease::OutBack) {
  object.SetActive(true);
  object.scale = Vec2(0);
  return tween::Scale(object, 1, LobbyScreen::kAnimTime).With(ease).Delay(delay);
}

Label& AddCounter(Object& parent) {
  Object& chip = AddBox(parent, {0, -108}, {230, 72}, palette::kRaised, kFullyRound).GetObject();
  AddIcon(chip, {-72, 0}, 40, icons::kClock, palette::kQuietText);
  return AddLabel(chip, {26, 0}, {150, 60}, "", type::kValue.Sized(40));
}

}  // namespace

LivesDisplay::LivesDisplay(LobbyPanels& lobby)
    : lobby_(lobby),
      root_(lobby.page.AddChild("Lives", {0, 505}, kBarSize)),
      bar_(AddBox(root_, {}, kBarSize, palette::kPanel, kFullyRound).GetObject()),
      filler_(AddPicture(root_, {}, kSkullSize, kSkullFiller)),
      popSkull_(AddPicture(root_, {}, kSkullSize, kSkullOn)),
      counter_(AddCounter(root_)),
      pass_(root_.AddChild("Pass")) {
  Object& plus = AddBox(bar_, {kBarSize.x / 2, 0}, Vec2(76), palette::kAmber, kFullyRound).GetObject();
  AddIcon(plus, {}, 44, icons::kPlus, palette::kOnAccent);
  for (int i = 0; i < kMaxVersusLives; ++i)
    skulls_[i] = &AddPicture(root_, SkullPosition(i), kSkullSize, kSkullOn);
  filler_.fill = Fill::From(Edge::Bottom, 0);
  filler_.GetObject().BringToFront();
  popSkull_.GetObject().BringToFront();
  for (Object* part : root_.Children()) part->SetActive(false);

  MakePressable(root_, [&lobby] { lobby.Subscription().ShowSubscriptionPanel(); });
  Data().lives.RefilledInLobby.Connect(*this, [this] { UpdateSkulls(); });
}

void LivesDisplay::Start() {
  PurchaseManager& store = PurchaseManager::Instance();
  if (store.HasAnswered()) return SetSubscriptionUI();
  store.ActiveSubscriptionCallback = {*this, [this] { SetSubscriptionUI(); }};
}

void LivesDisplay::SetSubscriptionUI() {
  CancelCalls();
  StopRoutines();
  if (Data().purchases.HasSubscription()) return ShowSubscription();
  const int seconds = LivesAreFull() ? 0 : Data().lives.CheckLivesRefill();
  if (seconds < 0) {
    Run(WaitForServerStamp());
  } else {
    ShowLives(seconds);
  }
  if (LivesLeft() == 0) lobby_.Subscription().WarnUserNoLives();
}

void LivesDisplay::ShowSubscription() {
  for (Object* part : root_.Children()) part->SetActive(false);
  pass_.DestroyChildren();
  if (Data().purchases.userHasUnlimitedSubscription) {
    AddPicture(pass_, {}, {420, 160}, "lobby/subscription-banner");
    AddPicture(pass_, {}, {200, 200}, kSubscriptionCoin);
  } else {
    AddPicture(pass_, {}, {300, 180}, kSubscriptionTicket).GetObject().rotation = 20;
  }
  Grow(pass_, 0, Ease::OutCubic);
}

Routine LivesDisplay::WaitForServerStamp() {
  for (int waits = 0; !Data().serverTime.GotConnection() && waits < kMaxServerWaits; ++waits)
    co_await Seconds(1);
  if (const int seconds = Data().lives.GetSecToNextRefill(); seconds >= 0) ShowLives(seconds);
}

void LivesDisplay::ShowLives(int secondsForNextLife) {
  secondsLeft_ = ClampToPeriod(secondsForNextLife);
  DrawSkulls(LivesLeft());
  DrawCountdown();
  Grow(bar_);
  Grow(*counter_.GetObject().Parent(), LivesAreFull() ? 0 : kSkullStagger);
  float delay = LivesAreFull() ? kFullLivesDelay : 0;
  for (const Image* skull : skulls_) Grow(skull->GetObject(), std::exchange(delay, delay + kSkullStagger));
  After(kFill, delay - kSkullStagger + LobbyScreen::kAnimTime, [this] { AnimFill(); });
}

void LivesDisplay::AnimFill() {
  if (LivesAreFull()) return;
  filler_.GetObject().SetActive(true);
  filler_.fill.amount = 0;
  tween::FillTo(filler_, FillAmount(), kFillSeconds).With(Ease::OutCirc);
  Every(kCountdown, kFillSeconds + 0.1f, 1, [this] { LifeCounterDown(); });
}

void LivesDisplay::LifeCounterDown() {
  if (--secondsLeft_ > 0) return DrawCountdown();
  Data().lives.LifeRefilled();
  secondsLeft_ = kSecondsPerLife;
  UpdateSkulls();
}

void LivesDisplay::UpdateSkulls() {
  if (!bar_.IsActive() || LivesLeft() == 0) return;
  if (LivesAreFull()) {
    Cancel(kCountdown);
    filler_.GetObject().SetActive(false);
  }
  DrawCountdown();
  DrawSkulls(LivesLeft() - 1);
  Object& pop = popSkull_.GetObject();
  pop.position = SkullPosition(LivesLeft() - 1);
  Grow(pop).Then(*this, [this, &pop] {
    pop.SetActive(false);
    DrawSkulls(LivesLeft());
    Data().SaveData();
  });
}

void LivesDisplay::OnResume() {
  if (!IsPending(kCountdown)) return;
  const int before = LivesLeft();
  const int seconds = Data().lives.CheckLivesRefill();
  if (seconds < 0) return;
  secondsLeft_ = ClampToPeriod(seconds);
  // Lives that come back without the server are not announced.
  if (LivesLeft() > before && !popSkull_.GetObject().IsActive()) UpdateSkulls();
  DrawCountdown();
}

void LivesDisplay::AnimOut() { tween::Scale(root_, 0, LobbyScreen::kAnimTime).With(Ease::InBack); }

void LivesDisplay::DrawSkulls(int lit) {
  for (int i = 0; i < kMaxVersusLives; ++i) skulls_[i]->SetSprite(i < lit ? kSkullOn : kSkullOff);
}

void LivesDisplay::DrawCountdown() {
  const int seconds = LivesAreFull() ? 0 : secondsLeft_;
  counter_.text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  filler_.GetObject().position = SkullPosition(LivesLeft());
  filler_.fill.amount = FillAmount();
}

float LivesDisplay::FillAmount() const {
  return std::max(0.f, 1 - static_cast<float>(secondsLeft_) / kSecondsPerLife);
}

}  // namespace tavomi
