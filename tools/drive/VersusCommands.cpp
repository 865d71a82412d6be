/*
 * Brings the game into an online match without a player at the lobby. Meet loads the scene and
 * adds a Matchmaker, whose routine waits for the connection, signs up if needed and starts the
 * search. Meet does not wait for an opponent, so the script has to run the frames in which the
 * rest happens.
 */
#include "core/profile/DataControl.h"
#include "drive/Commands.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "online/ports/VersusLobby.h"

namespace tavomi::drive {
namespace {

/// Takes the lobby's place, and accepts whoever comes.
class Matchmaker final : public Component, public VersusLobby {
 public:
  Matchmaker(GameVariation variation, const std::string& name) {
    // Connected before the search begins, so that the handshake calls find this lobby.
    Lobby().Connect(*this);
    Run(Search(variation, name));
  }

  bool Matching() const override { return true; }
  void DelayedHandshake() override { MultiplayerController::Instance().outbox.SendHandshake(); }
  void GetOpHandshake(const Handshake&) override {
    // Accepts after half a second, whatever the handshake holds.
    After(0.5f, [] { MultiplayerController::Instance().AcceptMatch({}); });
  }

 private:
  // The name is taken by value, because the routine goes on in later frames, when the string that
  // Meet passed is gone.
  static Routine Search(GameVariation variation, std::string name) {
    BackendManager& backend = BackendManager::Instance();
    while (!backend.connection.IamOnline()) co_await NextFrame();
    // An account already signed in is kept, and the name is then unused.
    if (!backend.account.SignedIn()) backend.account.SignUp(name + "@example.org", "open sesame", name, {});
    while (backend.record.myUserNumber <= 0) co_await NextFrame();
    MultiplayerController::Instance().StartMatchMaking(variation);
  }
};

GameVariation VariationNamed(std::string_view name) {
  if (name == "plain") return GameVariation::Plain;
  if (name == "bets") return GameVariation::Bets;
  if (name == "badges") return GameVariation::Badges;
  if (name == "both") return GameVariation::BetsAndBadges;
  throw UsageError();
}

void Meet(Driver& driver, Arguments& arguments, Json&) {
  const GameVariation variation = VariationNamed(arguments.Word());
  const std::string name = arguments.Word();
  arguments.End();

  // Runs a frame before the first test, so that loading which starts in that frame is waited for.
  do {
    driver.RunFrames(1);
  } while (Data().words.IsBusy());
  Scenes::Get().Load("multiplayerSelect");
  driver.RunFrames(2);
  Object::Create("Matchmaker").Add<Matchmaker>(variation, name);
}

}  // namespace

Commands VersusCommands() { return {{"meet plain|bets|badges|both NAME", Meet}}; }

}  // namespace tavomi::drive
