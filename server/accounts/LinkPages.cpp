/*
 * Serves the web pages that mailed links open, one to confirm an address and one to choose a new
 * password. Serve splits the target into path and query, reads the token and the language, and
 * hands over to Verify or Reset. Verify redeems the token at once, while Reset only looks it up,
 * shows a form, and on a post has the password hashed on the password lane before ChangePassword
 * redeems it. Both report success through RespondWhenStored, so that no visitor reads of a change
 * that could still be lost.
 */
#include "server/accounts/LinkPages.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "server/accounts/Accounts.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

// Html passes this to fmt as an argument, so its braces stand as they are; within the format
// string each would have to be doubled.
constexpr std::string_view kStyle = R"(
body { margin: 0; padding: 12vh 16px; background: #1b1d33; color: #f4f1ea; font: 18px/1.5 system-ui, sans-serif }
main { max-width: 22em; margin: auto; padding: 1em 2em 2em; border-radius: 18px; background: #2a2d4d }
header { color: #ffc857; font-weight: 800; letter-spacing: .2em; padding-top: 1em }
h1 { font-size: 1.5em; line-height: 1.2 }
[role=alert] { color: #ff9e80 }
input, button { box-sizing: border-box; width: 100%; margin-top: .7em; padding: .7em; border: 0;
  border-radius: 10px; font: inherit }
button { background: #ffc857; color: #1b1d33; font-weight: 700; cursor: pointer })";

/// Nothing that a visitor sent is ever put into a page.
Page Html(int status, const Wording& wording, std::string_view title, std::string_view content) {
  // Title and content go in unescaped, which lets callers pass markup as content. The numbers let
  // the title appear twice.
  return {status, "text/html; charset=utf-8",
          fmt::format("<!doctype html><html lang={3}><meta charset=utf-8>"
                      "<meta name=viewport content='width=device-width,initial-scale=1'>"
                      "<title>{0}\u00a0{4} Tavomi</title><style>{1}</style>"
                      "<main><header>TAVOMI</header><h1>{0}</h1>{2}</main></html>",
                      title, kStyle, content, wording.language, wording.dash)};
}

/// A page that says what happened, and what to do next.
Page Told(int status, const Wording& wording, std::string_view title, std::string_view next) {
  return Html(status, wording, title, fmt::format("<p>{}", next));
}

Page DeadLink(const Wording& wording) { return Told(410, wording, wording.deadLink, wording.deadLinkNext); }

Page Failure(const Wording& wording) { return Told(500, wording, wording.failure, wording.failureNext); }

/// The form posts to its own address, which carries the token and the language.
Page PasswordForm(const Wording& wording, bool tooShort) {
  // The wording is picked at run time, so fmt cannot check it when compiling, hence fmt::runtime.
  // A {} in the text becomes 6, the minimum length.
  const auto withLength = [](std::string_view text) {
    return fmt::format(fmt::runtime(text), kMinPasswordLength);
  };
  return Html(
      tooShort ? 400 : 200, wording, wording.choosePassword,
      fmt::format("{0}<form method=post><label>{1}<input type=password name=password "
                  "minlength={2} maxlength=64 autocomplete=new-password required autofocus></label>"
                  "<button>{3}</button></form>",
                  tooShort ? fmt::format("<p role=alert>{}", withLength(wording.passwordTooShort)) : "",
                  withLength(wording.passwordHint), kMinPasswordLength, wording.savePassword));
}

// Turns "a%2Bb+c" into "a+b c". A percent sign without two hex digits after it is kept as it
// stands, so "100%" comes through unchanged.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    // from_chars may stop after one digit, as in "%4z", so the end pointer is compared to be sure
    // that it read both.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2) {
      decoded += static_cast<char>(byte);
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

/// The field `name` of a query or a posted form; empty when it is missing.
std::string Field(std::string_view form, const std::string& name) {
  while (true) {
    const std::size_t end = form.find('&');
    // The form is split before it is decoded, so a "%26" within a password does not end the field.
    // Looking for "lang" in "token=abc&lang=de", the first pass drops ten characters and the
    // second returns "de". Of fields with the same name, the first counts.
    if (form.starts_with(name + '=')) return PercentDecoded(form.substr(0, end).substr(name.size() + 1));
    if (end == std::string_view::npos) return {};
    form.remove_prefix(end + 1);
  }
}

}  // namespace

LinkPages::LinkPages(Storage& storage, Tokens& tokens, Workers& workers, const Options& options,
                     SignOuts signOuts)
    : storage_(storage),
      tokens_(tokens),
      workers_(workers),
      options_(options),
      signOuts_(std::move(signOuts)) {}

void LinkPages::Serve(const PageRequest& request, const Respond& respond) {
  const std::size_t mark = request.target.find('?');
  const std::string_view path = request.target.substr(0, mark);
  const std::string_view query = mark == std::string_view::npos ? "" : request.target.substr(mark + 1);
  const std::string token = Field(query, "token");
  // Callbacks that run after Serve has returned hold this reference, so the wording must outlive
  // them.
  const Wording& wording = WordingIn(Field(query, "lang"));
  try {
    if (path == "/verify") return Verify(token, wording, respond);
    if (path == "/reset") return Reset(request, token, wording, respond);
    respond(Html(404, wording, wording.noSuchPage, ""));
  } catch (const std::runtime_error& error) {
    log::Error("Cannot serve {}: {}", path, error.what());
    respond(Failure(wording));
  }
}

void LinkPages::Verify(const std::string& token, const Wording& wording, const Respond& respond) {
  // The link is used up with the address confirmed, or not at all: a failure leaves it to follow again.
  std::string account;
  storage_.Atomically([&] {
    account = tokens_.Redeem(Purpose::VerifyAddress, token);
    if (!account.empty()) storage_.Run("UPDATE accounts SET verified = 1 WHERE id = $1", account);
  });
  if (account.empty()) return respond(DeadLink(wording));
  RespondWhenStored(Told(200, wording, wording.confirmed, wording.confirmedNext), wording, respond);
}

void LinkPages::Reset(const PageRequest& request, const std::string& token, const Wording& wording,
                      const Respond& respond) {
  // Subject leaves the token usable, so the form can be opened again, or sent again after a
  // refused password. Checking here also spares the cost of hashing for a dead link.
  if (tokens_.Subject(Purpose::ResetPassword, token).empty()) return respond(DeadLink(wording));
  if (!request.post) return respond(PasswordForm(wording, false));
  const std::string password = Field(request.body, "password");
  if (utf8::Length(password) < kMinPasswordLength || password.size() > kMaxTextBytes) {
    return respond(PasswordForm(wording, true));
  }
  // Shared by the two steps: the first fills it, the second reads it. It starts empty, which
  // ChangePassword takes as a failure to hash.
  const auto hash = std::make_shared<std::string>();
  workers_.Run(
      Lane::Passwords,
      [hash, password, memory = options_.passwordMemoryKib] {
        *hash = secrets::HashPassword(password, memory);
      },
      [this, hash, token, &wording, respond] { ChangePassword(token, *hash, wording, respond); });
}

void LinkPages::ChangePassword(const std::string& token, const std::string& hash, const Wording& wording,
                               const Respond& respond) {
  // Leaves before the token is redeemed, so the link still works for another try.
  if (hash.empty()) return respond(Failure(wording));
  Outcome signedOut;
  try {
    std::string account;
    std::int64_t ticket = 0;
    storage_.Atomically([&] {
      // The link is used up with the password changed, or not at all; of two forms sent at once, one wins.
      account = tokens_.Redeem(Purpose::ResetPassword, token);
      // Leaves only the transaction's function; the same test after it picks the page.
      if (account.empty()) return;
      // Following the link also proves that the address is the player's.
      storage_.Run("UPDATE accounts SET password_hash = $1, verified = 1 WHERE id = $2", hash, account);
      // Other reset links mailed to this account die too, or an older mail could change the
      // password again.
      tokens_.RevokeAll(Purpose::ResetPassword, account);
      tokens_.RevokeAll(Purpose::Session, account);
      // Every connection of the account is signed out with the old password, or the password stays.
      ticket = signOuts_.announce(account, "");
    });
    if (account.empty()) return respond(DeadLink(wording));
    signedOut = signOuts_.made(ticket, account, "");
  } catch (const Refusal& refusal) {
    log::Error("Cannot change a password: {}", refusal.code);
    return respond(Failure(wording));
  } catch (const std::exception& error) {
    log::Error("Cannot change a password: {}", error.what());
    return respond(Failure(wording));
  }
  // The page waits first for the sign-outs to be done, then for the change to be on disk.
  WhenDone(std::move(signedOut), [this, &wording, respond] {
    RespondWhenStored(Told(200, wording, wording.passwordChanged, wording.passwordChangedNext), wording,
                      respond);
  });
}

void LinkPages::RespondWhenStored(Page page, const Wording& wording, const Respond& respond) {
  // If storing fails, the prepared success page is dropped for the failure page.
  storage_.WhenOnDisk([page = std::move(page), &wording, respond](bool stored) {
    respond(stored ? page : Failure(wording));
  });
}

}  // namespace tavomi::server
