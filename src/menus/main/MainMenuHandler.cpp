#include "menus/main/MainMenuHandler.h"

#include "badges/cards/MoreBadgeInfoHandler.h"
#include "board/tiles/TileFace.h"
#include "core/DataControl.h"
#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "menus/main/MenuDestinations.h"
#include "menus/main/TierPicker.h"
#include "platform/CrashReporter.h"
#include "platform/Prefs.h"
#include "store/daily/DailyRewardManager.h"
#include "widgets/AndroidBackBtn.h"
#include "widgets/TextBlobScript.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

using Taxonomy::QuestionMarkInfoType;

constexpr Clip kWelcome{"menu/welcome"};

constexpr Paint kMainBanner{Color::Bytes(53, 53, 53), Color::Hex(0xdcd6c9)};
constexpr Paint kSoloBanner = Color::Bytes(88, 108, 137);
constexpr Paint kRedBanner = Color::Hex(0xc9394a);
constexpr float kMainBannerWidth = 770, kSectionBannerWidth = 660;

constexpr float kVersionShownX = -40, kVersionHiddenX = 250;

struct TrapButton {
  TrapType trap;
  Face face;
};
/// In the order of their codes.
constexpr TrapButton kTrapButtons[] = {{TrapType::Ice, Face::IceTrap},   {TrapType::Big, Face::Stone},
                                       {TrapType::Eye, Face::GhostTrap}, {TrapType::Mag, Face::Magnet},
                                       {TrapType::Spy, Face::Spy},       {TrapType::Bomb, Face::Bomb}};

BtnCode CodeAfter(BtnCode first, int places) { return BtnCode{static_cast<int>(first) + places}; }

std::string RandomPhrase() { return GetText(fmt::format("MenuPhrase{:02}", Rng().Int(1, 7))); }

PhraseAnimationController& AddBanner(Object& menu) {
  const bool newPlayer = Prefs::GetInt(pref::kFirstRun, pref::kStageSlidesSeen) == pref::kStageSlidesSeen;
  return AddPhraseBanner(menu, {0, 430}, {kMainBannerWidth, 124},
                         newPlayer ? GetText("MenuPhrase02") : RandomPhrase(), kMainBanner,
                         TitleState::Get().FromMenu ? 0.1f : 1.5f);
}

Object& AddVersion(Object& menu) {
  Object& version =
      AddLabel(menu, {kVersionShownX, 34}, {200, 40}, TAVOMI_VERSION, type::kCaption.Sized(30).Right())
          .GetObject();
  version.pivot.x = 1;
  return version.Anchor({1, 0});
}

void AddQuestionMark(Object& row, std::string name, std::function<void()> action) {
  AddRoundButton(row, std::move(name), {kMenuWidth / 2 + 72, 0}, 110, icons::kQuestion)
      .OnClick(std::move(action));
}

void ReportQuestion(QuestionMarkInfoType about) {
  AnalyticsManager::LogEvent(Event::Question_Mark_Info_Panel, {{EventProperty::Info_Type, about}});
}

}  // namespace

void BuildMainMenuScene() {
  Object& canvas = CreateScreen();
  AddRays(628);
  persistentTitle::Ensure();
  canvas.Add<MainMenuHandler>();
}

MainMenuHandler::MainMenuHandler()
    : menu_(GetObject().AddChild("Menu").Stretch()),
      popups_(GetObject().AddChild("Popups").Stretch()),
      banner_(AddBanner(menu_)),
      main_(menu_, selected_),
      solo_(menu_, "SoloSection"),
      tutorials_(menu_, "TutorialSection"),
      traps_(menu_, "TrapSection"),
      challenges_(menu_, "ChallengeSection"),
      blob_(AddTextBlob(menu_)),
      daily_(main_.DailyButton(), [this] { Run(ShowDailyButtonAtRest()); }),
      version_(AddVersion(menu_)),
      language_(menu_, popups_, lock_),
      social_(menu_, lock_),
      about_(popups_, lock_),
      popup_(popups_.AddChild("QuitCanvas").Stretch().Add<QuitCanvasScript>()),
      trapCard_(AddInfoCard(popups_)) {
  AddSoloRows();
  AddTutorialRows();
  AddTrapRows();
  AddChallengeRows();

  about_.CreditsPressed.Connect(*this, [this] { Run(ChangeSceneNow(BtnCode::About, GetObject())); });
  TitleState::Get().onReturn = {*this, [this](bool) {
                                  BackOnMainMenu(false);
                                  return PageExit::Staying();
                                }};
  AndroidBackBtn::SetHandler(*this, [this] {
    BackOnMainMenu(true);
    AndroidBackBtn::UnblockAfter();
  });
}

void MainMenuHandler::AddSoloRows() {
  solo_.AddRow(170).Add<TierPicker>(blob_);
  AddMenuButton(solo_.AddRow(-150), BtnCode::Solo, {}, {kMenuWidth, 200}, selected_).SetTextSize(72);
  Object& zen = solo_.AddRow(-355);
  AddMenuButton(zen, BtnCode::Zen, {}, {kMenuWidth, 170}, selected_);
  AddQuestionMark(zen, "ZenInfo", [this] { MoreInfoZen(); });
}

void MainMenuHandler::AddTutorialRows() {
  float y = 190;
  for (const BtnCode code : {BtnCode::SoloTuto, BtnCode::VsTuto, BtnCode::TrapsTuto}) {
    AddMenuButton(tutorials_.AddRow(std::exchange(y, y - 200)), code, {}, {kMenuWidth, 176}, selected_);
  }
}

void MainMenuHandler::AddTrapRows() {
  for (int i = 0; i < std::ssize(kTrapButtons); ++i) {
    Object& row = traps_.AddRow(230 - 176 * static_cast<float>(i));
    Button& button = AddMenuButton(row, CodeAfter(BtnCode::IceTuto, i), {}, {kMenuWidth, 156}, selected_);
    trapButtons_.push_back(&button);

    Object& picture = button.Face().AddChild("Trap", {-kMenuWidth / 2 + 80, 0});
    if (kTrapButtons[i].face == Face::Stone) {
      AddPicture(picture, {}, Vec2(128), "traps/stone");
    } else {
      picture.scale = Vec2(82);
      TileFace::Create(picture).Show(kTrapButtons[i].face, U' ');
    }
  }
}

void MainMenuHandler::AddChallengeRows() {
  for (int i = 0; i <= IndexFrom(BtnCode::TavomiSays, BtnCode::BombChallenge); ++i) {
    const BtnCode code = CodeAfter(BtnCode::TavomiSays, i);
    Object& row = challenges_.AddRow(220 - 190 * static_cast<float>(i));
    const Button& button = AddMenuButton(row, code, {}, {kMenuWidth, 168}, selected_);
    AddQuestionMark(row, button.GetObject().name + "Info", [this, code] { MoreInfoChallenge(code); });
  }
}

void MainMenuHandler::CheckDiscoveredTraps() const {
  for (std::size_t i = 0; i < trapButtons_.size(); ++i) {
    if (!Data().traps.HasSeen(kTrapButtons[i].trap)) trapButtons_[i]->SetInteractable(false).SetText("???");
  }
}

void MainMenuHandler::OnFirstFrame() {
  AudioManager::PlayEffect2(kWelcome);
  daily_.Start();
  crash::LeaveBreadcrumb("Started menu scene");

  if (std::exchange(MatchMode::Current().onChallenge, false)) {
    section_ = Section::Challenges;
    AnnounceSection(section_);
    After("ChallengeBtnsIn", 0.8f, [this] { SlideIn(Section::Challenges); });
    return;
  }
  const float delay = TitleState::Get().FromMenu ? 0 : 0.6f;
  main_.SlideIn(delay, [this] { StartFinished(); });
  SlideCorners(true, delay + main_.StoreDelay() + 0.3f);
}

void MainMenuHandler::StartFinished() {
  if (Data().words.WordListFailedToLoad()) return language_.OpenCorrupted();
  lock_.InteractOn();
}

void MainMenuHandler::OnPause(bool paused) {
  if (!paused) After(0.3f, [this] { daily_.Resume(); });
}

Routine MainMenuHandler::ShowDailyButtonAtRest() {
  while (section_ == Section::Main && !lock_.CanChange()) co_await Seconds(0.3f);
  if (section_ == Section::Main) main_.ShowDailyButton();
}

void MainMenuHandler::BtnSelected(BtnCode code) {
  using enum BtnCode;
  if (!lock_.Take()) return;
  blob_.ForceHide();

  if (code == SoloTuto || code == VsTuto) {
    AnalyticsManager::LogEvent(Event::Menu_Tutorial_Open,
                               {{EventProperty::Tutorial_Type, code == SoloTuto ? "Solo" : "Versus"}});
  }
  if (code >= IceTuto && code <= BombTuto) return CallTrapInfo(code);
  switch (code) {
    case Play: return GoToSection(Section::Solo);
    case Tutorials: return GoToSection(Section::Tutorials);
    case TrapsTuto: return GoToSection(Section::Traps);
    case Challenges:
      AudioManager::AudioTouch();
      AnalyticsManager::LogEvent(Event::Challenge_Menu_Open);
      return GoToSection(Section::Challenges);
    case About: return about_.ShowWhatsNewCanvas();
    case DailyReward: return OpenDailyReward();
    default: return Leave(code);
  }
}

void MainMenuHandler::BackOnMainMenu(bool fromBackBtn) {
  if (!lock_.Take()) return;
  blob_.ForceHide();
  if (BackFromPanel(fromBackBtn)) return;

  if (section_ != Section::Main)
    return GoToSection(section_ == Section::Traps ? Section::Tutorials : Section::Main);
  if (fromBackBtn) return Engine::Get().RequestQuit();
  AnnounceSection(Section::Main);
  lock_.InteractOn(0.5f);
}

bool MainMenuHandler::BackFromPanel(bool fromBackBtn) {
  using Subject = QuitCanvasScript::Subject;
  if (fromBackBtn && about_.IsOut()) {
    about_.HideWhatsNewCanvas();
  } else if (fromBackBtn && language_.IsOut()) {
    language_.CloseLangPanel();
  } else if (social_.IsOut()) {
    social_.Close();
    lock_.InteractOn(kAnimTime);
  } else if (trapCard_.BadgeInfoOut()) {
    if (fromBackBtn) trapCard_.DimissMoreInfo();
    lock_.InteractOn(0.3f);
  } else if (DailyRewardManager::dailyOut()) {
    DailyRewardManager::Instance()->BottomBtnPress();
    lock_.InteractOn(0.4f);
  } else if (popup_.Showing() != Subject::None) {
    if (fromBackBtn && popup_.Showing() != Subject::Quit) popup_.DismissRequest();
    lock_.InteractOn(0.4f);
  } else {
    return false;
  }
  return true;
}

void MainMenuHandler::MoreInfoZen() {
  popup_.GrannyInfo();
  ReportQuestion(QuestionMarkInfoType::Zen);
}

void MainMenuHandler::MoreInfoChallenge(BtnCode code) {
  if (!lock_.Take()) return;
  popup_.Challengeinfo(code);
  ReportQuestion(QuestionMarkInfoType{static_cast<int>(QuestionMarkInfoType::TAVOMI_Says_Challenge) +
                                      IndexFrom(BtnCode::TavomiSays, code)});
  lock_.InteractOn(0.4f);
}

void MainMenuHandler::CallTrapInfo(BtnCode code) {
  trapCard_.ShowMoreInfo(kTrapButtons[IndexFrom(BtnCode::IceTuto, code)].trap);
  lock_.InteractOn(0.4f);
}

void MainMenuHandler::OpenDailyReward() {
  if (!daily_.IsAvailable()) return lock_.InteractOn();
  DailyRewardManager::Show({*this, [this] { daily_.DailyRewardGiven(); }});
  lock_.InteractOn(0.4f);
  crash::LeaveBreadcrumb("Showing daily reward canvas");
}

MenuSection& MainMenuHandler::RowsOf(Section section) {
  switch (section) {
    case Section::Solo: return solo_;
    case Section::Tutorials: return tutorials_;
    case Section::Traps: return traps_;
    default: return challenges_;
  }
}

void MainMenuHandler::GoToSection(Section section) {
  AnnounceSection(section);
  SlideOut([this, section] { SlideIn(section); });
}

void MainMenuHandler::AnnounceSection(Section section) {
  persistentTitle::Ensure().SingleSelectSkullTile(section != Section::Main);
  switch (section) {
    case Section::Main: return banner_.Select(RandomPhrase(), kMainBanner, kMainBannerWidth);
    case Section::Solo: return banner_.Select(GetText("MenuPhraseSolo"), kSoloBanner, kSectionBannerWidth);
    case Section::Tutorials:
      return banner_.Select(GetText("MenuPhraseTuto"), kRedBanner, kSectionBannerWidth);
    case Section::Traps: return banner_.Select(GetText("MenuPhraseTraps"), kRedBanner, kSectionBannerWidth);
    case Section::Challenges:
      return banner_.Select(GetText("ChallengeMenuBannerTxt"), kRedBanner, kSectionBannerWidth);
  }
}

void MainMenuHandler::SlideIn(Section section) {
  section_ = section;
  const auto unlock = [this] { lock_.InteractOn(); };
  if (section != Section::Main) return RowsOf(section).SlideIn(unlock);
  main_.SlideIn(0, unlock);
  SlideCorners(true);
}

void MainMenuHandler::SlideOut(std::function<void()> then) {
  if (section_ != Section::Main) return RowsOf(section_).SlideOut(std::move(then));
  main_.SlideOut(std::move(then));
  SlideCorners(false);
}

void MainMenuHandler::SlideCorners(bool in, float delay) {
  language_.SlideButton(in, delay);
  social_.Slide(in, delay > 0 ? delay + 0.1f : 0);
  tween::MoveX(version_, in ? kVersionShownX : kVersionHiddenX, kAnimTime)
      .With(in ? Ease::OutCubic : Ease::InCubic);
}

void MainMenuHandler::Leave(BtnCode toScene) {
  // The title stays for the pages that it leads back from.
  const bool toVersusTutorial = toScene == BtnCode::Versus && !Prefs::HasKey(pref::kVsTuto);
  if (section_ != Section::Main || toVersusTutorial) persistentTitle::Ensure().AnimOutTitleTiles();
  banner_.AnimateOut();
  SlideOut([this, toScene] { Run(ChangeSceneNow(toScene, GetObject())); });
}

}  // namespace tavomi
