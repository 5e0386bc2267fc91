// A random source that hands out a fixed list of values and counts the draws.
#pragma once

#include <deque>

#include "core/random_source.h"

namespace vorl::testing {

class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<float> values, float then = 0.5f) : values_(std::move(values)), then_(then) {}
  float next() override {
    ++draws;
    if (values_.empty()) return then_;
    const float v = values_.front();
    values_.pop_front();
    return v;
  }
  int draws = 0;

 private:
  std::deque<float> values_;
  float then_;
};

}  // namespace vorl::testing
