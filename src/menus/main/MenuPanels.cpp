/*
 * Opens the panels and popups over the menu and decides which of them a back request reaches.
 * Calls mostly arrive with the lock taken, and it is released after a delay that lets the panel
 * move. BackFromPanel tells the menu whether the request was used up, so that the section beneath
 * stays where it is.
 */
#include "menus/main/MenuPanels.h"

#include "badges/cards/MoreBadgeInfoHandler.h"
#include "core/analytics/AnalyticsManager.h"
#include "menus/main/DailyButton.h"
#include "menus/main/MenuSections.h"
#include "platform/CrashReporter.h"
#include "store/daily/DailyRewardManager.h"

namespace tavomi {
namespace {

using Taxonomy::QuestionMarkInfoType;

void ReportQuestion(QuestionMarkInfoType about) {
  AnalyticsManager::LogEvent(Event::Question_Mark_Info_Panel, {{EventProperty::Info_Type, about}});
}

}  // namespace

MenuPanels::MenuPanels(Object& menu, Object& popups, MenuLock& lock, DailyButton& daily)
    : lock_(lock),
      daily_(daily),
      language_(menu, popups, lock),
      social_(menu, lock),
      about_(popups, lock),
      popup_(popups.AddChild("QuitCanvas").Stretch().Add<QuitCanvasScript>()),
      trapCard_(AddInfoCard(popups)) {}

void MenuPanels::SlideButtons(bool in, float delay) {
  language_.SlideButton(in, delay);
  // The social buttons trail the language button by 0.1 seconds when there is a delay: 0.3 becomes
  // 0.4. With none, both start together.
  social_.Slide(in, delay > 0 ? delay + 0.1f : 0);
}

// The first match wins. The first two branches leave the lock alone, as both panels were built
// with it; the others release it here.
bool MenuPanels::BackFromPanel(bool fromBackBtn) {
  using Subject = QuitCanvasScript::Subject;
  if (fromBackBtn && about_.IsOut()) {
    about_.HideWhatsNewCanvas();
  } else if (fromBackBtn && language_.IsOut()) {
    language_.CloseLangPanel();
  } else if (social_.IsOut()) {
    social_.Close();
    lock_.InteractOn(kAnimTime);
  } else if (trapCard_.BadgeInfoOut()) {
    // A tap on the title leaves the card open but still counts as handled, so the menu does not
    // change section behind it.
    if (fromBackBtn) trapCard_.DimissMoreInfo();
    lock_.InteractOn(0.3f);
  } else if (DailyRewardManager::dailyOut()) {
    DailyRewardManager::Instance()->BottomBtnPress();
    lock_.InteractOn(0.4f);
  } else if (popup_.Showing() != Subject::None) {
    // The quit question is not dismissed by the back key, though the key is used up.
    if (fromBackBtn && popup_.Showing() != Subject::Quit) popup_.DismissRequest();
    lock_.InteractOn(0.4f);
  } else {
    return false;
  }
  return true;
}

void MenuPanels::CallTrapInfo(BtnCode code) {
  trapCard_.ShowMoreInfo(TrapOf(code));
  lock_.InteractOn(0.4f);
}

void MenuPanels::OpenDailyReward() {
  if (!daily_.IsAvailable()) return lock_.InteractOn();
  DailyRewardManager::Show({daily_, [this] { daily_.DailyRewardGiven(); }});
  lock_.InteractOn(0.4f);
  crash::LeaveBreadcrumb("Showing daily reward canvas");
}

void MenuPanels::MoreInfoZen() {
  popup_.GrannyInfo();
  ReportQuestion(QuestionMarkInfoType::Zen);
}

void MenuPanels::MoreInfoChallenge(BtnCode code) {
  if (!lock_.Take()) return;
  popup_.Challengeinfo(code);
  // Adds the button's distance from TavomiSays to the first challenge's info type, so both enums
  // must list the challenges in the same order.
  ReportQuestion(QuestionMarkInfoType{static_cast<int>(QuestionMarkInfoType::TAVOMI_Says_Challenge) +
                                      IndexFrom(BtnCode::TavomiSays, code)});
  lock_.InteractOn(0.4f);
}

}  // namespace tavomi
