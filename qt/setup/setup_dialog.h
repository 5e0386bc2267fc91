// The setup dialog: previews, the mode choice and the picture path, saved on "Exit".
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/display_table.h"
#include "core/open_file_dialog.h"
#include "core/settings_file.h"
#include "core/setup_layout.h"
#include "core/watch_autostart.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorl {

class PreviewSurface;

// The watcher's row: the autostart entry it loads and saves, the program the entry runs, and
// what tells the session's watcher of a saved change.
struct WatchLink {
  std::filesystem::path entry = watchAutostartPath();
  std::filesystem::path program;
  std::function<void(const WatchChoice&, const std::filesystem::path& program)> tell;
};

// Creates the dialog, runs its load step (places it and reads the settings; a settings failure
// is thrown, not trapped) and shows it modeless. Closing it in any way calls endProgram.
std::unique_ptr<QWidget> showSetupDialog(SettingsFile& settings, std::function<void()> endProgram);

// The same with the open-file dialog replaced, so that a test can script the user's choices.
std::unique_ptr<QWidget> showSetupDialog(SettingsFile& settings, std::function<void()> endProgram,
                                         std::unique_ptr<OpenFileChooser> chooser, WatchLink watch = {});

// The window "Screen Saver Setup". Its controls come from the dialog's design in the core, each
// with the design's name as its object name; it wires them to the settings logic.
class SetupDialog final : public QWidget {
 public:
  // A null chooser means the toolkit's own file dialog.
  SetupDialog(SettingsFile& settings, std::function<void()> endProgram, std::unique_ptr<OpenFileChooser> chooser,
              WatchLink watch = {});

  // The load step: places the window on the screen and shows the stored mode and path.
  void load();

  // The two click handlers: browse for the custom picture; save and close.
  void browse();
  void saveAndClose();

  QRadioButton* option(DisplayKind display) const { return options_.at(display); }
  PreviewSurface* preview(DisplayKind display) const { return previews_.at(display); }
  QLineEdit* pathBox = nullptr;
  QLabel* pathLabel = nullptr;
  QPushButton* browseButton = nullptr;
  QPushButton* exitButton = nullptr;
  QCheckBox* watchCheck = nullptr;
  QSpinBox* watchMinutes = nullptr;
  QLabel* watchLabel = nullptr;
  OpenFileDialog fileDialog;

 protected:
  // The unload step: every way of closing ends the program; the settings file is not touched.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  // Sizes the window and its controls for the design at the scale, in device pixels.
  void scaleTo(double scale);
  // The largest scale up to the screen's at which the dialog fits the screen's work area.
  void fitScreen();
  void place();
  DisplayKind selectedOption() const;
  WatchChoice watchChoice() const;
  void saveWatchChoice();
  void showRefusal(const std::string& reason);

  SettingsFile& settings_;
  std::function<void()> endProgram_;
  std::map<DisplayKind, QRadioButton*> options_;
  std::map<DisplayKind, PreviewSurface*> previews_;
  std::vector<std::pair<const SetupControl*, QWidget*>> controls_;  // but the previews
  double scale_ = 0;                                                // in device pixels
  double ratio_ = 0;                                                // the screen's when it was scaled
  WatchLink watch_;
  WatchChoice loadedWatch_;
  QSize placedOuterSize_;
  bool shown_ = false;
};

}  // namespace vorl
