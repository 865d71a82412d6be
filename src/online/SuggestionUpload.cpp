/*
 * Uploads suggested words as one list under a fresh key, sorted by language, by signed-in or
 * anonymous player, and by day. The words are marked as sent only when the server confirms them.
 */
#include "online/SuggestionUpload.h"

#include <fmt/format.h>

#include "core/profile/DataControl.h"
#include "online/AccountSession.h"
#include "online/base/Backend.h"

namespace tavomi {
namespace {

std::string Today() {
  const ServerTime& time = Data().serverTime;
  return time.GotDay() ? fmt::format("{}_{}", time.CurYear, time.CurDay) : "no_date";
}

}  // namespace

void SuggestionUpload::WriteSuggestionsToDatabase(const std::vector<std::string>& words) {
  const LangCode lang = Data().langVal;
  if (words.empty() || sendingSuggestions_ || !IsLanguage(lang)) return;

  const Account* user = account_.User();
  std::vector<DbValue> texts(words.begin(), words.end());
  // The name takes the first place: a player shown as Fox who suggests "qat" and "zo" sends Fox,
  // qat, zo.
  if (user) texts.insert(texts.begin(), user->displayName);
  const std::string path = fmt::format("suggestions-v2/{}/{}/{}/{}", InfoOf(lang).name,
                                       user ? "logged" : "anonymous", Today(), backend::Db().PushKey());
  // Set before the write starts, so that the answer, whenever it comes, is what clears it.
  sendingSuggestions_ = true;
  backend::Db().Set(path, DbValue::List(std::move(texts)), [this, words](ServiceError error) {
    sendingSuggestions_ = false;
    backend::LogFailure("upload the suggested words")(error);
    if (error == ServiceError::None) Data().suggestions.SendSuggestionsSuccess(words);
  });
}

}  // namespace tavomi
