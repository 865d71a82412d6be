#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "online/cloud/CloudSave.h"

namespace tavomi {

class Dimmer;
class Label;
class TierCoin;

/// The panel on which the player chooses between two profiles: this device's and the cloud copy, or two
/// versions of the copy. It lies over any scene, lasts across scene loads and goes once a choice is made.
/// While it is out it holds the title and the back key, and its dimmer covers the menu beneath.
/// The driver knows its controls as "CloudSide1", "CloudSide2" and "CloudClose".
class CloudSelect final : public Component {
 public:
  /// Has the cloud save ask through this panel.
  static void ConnectTo(CloudSave& cloud);
  /// Makes one over the active scene.
  static CloudSelect& Create();
  CloudSelect();

  void SetCloudSelectPanel(const CloudSide& side1, const CloudSide& side2, std::function<void(int)> a);
  /// 1 and 2 choose a side, 0 closes. Only the first press counts. A panel that goes without one, as
  /// when the game quits, answers nothing, since closing would delete the copy.
  void SaveSelected(int i);

 private:
  struct Side {
    TierCoin* coin = nullptr;
    Label* date = nullptr;
    Label* coins = nullptr;
  };

  Side AddSide(int code, float x);
  void Fill(const Side& side, const CloudSide& values, bool local);

  Dimmer& dimmer_;
  Object& Panel;
  Side side1_, side2_;
  std::function<void(int)> a;
  bool chosen_ = false;
};

/// A date and time in the player's language, with the date on the first line and the time on the second.
std::string DateLines(std::int64_t utcMilliseconds);

}  // namespace tavomi
