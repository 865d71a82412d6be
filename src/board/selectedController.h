#pragma once

#include <vector>

#include "board/FormedWord.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// The typing zone: a row of letters under the board that mirrors the formed word.
class selectedController : public Actor {
 public:
  selectedController(FormedWord& word, Object& row);

  /// The place in the word of the letter that this object shows, or -1.
  int IndexOf(const Object& rowLetter) const;
  /// After a wrong word.
  void shakeSelecteds();

 private:
  void rePositionSelecteds();
  Object& AddLetter();

  const FormedWord& word_;
  Object& row_;
  std::vector<Object*> letters_;
  std::vector<RoutineRun> shakes_;
};

}  // namespace tavomi
