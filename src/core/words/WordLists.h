#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "core/Language.h"
#include "core/words/CommonWords.h"
#include "core/words/Dictionary.h"
#include "engine/base/Signal.h"
#include "engine/time/Actor.h"

namespace tavomi {

/// The dictionary and the common words of the current language, and which languages can be had.
class WordLists : public Actor {
 public:
  /// Loads that language over the next few frames, after any load that is running. For a code that is no
  /// language, the last dictionary is read again.
  void Load(LangCode lang);
  bool LoadingWords() const { return loadingWords_; }
  /// Another load waits for the running one.
  bool StackingWordLoads() const { return waitingLoads_ > 0; }
  /// No match may start while this holds, as every word would be refused.
  bool IsBusy() const { return LoadingWords() || StackingWordLoads(); }
  bool WordListFailedToLoad() const { return !dictionary_ && !loadingWords_; }
  bool CanReloadMenu() const { return !(LoadingWords() && StackingWordLoads()); }

  /// Whether the word, exactly as given, is in the dictionary. A refusal that comes of a missing or broken
  /// dictionary goes to the crash reporter, once in a scene.
  bool checkForMatch(std::string_view word);
  const CommonWords& Common() const { return common_; }

  /// False once the language's dictionary has failed to load.
  bool IsDownloaded(LangCode lang) const { return IsLanguage(lang) && !unavailable_[LanguageIndex(lang)]; }
  /// Asks for a new copy of a dictionary. The answer may come before this returns.
  void StartBundleDownload(LangCode lang, Callback<void(bool success)> callback);
  void WordListDownloaded(bool success);
  /// Fetches the named file and answers through `WordListDownloaded`. Without it every download fails.
  Callback<void(std::string_view assetName)> GetAssetFromStorage;

  void OnSceneChanged();

 private:
  Routine LoadWordsListAsync();
  Routine LoadDictionary(LangCode lang);
  void SetAvailable(LangCode lang, bool available);
  std::optional<std::string> DictionaryFault() const;

  LangCode lang_ = LangCode::Unset;
  LangCode dictionaryLang_ = LangCode::English;
  std::optional<Dictionary> dictionary_;
  CommonWords common_;
  bool loadingWords_ = false;
  int waitingLoads_ = 0;
  bool faultReported_ = false;

  std::bitset<kLanguageCount> unavailable_;
  std::optional<LangCode> downloading_;
  Callback<void(bool)> bundleDownloadCallback_;
};

}  // namespace tavomi
