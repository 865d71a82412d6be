#include "server/accounts/Mail.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "server/base/Request.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

constexpr long kSmtpTimeoutSeconds = 15;

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Base64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();
  return text;
}

/// A header's text in words that say it is UTF-8 in Base64, each short enough for a line and whole in its
/// characters.
std::string EncodedWords(std::string_view text) {
  constexpr std::size_t kBytesInWord = 45;
  std::string words;
  while (!text.empty()) {
    std::size_t size = std::min(text.size(), kBytesInWord);
    while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    words += fmt::format("{}=?UTF-8?B?{}?=", words.empty() ? "" : "\n ", Base64(text.substr(0, size)));
    text.remove_prefix(size);
  }
  return words;
}

/// A body in Base64, in lines of 76 characters.
std::string EncodedBody(std::string_view body) {
  constexpr std::size_t kLineLength = 76;
  const std::string encoded = Base64(body);
  std::string lines;
  for (std::size_t at = 0; at < encoded.size(); at += kLineLength) {
    lines.append(encoded, at, kLineLength).append(1, '\n');
  }
  return lines;
}

std::string Compose(const Mail& mail, const std::string& from) {
  // Mail servers need not take 8-bit text, and the English mails stay readable as they are.
  const bool ascii = IsAscii(mail.subject) && IsAscii(mail.body);
  const std::string lines = fmt::format(
      "Date: {:%a, %d %b %Y %T} +0000\nFrom: Tavomi <{}>\nTo: <{}>\nSubject: {}\nMessage-ID: <{}{}>\n"
      "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: {}\n\n{}",
      fmt::gmtime(std::time(nullptr)), from, mail.to, ascii ? mail.subject : EncodedWords(mail.subject),
      secrets::NewId(), from.substr(from.find('@')), ascii ? "7bit" : "base64",
      ascii ? mail.body : EncodedBody(mail.body));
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
