/*
 * Plays the part of an ad network with cards of the game's own. Load hands out an ad through the
 * queue, showing it leads to Open, and the drawing side ends it with CloseCard. One card at a time
 * is held in onScreen_, and the ad's events go through the queue, not straight to the caller.
 */
#include "platform/commerce/LocalAds.h"

#include "engine/Engine.h"

namespace tavomi {

class LocalAds::Ad final : public FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(LocalAds& service, AdKind kind, std::string unit)
      : kind(kind), unit(std::move(unit)), service_(service) {}

  bool CanShow() const override { return !used; }
  void Show() override { service_.Open(shared_from_this()); }

  const AdKind kind;
  const std::string unit;
  bool used = false;

 private:
  // A plain reference, so an ad may be shown only while the service lives.
  LocalAds& service_;
};

void LocalAds::Initialize(bool underAgeOfConsent, std::function<void(std::string)> done) {
  record.underAgeOfConsent = underAgeOfConsent;
  queue_.Post([done = std::move(done)] { done("local cards: ready"); });
}

void LocalAds::Load(AdKind kind, const std::string& adUnit, Loaded done) {
  ++record.requested;
  queue_.Post(Guarded(*this, [=, this] {
    // The fault is looked up when the queue gets here, not when Load was called.
    if (fault == Fault::NoFill) return done(nullptr, "no fill");
    done(std::make_shared<Ad>(*this, kind, adUnit), {});
  }));
}

void LocalAds::Open(const std::shared_ptr<Ad>& ad) {
  if (fault == Fault::NeverOpens && ad->kind == AdKind::Rewarded) return;
  // A refusal changes nothing, so an unused ad that met another card on screen can be shown later.
  if (fault == Fault::FailsToShow || ad->used || onScreen_ || !ShowCard)
    return Post(ad, &FullScreenAd::FailedToShow);

  ad->used = true;
  onScreen_ = ad;
  record.shownUnits.push_back(ad->unit);
  Post(ad, &FullScreenAd::Opened);
  ShowCard(ad->kind);
  // Not from inside the caller's own step, which would hear of the pause half done.
  queue_.Post([] { Engine::Get().SetCovered(true); });
}

void LocalAds::CloseCard(bool rewardEarned) {
  // Emptied first, so a second call finds no card and posts nothing.
  const std::shared_ptr<Ad> ad = std::exchange(onScreen_, nullptr);
  if (!ad) return;
  if (rewardEarned) Post(ad, &FullScreenAd::Rewarded);
  Post(ad, &FullScreenAd::Closed);
  queue_.Post([] { Engine::Get().SetCovered(false); });
}

void LocalAds::Post(const std::shared_ptr<Ad>& ad, Signal<> FullScreenAd::*event) {
  queue_.Post([ad, event] { ((*ad).*event).Emit(); });
}

}  // namespace tavomi
