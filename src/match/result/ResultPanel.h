#pragma once

#include "match/result/CoinPurse.h"
#include "match/result/LostPopDragHandler.h"

namespace tavomi {

class Button;

/// The frame that every result shares: emblem and title, two pages, the balance, and the two buttons.
class ResultPanel : public Actor {
 public:
  struct Heading {
    std::string title, subtitle;
    Paint paint;
    Sprite emblem;
    /// The emblem holds its head high.
    bool proud = false;
  };

  explicit ResultPanel(Object& canvas);

  /// Covers the board, and comes up half a second later.
  void SlideIn(const Heading& heading, float seconds);
  void SlideOut(bool upwards);
  void CallConfeti() { Run(ConfetiPop()); }

  /// The whole screen, with the backdrop: the parent for a panel that takes this one's place.
  Object& screen;
  /// All that slides. It rests at 0.
  Object& LostGroup;
  Object& card;
  LostPopDragHandler& pages;
  /// The place for the leaderboards' button, 110 square. Shown only after solo and zen.
  Object& SocialBtns;
  CoinPurse purse;
  Button& menu;
  Button& retry;

 private:
  Routine ConfetiPop();
};

// What the pages are made of.

inline constexpr float kRowHeight = 104;

/// A caption on the left and its value on the right, under a hairline unless it is the first row.
Label& AddStatRow(Object& page, float y, std::string caption, std::string value, bool first = false,
                  Sprite icon = {});
/// The big number between two laurels. Returns what holds the three.
Object& AddScoreMedal(Object& page, float y, int score, Paint laurels);

}  // namespace tavomi
