/*
 * Chooses which faults the local ads, consent and purchase services act out, and whether the
 * device has a network. The handlers only store the choice and run no frame, so it tells when the
 * game next turns to the service.
 */
#include "drive/Commands.h"

namespace tavomi::drive {
namespace {

/// The next word as one of a service's faults, which are listed in the order of their values.
template <class Fault>
Fault FaultOf(Arguments& arguments, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, arguments.Word());
  if (found == names.end()) throw UsageError();
  arguments.End();
  // The position in the list becomes the enum's value: for purchases "payment-fails" stands at
  // index 3 and gives the fault of value 3. A name added in the wrong place would shift those
  // after it.
  return static_cast<Fault>(found - names.begin());
}

void Ads(Driver& driver, Arguments& arguments, Json& answer) {
  LocalAds& ads = driver.game.platform.ads;
  // Without a word the fault stays as it is and only the record is read.
  if (!arguments.Empty())
    ads.fault = FaultOf<LocalAds::Fault>(arguments, {"ok", "no-fill", "never-opens", "fails-to-show"});
  const LocalAds::Record& record = ads.record;
  // Three answers are possible: true, false, or null while the record holds no value.
  answer["underAge"] = record.underAgeOfConsent ? Json(*record.underAgeOfConsent) : Json();
  answer["requested"] = record.requested;
  answer["shown"] = record.shownUnits;
}

void Consent(Driver& driver, Arguments& arguments, Json&) {
  // An unknown word throws before the assignment, so the earlier fault stays.
  driver.game.platform.consent.fault =
      FaultOf<LocalConsent::Fault>(arguments, {"ok", "update-fails", "form-fails"});
}

void Purchases(Driver& driver, Arguments& arguments, Json&) {
  driver.game.platform.purchases.fault = FaultOf<LocalPurchases::Fault>(
      arguments, {"ok", "init-fails", "unavailable", "payment-fails", "restore-fails"});
}

void Reachable(Driver& driver, Arguments& arguments, Json&) {
  const bool reachable = arguments.Switch();
  arguments.End();
  // Both settings override the device: "off" reports no network and does not lift the override.
  driver.game.platform.device.OverrideReachability(reachable ? Reachability::ViaLocalAreaNetwork
                                                             : Reachability::NotReachable);
}

}  // namespace

Commands StoreCommands() {
  return {
      {"ads [ok|no-fill|never-opens|fails-to-show]", Ads},
      {"consent ok|update-fails|form-fails", Consent},
      {"purchases ok|init-fails|unavailable|payment-fails|restore-fails", Purchases},
      {"reachable on|off", Reachable},
  };
}

}  // namespace tavomi::drive
