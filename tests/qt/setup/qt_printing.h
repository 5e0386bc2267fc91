// Readable test failure messages for the toolkit's strings.
#pragma once

#include <QString>
#include <ostream>

// Found by argument-dependent lookup, so that gtest prints a QString, and each QString of a
// QStringList, as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
