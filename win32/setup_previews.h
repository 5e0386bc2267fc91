// The setup dialog's three previews: the clock face, the lips and the logo's first frame.
#pragma once

#include <memory>

#include "win32/gdi_picture.h"

namespace vorl {

struct SetupPreviews {
  std::unique_ptr<GdiPicture> face, lips, logo;
};

// Pictures of the previews' design sizes, in design pixels; throws Failure.
SetupPreviews makeSetupPreviews();

}  // namespace vorl
