/*
 * Feeds scripted touches, keys, clipboard text and focus changes to the engine, and lets time
 * pass. Handlers that take arguments read them before feeding any input, so a mistake in the line
 * throws with nothing pressed or typed. Gestures that are complete in themselves, such as a tap or
 * a key, then run the frames in which the game takes them in. The single touch commands run none,
 * so a script can place several fingers and move time on itself with a step.
 */
#include "drive/Commands.h"
#include "drive/Points.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"

namespace tavomi::drive {
namespace {

// One day, 86400 seconds. The message in Step spells the number out, so the two change together.
constexpr double kLongestStep = 24 * 60 * 60;
constexpr int kFramesOfTap = 3;

// Names are compared whole, with the modifiers in this order: "ctrl+shift+left" is found,
// "shift+ctrl+left" is a usage error. The usage text in InputCommands repeats the list by hand.
constexpr std::pair<std::string_view, EditKey> kKeyNames[] = {
    {"backspace", EditKey::Backspace},
    {"delete", EditKey::Delete},
    {"left", EditKey::Left},
    {"right", EditKey::Right},
    {"home", EditKey::Home},
    {"end", EditKey::End},
    {"enter", EditKey::Enter},
    {"tab", EditKey::Tab},
    {"shift+left", EditKey::SelectLeft},
    {"shift+right", EditKey::SelectRight},
    {"shift+home", EditKey::SelectHome},
    {"shift+end", EditKey::SelectEnd},
    {"ctrl+left", EditKey::WordLeft},
    {"ctrl+right", EditKey::WordRight},
    {"ctrl+shift+left", EditKey::SelectWordLeft},
    {"ctrl+shift+right", EditKey::SelectWordRight},
    {"ctrl+backspace", EditKey::BackspaceWord},
    {"ctrl+delete", EditKey::DeleteWord},
    {"ctrl+a", EditKey::SelectAll},
    {"ctrl+x", EditKey::Cut},
    {"ctrl+c", EditKey::Copy},
    {"ctrl+v", EditKey::Paste},
};

void Step(Driver& driver, Arguments& arguments, Json&) {
  const double seconds = arguments.Number();
  arguments.End();
  if (seconds < 0 || seconds > kLongestStep) throw std::runtime_error("a step lasts from 0 to 86400 seconds");
  driver.Step(seconds);
}

// One handler serves Press, Move and Release, which share a signature; the template argument picks
// the member function.
template <void (Input::*feed)(int, Vec2)>
void QueueTouch(Driver&, Arguments& arguments, Json&) {
  const Vec2 point = ReadPoint(arguments);
  // Without a number the touch belongs to finger 0, the one that Tap uses too.
  const int finger = arguments.Empty() ? 0 : arguments.Integer();
  arguments.End();
  (Input::Get().*feed)(finger, point);
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
  const Vec2 point = ReadPoint(arguments);
  arguments.End();
  Input::Get().Press(0, point);
  // The finger stays down for three frames before the release, and a fourth frame lets the game
  // deal with the release before the answer goes out.
  driver.RunFrames(kFramesOfTap);
  Input::Get().Release(0, point);
  driver.RunFrames(1);
}

void Wheel(Driver& driver, Arguments& arguments, Json&) {
  const Vec2 point = ReadPoint(arguments);
  const double notches = arguments.Number();
  arguments.End();
  Input::Get().TurnWheel(point, notches);
  driver.RunFrames(1);
}

void Back(Driver& driver, Arguments&, Json&) {
  Input::Get().PressBack();
  driver.RunFrames(1);
}

void Type(Driver& driver, Arguments& arguments, Json&) {
  Input::Get().Type(arguments.Rest());
  driver.RunFrames(1);
}

void Key(Driver& driver, Arguments& arguments, Json&) {
  const auto key = std::ranges::find(kKeyNames, arguments.Word(), [](const auto& row) { return row.first; });
  arguments.End();
  if (key == std::end(kKeyNames)) throw UsageError();
  Input::Get().Type(key->second);
  driver.RunFrames(1);
}

void ClipboardText(Driver&, Arguments& arguments, Json& answer) {
  // Without a text this only reads. With one, the answer still comes from the clipboard and not
  // from the argument.
  if (!arguments.Empty()) Clipboard::SetText(arguments.Rest());
  answer["clipboard"] = Clipboard::Text();
}

void MiddleClick(Driver& driver, Arguments& arguments, Json&) {
  const Vec2 point = ReadPoint(arguments);
  arguments.End();
  Input::Get().ClickMiddle(point);
  driver.RunFrames(1);
}

void SelectionText(Driver&, Arguments& arguments, Json& answer) {
  if (!arguments.Empty()) Clipboard::SetSelection(arguments.Rest());
  answer["selection"] = Clipboard::Selection();
}

void Focus(Driver& driver, Arguments& arguments, Json&) {
  const bool focused = arguments.Switch();
  arguments.End();
  // Touches still held are cancelled while the game has focus; gaining focus leaves touches alone.
  if (!focused) Input::Get().CancelTouches();
  driver.game.engine.SetFocused(focused);
}

void Background(Driver& driver, Arguments& arguments, Json&) {
  const bool minimised = arguments.Switch();
  arguments.End();
  // One switch sets two opposite flags: "on" gives minimised and unfocused, "off" gives restored
  // and focused.
  driver.game.engine.SetMinimised(minimised);
  driver.game.engine.SetFocused(!minimised);
}

}  // namespace

Commands InputCommands() {
  return {
      {"step SECONDS", Step},
      {"down X Y [FINGER]", QueueTouch<&Input::Press>},
      {"move X Y [FINGER]", QueueTouch<&Input::Move>},
      {"up X Y [FINGER]", QueueTouch<&Input::Release>},
      {"tap X Y", Tap},
      {"wheel X Y NOTCHES", Wheel},
      {"back", Back},
      {"type TEXT", Type},
      {"key "
       "backspace|delete|left|right|home|end|enter|tab|shift+left|shift+right|shift+home|shift+end|ctrl+left|"
       "ctrl+right|ctrl+shift+left|ctrl+shift+right|ctrl+backspace|ctrl+delete|ctrl+a|ctrl+x|ctrl+c|ctrl+v",
       Key},
      {"clipboard [TEXT]", ClipboardText},
      {"middle X Y", MiddleClick},
      {"selection [TEXT]", SelectionText},
      {"focus on|off", Focus},
      {"background on|off", Background},
  };
}

}  // namespace tavomi::drive
