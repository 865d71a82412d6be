/*
 * Opens one settings section at a time and moves the rows to make room. A press goes to
 * handleSettingsAnimation, which drives Open and Close; these take their positions from LayoutWith
 * and tween the panel and the rows there. open_ changes at once, while the tweens still run. The
 * panels, rows and carousel must be set before the first press.
 */
#include "menus/settings/SettingsAccordion.h"

#include "core/audio/AudioManager.h"
#include "engine/anim/Tween.h"
#include "menus/settings/ThemeTiles.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kCollapseAudio{"settings/collapse"};

constexpr float kSpeed = 0.19f;
// Longer than the 0.19 s of a slide, so the old section has closed before the next one opens.
constexpr float kSwitchSeconds = 0.25f;
constexpr float kTilesIn = -1100, kTilesOut = 1300;

std::size_t IndexOf(Section section) { return static_cast<std::size_t>(section); }

}  // namespace

Object& SettingsAccordion::AddPanelHolder(Object& column, const char* name, Section section) {
  const ColumnLayout closed = LayoutWith(Section::None, services_);
  // Accounts and Privacy are measured from the vibration row, so its height is added to get theirs
  // in the column.
  const float closedY = section == Section::Theme      ? 0
                        : section == Section::Tiles    ? closed.tiles
                        : section == Section::Audio    ? closed.audio
                        : section == Section::Accounts ? closed.vibration + closed.accounts
                                                       : closed.vibration + closed.privacy;
  Object& holder =
      AddPanel(column, name, {0, closedY}, {ColumnLayout::kWidth, PanelHeight(section, services_)});
  holder.alpha = 0;
  holder.touchable = false;
  panels_[IndexOf(section)] = {&holder, closedY};
  if (section == Section::Tiles) {
    // This panel waits at its open height and fully opaque, as it comes in sideways.
    holder.position = {kTilesIn, *LayoutWith(Section::Tiles, services_).panel};
    holder.alpha = 1;
  }
  return holder;
}

void SettingsAccordion::handleSettingsAnimation(Section button) {
  AudioManager::PlayEffect2(kCollapseAudio);
  // A switch still waiting to open would undo what this press asks for.
  switching_.Stop();
  sameBtnPressed = false;
  btnPressed = button;
  if (open_ == Section::None) return Open(button);
  // Compared before Close, which sets open_ to None. With Theme open, a press on Theme only closes
  // it; a press on Audio closes Theme and opens Audio 0.25 s later.
  sameBtnPressed = open_ == button;
  Close(open_);
  if (!sameBtnPressed) switching_ = Run(OpenAfterSwitch());
}

void SettingsAccordion::CloseAll() {
  switching_.Stop();
  Close(open_);
}

Routine SettingsAccordion::OpenAfterSwitch() {
  co_await Seconds(kSwitchSeconds);
  Open(btnPressed);
}

void SettingsAccordion::Open(Section section) {
  if (open_ != Section::None || section == Section::None) return;
  open_ = section;
  const ColumnLayout layout = LayoutWith(section, services_);
  MoveRows(layout);
  Object& holder = *panels_[IndexOf(section)].holder;
  holder.touchable = true;
  if (section == Section::Tiles) {
    // Close leaves the panel on the right at 1300, so it goes back to the left to enter from there
    // again.
    holder.position.x = kTilesIn;
    carousel_->PrepareToEnter();
    tween::MoveX(holder, 0, kSpeed).With(Ease::OutQuad);
  } else {
    tween::MoveY(holder, *layout.panel, kSpeed).With(Ease::OutQuad);
    tween::Fade(holder, 1, kSpeed);
  }
}

// The section must be taken by value: callers pass open_, which is overwritten here before the
// panel is looked up.
void SettingsAccordion::Close(Section section) {
  if (open_ != section || section == Section::None) return;
  open_ = Section::None;
  MoveRows(LayoutWith(Section::None, services_));
  const Panel& panel = panels_[IndexOf(section)];
  panel.holder->touchable = false;
  if (section == Section::Tiles) {
    carousel_->PrepareToExit();
    tween::MoveX(*panel.holder, kTilesOut, kSpeed).With(Ease::OutQuad);
  } else {
    tween::MoveY(*panel.holder, panel.closedY, kSpeed).With(Ease::OutQuad);
    tween::Fade(*panel.holder, 0, kSpeed);
  }
}

void SettingsAccordion::MoveRows(const ColumnLayout& layout) const {
  const auto move = [](Object* row, float y) { tween::MoveY(*row, y, kSpeed).With(Ease::OutQuad); };
  move(rows_.tiles, layout.tiles);
  move(rows_.audio, layout.audio);
  move(rows_.vibration, layout.vibration);
  move(rows_.accounts, layout.accounts);
  move(rows_.privacy, layout.privacy);
  move(rows_.reset, layout.reset);
}

}  // namespace tavomi
