// The program's one source of uniform random numbers, behind an interface so tests can fix it.
#pragma once

#include <cstdint>
#include <random>

namespace vorl {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly distributed value r with 0 <= r < 1.
  virtual float next() = 0;
};

class UniformRandom final : public RandomSource {
 public:
  // Seeded from the time of day as seconds since midnight, fraction included.
  explicit UniformRandom(float seed);
  float next() override;

 private:
  std::mt19937 engine_;
};

}  // namespace vorl
