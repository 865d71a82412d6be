/*
 * Builds the sections of the menu and moves from one to the next. GoToSection changes the banner
 * at once, slides the old section out and only then slides the new one in. The current section
 * changes at the start of that second slide, so until then it still names the rows that are
 * leaving. The lock is expected to be taken throughout and is given back when the new section has
 * arrived. Presses go out through the actions, since the panels and scene changes belong to the
 * owner.
 */
#include "menus/main/MenuSections.h"

#include "board/tiles/TileFace.h"
#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "engine/base/Random.h"
#include "menus/main/TierPicker.h"
#include "platform/Prefs.h"
#include "widgets/TextBlobScript.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

constexpr Paint kMainBanner{Color::Bytes(53, 53, 53), Color::Hex(0xdcd6c9)};
constexpr Paint kSoloBanner = Color::Bytes(88, 108, 137);
constexpr Paint kRedBanner = Color::Hex(0xc9394a);
constexpr float kMainBannerWidth = 770, kSectionBannerWidth = 660;

// Positions of the text's right edge, measured from the right side of the screen. At 250 a text
// 200 wide begins 50 beyond that side.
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

// The number is padded to two digits, so 3 gives MenuPhrase03.
std::string RandomPhrase() { return GetText(fmt::format("MenuPhrase{:02}", Rng().Int(1, 7))); }

PhraseAnimationController& AddBanner(Object& menu) {
  // The default makes a missing preference count as a new player too, who gets one fixed phrase
  // instead of a random one.
  const bool newPlayer = Prefs::GetInt(pref::kFirstRun, pref::kStageSlidesSeen) == pref::kStageSlidesSeen;
  return AddPhraseBanner(menu, {0, 430}, {kMainBannerWidth, 124},
                         newPlayer ? GetText("MenuPhrase02") : RandomPhrase(), kMainBanner,
                         TitleState::Get().FromMenu ? 0.1f : 1.5f);
}

Object& AddVersion(Object& menu) {
  Object& version =
      AddLabel(menu, {kVersionShownX, 34}, {200, 40}, TAVOMI_VERSION, type::kCaption.Sized(30).Right())
          .GetObject();
  // The pivot on the right lets the text keep its margin from the screen's edge.
  version.pivot.x = 1;
  return version.Anchor({1, 0});
}

void AddQuestionMark(Object& row, std::string name, std::function<void()> action) {
  AddRoundButton(row, std::move(name), {kMenuWidth / 2 + 72, 0}, 110, icons::kQuestion)
      .OnClick(std::move(action));
}

}  // namespace

// The distance from IceTuto is the index into the table, unchecked, so only the six trap codes may
// be passed.
TrapType TrapOf(BtnCode trapButton) { return kTrapButtons[IndexFrom(BtnCode::IceTuto, trapButton)].trap; }

// The actions are stored before the main section is built, because its buttons are given the
// stored `selected`. The rows come last: the tier picker needs the hint bubble.
MenuSections::MenuSections(Object& menu, MenuLock& lock, Actions actions)
    : lock_(lock),
      actions_(std::move(actions)),
      banner_(AddBanner(menu)),
      main_(menu, actions_.selected),
      solo_(menu, "SoloSection"),
      tutorials_(menu, "TutorialSection"),
      traps_(menu, "TrapSection"),
      challenges_(menu, "ChallengeSection"),
      blob_(AddTextBlob(menu)),
      version_(AddVersion(menu)) {
  AddSoloRows();
  AddTutorialRows();
  AddTrapRows();
  AddChallengeRows();
}

void MenuSections::AddSoloRows() {
  solo_.AddRow(170).Add<TierPicker>(blob_);
  AddMenuButton(solo_.AddRow(-150), BtnCode::Solo, {}, {kMenuWidth, 200}, actions_.selected).SetTextSize(72);
  Object& zen = solo_.AddRow(-355);
  AddMenuButton(zen, BtnCode::Zen, {}, {kMenuWidth, 170}, actions_.selected);
  AddQuestionMark(zen, "ZenInfo", actions_.zenInfo);
}

void MenuSections::AddTutorialRows() {
  float y = 190;
  for (const BtnCode code : {BtnCode::SoloTuto, BtnCode::VsTuto, BtnCode::TrapsTuto}) {
    // The exchange hands out the current height and steps down by 200, giving 190, -10 and -210.
    AddMenuButton(tutorials_.AddRow(std::exchange(y, y - 200)), code, {}, {kMenuWidth, 176},
                  actions_.selected);
  }
}

void MenuSections::AddTrapRows() {
  for (int i = 0; i < std::ssize(kTrapButtons); ++i) {
    Object& row = traps_.AddRow(230 - 176 * static_cast<float>(i));
    Button& button =
        AddMenuButton(row, CodeAfter(BtnCode::IceTuto, i), {}, {kMenuWidth, 156}, actions_.selected);
    // Kept in the table's order, so that an index means the same trap in both lists.
    trapButtons_.push_back(&button);

    Object& picture = button.Face().AddChild("Trap", {-kMenuWidth / 2 + 80, 0});
    // The stone is a picture of its own. The other traps are drawn as a board tile with a blank
    // letter, scaled up from its unit size.
    if (kTrapButtons[i].face == Face::Stone) {
      AddPicture(picture, {}, Vec2(128), "traps/stone");
    } else {
      picture.scale = Vec2(82);
      TileFace::Create(picture).Show(kTrapButtons[i].face, U' ');
    }
  }
}

void MenuSections::AddChallengeRows() {
  // The bound is included, so that BombChallenge gets its row as well.
  for (int i = 0; i <= IndexFrom(BtnCode::TavomiSays, BtnCode::BombChallenge); ++i) {
    const BtnCode code = CodeAfter(BtnCode::TavomiSays, i);
    Object& row = challenges_.AddRow(220 - 190 * static_cast<float>(i));
    const Button& button = AddMenuButton(row, code, {}, {kMenuWidth, 168}, actions_.selected);
    AddQuestionMark(row, button.GetObject().name + "Info", [this, code] { actions_.challengeInfo(code); });
  }
}

void MenuSections::CheckDiscoveredTraps() const {
  for (std::size_t i = 0; i < trapButtons_.size(); ++i) {
    // A trap not yet seen keeps its place in the list, but its button shows question marks and
    // cannot be pressed.
    if (!Data().traps.HasSeen(kTrapButtons[i].trap)) trapButtons_[i]->SetInteractable(false).SetText("???");
  }
}

void MenuSections::SlideInMain(float delay, std::function<void()> then) {
  main_.SlideIn(delay, std::move(then));
  // The corners follow the store's button by 0.3 seconds. With a delay of 0.6 and versus present
  // they start at 0.6 + 0.2 + 0.3 = 1.1 seconds.
  SlideCorners(true, delay + main_.StoreDelay() + 0.3f);
}

void MenuSections::ReturnToChallenges() {
  // Set before the wait, so that a daily button that becomes ready meanwhile does not appear over
  // the challenges.
  section_ = Section::Challenges;
  AnnounceSection(section_);
  After("ChallengeBtnsIn", 0.8f, [this] { SlideIn(Section::Challenges); });
}

// A taken lock means that something is still moving, so it looks again every 0.3 seconds. The
// section keeps its old value while it slides out, which is why the lock has to be watched too.
Routine MenuSections::DailyButtonAtRest() {
  while (section_ == Section::Main && !lock_.CanChange()) co_await Seconds(0.3f);
  // The player may have gone to another section during the wait.
  if (section_ == Section::Main) main_.ShowDailyButton();
}

MenuSection& MenuSections::RowsOf(Section section) {
  switch (section) {
    case Section::Solo: return solo_;
    case Section::Tutorials: return tutorials_;
    case Section::Traps: return traps_;
    // Main would also end up with the challenges' rows, so callers must deal with it first.
    default: return challenges_;
  }
}

void MenuSections::GoToSection(Section section) {
  AnnounceSection(section);
  // The new section is captured by value, as the callback runs long after this call has returned.
  SlideOut([this, section] { SlideIn(section); });
}

void MenuSections::AnnounceSection(Section section) {
  // The skull tile is selected in each section but Main. Only the title and banner change here,
  // not the current section.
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

// Nothing slides in afterwards, so the lock stays taken unless `then` releases it.
void MenuSections::Leave(std::function<void()> then) {
  banner_.AnimateOut();
  SlideOut(std::move(then));
}

void MenuSections::SlideIn(Section section) {
  section_ = section;
  const auto unlock = [this] { lock_.InteractOn(); };
  if (section != Section::Main) return RowsOf(section).SlideIn(unlock);
  main_.SlideIn(0, unlock);
  SlideCorners(true);
}

void MenuSections::SlideOut(std::function<void()> then) {
  // Goes by the section still showing. The corners move only when that is Main, as they are
  // already away in the others.
  if (section_ != Section::Main) return RowsOf(section_).SlideOut(std::move(then));
  main_.SlideOut(std::move(then));
  SlideCorners(false);
}

void MenuSections::SlideCorners(bool in, float delay) {
  actions_.slideCorners(in, delay);
  tween::MoveX(version_, in ? kVersionShownX : kVersionHiddenX, kAnimTime)
      .With(in ? Ease::OutCubic : Ease::InCubic);
}

}  // namespace tavomi
