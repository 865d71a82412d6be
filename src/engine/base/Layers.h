#pragma once

#include <cstdint>

namespace tavomi {

/// One bit for each of the 32 layers. Cameras and physics queries see the layers of their mask.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
  return ((LayerMask{1} << layers) | ...);
}

}  // namespace tavomi
