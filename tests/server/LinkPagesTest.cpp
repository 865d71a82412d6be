#include <gmock/gmock.h>

#include "core/Language.h"
#include "core/text/Typesetting.h"
#include "server/Browser.h"
#include "server/GameClient.h"
#include "server/Wire.h"
#include "server/accounts/Wording.h"

namespace tavomi::test {
namespace {

using enum ServiceError;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The mails and pages are set as the game sets its own texts: the spaces that must not break are no-break
// spaces already, with a number in each placeholder, as when it is filled.
TEST(LinkPages, TheWordingIsTypesetAsTheGamesTexts) {
  for (const LanguageInfo& language : kLanguages) {
    const server::Wording& wording = server::WordingIn(language.iso);
    ASSERT_EQ(wording.language, language.iso);
    for (const std::string_view text :
         {wording.confirmSubject, wording.confirmBody, wording.resetSubject, wording.resetBody,
          wording.confirmed, wording.confirmedNext, wording.choosePassword, wording.passwordHint,
          wording.savePassword, wording.passwordTooShort, wording.passwordChanged,
          wording.passwordChangedNext, wording.deadLink, wording.deadLinkNext, wording.failure,
          wording.failureNext, wording.noSuchPage}) {
      std::string filled(text);
      for (std::size_t at; (at = filled.find("{0}")) != std::string::npos;) filled.replace(at, 3, "6");
      EXPECT_EQ(Typeset(filled, language.code), filled) << language.iso;
    }
  }
}

// The whole way of a forgotten password, as a German player goes it: the game asks, the mail comes, and the
// page that its link opens takes the new password in a real browser.
TEST(LinkPages, AResetMailAndItsPageAreInThePlayersLanguage) {
  ServerProcess server;
  GameClient ann(server.Url());
  ann.SignUp("ann@example.org");
  ann.Auth().SignOut();
  ASSERT_EQ(ann.Await([&](auto done) { ann.Auth().SendPasswordResetMail("ann@example.org", "de", done); }),
            None);
  const ServerProcess::Mail mail = server.LastMail();
  EXPECT_EQ(mail.subject, "Wähle ein neues Passwort für Tavomi");
  EXPECT_THAT(mail.body,
              StartsWith("Öffne diesen Link, um ein neues Passwort für dein Tavomi-Konto zu wählen:"));
  const std::string link = server.LastMailedLink();
  ASSERT_THAT(link, EndsWith("&lang=de"));

  Browser browser;
  browser.Open(link);
  EXPECT_EQ(browser.Evaluate("document.documentElement.lang"), "de");
  EXPECT_EQ(browser.Evaluate("document.title"), "Wähle ein neues Passwort\u00a0– Tavomi");
  EXPECT_EQ(browser.Text("label"), "Mindestens 6\u00a0Zeichen");
  EXPECT_EQ(browser.Text("button"), "Passwort speichern");
  browser.Click("input");
  browser.Type("abc");
  // The browser itself holds back a password that is too short.
  EXPECT_EQ(browser.Evaluate("document.querySelector('form').checkValidity()"), false);
  browser.Evaluate("document.querySelector('input').value = ''");
  browser.Type("neues Geheimnis");
  browser.ClickToLoad("button");
  EXPECT_EQ(browser.Text("h1"), "Dein Passwort wurde geändert");
  EXPECT_EQ(browser.Text("p"), "Geh zurück ins Spiel und melde dich damit an.");

  EXPECT_EQ(ann.Await([&](auto done) { ann.Auth().SignIn("ann@example.org", "open sesame", done); }),
            WrongCredentials);
  EXPECT_EQ(ann.Await([&](auto done) { ann.Auth().SignIn("ann@example.org", "neues Geheimnis", done); }),
            None);
  browser.Open(link);
  EXPECT_EQ(browser.Text("h1"), "Dieser Link funktioniert nicht mehr");
}

TEST(LinkPages, EachLanguageHasItsMailsAndPages) {
  ServerProcess server;
  Wire ann(server);
  ann.SignUp();
  // A page's title sets the game's name apart with a dash, which no line begins with: an en dash, and in
  // Russian an em dash.
  const std::tuple<Json, const char*, const char*, const char*, const char*> cases[] = {
      {"en", "Confirm your address for Tavomi", "Your address is confirmed", "Choose a new password",
       "\u00a0–"},
      {"es", "Confirma tu correo para Tavomi", "Tu correo está confirmado", "Elige una nueva contraseña",
       "\u00a0–"},
      {"ru", "Подтвердите адрес для Tavomi", "Ваш адрес подтверждён", "Выберите новый пароль", "\u00a0—"},
      {"pt", "Confirme seu e-mail no Tavomi", "Seu e-mail foi confirmado", "Escolha uma nova senha",
       "\u00a0–"},
      {"fr", "Confirme ton adresse pour Tavomi", "Ton adresse est confirmée",
       "Choisis un nouveau mot de passe", "\u00a0–"},
      {"de", "Bestätige deine Adresse für Tavomi", "Deine Adresse ist bestätigt", "Wähle ein neues Passwort",
       "\u00a0–"},
      {"it", "Conferma il tuo indirizzo per Tavomi", "Il tuo indirizzo è confermato",
       "Scegli una nuova password", "\u00a0–"},
      // A game from before languages, and one from after ours.
      {nullptr, "Confirm your address for Tavomi", "Your address is confirmed", "Choose a new password",
       "\u00a0–"},
      {"eo", "Confirm your address for Tavomi", "Your address is confirmed", "Choose a new password",
       "\u00a0–"},
  };
  Browser browser;
  for (const auto& [language, subject, confirmed, resetForm, title] : cases) {
    SCOPED_TRACE(language.dump());
    const std::string expected =
        language.is_string() && language != "eo" ? language.get<std::string>() : "en";
    Json asked = language.is_null() ? Json::object() : Json{{"language", language}};
    ann.Call("account.sendVerification", asked);
    EXPECT_EQ(server.LastMail().subject, subject);
    browser.Open(server.LastMailedLink());
    EXPECT_EQ(browser.Evaluate("document.documentElement.lang"), expected);
    EXPECT_EQ(browser.Text("h1"), confirmed);

    asked["email"] = ann.email;
    ann.Call("account.sendReset", asked);
    const std::string link = server.LastMailedLink();
    browser.Open(link);
    EXPECT_EQ(browser.Evaluate("document.documentElement.lang"), expected);
    EXPECT_EQ(browser.Text("h1"), resetForm);
    // What no browser would send is refused in the same language.
    EXPECT_THAT(Browse(server, link, "password=abc"),
                AllOf(StartsWith("HTTP/1.1 400"), HasSubstr("<html lang=" + expected + ">"),
                      HasSubstr("<title>" + std::string(resetForm) + title + " Tavomi</title>")));
  }
}

}  // namespace
}  // namespace tavomi::test
