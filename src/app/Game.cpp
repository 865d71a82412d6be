#include "app/Game.h"

#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/SceneList.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Typeface.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Markup.h"
#include "menus/cloud/CloudSelect.h"
#include "menus/cloud/SavedGamesPicker.h"
#include "menus/services/GameServicesScreens.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "online/services/GameServicesLink.h"
#include "store/sheets/StoreServices.h"
#include "versus/friends/InvitationBarScript.h"
#include "widgets/AndroidBackBtn.h"
#include "widgets/Icons.h"
#include "widgets/SaveNotice.h"

namespace tavomi {
namespace {

/// The files without which no text can be shown or no challenge dealt, in any language. A dictionary is not
/// among them: without one the game goes on, refuses that language's words and offers another language.
std::vector<std::filesystem::path> RequiredAssets() {
  std::vector<std::filesystem::path> files = Typeface::Files();
  for (const LanguageInfo& language : kLanguages) {
    for (const std::string_view file : {language.textFile, language.commonWordsFile})
      files.emplace_back(file);
  }
  return files;
}

/// Why the file cannot be read; empty if it can.
std::string Unreadable(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return error ? error.message() : "there is no such file";
  if (!std::filesystem::is_regular_file(status)) return "it is not a file";
  if (access(file.c_str(), R_OK) != 0) return std::generic_category().message(errno);
  return {};
}

/// Refuses to start without them, or with a damaged text table, rather than show keys for texts. Pictures and
/// sounds may be missing: each is logged, and the game goes on without it.
const std::filesystem::path& RequireAssets(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) {
    throw std::runtime_error("The game's assets are missing: there is no folder " + folder.string());
  }
  for (const std::filesystem::path& name : RequiredAssets()) {
    const std::filesystem::path file = folder / name;
    if (const std::string reason = Unreadable(file); !reason.empty()) {
      throw std::runtime_error("The game's assets are incomplete: cannot read " + file.string() + " (" +
                               reason + "). Install the game again.");
    }
  }
  LangManager::RequireWholeTables(folder);
  return folder;
}

/// Scores and unlocks go to the game services as they are made.
void ConnectGameServices() {
  GameServicesLink& link = GameServicesLink::Instance();
  ConnectGameServicesScreens();
  Data().results.AchievementEarned.Connect(
      link, [&link](BadgeId badge) { link.ReportAchievement(static_cast<int>(badge)); });
  Data().results.VersusExpChanged.Connect(link, [&link](int exp) { link.ScoreToLeaderboards(exp, false); });
  // Each sign-in looks for a cloud copy that is further on than this device.
  link.SignedIn.Connect(link, [] { MultiplayerController::Instance().cloud.CheckCloudSave(); });
}

}  // namespace

Game::Game(const Options& options)
    : engine({RequireAssets(options.platform.assetsDir), options.seed}),
      platform(Platform::StartWithEngine(options.platform)) {
  Screen::SetSize({options.screen.width, options.screen.height});
  markup::SetNumberedSprites({icons::kCoin});
  RegisterScenes(Scenes::Get());
  Data();  // Loads the profile and the texts.
  Data().Started.Connect(Data(), [] { BackendManager::Instance(); });
  ConnectGameServices();
  StartStoreServices();
  InvitationBarScript::CreateOnDemand();
  CloudSelect::ConnectTo(MultiplayerController::Instance().cloud);
  SavedGamesPicker::ConnectTo(platform.online.GetGameServices());
  AndroidBackBtn::Start();
  SaveNotice::Start();
  Scenes::Get().Load(0);
}

std::filesystem::path DefaultAssetsDir() {
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::path built = folder / "assets";
  if (std::filesystem::is_directory(built)) return built;
  return (folder / TAVOMI_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace tavomi
