/*
 * Draws two sheets over the game: a sign-in dialog and a list of achievements. The dialog hangs a
 * SignInForm on its canvas; both pages and their buttons hold that form by reference, and a
 * request marks it busy until Answered either closes it or shows an error. The list asks for the
 * achievements' states and builds its rows when the reply comes. ConnectGameServicesScreens hands
 * both sheets to the platform's game services as callbacks.
 */
#include "menus/services/GameServicesScreens.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/badges/Goals.h"
#include "core/text/LangManager.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "online/services/GameServicesLink.h"
#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "versus/lobby/base/FormField.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr int kMaxNameLength = 24;
constexpr Vec2 kRowSize{860, 170};

GameServices& Services() { return Platform::Get().online.GetGameServices(); }

/// A sheet over the whole screen that outlives a scene load, and that the back key closes.
Object& CreateSheet(std::string name, std::function<void(Object&)> onBack) {
  Object& canvas = CreateServiceCanvas(std::move(name), std::move(onBack));
  AddBackdrop(canvas, palette::kBackground);
  return canvas;
}

/// What the dialog shows: a name to take, or the code of a player made before.
struct SignInForm : Component {
  explicit SignInForm(std::function<void()> whenClosed)
      : canvas(GetObject()), closed(std::move(whenClosed)) {}

  Object& canvas;
  std::function<void()> closed;
  Object* namePage = nullptr;
  Object* codePage = nullptr;
  FormField* name = nullptr;
  FormField* code = nullptr;
  Label* error = nullptr;
  bool busy = false;

  void Close() {
    // The dialog cannot be closed while a request runs, so the reply still finds the form it
    // reports to.
    if (busy) return;
    AudioManager::PopupOut();
    // Copied out first, since destroying the canvas may take the form and its members along, and
    // called last so that the caller finds the dialog closed.
    const auto done = closed;
    canvas.Destroy();
    if (done) done();
  }

  // The parameter hides the field of the same name, so here it means which page to show. The error
  // is cleared because it belonged to the page left behind.
  void ShowCode(bool code) {
    AudioManager::AudioTouch();
    namePage->SetActive(!code);
    codePage->SetActive(code);
    error->text.clear();
  }

  /// Sends the request once, and stays open with a word of why when it fails.
  void Answered(ServiceError result) {
    // Must come before Close, which refuses to act while busy; a success would otherwise leave the
    // dialog standing.
    busy = false;
    if (result == ServiceError::None) return Close();
    error->text =
        GetText(result == ServiceError::WrongCredentials ? "ServicesCodeWrong" : "ServicesSignInFailed");
  }
};

void SignInWithName(SignInForm& form) {
  const std::string name = form.name->Trimmed();
  // Counted in UTF-8 characters, not bytes: 24 letters of two bytes each take 48 bytes and still
  // fit.
  const bool fits = !name.empty() && utf8::Length(name) <= kMaxNameLength;
  form.name->ShowError(!fits);
  // The field's submit and the button both come here, and busy lets one request through at a time.
  if (!fits || form.busy) return;
  AudioManager::AudioTouch();
  form.busy = true;
  form.error->text = GetText("SettingsWaitingBtn");
  Services().CreatePlayer(name, Guarded(form, [&form](ServiceError result) { form.Answered(result); }));
}

// Works as SignInWithName does, but refuses only an empty code here; a wrong one is left to the
// reply.
void SignInWithCode(SignInForm& form) {
  const std::string code = form.code->Trimmed();
  form.code->ShowError(code.empty());
  if (code.empty() || form.busy) return;
  AudioManager::AudioTouch();
  form.busy = true;
  form.error->text = GetText("SettingsWaitingBtn");
  Services().SignInWithSecretCode(code,
                                  Guarded(form, [&form](ServiceError result) { form.Answered(result); }));
}

std::string SuggestedName() {
  // A space and at most five digits take 6 of the 24 characters that the field allows, so the
  // translated word may have up to 18.
  return fmt::format("{} {}", GetText("ServicesNameSuggestion"), Rng().Int(100, 10000));
}

void AddNamePage(SignInForm& form, Object& card) {
  Object& page = card.AddChild("NamePage");
  form.namePage = &page;
  AddLabel(page, {0, 190}, {780, 200}, GetText("ServicesSignInDesc"), type::kBody.Sized(40));
  form.name = &AddFormField(page, "ServicesName", {0, 20}, 760, GetText("ServicesNamePlaceholder"));
  form.name->Input().SetMaxLength(kMaxNameLength);
  form.name->Input().SetText(SuggestedName());
  form.name->OnSubmit([&form] { SignInWithName(form); });
  AddButton(page, "ServicesCreate", {0, -170}, {620, 140}, GetText("ServicesCreateBtn"), palette::kGreen)
      .OnClick([&form] { SignInWithName(form); });
  AddButton(page, "ServicesHaveCode", {0, -340}, {620, 120}, GetText("ServicesHaveCodeBtn")).OnClick([&form] {
    form.ShowCode(true);
  });
}

void AddCodePage(SignInForm& form, Object& card) {
  Object& page = card.AddChild("CodePage");
  form.codePage = &page;
  AddLabel(page, {0, 190}, {780, 200}, GetText("ServicesCodeDesc"), type::kBody.Sized(40));
  form.code = &AddFormField(page, "ServicesCode", {0, 20}, 760, "XXXX-XXXX-XXXX-XXXX");
  form.code->OnSubmit([&form] { SignInWithCode(form); });
  AddButton(page, "ServicesUseCode", {0, -170}, {620, 140}, GetText("ServicesUseCodeBtn"), palette::kGreen)
      .OnClick([&form] { SignInWithCode(form); });
  AddButton(page, "ServicesNewName", {0, -340}, {620, 120}, GetText("ServicesNewNameBtn")).OnClick([&form] {
    form.ShowCode(false);
  });
  page.SetActive(false);
}

/// The achievement's badge, or the trophy for the one that is no badge's.
Sprite IconOf(int code) {
  // The cast relies on every other achievement code being the number of a BadgeId.
  return code == kHighScoreAchievement ? Sprite(icons::kTrophy) : BadgeSprite(static_cast<BadgeId>(code));
}

void AddAchievementRow(Object& list, float y, const AchievementInfo& info, bool unlocked) {
  Object& row = AddPanel(list, info.name, {0, y}, kRowSize, palette::kWell, kSlabRadius);
  Object& icon = row.AddChild("Icon", {-350, 0});
  if (info.code == kHighScoreAchievement) {
    AddIcon(icon, {}, 110, icons::kTrophy, palette::kGoldText);
  } else {
    AddPicture(icon, {}, {120, 120}, IconOf(info.code));
  }
  icon.alpha = unlocked ? 1 : 0.35f;
  const std::string key = info.textKey;
  AddLabel(row, {40, 36}, {620, 64}, GetText(key + "Title"), type::kValue.Sized(42).Left());
  AddLabel(row, {30, -30}, {600, 80}, GetText(key + "Desc"), type::kCaption.Sized(32).Left());
  AddIcon(row, {370, 0}, 64, unlocked ? icons::kCheck : icons::kLock,
          unlocked ? palette::kGreenText : palette::kQuietText);
}

// Pairs achievements with states by index, so both must be in the same order. Where states is
// short or empty, the remaining rows show as locked.
void FillAchievements(Object& view, const std::vector<AchievementState>& states) {
  const auto& all = Achievements();
  const float pitch = kRowSize.y + 16;
  // A list shorter than the view takes the view's height, so that its rows start at the top. With
  // a view of 1500 and a pitch of 186, eight rows need 1488 and get 1500, while nine need 1674 and
  // scroll.
  const float height = std::max(view.size.y, pitch * static_cast<float>(all.size()));
  Object& list = view.AddChild("List", {}, {view.size.x, height});
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool unlocked = i < states.size() && states[i].completed;
    // Heights count from the list's middle. Ten rows make 1860, so the first centre is at 930 - 93
    // = 837 and the last at 930 - 1767 = -837.
    AddAchievementRow(list, height / 2 - pitch * (static_cast<float>(i) + 0.5f), all[i], unlocked);
  }
  view.Add<ScrollView>().SetContent(list);
}

}  // namespace

void ShowServicesSignIn(std::function<void()> closed) {
  const BuildScope building;
  // The sheet's own back handler is empty because the form does not exist yet. BackCapture then
  // sends the back key to form.Close, which respects busy and calls closed.
  Object& canvas = CreateSheet("ServicesSignIn", [](Object&) {});
  SignInForm& form = canvas.Add<SignInForm>(std::move(closed));
  Input::Get().BackCapture = {canvas, [&form] { form.Close(); }};

  Object& card = AddPanel(canvas, "ServicesCard", {0, 0}, {940, 1000});
  AddTitlePill(card, GetText("ServicesSignInTitle"), palette::kGreen, 620);
  AddIcon(card, {0, 368}, 120, icons::kTrophy, palette::kGoldText);
  AddNamePage(form, card);
  AddCodePage(form, card);
  form.error = &AddLabel(card, {0, -445}, {800, 70}, "", type::kCaption.In(palette::kRedText));
  AddRoundButton(card, "ServicesClose", {400, 430}, 110, icons::kClose).OnClick([&form] { form.Close(); });
  AudioManager::PopupIn();
}

void ShowAchievementsList() {
  const BuildScope building;
  Object& canvas = CreateSheet("Achievements", [](Object& self) {
    AudioManager::PopupOut();
    self.Destroy();
  });
  Label& title = AddLabel(canvas, {0, 0}, {800, 120}, GetText("AchievementsTitle"), type::kTitle);
  title.GetObject().Anchor({0.5f, 1}).position = {0, -110};
  AddRoundButton(canvas, "AchievementsClose", {-100, -110}, 110, icons::kClose)
      .OnClick([&canvas] {
        AudioManager::PopupOut();
        canvas.Destroy();
      })
      .GetObject()
      .Anchor({1, 1});
  Object& view = canvas.AddChild("AchievementsScroll", {0, -60}, {kRowSize.x, 1500});
  Object& loading = AddSpinner(canvas, {0, 0});

  // The secret code, which signs this player in elsewhere, only when the player asks for it.
  Label& code = AddLabel(canvas, {0, 0}, {900, 70}, "", type::kCaption);
  // Without rich text the code is shown character for character, even if part of it reads as a
  // tag.
  code.style.richText = false;
  code.GetObject().Anchor({0.5f, 0}).position = {0, 150};
  Object& reveal = canvas.AddChild("ShowSecretCode", {0, 0}, {900, 90});
  reveal.Anchor({0.5f, 0}).position = {0, 70};
  AddLabel(reveal, {}, reveal.size, "<u>" + GetText("ServicesShowCode") + "</u>",
           type::kBody.Sized(38).In(palette::kBlueText));
  MakePressable(reveal, [&code, &reveal] {
    AudioManager::AudioTouch();
    // Read at the press, not when the list is built. Without a player the label stays empty, and
    // the link goes all the same.
    if (const auto& player = Services().Player()) code.text = player->secretCode;
    reveal.SetActive(false);
  });

  std::vector<std::string> ids;
  for (const AchievementInfo& info : Achievements()) {
    const auto found = Platform::Get().settings.achievements.find(info.name);
    // A name without an id still takes a slot; skipping it would shift the later states against
    // Achievements() in FillAchievements.
    ids.push_back(found == Platform::Get().settings.achievements.end() ? std::string() : found->second);
  }
  // The error is not consulted: the spinner goes and the rows appear either way, locked where no
  // state came. The reply is tied to the canvas because view and loading are its children.
  Services().LoadAchievements(ids, Guarded(canvas, [&view, &loading](ServiceError, const auto& states) {
                                loading.SetActive(false);
                                FillAchievements(view, states);
                              }));
  AudioManager::PopupIn();
}

void ConnectGameServicesScreens() {
  GameServices& services = Services();
  // The callbacks are tied to the link's instance rather than to an object of the current scene,
  // which goes when the scene does.
  const Tracked& owner = GameServicesLink::Instance();
  services.SignInDialog = {owner,
                           [](std::function<void()> closed) { ShowServicesSignIn(std::move(closed)); }};
  services.ShowAchievements = {owner, [] { ShowAchievementsList(); }};
}

}  // namespace tavomi
