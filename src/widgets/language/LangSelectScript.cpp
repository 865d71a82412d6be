#include "widgets/language/LangSelectScript.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "widgets/Widgets.h"
#include "widgets/language/DownloadFailPanel.h"
#include "widgets/language/LanguageButton.h"

namespace tavomi {
namespace {

using Look = LanguageButton::Look;

constexpr Vec2 kCardSize{880, 1400};
constexpr Vec2 kButtonSize{780, 136};
constexpr float kFirstButtonY = 358;
constexpr float kButtonPitch = 156;

void ReportFinished(ActionType status) {
  AnalyticsManager::LogEvent(Event::Language_Selection_Panel_Finished, {{EventProperty::Status, status}});
}

}  // namespace

LangSelectScript::LangSelectScript(bool onMenu) : onMenu_(onMenu) {
  const LangCode lang = onMenu ? Data().langVal : GetSystemLanguage();
  const LanguagePanelTexts& texts = LanguagePanelTextsOf(lang);
  Object& card = AddPanel(GetObject(), "Card", {0, onMenu ? 60 : 0}, kCardSize);
  title_ = &AddLabel(card, {0, 566}, {kButtonSize.x, 180}, texts.title, type::kHeading).NoWrap();
  AddLanguageButtons(card);
  if (onMenu) {
    AddRoundButton(GetObject(), "CloseLanguages", {0, -750}, 132, icons::kClose).OnClick([this] {
      ClosePressed.Emit();
    });
  }

  failPanel_ = &GetObject().AddChild("DownloadFail").Stretch().Add<DownloadFailPanel>(texts, lang, onMenu);
  failPanel_->RetryPressed.Connect(*this, [this] {
    if (IsLanguage(failedLang_)) NewLangSelected(failedLang_);
  });
  failPanel_->PlayInEnglishPressed.Connect(*this, [this] { NewLangSelected(LangCode::English); });
}

void LangSelectScript::AddLanguageButtons(Object& card) {
  for (std::size_t row = 0; row < kLanguageCount; ++row) {
    const LangCode lang = kLanguages[row].code;
    Object& object = card.AddChild("Language-" + std::string(InfoOf(lang).iso),
                                   {0, kFirstButtonY - row * kButtonPitch}, kButtonSize);
    buttons_[row] = &object.Add<LanguageButton>(lang);
    buttons_[row]->button.OnClick([this, lang] {
      if (!failPanel_->IsUp()) NewLangSelected(lang);
    });
  }
}

void LangSelectScript::MarkLanguages() {
  for (const LanguageInfo& language : kLanguages) {
    // In the tutorial English is only the fallback, and nobody's choice yet.
    const bool isCurrent = language.code == Data().langVal && (onMenu_ || language.code != LangCode::English);
    const Look available = isCurrent ? Look::Current : Look::Available;
    buttons_[LanguageIndex(language.code)]->SetLook(
        Data().words.IsDownloaded(language.code) ? available : Look::Unavailable);
  }
}

void LangSelectScript::DictCorruptedMode() {
  title_->text = GetText("DictCorruptedWarning");
  Skin(*title_, palette::kRedText);
}

void LangSelectScript::NewLangSelected(LangCode lang) const {
  AnalyticsManager::LogEvent(Event::Language_Selection_Panel_Action,
                             {{EventProperty::Language, AnalyticsManager::GetLangFromVal(lang)}});
  LanguageChosen.Emit(lang);
}

void LangSelectScript::ChangeLangState(LangCode lang, LangState state) {
  failedLang_ = state == LangState::Failed ? lang : LangCode::Unset;
  LanguageButton& chosen = *buttons_[LanguageIndex(lang)];
  switch (state) {
    case LangState::Pending: chosen.SetLook(Look::Pending); break;
    case LangState::Downloaded:
    case LangState::Chosen:
      for (LanguageButton* button : buttons_) {
        if (button->GetLook() == Look::Current) button->SetLook(Look::Available);
      }
      chosen.SetLook(Look::Current);
      ReportFinished(ActionType::Success);
      break;
    case LangState::Failed:
      chosen.SetLook(Look::Unavailable);
      failPanel_->Show();
      ReportFinished(ActionType::Failed);
      break;
  }
}

LangSelectScript& AddLanguagePanel(Object& parent, bool onMenu) {
  return parent.AddChild("LangSelectPanel").Stretch().Add<LangSelectScript>(onMenu);
}

}  // namespace tavomi
