// The open-file dialog's filter text and its translation into the toolkit's name filters.
#include "core/file_filter.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

TEST(SetupFileFilterTest, EveryFileFilterShowsFilesWithoutADotToo) {
  // Parsing keeps the pattern "*.*" as written; only nameFilterText turns it into "*", since the
  // toolkit would otherwise demand a dot in the name.
  const std::vector<FileFilter> entries = parseFilter("All Files (*.*)|*.*");
  ASSERT_EQ(entries, (std::vector<FileFilter>{{"All Files (*.*)", {"*.*"}}}));
  EXPECT_EQ(nameFilterText(entries[0]), "All Files (*)");
}

// Labels and patterns alternate between bars, so the final label, which has no pattern, is
// dropped. Blanks around a pattern are trimmed, and the label's own bracketed list is replaced by
// one separated with blanks.
TEST(SetupFileFilterTest, SplitsEntriesAndPatterns) {
  const std::vector<FileFilter> entries =
      parseFilter("Pictures (*.bmp;*.dib)|*.bmp; *.dib|Text|*.txt|All Files|*.*|Dangling");
  ASSERT_EQ(entries, (std::vector<FileFilter>{
                         {"Pictures (*.bmp;*.dib)", {"*.bmp", "*.dib"}}, {"Text", {"*.txt"}}, {"All Files", {"*.*"}}}));
  EXPECT_EQ(nameFilterText(entries[0]), "Pictures (*.bmp *.dib)");
  EXPECT_EQ(nameFilterText(entries[1]), "Text (*.txt)");
  EXPECT_EQ(nameFilterText(entries[2]), "All Files (*)");
}

TEST(SetupFileFilterTest, EmptyTextHasNoEntries) { EXPECT_TRUE(parseFilter("").empty()); }

}  // namespace
}  // namespace vorl
