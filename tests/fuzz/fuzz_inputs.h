// What the fuzz driver feeds a target: starting inputs and generated ones, one set per target.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vorl::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Well-formed and damaged inputs that reach deep into the target; also a corpus for libFuzzer.
std::vector<Bytes> seeds();

// One input made from random: mostly a seed with a few bytes changed, cut or extended.
Bytes generate(std::mt19937& random);

}  // namespace vorl::fuzz
