#include "qt/setup/setup_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "core/setup_layout.h"
#include "core/setup_settings.h"
#include "qt/common/failure_box.h"
#include "core/picture_store.h"
#include "qt/common/program_pictures.h"
#include "qt/common/program_icon.h"
#include "qt/common/twips_rect.h"
#include "qt/setup/dialog_font.h"
#include "qt/setup/file_dialog_chooser.h"
#include "qt/setup/preview_surface.h"

namespace vorl {
namespace {

// White text on the window's black background, for the options and the label.
void makeWhiteOnBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, Qt::black);
  widget->setPalette(palette);
}

// The four options are one group with one place in the tab order, that of the selected option,
// as in the platforms' own dialogs: Tab reaches the choice made, the arrow keys change it.
void keepTabStopOnSelectedOption(const std::map<DisplayKind, QRadioButton*>& group) {
  for (const auto& [kind, option] : group) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(option, &QRadioButton::toggled, option, [option = option](bool checked) {
      option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
  }
}

const PictureStore& programPictures() {
  static const PictureStore store{readProgramPicture};
  return store;
}

}  // namespace

SetupDialog::SetupDialog(SettingsFile& settings, std::function<void()> endProgram,
                         std::unique_ptr<OpenFileChooser> chooser, WatchLink watch)
    : fileDialog(chooser ? std::move(chooser) : std::make_unique<FileDialogChooser>(this)),
      settings_(settings),
      endProgram_(std::move(endProgram)),
      watch_(std::move(watch)) {
  if (watch_.program.empty()) watch_.program = QCoreApplication::applicationFilePath().toStdString();
  setObjectName("setupDialog");
  // A dialog of one size, which the window manager is told (its smallest and largest size are
  // the same), so that a tiling one floats it at that size instead of stretching it.
  setWindowFlag(Qt::Dialog);
  setWindowTitle(QString::fromLatin1(kSetupTitle));
  setWindowIcon(programIcon());
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  createControls();
  scaleTo(devicePixelRatioF());
  // Set before the first show, so that the window hands the focus to "Exit" when it activates.
  exitButton->setFocus();
}

void SetupDialog::createControls() {
  // Made back to front, as the design stacks them: a later sibling lies in front of an earlier
  // one. The tab order is set apart from the stacking.
  const std::span<const SetupControl> controls = setupControls();
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    const QString caption = QString::fromLatin1(setupCaption(*control));
    QWidget* widget = nullptr;
    switch (control->kind) {
      case SetupControlKind::Option: {
        auto* option = new QRadioButton(caption, this);
        makeWhiteOnBlack(option);
        options_[control->display] = option;
        widget = option;
        break;
      }
      case SetupControlKind::Preview:
        previews_[control->display] = new PreviewSurface(this, *control, programPictures());
        continue;  // a preview has no font
      case SetupControlKind::PathBox: widget = pathBox = new QLineEdit(this); break;
      case SetupControlKind::PathLabel:
        widget = pathLabel = new QLabel(caption, this);
        pathLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        makeWhiteOnBlack(pathLabel);
        break;
      case SetupControlKind::BrowseButton: widget = browseButton = new QPushButton(caption, this); break;
      case SetupControlKind::ExitButton: widget = exitButton = new QPushButton(caption, this); break;
      case SetupControlKind::WatchCheck:
        widget = watchCheck = new QCheckBox(caption, this);
        makeWhiteOnBlack(watchCheck);
        break;
      case SetupControlKind::WatchMinutes:
        widget = watchMinutes = new QSpinBox(this);
        watchMinutes->setRange(kWatchMinutesLeast, kWatchMinutesMost);
        break;
      case SetupControlKind::WatchLabel:
        widget = watchLabel = new QLabel(caption, this);
        watchLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        makeWhiteOnBlack(watchLabel);
        break;
    }
    widget->setObjectName(QString::fromLatin1(control->name));
    controls_.emplace_back(&*control, widget);
  }
  option(initialOption())->setChecked(true);
  keepTabStopOnSelectedOption(options_);

  // The minutes count only while the saver starts by itself.
  watchMinutes->setEnabled(false);
  connect(watchCheck, &QCheckBox::toggled, watchMinutes, &QSpinBox::setEnabled);

  const std::vector<const SetupControl*> tabs = setupTabOrder(SetupPlatform::Linux);
  for (std::size_t i = 1; i < tabs.size(); ++i)
    setTabOrder(findChild<QWidget*>(QString::fromLatin1(tabs[i - 1]->name)),
                findChild<QWidget*>(QString::fromLatin1(tabs[i]->name)));

  connect(browseButton, &QPushButton::clicked, this, &SetupDialog::browse);
  connect(exitButton, &QPushButton::clicked, this, &SetupDialog::saveAndClose);
}

void SetupDialog::scaleTo(double scale) {
  // The design in device pixels at the scale, in the toolkit's logical pixels: the same at the
  // screen's own scale, smaller where the dialog would not fit.
  scale_ = scale;
  ratio_ = devicePixelRatioF();
  const double ratio = ratio_, logical = scale / ratio;
  const PixelSize client = setupClientSize(scale);
  setFixedSize(static_cast<int>(std::lround(client.width / ratio)),
               static_cast<int>(std::lround(client.height / ratio)));
  for (const auto& [control, widget] : controls_) {
    widget->setGeometry(pixelRect(control->box, logical));
    // The design's pixel sizes, so that every platform renders the same.
    widget->setFont(dialogFont(setupFontPixels(control->fontPoints, scale) / ratio, logicalDpiY()));
  }
  for (const auto& [kind, preview] : previews_) preview->setScale(scale);
}

void SetupDialog::fitScreen() {
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  const double ratio = devicePixelRatioF();
  const QRect work = shownOn->availableGeometry();
  const QSize frame = frameGeometry().size() - size();
  const double scale = setupDialogScale(
      ratio,
      {static_cast<int>(std::lround(work.width() * ratio)), static_cast<int>(std::lround(work.height() * ratio))},
      {static_cast<int>(std::lround(frame.width() * ratio)), static_cast<int>(std::lround(frame.height() * ratio))});
  if (scale != scale_ || ratio != ratio_) scaleTo(scale);
}

void SetupDialog::load() {
  fitScreen();
  place();
  const SetupChoice choice = loadSetupChoice(settings_);
  option(choice.option)->setChecked(true);
  pathBox->setText(QString::fromStdString(choice.picturePath));
  loadedWatch_ = watchChoiceOf(readWatchAutostart(watch_.entry));
  watchCheck->setChecked(loadedWatch_.on);
  watchMinutes->setValue(loadedWatch_.minutes);
}

void SetupDialog::place() {
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect s = shownOn->geometry(), work = shownOn->availableGeometry();
  placedOuterSize_ = frameGeometry().size();
  const PixelPoint at =
      setupDialogPlace({s.x(), s.y(), s.width(), s.height()}, {work.x(), work.y(), work.width(), work.height()},
                       {placedOuterSize_.width(), placedOuterSize_.height()});
  move(at.x, at.y);
}

void SetupDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Before the first show the frame is not known yet; once the window system has framed the
  // window, the outer size may have grown, and the window is fitted and placed again with it.
  if (!shown_ && frameGeometry().size() != placedOuterSize_) {
    fitScreen();
    place();
  }
  // Moved to a screen of another scale or size, it is fitted to that one.
  if (!shown_ && windowHandle()) connect(windowHandle(), &QWindow::screenChanged, this, [this] { fitScreen(); });
  shown_ = true;
}

WatchChoice SetupDialog::watchChoice() const { return {watchCheck->isChecked(), watchMinutes->value()}; }

// The autostart entry is written only when the row changed, so that an entry made by hand stays
// as it is; then the session's watcher is told.
void SetupDialog::saveWatchChoice() {
  const WatchChoice choice = watchChoice();
  const bool changed = choice.on != loadedWatch_.on || (choice.on && choice.minutes != loadedWatch_.minutes);
  if (!changed) return;
  vorl::saveWatchChoice(watch_.entry, choice, watch_.program);
  loadedWatch_ = choice;
  if (watch_.tell) watch_.tell(choice, watch_.program);
}

DisplayKind SetupDialog::selectedOption() const {
  for (const DisplayKind kind : displays())
    if (option(kind)->isChecked()) return kind;
  return initialOption();
}

void SetupDialog::browse() {
  fileDialog.showOpen(pathBox->text().toStdString());
  // Also after a cancel: the box then shows the file chosen last, or nothing.
  pathBox->setText(QString::fromStdString(fileDialog.fileName));
}

void SetupDialog::saveAndClose() {
  const SetupChoice choice{selectedOption(), pathBox->text().toStdString()};
  std::optional<std::string> refusal;
  try {
    refusal = saveSetupChoice(settings_, choice);
    if (!refusal) saveWatchChoice();
  } catch (const Failure& failure) {
    reportFailureAndEnd(failure.what());
  }
  if (refusal) {
    showRefusal(*refusal);
    return;
  }
  close();
}

void SetupDialog::showRefusal(const std::string& reason) {
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(kSetupTitle), QString::fromStdString(reason),
                              QMessageBox::Ok, this);
  box->setObjectName("refusalBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  // Back in the dialog, the user goes on where the fault is.
  connect(box, &QMessageBox::finished, pathBox, [this] { pathBox->setFocus(); });
  box->open();
}

void SetupDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  endProgram_();
}

std::unique_ptr<QWidget> showSetupDialog(SettingsFile& settings, std::function<void()> endProgram,
                                         std::unique_ptr<OpenFileChooser> chooser, WatchLink watch) {
  auto setup = std::make_unique<SetupDialog>(settings, std::move(endProgram), std::move(chooser), std::move(watch));
  setup->load();
  setup->show();
  return setup;
}

std::unique_ptr<QWidget> showSetupDialog(SettingsFile& settings, std::function<void()> endProgram) {
  return showSetupDialog(settings, std::move(endProgram), nullptr);
}

}  // namespace vorl
