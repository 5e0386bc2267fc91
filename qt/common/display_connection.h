// Whether the display the toolkit is about to use can be reached, asked before the toolkit tries.
#pragma once

#include <optional>
#include <string>

namespace vorl {

// What to say, in one line, when none of the displays the toolkit would try can be reached (the
// toolkit itself would then abort with a core dump); nothing when one can, or when the platform
// is one whose reach cannot be told beforehand. Each display is tried with a connection of its
// own, closed again at once.
std::optional<std::string> unreachableDisplay();

}  // namespace vorl
