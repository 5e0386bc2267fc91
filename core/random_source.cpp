#include "core/random_source.h"

#include <bit>

namespace vorl {

UniformRandom::UniformRandom(float seed) : engine_(std::bit_cast<std::uint32_t>(seed)) {}

float UniformRandom::next() {
  // 24 random bits fill a float's mantissa exactly, so the result is a multiple of 2^-24 below 1.
  // (std::generate_canonical<float> may round up to 1.0.)
  constexpr float kScale = 1.0f / 16777216.0f;
  return static_cast<float>(engine_() >> 8) * kScale;
}

}  // namespace vorl
