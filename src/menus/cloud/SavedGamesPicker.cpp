#include "menus/cloud/SavedGamesPicker.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "core/text/FontSwap.h"
#include "engine/text/Markup.h"
#include "menus/cloud/CloudSelect.h"
#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kPanelSize{960, 1180};
constexpr float kFirstRowY = 330, kRowPitch = 175;
constexpr Vec2 kRowSize{700, 155};
constexpr float kRowX = -75, kDeleteX = 365;

GameServices& Services() { return Platform::Get().online.GetGameServices(); }

std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

}  // namespace

void SavedGamesPicker::ConnectTo(GameServices& services) {
  services.ShowSavedGamePicker = {Data(), [](const SavedGamePicker& picker) {
                                    const BuildScope scope;
                                    Object& canvas = CreateServiceCanvas(
                                        "SavedGamesCanvas", [](Object& shown) { shown.Destroy(); });
                                    canvas.Add<SavedGamesPicker>(picker);
                                  }};
}

SavedGamesPicker::SavedGamesPicker(SavedGamePicker picker)
    : picker_(std::move(picker)),
      dimmer_(AddDimmer(GetObject())),
      panel_(AddPanel(GetObject(), "Picker", {}, kPanelSize)),
      rows_(panel_.AddChild("Rows").Stretch()),
      note_(AddLabel(panel_, {0, 150}, {840, 200}, GetText("CloudPickerLoading"), type::kQuiet)) {
  dimmer_.Show();
  AddTitlePill(panel_, markup::Literal(picker_.title), palette::kBlue, 800);
  AddButton(panel_, "ClosePicker", {0, -445}, {560, 140}, GetText("CloudCloseBtn")).OnClick([this] {
    AudioManager::AudioTouch();
    Close();
  });
  if (Data().langVal == LangCode::Russian) ChangeFonts(GetObject(), /*toCyrillic=*/true);
  AudioManager::PopupIn();
  Load();
}

void SavedGamesPicker::Load() {
  busy_ = true;
  Services().ListSavedGames(Guarded(*this, [this](ServiceError error, const std::vector<SavedGame>& games) {
    busy_ = false;
    if (error != ServiceError::None) return void(note_.text = GetText("CloudPickerFailed"));
    Show(games);
  }));
}

void SavedGamesPicker::Show(const std::vector<SavedGame>& games) {
  rows_.DestroyChildren();
  note_.text = games.empty() ? GetText("CloudPickerEmpty") : "";
  const auto shown = std::min<std::size_t>(games.size(), std::max(picker_.maxEntries, 0));
  for (std::size_t index = 0; index < shown; ++index) {
    const SavedGame& game = games[index];
    const float y = kFirstRowY - kRowPitch * static_cast<float>(index);
    Button& row = AddButton(rows_, fmt::format("SavedGame{}", index + 1), {kRowX, y}, kRowSize, "");
    row.OnClick([this, game] { Pick(game); });
    // The description is the writer's note, in whatever language that device had.
    AddLabel(row.Face(), {}, {640, 80}, OneLine(DateLines(game.modifiedMs)), type::kValue);
    if (picker_.allowDelete) {
      AddIconButton(rows_, fmt::format("DeleteSavedGame{}", index + 1), {kDeleteX, y}, Vec2(kRowSize.y),
                    "friends/bin", palette::kRed)
          .OnClick([this, game] { Delete(game); });
    }
  }
  if (Data().langVal == LangCode::Russian) ChangeFonts(rows_, /*toCyrillic=*/true);
}

void SavedGamesPicker::Pick(const SavedGame& game) {
  if (busy_) return;
  AudioManager::AudioTouch();
  const auto picked = picker_.picked;
  Close();
  if (picked) picked(game);
}

void SavedGamesPicker::Delete(const SavedGame& game) {
  if (busy_) return;
  busy_ = true;
  AudioManager::AudioTouch();
  Services().DeleteSavedGame(game.name, Guarded(*this, [this](ServiceError) { Load(); }));
}

void SavedGamesPicker::Close() {
  AudioManager::PopupOut();
  GetObject().Destroy();
}

}  // namespace tavomi
