#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tavomi {

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

/// Asks the player's consent to ads where that is required, and remembers the answer across runs.
/// Its answers arrive in a later frame, also while game time stands still.
class ConsentService {
 public:
  using Done = std::function<void(std::optional<std::string> error)>;

  virtual ~ConsentService() = default;

  /// Comes first: until it has succeeded, the service knows nothing.
  virtual void Update(bool underAgeOfConsent, Done done) = 0;
  virtual void ShowFormIfRequired(Done done) = 0;
  /// Lets the player change the answer.
  virtual void ShowPrivacyOptionsForm(Done done) = 0;

  virtual bool CanRequestAds() const = 0;
  virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
};

}  // namespace tavomi
