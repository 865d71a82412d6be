#pragma once

#include "core/TrapType.h"
#include "engine/time/Actor.h"
#include "menus/base/MenuLock.h"
#include "menus/main/MainSection.h"
#include "menus/main/MenuSection.h"

namespace tavomi {

class PhraseAnimationController;
class TextBlobScript;

/// The trap that a trap button of the tutorials tells about.
TrapType TrapOf(BtnCode trapButton);

/// Which section of the main menu shows, and the slides from one to the next: the main section, solo,
/// tutorials, traps and challenges, each named by the banner. The version text and the corner buttons come
/// and go with the main section. The end of a slide into a section gives the lock back.
class MenuSections : public Actor {
 public:
  enum class Section { Main, Solo, Tutorials, Traps, Challenges };

  struct Actions {
    MenuAction selected;
    std::function<void()> zenInfo;
    std::function<void(BtnCode)> challengeInfo;
    /// The buttons in the corners, as the main section comes in or goes.
    std::function<void(bool in, float delay)> slideCorners;
  };

  MenuSections(Object& menu, MenuLock& lock, Actions actions);

  Section Current() const { return section_; }
  /// The hint bubble, which the tier coin speaks through.
  TextBlobScript& Hint() const { return blob_; }
  Button& DailyButton() const { return main_.DailyButton(); }
  /// Disables the buttons of the traps that the player has not met, and hides their names.
  void CheckDiscoveredTraps() const;

  /// The menu's first slide. `then` follows when the main section has arrived.
  void SlideInMain(float delay, std::function<void()> then);
  /// Back from a challenge match the menu opens on the challenges.
  void ReturnToChallenges();
  void GoToSection(Section section);
  /// Traps go back to the tutorials, the others to the main section.
  void GoBack() { GoToSection(section_ == Section::Traps ? Section::Tutorials : Section::Main); }
  void AnnounceSection(Section section);
  /// The banner goes, and `then` follows when the section has slid out.
  void Leave(std::function<void()> then);
  /// Shows the daily button once the main section rests; not if the player has left it by then.
  void ShowDailyButtonAtRest() { Run(DailyButtonAtRest()); }

 private:
  void AddSoloRows();
  void AddTutorialRows();
  void AddTrapRows();
  void AddChallengeRows();

  MenuSection& RowsOf(Section section);
  void SlideIn(Section section);
  void SlideOut(std::function<void()> then);
  void SlideCorners(bool in, float delay = 0);
  Routine DailyButtonAtRest();

  MenuLock& lock_;
  const Actions actions_;
  Section section_ = Section::Main;

  PhraseAnimationController& banner_;
  MainSection main_;
  MenuSection solo_, tutorials_, traps_, challenges_;
  std::vector<Button*> trapButtons_;
  TextBlobScript& blob_;
  Object& version_;
};

}  // namespace tavomi
