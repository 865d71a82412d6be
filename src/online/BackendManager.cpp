/*
 * Wires the online members to each other and to the player's data, once, on first use. Signals
 * from the data are passed to the member concerned, and a new connection signs presence on before
 * the room deals with what it missed. Scene changes release held room events, drop waiting answers
 * on leaving the versus lobby, and hand over a background room on entering it.
 */
#include "online/BackendManager.h"

#include "core/profile/DataControl.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "online/BackendFriendMatch.h"

namespace tavomi {

BackendManager& BackendManager::Instance() {
  BackendManager& backend = Global<BackendManager>();
  // The flag is raised before Start runs, so a nested call to Instance does not start everything
  // again.
  if (!std::exchange(backend.started_, true)) backend.Start();
  return backend;
}

void BackendManager::ResetAllCallbacks() {
  // Renewing silences whatever UntilReset has wrapped; the two callbacks below are stored
  // elsewhere and need clearing themselves.
  callers_.Renew();
  account.MenuLoginCallback.Clear();
  record.UserNumRetrieved.Clear();
}

void BackendManager::Start() {
  ListenToPlayerData();
  // Connected before the watch starts, so that the first connection is not missed.
  connection.Connected.Connect(*this, [this] {
    presence.SignOn();
    room.OnReconnected();
  });
  connection.Start();
  account.Start();
}

void BackendManager::ListenToPlayerData() {
  DataControl& data = Data();
  data.network.RefreshDue.Connect(*this, [this] { connection.TryRefreshConnection(); });
  data.network.LostRoomConnectionExpired.Connect(*this, [this] { connection.lostRoomConnection = false; });
  data.words.GetAssetFromStorage = {*this, [](std::string_view asset) { GetAssetFromStorage(asset); }};
  data.suggestions.UploadWanted.Connect(
      *this, [this](const Suggestions::Words& words) { suggestions.WriteSuggestionsToDatabase(words); });
  data.results.VersusCountChanged.Connect(
      *this, [this](bool won, int count) { record.UpdateGamesOnUserData(won, count); });
  data.results.FriendMatchPlayed.Connect(
      *this, [this] { friends.UpdateNumOfGamesWithFriend(BackendFriendMatch::Instance().currentFriendId); });
  data.SceneChanged.Connect(*this, [this](SceneIndex from, SceneIndex to) {
    room.ReleaseEventsNextFrame();
    if (from == SceneIndex::VersusLobby) {
      ResetAllCallbacks();
    } else if (to == SceneIndex::VersusLobby) {
      BackendFriendMatch::Instance().OnVersusMenuLoaded();
    }
  });
}

// The dictionaries come with the game and the server keeps no files, so a download always fails.
void BackendManager::GetAssetFromStorage(std::string_view assetName) {
  log::Info("The server has no word list \"{}\" to send", assetName);
  Data().words.WordListDownloaded(false);
}

}  // namespace tavomi
