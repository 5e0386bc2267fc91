// Whether the display the toolkit is about to use can be reached, asked before the toolkit tries.
#pragma once

#include <optional>

#include "core/display_order.h"

namespace vorl {

// Which of the displays the toolkit would try answers first (displaysInOrder, chooseDisplay),
// with the line to say when one took the connection and stayed silent or none answers (the
// toolkit would wait for ever on a silent Wayland socket, abort with a core dump where none can
// be reached, or name the failure in words of its own). Nothing when the platform is one whose
// reach cannot be told beforehand. Each display is tried with a connection of its own, closed
// again at once; a Wayland compositor has kWaylandAnswerWait to answer.
std::optional<DisplayChoice> reachableDisplay();

}  // namespace vorl
