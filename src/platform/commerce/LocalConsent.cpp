/*
 * Keeps the consent in two places: requirement_, which Update sets anew in each run, and the
 * answer, which the file keeps across runs. A form is open while formClosed_ holds its caller's
 * callback; CloseForm stores the answer and then reports through the queue.
 */
#include "platform/commerce/LocalConsent.h"

#include <utility>

#include "engine/base/MainQueue.h"

namespace tavomi {

using enum PrivacyOptionsRequirement;

LocalConsent::LocalConsent(const std::filesystem::path& dataDir, MainQueue& queue)
    : queue_(queue), file_(dataDir / kFileName, queue) {}

void LocalConsent::Update(bool underAgeOfConsent, Done done) {
  queue_.Post(Guarded(*this, [=, this] {
    // Leaves requirement_ as it was, so after a first failure it is still Unknown and
    // CanRequestAds is false.
    if (fault == Fault::UpdateFails) return done("the consent information is not available");
    requirement_ = underAgeOfConsent ? NotRequired : Required;
    done({});
  }));
}

void LocalConsent::ShowFormIfRequired(Done done) {
  // A refusal is an answer too, so it is not asked for again here.
  if (requirement_ == Required && !Answer()) return ShowPrivacyOptionsForm(std::move(done));
  Finish(std::move(done));
}

void LocalConsent::ShowPrivacyOptionsForm(Done done) {
  if (fault == Fault::FormFails || formClosed_ || !ShowForm)
    return Finish(std::move(done), "the form cannot be shown");
  // Set before ShowForm, because CloseForm ignores a form that has no callback waiting.
  formClosed_ = std::move(done);
  ShowForm(Answer());
}

bool LocalConsent::CanRequestAds() const {
  return requirement_ == NotRequired || (requirement_ == Required && Answer().value_or(false));
}

void LocalConsent::CloseForm(bool accepted) {
  if (!formClosed_) return;
  file_.Set(kAnswerKey, accepted ? 1 : 0);
  file_.Save();
  Finish(std::exchange(formClosed_, nullptr));
}

std::optional<bool> LocalConsent::Answer() const {
  const int* answer = std::get_if<int>(file_.Find(kAnswerKey));
  // A missing entry, or one that is no int, counts as not yet asked.
  return answer ? std::optional(*answer == 1) : std::nullopt;
}

void LocalConsent::Finish(Done done, std::optional<std::string> error) {
  queue_.Post([done = std::move(done), error = std::move(error)] { done(error); });
}

}  // namespace tavomi
