#pragma once

#include <array>

#include "engine/time/Actor.h"
#include "menus/settings/SettingsLayout.h"

namespace tavomi {

class Object;
class tilesSettingHandler;

/// The sections of the settings column open like an accordion, one at a time: the open section's panel comes
/// out from behind its button, and the rows below it make way as `LayoutWith` places them.
class SettingsAccordion : public Actor {
 public:
  /// The rows that make way for an open section.
  struct Rows {
    Object *tiles, *audio, *vibration, *accounts, *privacy, *reset;
  };

  explicit SettingsAccordion(bool servicesRow) : services_(servicesRow) {}

  /// The section's panel, hidden behind its button; the tile sets' waits off to the left instead.
  Object& AddPanelHolder(Object& column, const char* name, Section section);
  /// The tile sets' pages, which are told before their panel slides.
  void SetCarousel(tilesSettingHandler& carousel) { carousel_ = &carousel; }
  void SetRows(const Rows& rows) { rows_ = rows; }

  /// Opens, closes or switches to that section. A switch closes first and opens 0.25 s later.
  void handleSettingsAnimation(Section button);
  /// Closes the open section, and a switch under way opens nothing.
  void CloseAll();

 private:
  struct Panel {
    Object* holder = nullptr;
    /// Where it waits, behind its button.
    float closedY = 0;
  };

  void Open(Section section);
  void Close(Section section);
  Routine OpenAfterSwitch();
  void MoveRows(const ColumnLayout& layout) const;

  const bool services_;
  std::array<Panel, 6> panels_{};
  tilesSettingHandler* carousel_ = nullptr;
  Rows rows_{};

  Section open_ = Section::None;
  Section btnPressed = Section::None;
  bool sameBtnPressed = false;
  RoutineRun switching_;
};

}  // namespace tavomi
