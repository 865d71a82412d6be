#include "server/accounts/Mail.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "server/base/Request.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

constexpr long kSmtpTimeoutSeconds = 15;

std::string Compose(const Mail& mail, const std::string& from) {
  const std::string lines = fmt::format(
      "Date: {:%a, %d %b %Y %T} +0000\nFrom: Tavomi <{}>\nTo: <{}>\nSubject: {}\nMessage-ID: <{}{}>\n"
      "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{}",
      fmt::gmtime(std::time(nullptr)), from, mail.to, mail.subject, secrets::NewId(),
      from.substr(from.find('@')), mail.body);
  std::string message;
  for (const char c : lines) {
    if (c == '\n') message += '\r';
    message += c;
  }
  return message;
}

bool PutInOutbox(const std::string& message, const std::filesystem::path& outbox) {
  std::error_code error;
  std::filesystem::create_directories(outbox, error);
  // It gets its final name when it is whole, for whatever collects the folder.
  std::filesystem::path file = outbox / fmt::format("{}-{}.part", NowMs(), secrets::NewId());
  const std::filesystem::path draft = file;
  const bool written = (std::ofstream(draft, std::ios::binary) << message).flush().good();
  if (written) std::filesystem::rename(draft, file.replace_extension(".eml"), error);
  if (!written || error) log::Error("Cannot write a mail into {}", outbox.string());
  return written && !error;
}

std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* unsent) {
  auto& rest = *static_cast<std::string_view*>(unsent);
  const std::size_t taken = rest.copy(buffer, size * count);
  rest.remove_prefix(taken);
  return taken;
}

bool SendBySmtp(std::string_view message, const std::string& to, const Options& options) {
  const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                      curl_slist_free_all);
  CURL* curl = owner.get();
  if (!curl) return false;
  const bool signsIn = !options.smtpUser.empty();
  curl_easy_setopt(curl, CURLOPT_URL, options.smtpUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(signsIn ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  if (signsIn) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, options.smtpUser.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, options.smtpPassword.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, options.mailFrom.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
  curl_easy_setopt(curl, CURLOPT_READDATA, &message);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kSmtpTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  const CURLcode result = curl_easy_perform(curl);
  if (result != CURLE_OK) log::Error("Cannot send a mail: {}", curl_easy_strerror(result));
  return result == CURLE_OK;
}

}  // namespace

bool IsMailAddress(std::string_view address) {
  constexpr std::string_view kSpecial = "\"(),:;<>[\\]";
  const std::size_t at = address.find('@');
  return at != std::string_view::npos && at > 0 && at + 1 < address.size() && at == address.rfind('@') &&
         std::ranges::all_of(
             address, [&](char c) { return c > ' ' && c <= '~' && kSpecial.find(c) == kSpecial.npos; });
}

bool Deliver(const Mail& mail, const Options& options) {
  const std::string message = Compose(mail, options.mailFrom);
  if (!options.smtpUrl.empty()) return SendBySmtp(message, mail.to, options);
  return !options.dataDir.empty() && PutInOutbox(message, options.dataDir / "outbox");
}

}  // namespace tavomi::server
