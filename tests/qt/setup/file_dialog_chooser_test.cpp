// The toolkit's file dialog as the browse button shows it: the filter for every file lists names
// without a dot too, and the dialog starts at the file chosen last.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "qt/setup/file_dialog_chooser.h"
#include "tests/core/temp_folder.h"
#include "tests/qt/setup/qt_printing.h"

namespace vorl {
namespace {

// Opens the toolkit's dialog through FileDialogChooser and plays the user from timers, because
// chooseFile() returns only once the dialog has closed. A zero-delay timer set beforehand fires
// inside the dialog's event loop, finds it as the active modal widget, notes what it shows and
// accepts or closes it; the results are checked after the call returns. In the listing test a
// later timer closes a dialog still open. The constant bounds the wait for the folder's listing,
// in milliseconds.
constexpr int kListingWaitMs = 5000;

void Touch(const std::filesystem::path& file) { testing::WriteBytes(file, {0x42}); }

TEST(SetupFileDialogTest, ListsEveryFileAndStartsAtTheLastChoice) {
  testing::TempFolder folder;
  Touch(folder.path() / "Myfile.bmp");
  Touch(folder.path() / "NODOT");
  Touch(folder.path() / "notes.txt");
  const QString nodot = QString::fromStdString((folder.path() / "NODOT").string());

  QStringList listed;
  QString filter, start;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filter = dialog->selectedNameFilter();
    start = dialog->directory().absolutePath();
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (model) {
      // The model reads a folder in the background and gains rows only while events are processed,
      // hence the wait for the three files made above.
      const QModelIndex root = model->index(start);
      (void)QTest::qWaitFor([&] { return model->rowCount(root) >= 3; }, kListingWaitMs);
      for (int row = 0; row < model->rowCount(root); ++row) listed << model->index(row, 0, root).data().toString();
    }
    // The user types the name, as the name box has the focus.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setText(QStringLiteral("NODOT"));
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
  });
  QTimer::singleShot(kListingWaitMs * 2, [] {
    if (QWidget* stuck = QApplication::activeModalWidget()) stuck->close();
  });

  FileDialogChooser chooser(nullptr);
  const OpenFileRequest request{folder.path().string(), "Myfile.bmp"};
  const std::optional<std::string> chosen = chooser.chooseFile(request);

  EXPECT_EQ(filter, "All Files (*)");
  EXPECT_EQ(start, QString::fromStdString(folder.path().string()));
  listed.sort();
  EXPECT_EQ(listed, QStringList({"Myfile.bmp", "NODOT", "notes.txt"}));
  EXPECT_EQ(chosen, nodot.toStdString());
}

TEST(SetupFileDialogTest, ACancelChoosesNothing) {
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  FileDialogChooser chooser(nullptr);
  EXPECT_EQ(chooser.chooseFile({}), std::nullopt);
}

}  // namespace
}  // namespace vorl
