/*
 * Builds the title once on a canvas that outlives scene changes, then fits it to each scene that
 * loads. The row carries place and scale, while the tiles inside it drop, hop and leave on their
 * own, so both kinds of movement can run together. The first frame places the row at once and
 * starts the hop timer; later scene loads glide it to its new place, drop the tiles again and turn
 * the skull into an arrow or back.
 */
#include "widgets/title/persistentTitle.h"

#include "core/SceneIndex.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Scenes.h"
#include "widgets/Widgets.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {
namespace {

using namespace palette;

constexpr Clip kWelcome{"menu/title"};
constexpr Sprite kSkullSprite = "menu/title-skull";

struct TitleTile {
  const char* letter;
  /// When it lands, and when it leaves.
  float dropDelay, leaveDelay;
  float tilt;
};
// One entry per tile, from left to right. The fifth must stay at index kSkull: it gets an icon, so
// its letter is not read. It lands first, at 0.1 seconds, and leaves last, at 0.5.
constexpr TitleTile kTiles[] = {{"T", 0.4f, 0, 4},     {"A", 0.5f, 0.1f, -3}, {"V", 0.6f, 0.2f, 2},
                                {"O", 0.7f, 0.3f, -4}, {"", 0.1f, 0.5f, 2},   {"I", 0.8f, 0.4f, -5}};

// Each row colours the six tiles in order, and the skull's tile is red in all three.
constexpr Color kColourings[][6] = {{kPale, kAmber, kBlue, kGreen, kRed, kViolet},
                                    {kGreen, kGold, kViolet, kAmber, kRed, kBlue},
                                    {kBlue, kViolet, kGold, kPale, kRed, kGreen}};

constexpr Vec2 kTileSize{148, 168};
constexpr float kTilePitch = 158;
/// Above the top of any screen.
constexpr float kSkyY = 800;
constexpr float kHopHeight = 50;

constexpr float kMenuY = 628;
/// On the other pages: how far its middle is below the top edge, and how large it is.
constexpr float kPageDrop = 105;
constexpr float kPageScale = 0.7f;

struct Kept {
  Ref<persistentTitle> title;
};

SceneIndex ActiveScene() { return SceneIndex{Scenes::Get().ActiveIndex()}; }

}  // namespace

// Remove does not clear the reference. Ensure relies on it reading as null once the title is
// destroyed, and then builds a new one.
persistentTitle* persistentTitle::Instance() { return Global<Kept>().title.Get(); }

persistentTitle& persistentTitle::Ensure() {
  if (Instance()) return *Instance();
  const BuildScope scope;
  // Between a page's backdrop and its own canvas, whose popups cover the title.
  Object& canvas = Canvas::Create("TitleCanvas", Canvas::kDefaultOrder - 1);
  canvas.KeepAcrossScenes();
  // TitleTouch::OutFromAndroidBackBtn finds the row by this name, so the two must change together.
  Object& row = canvas.AddChild("Title", {}, {6 * kTilePitch, kTileSize.y + 40});
  row.tag = "Title";
  Global<Kept>().title = canvas.Add<persistentTitle>(row);
  row.Add<TitleTouch>();
  AudioManager::PlaySingle(kWelcome);
  return *Instance();
}

void persistentTitle::Remove() {
  if (Instance()) Instance()->GetObject().Destroy();
}

persistentTitle::persistentTitle(Object& row) : row_(row) { AddTiles(); }

void persistentTitle::AddTiles() {
  const auto& colours = Rng().Pick(kColourings);
  for (int i = 0; i < std::ssize(tiles_); ++i) {
    // Centres the six tiles on the row: the first is at -2.5 * 158 = -395 and the last at 395.
    // They start up at kSkyY, from where DropIn brings them to 0.
    const Vec2 position((static_cast<float>(i) - 2.5f) * kTilePitch, kSkyY);
    // White would vanish in the light theme.
    const Paint paint = colours[i] == kPale ? Paint(kPale, kWhite) : Paint(colours[i]);
    Slab& slab = AddSlab(row_, position, kTileSize, paint, 28);
    tiles_[i] = &slab.GetObject();
    tiles_[i]->name = fmt::format("title0{}", i + 1);
    tiles_[i]->rotation = kTiles[i].tilt;
    if (i == kSkull) {
      skullFace_ = &AddIcon(slab.Face(), {}, 112, kSkullSprite, kOnAccent);
    } else {
      AddLabel(slab.Face(), {}, kTileSize, kTiles[i].letter, type::kTitle.Sized(104).In(kOnAccent));
    }
  }
}

void persistentTitle::OnFirstFrame() {
  started_ = true;
  Place(0);
  DropIn();
  Every("BackJump", 3, 3, [this] { BackJump(); });
}

void persistentTitle::OnSceneLoaded() {
  const SceneIndex scene = ActiveScene();
  if (scene == SceneIndex::Match || scene == SceneIndex::Tutorial || scene == SceneIndex::VsTutorial)
    return Remove();
  SingleSelectSkullTile(scene != SceneIndex::MainMenu);
  // Before the first frame there is nothing to glide from, and OnFirstFrame will place the row and
  // drop the tiles itself.
  if (!started_) return;
  Place(0.35f);
  DropIn();
}

void persistentTitle::Place(float seconds) {
  const bool onMenu = ActiveScene() == SceneIndex::MainMenu;
  const float y = onMenu ? kMenuY : GetObject().LocalRect().max.y - kPageDrop;
  const float scale = onMenu ? 1 : kPageScale;
  // A slide still under way would fight the new position, whether that is set at once or tweened.
  tween::Cancel(row_);
  if (seconds == 0) {
    row_.position.y = y;
    row_.scale = Vec2(scale);
  } else {
    tween::MoveY(row_, y, seconds).With(Ease::OutCubic);
    tween::Scale(row_, scale, seconds).With(Ease::OutCubic);
  }
}

void persistentTitle::SlideAway(bool away, float seconds) {
  // Coming back goes through Place, which works out the height for the scene that is active by
  // then.
  if (!away) return Place(seconds);
  tween::Cancel(row_);
  tween::MoveY(row_, GetObject().LocalRect().max.y + kTileSize.y, seconds).With(Ease::InCubic);
}

void persistentTitle::DropIn() {
  for (int i = 0; i < std::ssize(tiles_); ++i) {
    tween::MoveY(*tiles_[i], 0, 0.8f).With(Ease::OutBounce).Delay(kTiles[i].dropDelay);
  }
}

void persistentTitle::AnimOutTitleTiles() {
  // Cleared first, or the repeating BackJump could bring the skull back down after it has left.
  // The cancel below stops a hop or drop already running.
  canJump_ = false;
  for (int i = 0; i < std::ssize(tiles_); ++i) {
    tween::Cancel(*tiles_[i]);
    tween::MoveY(*tiles_[i], kSkyY, 0.4f).With(Ease::InCirc).Delay(kTiles[i].leaveDelay);
  }
}

void persistentTitle::SingleSelectSkullTile(bool putBackArrowSprite) {
  // Scenes may change faster than the turn begins, so the latest request replaces the one still
  // waiting.
  turning_.Stop();
  turning_ = Run(CheckSkullTile(putBackArrowSprite));
}

Routine persistentTitle::CheckSkullTile(bool arrow) {
  co_await Seconds(0.3f);
  const Sprite face = arrow ? icons::kArrowLeft : kSkullSprite;
  if (skullFace_->GetSprite() == face) co_return;

  // Edge on half way, when the face changes.
  Object& tile = *tiles_[kSkull];
  // The tile turns to 90 degrees and back, not on to 180, so the new face is not mirrored: a value
  // of 135 shows as 45. The easing is symmetric, so 90 falls at 0.1 seconds, just when the sprite
  // is swapped.
  tween::Value(*this, 0, 180, 0.2f, [&tile](float turn) {
    tile.turn.y = std::min(turn, 180 - turn);
  }).With(Ease::InOutQuad);
  co_await Seconds(0.1f);
  skullFace_->SetSprite(face);
  canJump_ = arrow;
}

void persistentTitle::BackJump() {
  Object& tile = *tiles_[kSkull];
  // A tile that is still dropping or hopping is left alone until a later beat.
  if (!canJump_ || tween::IsRunning(tile)) return;
  tween::MoveY(tile, kHopHeight, 0.3f).With(Ease::OutCirc);
  // Starts just after the 0.3 second rise, so the two moves do not pull on the tile at once.
  tween::MoveY(tile, 0, 0.3f).With(Ease::OutBounce).Delay(0.31f);
}

}  // namespace tavomi
