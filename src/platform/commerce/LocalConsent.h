#pragma once

#include "engine/base/Signal.h"
#include "platform/base/PrefStore.h"
#include "platform/commerce/ConsentService.h"

namespace tavomi {

/// Consent by a plain form, which a folder above draws. Everyone who is old enough to give it is asked once.
class LocalConsent final : public ConsentService, private Tracked {
 public:
  static constexpr char kFileName[] = "consent.json";
  /// 1 for accepted, 0 for refused.
  static constexpr char kAnswerKey[] = "accepted";

  enum class Fault { None, UpdateFails, FormFails };

  LocalConsent(const std::filesystem::path& dataDir, MainQueue& queue);

  void Update(bool underAgeOfConsent, Done done) override;
  void ShowFormIfRequired(Done done) override;
  void ShowPrivacyOptionsForm(Done done) override;
  bool CanRequestAds() const override;
  PrivacyOptionsRequirement PrivacyOptions() const override { return requirement_; }

  /// Puts the form on screen, with the answer given before. It ends with `CloseForm`.
  Callback<void(std::optional<bool> accepted)> ShowForm;
  void CloseForm(bool accepted);

  Fault fault = Fault::None;

 private:
  std::optional<bool> Answer() const;
  void Finish(Done done, std::optional<std::string> error = {});

  MainQueue& queue_;
  PrefStore file_;
  PrivacyOptionsRequirement requirement_ = PrivacyOptionsRequirement::Unknown;
  Done formClosed_;
};

}  // namespace tavomi
