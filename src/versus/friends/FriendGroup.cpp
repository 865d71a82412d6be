/*
 * Shows the friends of one state, online or not, as a header with rows that fold away under it.
 * Arrange picks the group's rows out of the full list, counts and places them, and returns the
 * height, so that the caller can put something below. Toggle only flips the state and turns the
 * arrow; the rows follow at the next Arrange.
 */
#include "versus/friends/FriendGroup.h"

#include "core/audio/AudioManager.h"
#include "engine/anim/Tween.h"
#include "versus/friends/FriendListEntryScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kWidth = FriendListEntryScript::kWidth;
constexpr float kOpenDegrees = 90, kTurnSeconds = 0.1f;

}  // namespace

FriendGroup::FriendGroup(Object& list, bool online, std::function<void()> onHeaderPressed)
    : online_(online),
      root_(list.AddChild("Group").Anchor({0.5f, 1})),
      header_(root_.AddChild(online ? "OnlineGroup" : "OfflineGroup", {0, -kHeaderHeight / 2},
                             {kWidth, kHeaderHeight})),
      title_(AddLabel(header_, {-50, 0}, {kWidth - 140, 80}, "",
                      type::kValue.In(online ? palette::kGreenText : palette::kQuietText).Left())),
      arrow_(AddIcon(header_, {380, 0}, 56, icons::kChevronLeft, palette::kQuietText).GetObject()) {
  arrow_.rotation = kOpenDegrees;
  BlockTouches(header_);
  MakePressable(header_, std::move(onHeaderPressed));
}

float FriendGroup::Arrange(std::span<FriendListEntryScript* const> rows, float top) {
  root_.position.y = -top;
  // Counted afresh each time, since friends may have changed groups. The count also gives the next
  // row's offset: after two rows it is the header's height plus two row heights.
  count_ = 0;
  const auto heightSoFar = [this] {
    return kHeaderHeight + FriendListEntryScript::kHeight * static_cast<float>(count_);
  };
  for (FriendListEntryScript* row : rows) {
    if (row->friendData->online != online_) continue;
    // Rows of a folded group are placed too, but switched off, and the height returned is then the
    // header's alone.
    row->SetPosition(root_, heightSoFar());
    row->GetObject().SetActive(open_);
    ++count_;
  }
  title_.text = '(' + std::to_string(count_) +
                (online_ ? GetText("FriendPanelOnlineTxt") : GetText("FriendPanelOfflineTxt"));
  return open_ ? heightSoFar() : kHeaderHeight;
}

void FriendGroup::Toggle() {
  // Relies on the count from the last Arrange, so before the first one a press does nothing.
  if (count_ == 0) return;
  open_ = !open_;
  tween::Rotate(arrow_, open_ ? kOpenDegrees : 0, kTurnSeconds);
  AudioManager::PopupIn();
}

}  // namespace tavomi
