// A saver run as every front end starts one: the session over the view, with the system's clock and randomness.
#pragma once

#include "core/random_source.h"
#include "core/saver_session.h"
#include "core/time_of_day.h"

namespace vorl {

// What each front end's main builds in the same way; it then attaches its view to the session,
// covers the screens and calls session.start() from its event loop. The random numbers start
// from the time of day, as each run's drift is to differ.
struct SaverRun {
  SaverRun(SaverView& view, SettingsFile& settings, RunEnd end)
      : random(secondsSinceMidnight(clock.now())), session(view, settings, clock, random, std::move(end)) {}

  const SystemClock clock;
  UniformRandom random;
  SaverSession session;
};

}  // namespace vorl
