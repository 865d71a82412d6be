/*
 * Plays the Big Boom from the moment it steps in to the check that decides the match.
 * `BigBoomStart` shows the radius and starts a routine that waits, blasts the tiles in reach over
 * several frames, and then hands back to `Savers`. The rescue's pause lasts through the whole
 * blast, because `Release` comes only after the last tile. One bomb object, made hidden with the
 * badge, serves for the radius.
 */
#include "badges/BigBoom.h"

#include "badges/MatchBadges.h"
#include "board/gameConstructor.h"
#include "board/tiles/TileEffects.h"
#include "core/audio/AudioManager.h"
#include "widgets/Palette.h"

namespace tavomi {
namespace {

constexpr Clip kBoomExplode{"badges/boom"};
constexpr Sprite kBlast{"badges/effects/blast"};
constexpr float kScale = 0.7f;

Object& CreateHidden() {
  Object& bomb = Object::Create("BoomRadius");
  bomb.z = -6;
  bomb.SetActive(false);
  return bomb;
}

}  // namespace

BigBoom::BigBoom(MatchBadges& badges) : BoomRadius(CreateHidden().Add<BRadiusScript>()), badges_(badges) {}

void BigBoom::BigBoomStart() {
  Object& bomb = BoomRadius.GetObject();
  bomb.SetActive(true);
  // Starts from nothing, so that the tween has something to grow from.
  bomb.scale = Vec2(0);
  tween::Scale(bomb, kScale, 0.1f);
  BoomRadius.DeathMarks();
  Run(DetonateBigBoom());
}

Routine BigBoom::DetonateBigBoom() {
  co_await Seconds(4.9f);
  // The 0.1 seconds of shrinking complete the five: 4.9 + 0.1.
  tween::Scale(BoomRadius.GetObject(), 0, 0.1f).With(Ease::InBack);
  co_await Seconds(0.1f);
  BoomRadius.GetObject().SetActive(false);
  if (badges_.game.state.GameOver) co_return;

  ShowBlast();
  // Ice traps go last, so that what hangs on them does not fall out of the blast.
  std::vector<TileRef> iceTraps;
  for (const TileRef& tile : BoomRadius.TilesInReach()) {
    // The blast takes a frame per tile, so a tile may be gone by its turn; the reference is tested
    // before use, here and in the second pass.
    if (tile && tile->props.OriginalIce) {
      iceTraps.push_back(tile);
    } else if (tile) {
      tile->KillTile(KillReason::BigBoom);
    }
    co_await NextFrame();
  }
  for (const TileRef& tile : iceTraps) {
    if (tile) tile->KillTile(KillReason::BigBoom);
  }

  badges_.savers.Release();
  // The half second lets the remaining tiles drop into the hole before their height is judged.
  After("CheckTopAfterBoom", 0.5f, [this] { badges_.savers.CheckTop(); });
}

void BigBoom::ShowBlast() const {
  badges_.game.effects.FlashScreen();
  badges_.game.effects.ShakeCam(0.4f, 0.5f);
  AudioManager::PlayEffect2(kBoomExplode);

  // The blast is sized by the radius: at 2, `reach` is 2.6, the bloom 5.98 across, and the sparks
  // fly at 5.2 to 13.
  const float reach = BoomRadius.Radius() + 0.6f;
  Object& blast = effects::Brief("BoomEmmiter", {}, 1.2f);
  effects::Bloom(blast, kBlast, kWhite, 2.3f * reach, 0.55f);
  blast.Add<Particles>(ParticleStyle{.round = true,
                                     .colors = {palette::kGold, palette::kAmber, palette::kRed},
                                     .burst = 70,
                                     .radius = 0.3f,
                                     .speed = {2 * reach, 5 * reach},
                                     .gravity = 3,
                                     .drag = 3,
                                     .life = {0.5f, 1.1f},
                                     .size = {0.1f, 0.32f},
                                     .endScale = 0.2f});
}

}  // namespace tavomi
