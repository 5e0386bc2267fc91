// The setup dialog: previews, the mode choice and the picture path, saved on "Exit".
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/open_file_dialog.h"
#include "core/settings_file.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorl {

class PreviewSurface;

// Creates the dialog, runs its load step (centres it and reads the settings; a settings failure
// is thrown, not trapped) and shows it modeless. Closing it in any way calls endProgram.
std::unique_ptr<QWidget> showSetupDialog(SettingsFile& settings, std::function<void()> endProgram);

// The same with the open-file dialog replaced, so that a test can script the user's choices.
std::unique_ptr<QWidget> showSetupDialog(SettingsFile& settings, std::function<void()> endProgram,
                                         std::unique_ptr<OpenFileChooser> chooser);

// The window "Screen Saver Setup". It wires its controls to the settings logic of
// setup/setup_settings.h; controls keep their design names as members and object names.
class SetupDialog final : public QWidget {
 public:
  // A null chooser means the toolkit's own file dialog.
  SetupDialog(SettingsFile& settings, std::function<void()> endProgram, std::unique_ptr<OpenFileChooser> chooser);

  // The load step: centres the window on the screen and shows the stored mode and path.
  void load();

  // The two click handlers: browse for the custom picture; save and close.
  void browse();
  void saveAndClose();

  // In stacking order, topmost first.
  QRadioButton* customOption = nullptr;
  QLineEdit* pathBox = nullptr;
  PreviewSurface* logoPreview = nullptr;
  QRadioButton* logoOption = nullptr;
  QRadioButton* lipsOption = nullptr;
  QRadioButton* analogOption = nullptr;
  PreviewSurface* facePreview = nullptr;
  PreviewSurface* lipsPreview = nullptr;
  OpenFileDialog fileDialog;
  QPushButton* browseButton = nullptr;
  QLabel* pathLabel = nullptr;
  QPushButton* exitButton = nullptr;

 protected:
  // The unload step: every way of closing ends the program; the settings file is not touched.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  void centre();
  int selectedOption() const;
  QRadioButton* optionButton(int option) const;
  void showRefusal(const std::string& reason);

  SettingsFile& settings_;
  std::function<void()> endProgram_;
  QSize centredOuterSize_;
  bool shown_ = false;
};

}  // namespace vorl
