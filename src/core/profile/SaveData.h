#pragma once

#include "core/profile/DataControl.h"
#include "engine/ui/Touchable.h"

namespace tavomi {

/// Makes a tap on its object save the profile.
class SaveData : public Component {
 public:
  SaveData() {
    TouchableOf(GetObject()).Click.Connect(*this, [](const Pointer&) { Data().SaveData(); });
  }
};

}  // namespace tavomi
