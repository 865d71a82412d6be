#include "menus/cloud/CloudSelect.h"

#include <fmt/chrono.h>

#include <ctime>

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "core/text/FontSwap.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "store/daily/DailyRewardManager.h"
#include "widgets/TierCoin.h"
#include "widgets/Widgets.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {
namespace {

/// Over every screen and its popups, under the invitation bar and what outside services show.
constexpr int kOrder = 700;
constexpr float kShownY = -172, kHiddenY = -1950;
constexpr float kSlideSeconds = 0.4f, kGoneSeconds = 0.5f;

/// Low enough for its title to clear the main menu's phrase banner on the shortest screen.
constexpr Vec2 kPanelSize{980, 940};
constexpr Vec2 kCardSize{420, 480};
constexpr float kCardX = 228, kCardY = -20;
constexpr float kCoinDiameter = 180;

float CanvasMatch() {
  const ScreenFit& screen = Data().screen;
  return screen.IsTallRatio() ? std::clamp(0.35f + 0.65f * screen.NormalizedRatio(), 0.f, 1.f) : 0;
}

std::optional<ActionType> ActionFor(int choice) {
  switch (choice) {
    case CloudSave::Side1: return ActionType::Cloud_Select_Local_Data;
    case CloudSave::Side2: return ActionType::Cloud_Select_Online_Data;
    case CloudSave::Closed: return ActionType::Close;
    default: return std::nullopt;
  }
}

/// The first two parts of a text on two lines, or the whole text when it has no blank.
std::string TwoLines(std::string_view text) {
  const std::size_t first = text.find(' ');
  if (first == std::string_view::npos) return std::string(text);
  const std::string_view rest = text.substr(first + 1);
  return fmt::format("{}\n{}", text.substr(0, first), rest.substr(0, rest.find(' ')));
}

const char* DateFormat(LangCode lang) {
  switch (lang) {
    case LangCode::English: return "{:%m/%d/%Y %H:%M}";
    case LangCode::Russian:
    case LangCode::German: return "{:%d.%m.%Y %H:%M}";
    default: return "{:%d/%m/%Y %H:%M}";
  }
}

}  // namespace

std::string DateLines(std::int64_t utcMilliseconds) {
  const std::time_t seconds = utcMilliseconds / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TwoLines(fmt::format(fmt::runtime(DateFormat(Data().langVal)), local));
}

void CloudSelect::ConnectTo(CloudSave& cloud) {
  cloud.ShowCloudSelect = {cloud, [](const CloudSide& side1, const CloudSide& side2, auto chosen) {
                             Create().SetCloudSelectPanel(side1, side2, std::move(chosen));
                           }};
}

CloudSelect& CloudSelect::Create() {
  const BuildScope scope;
  Object& canvas = Canvas::Create("CloudCanvas", kOrder, CanvasMatch());
  canvas.KeepAcrossScenes();
  return canvas.Add<CloudSelect>();
}

CloudSelect::CloudSelect()
    : dimmer_(AddDimmer(GetObject())),
      Panel(AddPanel(GetObject(), "CloudSelect", {0, kHiddenY}, kPanelSize)) {
  dimmer_.Show();
  AddTitlePill(Panel, GetText("CloudTitle"), palette::kBlue, 800);
  AddLabel(Panel, {0, 317}, {900, 150}, GetText("CloudDesc"), type::kBody.Sized(38));
  side1_ = AddSide(CloudSave::Side1, -kCardX);
  side2_ = AddSide(CloudSave::Side2, kCardX);
  AddButton(Panel, "CloudClose", {0, -360}, {560, 140}, GetText("CloudCloseBtn")).OnClick([this] {
    SaveSelected(CloudSave::Closed);
  });

  TitleState::Get().Hold(*this);
  if (!Input::Get().BackCapture) Input::Get().BackCapture = {*this, [] {}};
  if (Data().langVal == LangCode::Russian) ChangeFonts(GetObject(), /*toCyrillic=*/true);

  AnalyticsManager::LogEvent(Event::Cloud_Save_Panel_Open);
  tween::MoveY(Panel, kShownY, kSlideSeconds).With(Ease::OutCubic).RealTime();
  AudioManager::PopupIn();
}

CloudSelect::Side CloudSelect::AddSide(int code, float x) {
  Button& card = AddButton(Panel, fmt::format("CloudSide{}", code), {x, kCardY}, kCardSize, "");
  card.OnClick([this, code] { SaveSelected(code); });
  Object& face = card.Face();
  return {.coin = &AddTierCoin(face, {0, 130}, kCoinDiameter, 1),
          .date = &AddLabel(face, {0, -45}, {380, 130}, "", type::kBody.Sized(40)),
          .coins = &AddLabel(face, {0, -170}, {380, 80}, "", type::kValue)};
}

void CloudSelect::SetCloudSelectPanel(const CloudSide& side1, const CloudSide& side2,
                                      std::function<void(int)> chosen) {
  Fill(side1_, side1, !side1.savedMs.has_value());
  Fill(side2_, side2, false);
  a = std::move(chosen);
}

void CloudSelect::Fill(const Side& side, const CloudSide& values, bool local) {
  side.date->text = local ? GetText("CloudLocalTxt") : DateLines(values.savedMs.value_or(0));
  // Tier 1 is the medal as it was made.
  if (values.tier != 1) side.coin->Show(std::clamp(values.tier, 0, kMaxTier));
  side.coins->text = CoinText(values.coins);
}

void CloudSelect::SaveSelected(int i) {
  // A second press would answer for a panel that has already been answered.
  if (std::exchange(chosen_, true)) return;
  if (a) std::exchange(a, {})(i);
  if (DailyRewardManager::dailyOut()) DailyRewardManager::Instance()->UpdateDailyCanvas();
  if (const std::optional<ActionType> action = ActionFor(i)) {
    AnalyticsManager::LogEvent(Event::Cloud_Save_Panel_Action, {{EventProperty::Action, *action}});
  }
  AudioManager::PopupOut();
  tween::MoveY(Panel, kHiddenY, kSlideSeconds).With(Ease::InCubic).RealTime();
  dimmer_.Hide(kSlideSeconds);
  // On real time, as the panel may be out while the game is paused.
  tween::Value(*this, 0, 1, kGoneSeconds, [](float) {}).RealTime().Then(*this, [this] {
    GetObject().Destroy();
  });
}

}  // namespace tavomi
