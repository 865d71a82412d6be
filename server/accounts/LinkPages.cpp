#include "server/accounts/LinkPages.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "server/accounts/Accounts.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

constexpr std::string_view kStyle = R"(
body { margin: 0; padding: 12vh 16px; background: #1b1d33; color: #f4f1ea; font: 18px/1.5 system-ui, sans-serif }
main { max-width: 22em; margin: auto; padding: 1em 2em 2em; border-radius: 18px; background: #2a2d4d }
header { color: #ffc857; font-weight: 800; letter-spacing: .2em; padding-top: 1em }
h1 { font-size: 1.5em; line-height: 1.2 }
input, button { box-sizing: border-box; width: 100%; margin-top: .7em; padding: .7em; border: 0;
  border-radius: 10px; font: inherit }
button { background: #ffc857; color: #1b1d33; font-weight: 700; cursor: pointer })";

/// Nothing that a visitor sent is ever put into a page.
Page Html(int status, std::string_view title, std::string_view content) {
  return {status, "text/html; charset=utf-8",
          fmt::format("<!doctype html><html lang=en><meta charset=utf-8>"
                      "<meta name=viewport content='width=device-width,initial-scale=1'>"
                      "<title>{0} - Tavomi</title><style>{1}</style>"
                      "<main><header>TAVOMI</header><h1>{0}</h1>{2}</main></html>",
                      title, kStyle, content)};
}

Page DeadLink() {
  return Html(410, "This link no longer works",
              "<p>It was used already, or is too old. Ask the game for a new mail.");
}

Page Failure() { return Html(500, "Something went wrong", "<p>Please ask the game for a new mail."); }

/// The form posts to its own address, which carries the token.
Page PasswordForm(int status) {
  return Html(
      status, "Choose a new password",
      fmt::format("<form method=post><label>At least {0} characters<input type=password name=password "
                  "minlength={0} maxlength=64 autocomplete=new-password required autofocus></label>"
                  "<button>Save password</button></form>",
                  kMinPasswordLength));
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2) {
      decoded += static_cast<char>(byte);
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
    if (form.starts_with(name + '=')) return PercentDecoded(form.substr(0, end).substr(name.size() + 1));
    if (end == std::string_view::npos) return {};
    form.remove_prefix(end + 1);
  }
}

}  // namespace

LinkPages::LinkPages(Storage& storage, Tokens& tokens, Workers& workers, const Options& options,
                     std::function<void(const std::string&)> signOutEverywhere)
    : storage_(storage),
      tokens_(tokens),
      workers_(workers),
      options_(options),
      signOutEverywhere_(std::move(signOutEverywhere)) {}

void LinkPages::Serve(const PageRequest& request, const Respond& respond) {
  const std::size_t mark = request.target.find('?');
  const std::string_view path = request.target.substr(0, mark);
  const std::string token = Field(request.target.substr(mark + 1), "token");
  try {
    if (path == "/verify") return Verify(token, respond);
    if (path == "/reset") return Reset(request, token, respond);
    respond(Html(404, "There is no such page", ""));
  } catch (const std::runtime_error& error) {
    log::Error("Cannot serve {}: {}", path, error.what());
    respond(Failure());
  }
}

void LinkPages::Verify(const std::string& token, const Respond& respond) {
  const std::string account = tokens_.Redeem(Purpose::VerifyAddress, token);
  if (account.empty()) return respond(DeadLink());
  storage_.Run("UPDATE accounts SET verified = 1 WHERE id = ?", account);
  RespondWhenStored(Html(200, "Your address is confirmed", "<p>You can go back to the game now."), respond);
}

void LinkPages::Reset(const PageRequest& request, const std::string& token, const Respond& respond) {
  if (tokens_.Subject(Purpose::ResetPassword, token).empty()) return respond(DeadLink());
  if (!request.post) return respond(PasswordForm(200));
  const std::string password = Field(request.body, "password");
  if (utf8::Length(password) < kMinPasswordLength || password.size() > kMaxTextBytes) {
    return respond(PasswordForm(400));
  }
  const std::string account = tokens_.Redeem(Purpose::ResetPassword, token);
  const auto hash = std::make_shared<std::string>();
  workers_.Run(
      Lane::Passwords,
      [hash, password, memory = options_.passwordMemoryKib] {
        *hash = secrets::HashPassword(password, memory);
      },
      [this, hash, account, respond] { ChangePassword(account, *hash, respond); });
}

void LinkPages::ChangePassword(const std::string& account, const std::string& hash, const Respond& respond) {
  if (hash.empty()) return respond(Failure());
  try {
    storage_.Atomically([&] {
      // Following the link also proves that the address is the player's.
      storage_.Run("UPDATE accounts SET password_hash = ?, verified = 1 WHERE id = ?", hash, account);
      tokens_.RevokeAll(Purpose::ResetPassword, account);
      tokens_.RevokeAll(Purpose::Session, account);
    });
  } catch (const std::runtime_error& error) {
    log::Error("Cannot change a password: {}", error.what());
    return respond(Failure());
  }
  signOutEverywhere_(account);
  RespondWhenStored(Html(200, "Your password is changed", "<p>Go back to the game and log in with it."),
                    respond);
}

void LinkPages::RespondWhenStored(Page page, const Respond& respond) {
  storage_.WhenOnDisk([page = std::move(page), respond](bool stored) { respond(stored ? page : Failure()); });
}

}  // namespace tavomi::server
