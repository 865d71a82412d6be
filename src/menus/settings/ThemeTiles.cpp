/*
 * Builds the two choosers of the settings screen, the theme tiles and the carousel of tile sets,
 * and stores what the player picks. A theme choice goes to Theme and then moves the ring and the
 * check mark. The carousel keeps its state in the "tilemode" preference: arrows and drags both end
 * in Turn, which saves the new mode at once, slides the two pages and lets the check mark follow
 * after a delay. The drag script on each page asks the carousel which page is shown before it lets
 * itself be moved.
 */
#include "menus/settings/ThemeTiles.h"

#include "board/tiles/TileFace.h"
#include "core/PrefKeys.h"
#include "core/audio/AudioManager.h"
#include "engine/draw/Clipper.h"
#include "engine/ui/Touchable.h"
#include "menus/settings/SettingsLayout.h"
#include "platform/Prefs.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kSwipe{"settings/swipe"};
constexpr Vec2 kThemeTileSize{390, 290};
constexpr Vec2 kPageSize{640, 400};
constexpr float kTurnSeconds = 0.2f;
constexpr float kCheckSeconds = 0.35f;
constexpr char kTileWord[] = "TAVOMI";
constexpr float kTileScale = 80, kTileStep = 104;

/// The colours of each theme, drawn as they are whichever theme is chosen.
Color Shown(Paint paint, ThemeMode theme) { return theme == ThemeMode::Light ? paint.light : paint.dark; }

/// A check mark in a green disc, hidden until a choice shows it.
Object& AddCheck(Object& parent, Vec2 position) {
  RoundedRect& disc = AddBox(parent, position, Vec2(64), palette::kGreen, kFullyRound);
  AddIcon(disc.GetObject(), {}, 38, icons::kCheck, palette::kOnAccent);
  disc.GetObject().SetActive(false);
  return disc.GetObject();
}

// The scale goes to 0 before the check is switched on, so that it is not seen at full size before
// it grows.
void PopIn(Object& check) {
  check.scale = Vec2(0);
  check.SetActive(true);
  tween::Scale(check, 1, 0.1f).With(Ease::OutBack);
}

/// A small picture of the screen in that theme: the background, two buttons and a line of text.
void AddPreview(Object& tile, ThemeMode theme) {
  Object& screen = tile.AddChild("Preview", {0, 30}, {330, 170});
  screen.Add<RoundedRect>(Shown(palette::kBackground, theme), 22);
  const Color raised = Shown(palette::kRaised, theme), text = Shown(palette::kText, theme);
  screen.AddChild("Button", {0, 38}, {260, 44}).Add<RoundedRect>(raised, 14);
  screen.AddChild("Button", {0, -20}, {260, 44}).Add<RoundedRect>(palette::kGreen, 14);
  screen.AddChild("Text", {-40, -64}, {180, 12}).Add<RoundedRect>(text, kFullyRound);
}

}  // namespace

themeSpriteSelector::themeSpriteSelector() {
  AddTile(ThemeMode::Dark, {-210, 0});
  AddTile(ThemeMode::Light, {210, 0});
  // Both tiles have to exist by now, as this sets the ring and the check of each. On opening, the
  // check just stands there without popping in.
  ShowChosen(Theme::Mode(), false);
}

void themeSpriteSelector::AddTile(ThemeMode theme, Vec2 position) {
  const bool light = theme == ThemeMode::Light;
  Object& tile = AddPanel(GetObject(), light ? "lightTheme" : "darkTheme", position, kThemeTileSize,
                          palette::kWell, kSlabRadius);
  // The theme's number is the index here and in ShowChosen, so the two modes have to stay 0 and 1
  // for the array of two.
  Tile& shown = tiles_[static_cast<std::size_t>(theme)];
  shown.ring = &tile.AddChild("Ring").Stretch().Add<RoundedRect>(kWhite, kSlabRadius, 6);
  Skin(*shown.ring, palette::kGreen);
  AddPreview(tile, theme);
  AddLabel(tile, {0, -100}, {330, 60}, GetText(light ? "ThemeLight" : "ThemeDark"), type::kValue.Sized(40));
  shown.check = &AddCheck(tile, {kThemeTileSize.x / 2 - 26, kThemeTileSize.y / 2 - 26});
  MakePressable(tile, [this, theme] { Choose(theme); });
}

void themeSpriteSelector::Choose(ThemeMode theme) {
  // The flag blocks both tiles for kBlockSeconds after a choice, so a quick tap on the other tile
  // is dropped without a sound.
  if (!Pressable) return;
  AudioManager::AudioTouch();
  Pressable = false;
  After(kBlockSeconds, [this] { Pressable = true; });
  Theme::Set(theme);
  ShowChosen(theme, true);
}

void themeSpriteSelector::ShowChosen(ThemeMode theme, bool popCheck) {
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const bool chosen = i == static_cast<std::size_t>(theme);
    tiles_[i].ring->GetObject().SetActive(chosen);
    // When the check is to pop in, it stays hidden here and PopIn shows it after the loop.
    tiles_[i].check->SetActive(chosen && !popCheck);
  }
  if (popCheck) PopIn(*tiles_[static_cast<std::size_t>(theme)].check);
}

tilesSettingHandler::tilesSettingHandler() {
  GetObject().Add<Clipper>();
  // Prepare places both pages and their checks, so both are added first.
  for (int mode : {0, 1}) AddPage(mode);
  Prepare(-kPageOut);

  // The arrows go on the parent, because this object clips its content. With a centre at 370 and a
  // size of 100, the right arrow begins at 320, just where a page 640 wide ends. Without a parent
  // they fall back to this object.
  Button& prev = AddRoundButton(GetObject().Parent() ? *GetObject().Parent() : GetObject(), "ThemePrev",
                                {-370, 0}, 100, icons::kChevronLeft);
  Button& next = AddRoundButton(GetObject().Parent() ? *GetObject().Parent() : GetObject(), "ThemeNext",
                                {370, 0}, 100, icons::kChevronRight);
  prev.OnClick([this] { OnPrev(); });
  next.OnClick([this] { OnNext(); });
}

Object& tilesSettingHandler::AddPage(int tileMode) {
  const std::size_t index = static_cast<std::size_t>(tileMode);
  // Where a "tilemode" that names no set leaves them.
  const Vec2 place{tileMode == 0 ? 0 : -kPageOut, 0};
  Object& page = GetObject().AddChild(tileMode == 0 ? "tiles01" : "tiles02", place, kPageSize);
  pages_[index] = &page;
  BlockTouches(page);
  AddLabel(page, {0, 140}, {560, 70}, GetText(tileMode == 0 ? "TileSetClassic" : "TileSetWood"),
           type::kValue.Sized(44));
  const TileSet set = TilesetManager::SetOf(tileMode);
  // std::size counts the closing zero too, so six letters give 7, and 7 - 2 = 5 is the number of
  // gaps between them. The row then starts at -104 * 5 / 2 = -260 and ends at 260.
  const float firstX = -kTileStep * (std::size(kTileWord) - 2) / 2;
  for (std::size_t i = 0; kTileWord[i]; ++i) {
    Object& holder = page.AddChild("Tile", {firstX + kTileStep * static_cast<float>(i), 0});
    TileFace& face = TileFace::Create(holder, set);
    face.GetObject().scale = Vec2(kTileScale);
    face.Show(Face::Plain, static_cast<char32_t>(kTileWord[i]));
  }
  checks_[index] = &AddCheck(page, {0, -135});
  page.Add<TilesetDragScript>(*this);
  return page;
}

Object* tilesSettingHandler::ShownPage() const {
  const int mode = Prefs::GetInt(pref::kTileMode);
  // TurnedTileMode has a value only for modes it knows, so it also serves as the range check
  // before `mode` is used as an index.
  return TurnedTileMode(mode) ? pages_[static_cast<std::size_t>(mode)] : nullptr;
}

// Sets the places and checks directly, with no animation: the chosen page in the centre, the other
// one `otherX` to the side. A mode that names no set changes nothing.
void tilesSettingHandler::Prepare(float otherX) {
  const int mode = Prefs::GetInt(pref::kTileMode);
  const std::optional<int> other = TurnedTileMode(mode);
  if (!other) return;
  pages_[static_cast<std::size_t>(mode)]->position = {0, 0};
  pages_[static_cast<std::size_t>(*other)]->position = {otherX, 0};
  checks_[static_cast<std::size_t>(mode)]->SetActive(true);
  checks_[static_cast<std::size_t>(*other)]->SetActive(false);
}

bool tilesSettingHandler::Turn(int direction) {
  // Next uses the second flag and previous the first, so a turn one way does not hold up the other
  // arrow.
  bool& ended = ended_[direction > 0 ? 1 : 0];
  if (!ended) return false;
  // The sound and the wait come before the mode is looked at, so they also happen when there is no
  // page to turn to.
  AudioManager::PlayEffect2(kSwipe);
  ended = false;
  After(kTurnSeconds, [&ended] { ended = true; });

  const int actualTilemode = Prefs::GetInt(pref::kTileMode);
  const std::optional<int> turned = TurnedTileMode(actualTilemode);
  if (turned) {
    Object& outgoing = *pages_[static_cast<std::size_t>(actualTilemode)];
    Object& incoming = *pages_[static_cast<std::size_t>(*turned)];
    const float side = kPageOut * static_cast<float>(direction);
    // For next, the incoming page starts at 1100 and moves to 0 while the outgoing one leaves for
    // -1100; for previous, the signs are reversed.
    incoming.position = {side, pages_[0]->position.y};
    // The mode is saved before the slide ends, so ShownPage already names the incoming page and
    // the outgoing one can no longer be picked up.
    Prefs::SetInt(pref::kTileMode, *turned);
    tween::MoveX(outgoing, -side, kTurnSeconds).With(Ease::InOutQuad);
    tween::MoveX(incoming, 0, kTurnSeconds).With(Ease::InOutQuad);
  }
  // The check changes after 0.35 seconds, when the slide of 0.2 is over. The old mode is passed
  // along because the preference already holds the new one.
  After("AnimCheckIn", kCheckSeconds, [this, actualTilemode] { AnimCheckIn(actualTilemode); });
  return turned.has_value();
}

void tilesSettingHandler::AnimCheckIn(int previousMode) {
  const std::optional<int> chosen = TurnedTileMode(previousMode);
  if (!chosen) return;
  checks_[static_cast<std::size_t>(previousMode)]->SetActive(false);
  PopIn(*checks_[static_cast<std::size_t>(*chosen)]);
}

TilesetDragScript::TilesetDragScript(tilesSettingHandler& carousel) : carousel_(carousel) {
  Touchable& touchable = TouchableOf(GetObject());
  touchable.DragBegin.Connect(*this, [this](const Pointer&) {
    // A page on its way out of a turn stays out of reach, or it would come back over the chosen one.
    const Object* shown = carousel_.ShownPage();
    // When no set is named, either page can be dragged, but OnTouchExited then always brings it
    // back, as Turn returns false.
    draggable_ = !shown || shown == &GetObject();
    Xpos = 0;
  });
  touchable.DragMove.Connect(*this, [this](const Pointer& pointer) {
    if (!draggable_) return;
    // The page moves twice as far as the finger, so 60 units of finger travel already bring Xpos
    // to the Threshold of 120.
    Xpos += 2 * pointer.canvasDelta.x;
    GetObject().position = {Xpos, 0};
  });
  touchable.DragEnd.Connect(*this, [this](const Pointer&) { OnTouchExited(); });
}

void TilesetDragScript::OnTouchExited() {
  // The exchange ends the drag, and a drag that was refused at its start stops here without
  // turning or moving the page.
  if (!std::exchange(draggable_, false)) return;
  bool turned = false;
  switch (ReleasePage(Xpos, Threshold)) {
    case PageRelease::Next: turned = carousel_.OnNext(); break;
    case PageRelease::Previous: turned = carousel_.OnPrev(); break;
    case PageRelease::SnapBack: break;
  }
  // A page dragged far enough still has to go back if the carousel refuses the turn. After a real
  // turn, Turn's own tween carries it out from where it was let go.
  if (!turned) SnapBack();
}

void TilesetDragScript::SnapBack() { tween::MoveX(GetObject(), 0, 0.2f).With(Ease::InOutQuad); }

}  // namespace tavomi
