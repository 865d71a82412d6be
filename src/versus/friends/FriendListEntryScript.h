#pragma once

#include "engine/scene/Object.h"
#include "online/friends/FriendReference.h"

namespace tavomi {

class Graphic;

/// One friend's row in the friends panel. A tap selects it, and a drag scrolls the list.
class FriendListEntryScript final : public Component {
 public:
  static constexpr float kHeight = 138, kWidth = 870;

  enum class Layout {
    Unselected,
    /// The invite button takes the place of the record.
    OnlySelected,
    OneOfSeveral,
  };

  FriendListEntryScript(Friend who, std::function<void()> onSelect, std::function<void()> onInvite);

  /// `offset` is from the parent's top edge down to the row's.
  void SetPosition(Object& parent, float offset);
  void SetLayout(Layout layout);

  const Friend friendData;

 private:
  Graphic& checkbox_;
  Object& tick_;
  Graphic& presence_;
  Object& stats_;
  Object& inviteButton_;
};

}  // namespace tavomi
