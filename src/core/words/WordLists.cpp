/*
 * Loads the dictionary and the common words in a coroutine, while a second thread reads and parses
 * the dictionary file, and answers word checks from the result. Loads take turns: loadingWords_
 * marks the running one and waitingLoads_ counts those that poll for their turn. A load that
 * yields no dictionary marks its language as unavailable. A successful download clears that mark
 * but reads nothing itself, so the new file takes effect only with another Load.
 */
#include "core/words/WordLists.h"

#include <fmt/format.h>

#include <future>

#include "engine/base/Log.h"
#include "platform/MappedFile.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

constexpr float kQueuePollSeconds = 0.1f;
constexpr std::size_t kSmallestSoundFile = 300'000;
/// The reading thread gets a fixed number of frames, so that a load ends on the same frame in every run.
constexpr int kReadFrames = 4;

struct DictionaryFile {
  std::optional<Dictionary> dictionary;
  bool tooSmall = false;
};

/// Safe on any thread. Failures are logged.
DictionaryFile ReadDictionaryFile(const std::filesystem::path& path) {
  std::error_code ignored;
  log::Debug("Will try to get bundle from path: {}\nfile exists: {}", path.string(),
             std::filesystem::is_regular_file(path, ignored));
  DictionaryFile file;
  try {
    const MappedFile mapped(path);
    // Set before parsing, so that a truncated file is still reported as too small when
    // ReadDictionary throws.
    file.tooSmall = mapped.Bytes().size() < kSmallestSoundFile;
    file.dictionary = ReadDictionary(mapped.Bytes());
    log::Debug("Dict binary loaded successfully");
  } catch (const std::system_error& error) {
    log::Error("Could not fetch the dictionary file: {}", error.what());
  } catch (const std::exception& error) {
    log::Error("Failed to load & deserialize bloom file. error:{}", error.what());
  }
  return file;
}

}  // namespace

void WordLists::Load(LangCode lang) {
  // Loads read these two members only when their turn comes, so a load that has waited uses the
  // latest request, not the one that queued it.
  lang_ = lang;
  if (IsLanguage(lang)) dictionaryLang_ = lang;
  Run(LoadWordsListAsync());
}

Routine WordLists::LoadWordsListAsync() {
  // Counted before the first wait, so IsBusy stays true between the end of one load and the start
  // of the next.
  ++waitingLoads_;
  while (loadingWords_) co_await Seconds(kQueuePollSeconds);
  --waitingLoads_;

  // Nothing suspends between the end of the wait and this line, so two waiting loads can't both go
  // ahead.
  loadingWords_ = true;
  co_await LoadDictionary(dictionaryLang_);
  common_ = IsLanguage(lang_) ? CommonWords::Load(Platform::Get().assetsDir / InfoOf(lang_).commonWordsFile)
                              : CommonWords();
  co_await NextFrame();
  loadingWords_ = false;
}

Routine WordLists::LoadDictionary(LangCode lang) {
  dictionary_.reset();
  // The thread works on its own copy of the path and touches no member. Should the routine be
  // destroyed while it waits, the future's destructor blocks until the thread is done.
  auto reading = std::async(std::launch::async, ReadDictionaryFile,
                            Platform::Get().assetsDir / InfoOf(lang).dictionaryFile);
  co_await Frames(kReadFrames);

  // Stalls the frame if the thread needs longer than the frames granted above.
  DictionaryFile file = reading.get();
  if (file.tooSmall) {
    log::Warning("Word dictionary data is below 300kb!");
    crash::Notify(
        "Word dictionary data is below 300kb! Binary ,ust be corrupted or file was created yet never "
        "downloaded.");
  }
  dictionary_ = std::move(file.dictionary);
  if (!dictionary_) SetAvailable(lang, false);
}

bool WordLists::checkForMatch(std::string_view word) {
  if (!IsBusy() && !word.empty() && dictionary_ && dictionary_->Contains(word)) return true;
  // DictionaryFault looks up a further word, so after the first report the remaining refusals of
  // the scene skip it.
  if (faultReported_) return false;
  if (const std::optional<std::string> fault = DictionaryFault()) {
    crash::Notify(*fault);
    faultReported_ = true;
  }
  return false;
}

std::optional<std::string> WordLists::DictionaryFault() const {
  if (!dictionary_) return "Word list is null when trying to check for match!";
  // A Bloom filter has no false negatives, so refusing testWord means that the data loaded isn't
  // what lang_ expects. For a code that is no language, only a missing dictionary counts as a
  // fault.
  if (!IsLanguage(lang_) || dictionary_->Contains(InfoOf(lang_).testWord)) return std::nullopt;
  return fmt::format(
      "Word list is NOT null but valid word tested for false negative when trying to check for match!\n"
      "CurLang: {}\nword tested: {}",
      static_cast<int>(lang_), InfoOf(lang_).testWord);
}

void WordLists::StartBundleDownload(LangCode lang, Callback<void(bool)> callback) {
  // One download runs at a time. A second request is refused and leaves the first one's callback
  // in place.
  if (downloading_) return callback(false);
  downloading_ = lang;
  SetAvailable(lang, false);
  if (callback) bundleDownloadCallback_ = std::move(callback);
  if (!GetAssetFromStorage) return WordListDownloaded(false);

  const bool isHosted = IsLanguage(lang) && lang != LangCode::English;
  GetAssetFromStorage(isHosted ? InfoOf(lang).dictionaryFile : "");
}

void WordLists::WordListDownloaded(bool success) {
  log::Debug("Word List Downloaded called with status: {}", success ? "success" : "failed");
  if (success && downloading_) SetAvailable(*downloading_, true);
  bundleDownloadCallback_.CallOnce(success);
  // Reset only after the callback, so a StartBundleDownload made from inside it is still refused.
  downloading_.reset();
}

void WordLists::SetAvailable(LangCode lang, bool available) {
  if (IsLanguage(lang)) unavailable_[LanguageIndex(lang)] = !available;
}

void WordLists::OnSceneChanged() {
  faultReported_ = false;
  // downloading_ stays set, so a download that ends in a later scene still updates the
  // availability of its language.
  bundleDownloadCallback_.Clear();
}

}  // namespace tavomi
