// A clock that always reads the time a test sets.
#pragma once

#include "core/time_of_day.h"

namespace vorl::testing {

class FixedClock final : public Clock {
 public:
  TimeOfDay now() const override { return time; }
  TimeOfDay time{10, 8, 30, 300};
};

}  // namespace vorl::testing
