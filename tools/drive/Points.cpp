/*
 * Reads points and writes boxes for the commands, turning the vertical axis over both ways.
 */
#include "drive/Points.h"

#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "engine/draw/Screen.h"

namespace tavomi::drive {

Vec2 ReadPoint(Arguments& arguments) {
  const double x = arguments.Number();
  return Screen::FlipY({x, arguments.Number()});
}

nlohmann::json RectToJson(const Rect& onScreen) {
  const auto tenths = [](double pixels) { return std::round(pixels * 10) / 10; };
  // The top edge becomes y: on a screen 960 high, a box with max.y 900 starts at 60.
  return {tenths(onScreen.min.x), tenths(Screen::Size().y - onScreen.max.y), tenths(onScreen.Size().x),
          tenths(onScreen.Size().y)};
}

}  // namespace tavomi::drive
