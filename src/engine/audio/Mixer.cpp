/*
 * Rendering adds up the voices, then sends the sum through the low-pass filter and the limiter.
 * The public methods take the mutex, because the device's callback renders on its own thread; the
 * private ones count on the caller holding it. Volume and cut-off are stored as targets, which
 * rendering approaches a little with each frame. The state of filter and limiter carries over from
 * one call to the next, so the borders between buffers are not heard.
 */
#include "engine/audio/Mixer.h"

namespace tavomi {
namespace {

constexpr float PerFrame(float seconds) { return 1 / (seconds * kSampleRate); }

// A linear step: a fade from 1 to 0 takes 6 ms, about 265 frames. The two rates below are shares
// of the remaining gap instead, so they slow down as they near the target.
constexpr float kGainStep = PerFrame(0.006f);
constexpr float kCutOffGlide = PerFrame(0.03f);
constexpr float kLimiterRecovery = PerFrame(0.15f);
constexpr float kCeiling = 0.95f;
constexpr float kLowestHertz = 20;
/// Far below hearing. It keeps the filter's state from fading into denormal numbers, which are slow.
constexpr float kFilterBias = 1e-12f;

Vec2 Level(Sound::Frame frame) { return Vec2(frame.left, frame.right) / 32768.f; }

}  // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<const Sound> sound, Playback playback) {
  const std::lock_guard lock(mutex_);
  // The gain begins at the wanted volume, so the attack of a sound is not softened by a fade.
  voices_.push_back({++lastId_, std::move(sound), playback, playback.volume});
  return lastId_;
}

void Mixer::Change(VoiceId id, Playback playback) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->playback = playback;
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->stopping = true;
  // What has not sounded yet needs no fade. So nothing piles up while no device takes the mix.
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopping && voice.position == 0; });
}

void Mixer::SetLowPass(float hertz) {
  const std::lock_guard lock(mutex_);
  wantedCutOff_ = std::clamp(hertz, kLowestHertz, kOpenHertz);
}

void Mixer::Render(std::span<Vec2> out) {
  const std::lock_guard lock(mutex_);
  std::ranges::fill(out, Vec2(0));
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    voice = voice->AddTo(out) ? voice + 1 : voices_.erase(voice);
  }
  Muffle(out);
  Limit(out);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto found = std::ranges::find(voices_, id, &Voice::id);
  return found == voices_.end() ? nullptr : &*found;
}

bool Mixer::Voice::AddTo(std::span<Vec2> out) {
  const std::vector<Sound::Frame>& frames = sound->frames;
  const auto length = static_cast<double>(frames.size());
  const float wantedGain = stopping ? 0 : playback.volume;
  for (Vec2& sum : out) {
    if (position >= length) {
      if (!playback.loop) return false;
      position = std::fmod(position, length);
    }
    const auto index = static_cast<std::size_t>(position);
    // The last frame blends into the first, so that a loop has no gap: in 100 frames, position
    // 99.25 takes a quarter of frame 0.
    const std::size_t next = index + 1 < frames.size() ? index + 1 : 0;
    gain = std::clamp(wantedGain, gain - kGainStep, gain + kGainStep);
    sum += Lerp(Level(frames[index]), Level(frames[next]), static_cast<float>(position - index)) * gain;
    position += playback.pitch;
  }
  // A stopped voice stays until its gain has reached 0, which may take more than one call.
  return !stopping || gain > 0;
}

// A two-pole Butterworth filter in state-variable form, which stays stable while its cut-off moves.
void Mixer::Muffle(std::span<Vec2> out) {
  for (Vec2& frame : out) {
    // Both cut-offs stay from 20 to 20000 Hz, so the ratio is defined and the tangent below stays
    // finite, short of half the sample rate.
    cutOff_ *= std::pow(wantedCutOff_ / cutOff_, kCutOffGlide);
    const float g = std::tan(std::numbers::pi_v<float> * cutOff_ / kSampleRate);
    const Vec2 band =
        (bandState_ + g * (frame + kFilterBias - lowState_)) / (1 + g * (g + std::numbers::sqrt2_v<float>));
    frame = lowState_ + g * band;
    bandState_ = 2.f * band - bandState_;
    lowState_ = 2.f * frame - lowState_;
  }
}

void Mixer::Limit(std::span<Vec2> out) {
  for (Vec2& frame : out) {
    const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
    limiterGain_ += (1 - limiterGain_) * kLimiterRecovery;
    // The gain drops at once but recovers slowly: a peak of 1.9 at gain 1 brings it to 0.5 within
    // the same frame. Both channels share it, which keeps the stereo balance.
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    frame *= limiterGain_;
  }
}

}  // namespace tavomi
