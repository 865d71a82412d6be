/*
 * Drives canvas widgets with simulated fingers, keys, wheel and middle clicks, then compares what
 * they reported with the exact expected order. Helpers turn canvas points into screen points,
 * queue an input event and run a frame, so that a step of a test is seen by the widgets before the
 * next one is sent. Signals write into one shared list, which is emptied whenever it is read. Two
 * derived fixtures add a scrolling frame and three text fields. As game time stands still
 * throughout, whatever moves here runs on real time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shapes.h"
#include "engine/input/Clipboard.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A canvas at time scale 0, touched at points in its own units.
class UiTest : public ::testing::Test {
 protected:
  // The body runs once the members are built, so the engine is there when the scale is set.
  UiTest() { Time::SetScale(0); }

  // Canvas points have their origin in the centre, and 1080 units span the screen's width whatever
  // its height. On a screen 540 wide, x = 10 lands on 270 + 10 * 0.5 = 275.
  static Vec2 OnScreen(Vec2 point) { return Screen::Size() / 2.f + point * (Screen::Size().x / 1080); }

  static Object& Box(Object& parent, std::string name, Vec2 position = {}, Vec2 size = {200, 200}) {
    Object& box = parent.AddChild(std::move(name), position, size);
    // Without a graphic that blocks touches, the box would let them through to what lies behind
    // it.
    box.Add<RoundedRect>().blocksTouches = true;
    return box;
  }

  void Note(Signal<const Pointer&>& signal, std::string what) {
    // The text is captured by value, since the slot is called long after this method has returned.
    signal.Connect(canvas, [this, what](const Pointer&) { heard.push_back(what); });
  }

  Object& Button(Object& parent, const std::string& name, Vec2 position = {}) {
    Object& button = Box(parent, name, position);
    Touchable& touch = TouchableOf(button);
    Note(touch.Down, name + " down");
    Note(touch.Up, name + " up");
    Note(touch.Exit, name + " exit");
    Note(touch.Click, name + " click");
    return button;
  }

  void Down(Vec2 point, int id = 0) { Feed(&Input::Press, point, id); }
  void Move(Vec2 point, int id = 0) { Feed(&Input::Move, point, id); }
  void Up(Vec2 point, int id = 0) { Feed(&Input::Release, point, id); }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }
  void Type(std::initializer_list<Keystroke> keystrokes) {
    // The whole list goes into a single frame, so a test can also show that keys after a change of
    // focus reach the right field.
    for (const Keystroke& keystroke : keystrokes) input.Type(keystroke);
    engine.Frame();
  }
  // Reading empties the list, so an expectation covers only what was heard since the last one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  /// What the field that has the focus copies.
  std::string Copied() {
    // Overwritten first, so that text from an earlier copy can't pass for the result.
    Clipboard::SetText("");
    Type({EditKey::Copy});
    return Clipboard::Text();
  }

  // Declared before the engine and so destroyed after it: a slot that runs while the engine is
  // torn down still finds the list.
  std::vector<std::string> heard;
  Engine engine{{.assetsDir = test::AssetsDir()}};
  Input& input = Input::Get();
  Object& canvas = Canvas::Create("Canvas");

 private:
  void Feed(void (Input::*event)(int, Vec2), Vec2 point, int id) {
    (input.*event)(id, OnScreen(point));
    // One frame for one event. Tests that need several events in a frame call the input directly.
    engine.Frame();
  }
};

TEST_F(UiTest, TouchesThatComeWithinOneFrameAreSpreadOverFrames) {
  // A move without a press starts no touch, and neither does the release of an unknown id below.
  input.Move(0, {1, 1});  // A hovering mouse.
  input.Press(0, {10, 10});
  input.Move(0, {15, 10});
  input.Release(0, {30, 10});
  input.Press(0, {50, 50});
  input.Press(1, {70, 70});
  input.Release(2, {1, 1});

  const auto nextFrame = [&] {
    // Indexed by the phase's number, so the order must match that of the enum.
    constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "cancelled"};
    engine.Frame();
    std::vector<std::string> touches;
    for (const Touch& t : input.Touches()) {
      touches.push_back(fmt::format("{} {} {} {:+}", t.id, kPhases[int(t.phase)], t.position.x, t.delta.x));
    }
    return touches;
  };
  // Finger 0 went down, up and down again before this frame. Its first press is shown now, the
  // move and release are merged into one end with a delta of 30 - 10 = 20, and the second press
  // waits until that end has been shown.
  EXPECT_THAT(nextFrame(), ElementsAre("0 began 10 +0", "1 began 70 +0"));
  EXPECT_THAT(nextFrame(), ElementsAre("0 ended 30 +20", "1 still 70 +0"));
  // This also reaches the press still waiting: it is shown as begun in the next frame and
  // cancelled in the one after, so a reader never sees an end without a beginning.
  input.CancelTouches();
  EXPECT_THAT(nextFrame(), ElementsAre("1 cancelled 70 +0", "0 began 50 +0"));
  EXPECT_THAT(nextFrame(), ElementsAre("0 cancelled 50 +0"));
  EXPECT_THAT(nextFrame(), IsEmpty());
}

// Losing the focus alone gives a blur and no pause. While minimised, the real clock stands still,
// yet work posted to the queue is carried out. The held touch is ended after the resume with an
// exit and an up but no click.
TEST_F(UiTest, OnlyMinimisingPausesAndItBreaksOffTheTouches) {
  struct Watcher : Component {
    explicit Watcher(std::vector<std::string>& heard) : heard(heard) {}
    void OnPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    std::vector<std::string>& heard;
  };
  Button(canvas, "a").Add<Watcher>(heard);
  engine.SetFocused(false);
  engine.SetFocused(true);
  Down({0, 0});
  engine.SetMinimised(true);
  const double before = Time::Now(Clock::Real);
  engine.Queue().Post([&] { heard.push_back("answer"); });
  engine.Step(1);
  EXPECT_EQ(Time::Now(Clock::Real), before);
  engine.SetMinimised(false);
  engine.Frame();
  EXPECT_THAT(Heard(),
              ElementsAre("blur", "focus", "a down", "blur", "pause", "answer", "resume", "a exit", "a up"));
}

TEST_F(UiTest, TheFrontMostBlockerTakesTheTouchAndPassesItToItsAncestors) {
  Object& button = Button(canvas, "a");
  // The icon spans x from 50 to 250 and so sticks out of its button, which ends at 100. The press
  // at 200 below can reach the button only through this child.
  Box(button, "icon", {150, 0});
  Object& veil = Box(canvas, "veil", {}, {1000, 1000});
  Tap({0, 0});
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_TRUE(Pointers::IsOverUi(OnScreen({400, 400})));

  // The veil is still there but no longer counts as a target, so touches reach the button behind
  // it.
  veil.touchable = false;
  EXPECT_FALSE(Pointers::IsOverUi(OnScreen({400, 400})));
  Down({200, 0});
  Up({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("a down", "a up", "a click"));
}

TEST_F(UiTest, APressEndsWithoutAClickWhenItSlidesOffOrItsButtonGoes) {
  Object& a = Button(canvas, "a");
  Object& b = Button(canvas, "b", {300, 0});
  Down({0, 0});
  Move({300, 0});
  // Coming back doesn't restore the press: once it has left, it can't become a click. The other
  // button hears nothing either, as the press didn't begin there.
  Move({0, 0});
  Up({300, 0});
  EXPECT_THAT(Heard(), ElementsAre("a down", "a exit", "a up"));

  Down({0, 0});
  a.SetActive(false);
  engine.Frame();
  // The press ended with the deactivation, so the release after this brings neither an up nor a
  // click.
  a.SetActive(true);
  Up({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("a down", "a exit"));

  // Connected after the slot that notes the event, so the up is still heard. The click that would
  // follow it must not come from a destroyed button.
  TouchableOf(b).Up.Connect(b, [&](const Pointer&) { b.Destroy(); });
  Tap({300, 0});
  EXPECT_THAT(Heard(), ElementsAre("b down", "b up"));
}

TEST_F(UiTest, EachButtonFollowsItsOwnFinger) {
  Button(canvas, "a");
  Button(canvas, "b", {300, 0});
  Down({0, 0}, 1);
  Down({300, 0}, 2);
  // A third finger on a button already held is ignored, and its release doesn't end the press of
  // the first.
  Down({0, 0}, 3);
  Up({0, 0}, 3);
  Up({300, 0}, 2);
  Up({0, 0}, 1);
  EXPECT_THAT(Heard(), ElementsAre("a down", "b down", "b up", "b click", "a up", "a click"));
}

TEST_F(UiTest, APageIsDraggedByItsCardAtAnyScreenSize) {
  Object& page = canvas.AddChild("page");
  // The page has no graphic of its own; it gets the drag as an ancestor of the card that was
  // touched.
  Button(page, "card");
  Touchable& touch = TouchableOf(page);
  Note(touch.DragBegin, "begin");
  touch.DragMove.Connect(page, [&](const Pointer& pointer) { page.position += pointer.canvasDelta; });
  touch.DragEnd.Connect(page, [&](const Pointer& pointer) {
    heard.push_back(fmt::format("end {:.0f}", pointer.canvasDelta.x));
  });

  for (Vec2 size : {Vec2(540, 960), Vec2(1080, 2400)}) {
    Screen::SetSize(size);
    page.position = {};
    Down({0, 0});
    // Ten units are still a click at both screen widths.
    Up({10, 0});
    EXPECT_THAT(Heard(), ElementsAre("card down", "card up", "card click"));

    Down({0, 0});
    for (float x : {10, 40, 400}) Move({x, 0});
    Up({430, 0});
    // Once the drag begins, the card's press ends without a click. The last stretch, 430 - 400 =
    // 30, arrives with the end and not as a move, so the page stops at 400. The travel before the
    // drag began isn't lost.
    EXPECT_THAT(Heard(), ElementsAre("card down", "begin", "card up", "end 30"));
    EXPECT_NEAR(page.position.x, 400, 0.01);
  }
}

// A window 600 units high onto content 2000 high, which leaves offsets from 0 to 2000 - 600 =
// 1400. The base is built first, so the canvas is there for the members, and the content is set
// once they all exist.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() { view.SetContent(content); }

  Object& frame = canvas.AddChild("frame", {}, {600, 600});
  ScrollView& view = frame.Add<ScrollView>();
  Object& content = frame.AddChild("content", {}, {600, 2000});
};

TEST_F(ScrollViewTest, ClipsItsRowsAndTakesTheDragFromThem) {
  Button(content, "first", {0, -300}).Anchor({0.5f, 1});
  // Placed from the content's top edge, which starts at y = 300: the row's centre is at 300 - 750
  // = -450, below the window's edge at -300. The tap there hits nothing, and after scrolling by
  // 250 the row is found at -200.
  Button(content, "second", {0, -750}).Anchor({0.5f, 1});
  Tap({0, -450});
  EXPECT_THAT(Heard(), IsEmpty());

  Down({0, 0});
  Move({0, 250});
  // Holding still before the release leaves no speed for a fling, so the offset stays at 250.
  engine.Step(0.5f);
  Up({0, 250});
  engine.Step(1);
  EXPECT_NEAR(view.Offset(), 250, 0.1);
  Tap({0, -200});
  EXPECT_THAT(Heard(), ElementsAre("first down", "first exit", "first up", "second down", "second up",
                                   "second click"));
}

TEST_F(ScrollViewTest, ADragOnAFieldSelectsItsTextAndLeavesTheListWhereItIs) {
  TextField& field = content.AddChild("field", {0, -100}, {600, 100}).Anchor({0.5f, 1}).Add<TextField>(40);
  field.SetText("Привет, мир");
  Down({-290, 200});
  Move({0, 200});
  // Once the field has the drag, going 200 units up doesn't scroll the list. The same path begun
  // below the field, further down, does.
  Move({0, 400});
  engine.Step(0.5f);
  Up({0, 400});
  engine.Step(1);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_TRUE(field.HasFocus());
  EXPECT_EQ(Copied(), "Привет, мир");

  // Below the field, the same drag scrolls.
  Down({-290, 0});
  Move({0, 0});
  Move({0, 200});
  engine.Step(0.5f);
  Up({0, 200});
  engine.Step(1);
  EXPECT_NEAR(view.Offset(), 200, 0.1);
  EXPECT_FALSE(field.HasFocus());
}

TEST_F(ScrollViewTest, FlingsUntilCaughtAndSpringsBackFromTheEnds) {
  Down({0, -200});
  // Twenty units a frame, 200 in all with the release. An offset above 350 after 0.3 s therefore
  // shows that the list went on by itself.
  for (float y = -180; y < 0; y += 20) Move({0, y});
  Up({0, 0});
  engine.Step(0.3f);
  Down({0, 0});
  const float caught = view.Offset();
  EXPECT_GT(caught, 350);
  engine.Step(0.5f);
  EXPECT_EQ(view.Offset(), caught);

  // Following the finger fully would give an offset of -200. Past its end the list gives way only
  // in part, and it returns to 0 when let go.
  Move({0, -caught - 200});
  EXPECT_THAT(view.Offset(), ::testing::AllOf(::testing::Lt(-20), ::testing::Gt(-150)));
  Up({0, -caught - 200});
  engine.Step(2);
  EXPECT_EQ(view.Offset(), 0);

  // Far more than the content allows, so it stops at the limit of 1400 in one frame.
  input.TurnWheel(OnScreen({0, 0}), -100);
  engine.Frame();
  EXPECT_EQ(view.Offset(), 1400);
  // Shrinking the content lowers the limit to 700 - 600 = 100, and the offset has to come back to
  // it.
  content.size.y = 700;
  engine.Step(2);
  EXPECT_EQ(view.Offset(), 100);

  Object& other = frame.AddChild("other", {0, 55}, {600, 900});
  // New content starts at its top wherever it was placed before: the 55 in its position has no
  // effect on the offset.
  view.SetContent(other);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_EQ(view.MaxOffset(), 300);
}

class TextFieldTest : public UiTest {
 protected:
  TextField& Field(const std::string& name, float y) {
    TextField& field = canvas.AddChild(name, {0, y}, {600, 100}).Add<TextField>(40);
    // The parameter hides the member of the same name, and the copy in the slot outlives this
    // call.
    field.FocusGained.Connect(canvas, [this, name] { heard.push_back(name + " gained"); });
    field.FocusLost.Connect(canvas, [this, name] { heard.push_back(name + " lost"); });
    field.Submitted.Connect(canvas, [this, name] { heard.push_back(name + " submitted"); });
    return field;
  }

  /// Over the caret before that character of the field's text, in the canvas, and `shift` to the right.
  Vec2 At(const TextField& field, int index, float shift = 0) const {
    const Label& text = field.TextLabel();
    const Vec2 caret = text.GetObject().WorldTransform().Point(text.Layout().Caret(index).Centre());
    return canvas.WorldTransform().Inverse().Point(caret) + Vec2(shift, 0);
  }

  TextField& name = Field("name", 0);
  TextField& covered = Field("covered", -200);
  TextField& password = Field("password", -400);
};

TEST_F(TextFieldTest, EditsWholeCharactersWithinItsLimit) {
  Type({"unheard"});
  Tap({0, 0});
  EXPECT_TRUE(name.Placeholder().IsLive());
  // Backspace in the empty field does nothing and the line break is dropped. Delete takes the
  // first letter, Backspace the second, and the last letter goes in their place. The tag stays
  // plain text.
  Type({EditKey::Backspace, "Жük\n<b>", EditKey::Home, EditKey::Delete, EditKey::Right, EditKey::Backspace,
        "я"});
  EXPECT_EQ(name.TextLabel().PlainText(), "яk<b>");
  EXPECT_FALSE(name.Placeholder().IsLive());

  name.SetMaxLength(8);
  Tap({-290, 0});
  // Five units are taken and an emoji counts as two. The first fits, the second would need two
  // where one is left and is dropped whole, and then only the "a" of "abc" fits.
  Type({"😀😀", "abc"});
  EXPECT_EQ(name.Text(), "😀aяk<b>");

  password.SetMasked(true);
  password.SetText("пароль");
  EXPECT_EQ(password.TextLabel().text, "••••••");
  EXPECT_EQ(password.Text(), "пароль");
}

TEST_F(TextFieldTest, ALongTextSlidesToKeepTheCaretInSight) {
  const Object& caret = *name.TextLabel().GetObject().Child("Caret");
  const auto caretX = [&] { return canvas.WorldTransform().Inverse().Point(caret.WorldPosition()).x; };
  Tap({0, 0});
  Type({std::string(60, 'w')});
  // The field reaches to 300 on either side, and the caret is kept 30 units within it.
  EXPECT_NEAR(caretX(), 270, 1);
  Type({EditKey::Home});
  EXPECT_NEAR(caretX(), -270, 1);
}

TEST_F(TextFieldTest, TheSelectionIsLitBehindItsCharactersUntilAClickOrTheFocusEndsIt) {
  const Object& highlight = name.Highlight().GetObject();
  const Object& caret = *name.TextLabel().GetObject().Child("Caret");
  const auto edgeX = [&](const Object& object, float side) {
    const Vec2 edge = object.WorldTransform().Point({side * object.size.x / 2, 0});
    return canvas.WorldTransform().Inverse().Point(edge).x;
  };
  Tap({0, 0});
  // The caret goes to 59 and then selects back to 57, so the last letter stays outside the
  // highlight.
  Type({std::string(60, 'w'), EditKey::Left, EditKey::SelectLeft, EditKey::SelectLeft});
  ASSERT_TRUE(name.Highlight().IsLive());
  EXPECT_EQ(caret.Get<Graphic>()->color, kClear);
  // It slides with the long text, from the caret to one letter before the end.
  EXPECT_NEAR(edgeX(highlight, -1), edgeX(caret, 0), 1);
  EXPECT_GT(edgeX(highlight, -1), 100);
  EXPECT_LT(edgeX(highlight, 1), 270);

  // Long after the first tap, which a second one would select a word with.
  engine.Step(1);
  Tap({0, 0});
  EXPECT_FALSE(name.Highlight().IsLive());
  Type({EditKey::SelectAll});
  EXPECT_TRUE(name.Highlight().IsLive());
  Tap({0, 600});
  EXPECT_FALSE(name.Highlight().IsLive());
  // The selection didn't survive the loss of focus: the letter typed next is added at the end and
  // replaces nothing.
  name.Focus();
  Type({"x"});
  EXPECT_EQ(name.Text(), std::string(60, 'w') + "x");

  password.SetMasked(true);
  password.SetText("пароль");
  Clipboard::SetText("kept");
  Tap({0, -400});
  // In a masked field neither key touches the clipboard, and Cut leaves the text alone too. The
  // selection itself is real, as the paste then replaces it.
  Type({EditKey::SelectAll, EditKey::Copy, EditKey::Cut});
  EXPECT_EQ(Clipboard::Text(), "kept");
  EXPECT_EQ(password.Text(), "пароль");
  Type({EditKey::Paste});
  EXPECT_EQ(password.Text(), "kept");
}

TEST_F(TextFieldTest, ADragSelectsFromThePressToTheFingerWhileItMoves) {
  name.SetText("Привет, мир");
  Down(At(name, 1, 2));
  Move(At(name, 4, 2));
  EXPECT_THAT(Heard(), ElementsAre("name gained"));
  EXPECT_EQ(Copied(), "рив");
  EXPECT_TRUE(name.Highlight().IsLive());
  // The selection keeps its fixed end at the press, before character 1. Moving to the other side
  // of it leaves just the first letter selected.
  Move(At(name, 0, -2));
  EXPECT_EQ(Copied(), "П");
  Move(At(name, 9, 2));
  Up(At(name, 9, 2));
  EXPECT_EQ(Copied(), "ривет, м");

  // A press that stays where it is places the caret.
  engine.Step(1);
  Down(At(name, 3, 2));
  Up(At(name, 3, -2));
  EXPECT_FALSE(name.Highlight().IsLive());
  Type({"1"});
  EXPECT_EQ(name.Text(), "При1вет, мир");

  // In a password too, though nothing of it is copied.
  password.SetMasked(true);
  password.SetText("пароль");
  Down(At(password, 6));
  Move(At(password, 2));
  Up(At(password, 2));
  EXPECT_TRUE(password.HasFocus());
  // With a selection this deletes just that, characters 2 to 5, and leaves "па".
  Type({EditKey::BackspaceWord});
  EXPECT_EQ(password.Text(), "па");
}

TEST_F(TextFieldTest, ADragPastAnEdgeSlidesALongTextAlongUntilItsEnd) {
  name.SetText(std::string(60, 'w'));
  // Counts up to the last caret position within 270, the furthest that is shown before the text
  // slides.
  int lastShown = 0;
  while (At(name, lastShown + 1).x <= 270) ++lastShown;

  Down(At(name, 5, 2));
  Move({400, 0});
  const std::size_t reached = Copied().size();
  EXPECT_NEAR(reached, lastShown - 5, 1) << "At once to the edge";
  engine.Step(1);
  // Beyond the edge the selection grows by some 15 characters a second until the end, where 60 - 5
  // = 55 are selected. The letters are one byte each, so sizes count characters.
  EXPECT_NEAR(Copied().size(), reached + 15, 1);
  engine.Step(4);
  EXPECT_EQ(Copied(), std::string(55, 'w'));
  EXPECT_NEAR(At(name, 60).x, 270, 1);

  Move({100, 0});
  const std::size_t inside = Copied().size();
  EXPECT_LT(inside, 55u);
  engine.Step(1);
  EXPECT_EQ(Copied().size(), inside) << "Within the field it stops";
  Move({-400, 0});
  engine.Step(5);
  Up({-400, 0});
  EXPECT_EQ(Copied(), std::string(5, 'w'));
  EXPECT_NEAR(At(name, 0).x, -270, 1);
}

TEST_F(TextFieldTest, ASecondTapSelectsTheWordUnderItAndAThirdAllOfIt) {
  name.SetText("Привет, мир");
  const Vec2 onM = (At(name, 8) + At(name, 9)) / 2.f;
  // The right half of a word's last letter, nearest to the caret after it.
  const Vec2 onT = At(name, 6, -3);
  Tap(onM);
  Tap(onM);
  EXPECT_EQ(Copied(), "мир");
  Tap(onM);
  EXPECT_EQ(Copied(), "Привет, мир");

  // Lets the run of taps lapse, so that the next tap counts as a first one.
  engine.Step(1);
  Tap(onT);
  EXPECT_FALSE(name.Highlight().IsLive());
  Tap(onT);
  EXPECT_EQ(Copied(), "Привет");

  // Taps that are slow, or apart, are one each.
  engine.Step(1);
  Tap(onM);
  engine.Step(0.5f);
  Tap(onM);
  // A tap elsewhere breaks the run, so the tap after it is a first one again although it hits the
  // same letter as before.
  Tap(onT);
  Tap(onM);
  EXPECT_FALSE(name.Highlight().IsLive());

  // A password's word is all of it.
  password.SetMasked(true);
  password.SetText("мой пароль");
  Tap(At(password, 1));
  Tap(At(password, 1));
  Type({"x"});
  EXPECT_EQ(password.Text(), "x");
}

TEST_F(TextFieldTest, WhatIsSelectedBecomesThePrimarySelectionWhichAMiddleClickPastes) {
  const auto middleClick = [&](Vec2 point) {
    input.ClickMiddle(OnScreen(point));
    engine.Frame();
  };
  Clipboard::SetText("copied");
  name.SetText("Привет, мир");
  Down(At(name, 0, 2));
  Move(At(name, 6, 2));
  Up(At(name, 6, 2));
  EXPECT_EQ(Clipboard::Selection(), "Привет");
  EXPECT_EQ(Clipboard::Text(), "copied") << "Selecting copies nothing";

  // Once another program has taken it, the same text selected again is offered again; by keys too.
  Clipboard::SetSelection("elsewhere");
  engine.Step(1);
  // Puts the caret at the very end, from where selecting a word to the left takes the last three
  // letters.
  Tap(At(name, 11));
  Type({EditKey::SelectWordLeft});
  EXPECT_EQ(Clipboard::Selection(), "мир");

  // A password offers nothing, by a drag, the keys or taps.
  password.SetMasked(true);
  password.SetText("пароль");
  Down(At(password, 6));
  Move(At(password, 2));
  Up(At(password, 2));
  Type({EditKey::SelectAll, EditKey::SelectLeft});
  Tap(At(password, 1));
  Tap(At(password, 1));
  EXPECT_EQ(Clipboard::Selection(), "мир");

  // The click pastes where it is, into the field under it, which takes the focus; a password takes it too.
  covered.SetText("ab");
  middleClick(At(covered, 1));
  EXPECT_EQ(covered.Text(), "aмирb");
  EXPECT_TRUE(covered.HasFocus());
  EXPECT_EQ(name.Text(), "Привет, мир");
  middleClick(At(password, 0));
  EXPECT_EQ(password.Text(), "мирпароль");

  // Nothing happens off the fields, or on one that something covers.
  middleClick({0, 600});
  Box(canvas, "veil", {0, -200}, {700, 150});
  middleClick(At(covered, 0));
  EXPECT_EQ(covered.Text(), "aмирb");
  EXPECT_TRUE(password.HasFocus());
}

TEST_F(TextFieldTest, OneFieldAtATimeHasTheFocus) {
  // Covers the middle field only in part, yet Tab passes over that field and goes from the first
  // to the third.
  Box(canvas, "veil", {0, -200});
  Tap({0, 0});
  // Within one frame, Tab sends "b" to the next field, and Enter takes the focus away before it
  // reports the submission. That leaves no field to take "c".
  Type({"a", EditKey::Tab, "b", EditKey::Enter, "c"});
  EXPECT_THAT(Heard(), ElementsAre("name gained", "name lost", "password gained", "password lost",
                                   "password submitted"));
  EXPECT_EQ(name.Text() + "|" + password.Text(), "a|b");

  Tap({0, 0});
  Tap({0, 600});
  EXPECT_FALSE(name.HasFocus());

  // The first press of Back is used up by the focused field and hidden from the game. In the
  // second round no field has the focus, and the press gets through.
  for (bool reachesTheGame : {false, true}) {
    if (!reachesTheGame) name.Focus();
    input.PressBack();
    engine.Frame();
    EXPECT_FALSE(name.HasFocus());
    EXPECT_EQ(input.BackPressed(), reachesTheGame);
  }

  name.Focus();
  name.GetObject().SetActive(false);
  EXPECT_FALSE(name.HasFocus());
}

}  // namespace
}  // namespace tavomi
