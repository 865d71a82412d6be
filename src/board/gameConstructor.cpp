#include "board/gameConstructor.h"

#include "board/NewMouseTouch.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"
#include "store/ads/AdManager.h"
#include "widgets/AndroidBackBtn.h"

namespace tavomi {
namespace {

constexpr Clip kErase{"board/erase"};

struct CurrentMatch {
  Ref<gameConstructor> match;
};

/// Clears what an earlier match, or nobody, has left in the mode.
MatchMode& SettledMode() {
  MatchMode& mode = MatchMode::Current();
  if (mode.IsMultiplayer) mode.onChallenge = false;
  if (mode.IsMultiplayer || mode.GameMode == GameModeKind::Unset) mode.GameMode = GameModeKind::Classic;
  if (!mode.onChallenge) mode.boardSize.x = std::max(mode.boardSize.x, geometry::kColumns);
  mode.OnContinuePanel = false;
  return mode;
}

}  // namespace

gameConstructor& gameConstructor::Create() {
  Object& object = Object::Create("Main Camera");
  gameConstructor& game = object.Add<gameConstructor>(object.Add<Camera>());
  Global<CurrentMatch>().match = game;
  return game;
}

gameConstructor* gameConstructor::Current() { return Global<CurrentMatch>().match.Get(); }

gameConstructor::gameConstructor(Camera& camera)
    : mode(SettledMode()),
      SpawnProb(Data().langVal),
      deathSound_(GetObject().Add<AudioSource>()),
      lengthDrum_(GetObject().Add<AudioSource>()),
      hud(/*withColumns=*/!mode.onChallenge),
      effects(camera, hud.canvas),
      TilesC(*this, Object::Create("TilesHolder")),
      SelectedC(word, hud.typingRow),
      interruptions(GetObject().Add<Interruptions>(*this)) {
  GetObject().Add<NewMouseTouch>(*this);
  physics::SetLayerMeets(layer::kRowLetter, 0);

  word.Changed.Connect(*this, [this] {
    if (word.Size() > 0) hud.score.MakeWay();
  });
  word.WildcardReturned.Connect(*this, [this] { badges->WildOnWordPressed(); });
  hud.SendPressed.Connect(*this, [this] { wordCheck.checkForMatch(); });
  hud.EraseReleased.Connect(*this, [] { AudioManager::PlaySingle(kErase); });
  hud.ErasePressed.Connect(*this, [this] {
    word.CleanSelecteds();
    if (state.OnSkillbarTuto) tutorial->CheckSwipeAnimOnTuto(false);
  });
  AudioManager::SfxMuted().Connect(*this, [this](bool mute) { OnMute(mute); });
}

void gameConstructor::OnFirstFrame() {
  AudioManager::LowPassOff();
  AdManager::Instance().SeenAdThisGameLoop = false;
  OnMute(AudioManager::Effect().IsMuted());
  if (Time::Scale() < 0.9f) Time::SetScale(1);

  const Progression& progress = Data().progress;
  const int tier = mode.IsMultiplayer ? progress.GetTier() : progress.selectedTier;
  state.PlayerTier = IsClassic() ? tier : -1;
  if (progress.GetTier() == progress.selectedTier) mode.startedOnLastTier = true;
  hud.debug.Show(DebugOverlay::Line::TierNum, state.PlayerTier);

  if (mode.onChallenge && mode.curChallengeType != ChallengeType::None) {
    mode.deadlyMode = true;
    challenge->SetUp();
  }
  TilesC.Fill();
}

void gameConstructor::LockInput(bool locked) {
  state.Paused = locked;
  state.CanPause = !locked;
  locked ? AndroidBackBtn::Block() : AndroidBackBtn::Unblock();
}

void gameConstructor::OnMute(bool mute) {
  deathSound_.SetMute(mute);
  lengthDrum_.SetMute(mute);
}

}  // namespace tavomi
