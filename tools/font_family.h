// The typeface of the drawn pictures' texts, loaded from its file.
#pragma once

#include <QString>

namespace vorl::tools {

// The family name of Liberation Sans Bold (the metric twin of Arial Bold), registered from its
// file so that the pictures never depend on what the font configuration would pick. Throws
// std::runtime_error when the file cannot be loaded.
QString LiberationSansBold();

}  // namespace vorl::tools
