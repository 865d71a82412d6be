/*
 * Collects touches while Box2D steps and tells the components about them once the step is over.
 * Box2D's callbacks merely record pairs in `touches_`; `Deliver` adds the contacts that still
 * touch, sorts the list, drops duplicates and compares it with the previous step's list to tell a
 * new touch from a lasting one. Hooks thus run outside the world step, when bodies may be created
 * and destroyed.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

namespace tavomi {

// Asking one side is enough, since `Simulation::SetLayerMeets` keeps the matrix symmetric.
bool Contacts::ShouldCollide(b2Fixture* a, b2Fixture* b) { return Fixture::Of(*a).Meets(Fixture::Of(*b)); }

// A fast ball meets a wall and is gone again within one step, before its trigger would be looked at.
void Contacts::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  Note(a, b);
  NoteTriggers(*a.GetBody(), b);
  NoteTriggers(*b.GetBody(), a);
}

// What stacking has dealt with is only reported.
void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
  const auto& a = Fixture::Of(*contact->GetFixtureA()).Block();
  const auto& b = Fixture::Of(*contact->GetFixtureB()).Block();
  // Of two stacked boxes the higher one decides. If its fall yields, stacking has already limited
  // it, and Box2D must not push it a second time.
  if (a && b && (a->box.Centre().y > b->box.Centre().y ? a : b)->fall->yields) contact->SetEnabled(false);
}

void Contacts::Note(b2Fixture& a, b2Fixture& b) {
  Fixture* first = &Fixture::Of(a);
  Fixture* second = &Fixture::Of(b);
  if (first->Serial() > second->Serial()) std::swap(first, second);
  // The trigger flag is part of the key, so a pair that turns from trigger to solid counts as a
  // new touch.
  touches_.push_back({{first->Serial(), second->Serial(), a.IsSensor() || b.IsSensor()}, first, second});
}

void Contacts::NoteTriggers(b2Body& body, b2Fixture& obstacle) {
  for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
    if (own->IsSensor() && ShouldCollide(own, &obstacle) &&
        b2TestOverlap(own->GetShape(), 0, obstacle.GetShape(), 0, body.GetTransform(),
                      obstacle.GetBody()->GetTransform()))
      Note(*own, obstacle);
  }
}

void Contacts::Deliver(b2World& world) {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) Note(*contact->GetFixtureA(), *contact->GetFixtureB());
  }
  std::ranges::sort(touches_, {}, &Touch::key);
  const auto sameKey = [](const Touch& a, const Touch& b) { return a.key == b.key; };
  touches_.erase(std::unique(touches_.begin(), touches_.end(), sameKey), touches_.end());

  for (const Touch& touch : touches_) {
    // Binary search works because `earlier_` is the sorted list of the step before.
    const bool begins = !std::ranges::binary_search(earlier_, touch.key, {}, &Touch::key);
    if (!std::get<bool>(touch.key)) {
      Send(touch, begins ? &Component::OnContact : &Component::OnContactStay);
    } else if (begins) {
      Send(touch, &Component::OnTrigger);
    }
  }
  std::swap(earlier_, touches_);
  touches_.clear();
}

void Contacts::Send(const Touch& touch, Hook hook) {
  // A hook sent earlier in this delivery may have destroyed either fixture, which empties its
  // reference.
  if (!touch.first || !touch.second) return;
  // The second hears of it even when the first reacts by vanishing, so that their order is no matter.
  Collider& first = touch.first->GetCollider();
  Collider& second = touch.second->GetCollider();
  Tell(first, second, hook);
  if (touch.second) Tell(second, first, hook);
}

void Contacts::Tell(Collider& collider, Collider& other, Hook hook) {
  listeners_.clear();
  for (const auto& component : collider.GetObject().Components()) listeners_.push_back(component.get());
  for (Component* listener : listeners_) {
    if (listener->IsLive()) (listener->*hook)(other);
  }
}

}  // namespace tavomi
