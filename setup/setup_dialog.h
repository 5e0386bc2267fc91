// The setup dialog: previews, the mode choice and the picture path, saved on "Exit".
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/settings_file.h"
#include "setup/common_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorl {

class PreviewSurface;

// Creates the dialog, runs its load step (centres it and reads the settings; a settings failure
// is thrown, not trapped) and shows it modeless. Closing it in any way calls endProgram.
std::unique_ptr<QWidget> ShowSetup(SettingsFile& settings, std::function<void()> endProgram);

// The same with the open-file dialog replaced, so that a test can script the user's choices.
std::unique_ptr<QWidget> ShowSetup(SettingsFile& settings, std::function<void()> endProgram,
                                   std::unique_ptr<OpenFileChooser> chooser);

// The window "Screen Saver Setup". It wires its controls to the settings logic of
// setup/setup_settings.h; controls keep their design names as members and object names.
class Setup final : public QWidget {
 public:
  // A null chooser means the toolkit's own file dialog.
  Setup(SettingsFile& settings, std::function<void()> endProgram, std::unique_ptr<OpenFileChooser> chooser);

  // The load step: centres the window on the screen and shows the stored mode and path.
  void Load();

  // The two click handlers: browse for the custom picture; save and close.
  void SSCommand2Click();
  void SSCommand1Click();

  // In stacking order, topmost first.
  QRadioButton* Option4 = nullptr;
  QLineEdit* Text1 = nullptr;
  PreviewSurface* Vantrel = nullptr;
  QRadioButton* Option3 = nullptr;
  QRadioButton* Option2 = nullptr;
  QRadioButton* Option1 = nullptr;
  PreviewSurface* Picture2 = nullptr;
  PreviewSurface* Picture1 = nullptr;
  CommonDialog CMDialog1;
  QPushButton* SSCommand2 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* SSCommand1 = nullptr;

 protected:
  // The unload step: every way of closing ends the program; the settings file is not touched.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void Centre();
  int SelectedOption() const;
  QRadioButton* OptionButton(int option) const;
  void ShowRefusal(const std::string& reason);

  SettingsFile& settings_;
  std::function<void()> endProgram_;
  QSize centredOuterSize_;
  bool shown_ = false;
};

}  // namespace vorl
