#include "qt/setup/setup_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "core/centring.h"
#include "core/setup_design.h"
#include "core/setup_settings.h"
#include "qt/common/failure_box.h"
#include "qt/common/program_icon.h"
#include "qt/common/twips_rect.h"
#include "qt/displays/clock_face.h"
#include "qt/displays/embedded_pictures.h"
#include "qt/displays/lips_clock_display.h"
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

template <typename Control>
Control* place(Control* control, const char* name, const TwipsRect& design, int fontPixels) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(pixelRect(design));
  control->setFont(dialogFont(fontPixels));
  return control;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const char* caption, const TwipsRect& design) {
  auto* option = place(new QRadioButton(QString::fromLatin1(caption), parent), name, design, kNinePointPixels);
  makeWhiteOnBlack(option);
  return option;
}

// The four options are one group with one place in the tab order, that of the selected option,
// as in the platforms' own dialogs: Tab reaches the choice made, the arrow keys change it.
void keepTabStopOnSelectedOption(std::initializer_list<QRadioButton*> group) {
  for (QRadioButton* option : group) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(option, &QRadioButton::toggled, option,
                     [option](bool checked) { option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
  }
}

}  // namespace

SetupDialog::SetupDialog(SettingsFile& settings, std::function<void()> endProgram,
                         std::unique_ptr<OpenFileChooser> chooser)
    : fileDialog(chooser ? std::move(chooser) : std::make_unique<FileDialogChooser>(this)),
      settings_(settings),
      endProgram_(std::move(endProgram)) {
  setObjectName("setupDialog");
  setWindowTitle(QString::fromLatin1(kSetupTitle));
  setWindowIcon(programIcon());
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  resize(twipsToPixels(kSetupWidthTwips), twipsToPixels(kSetupHeightTwips));
  createControls();
  // Set before the first show, so that the window hands the focus to "Exit" when it activates.
  exitButton->setFocus();
}

void SetupDialog::createControls() {
  // Made back to front: a later sibling lies in front of an earlier one.
  exitButton =
      place(new QPushButton(QStringLiteral("Exit"), this), "exitButton", kExitButtonTwips, kEightQuarterPointPixels);
  pathLabel = place(new QLabel(QStringLiteral("Full File Path"), this), "pathLabel", kPathLabelTwips, kNinePointPixels);
  pathLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  makeWhiteOnBlack(pathLabel);
  browseButton =
      place(new QPushButton(QStringLiteral("...   "), this), "browseButton", kBrowseButtonTwips, kNinePointPixels);
  lipsPreview = new PreviewSurface(this, "lipsPreview", pixelRect(kLipsPreviewTwips), lipsPreviewPicture());
  facePreview = new PreviewSurface(this, "facePreview", pixelRect(kFacePreviewTwips),
                                   clockFacePicture(pixelRect(kFacePreviewTwips).size()));
  analogOption = makeOption(this, "analogOption", "Analog Clock", kAnalogOptionTwips);
  lipsOption = makeOption(this, "lipsOption", "Lips Clock", kLipsOptionTwips);
  logoOption = makeOption(this, "logoOption", "Vantrel Logo", kLogoOptionTwips);
  logoPreview = new PreviewSurface(this, "logoPreview", pixelRect(kLogoPreviewTwips),
                                   QImage(QString::fromLatin1(logoFramePath(0))));
  pathBox = place(new QLineEdit(this), "pathBox", kPathBoxTwips, kNinePointPixels);
  customOption = makeOption(this, "customOption", "Custom BMP Logo", kCustomOptionTwips);
  analogOption->setChecked(true);
  keepTabStopOnSelectedOption({analogOption, lipsOption, logoOption, customOption});

  setTabOrder(exitButton, analogOption);
  setTabOrder(analogOption, lipsOption);
  setTabOrder(lipsOption, logoOption);
  setTabOrder(logoOption, pathBox);
  setTabOrder(pathBox, customOption);
  setTabOrder(customOption, browseButton);

  connect(browseButton, &QPushButton::clicked, this, &SetupDialog::browse);
  connect(exitButton, &QPushButton::clicked, this, &SetupDialog::saveAndClose);
}

void SetupDialog::load() {
  centre();
  const SetupChoice choice = loadSetupChoice(settings_);
  optionButton(choice.option)->setChecked(true);
  pathBox->setText(QString::fromStdString(choice.picturePath));
}

void SetupDialog::centre() {
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect screenPixels = shownOn->geometry();
  centredOuterSize_ = frameGeometry().size();
  const float left = centredEdge(pixelsToTwips(screenPixels.width()), pixelsToTwips(centredOuterSize_.width()));
  const float top = centredEdge(pixelsToTwips(screenPixels.height()), pixelsToTwips(centredOuterSize_.height()));
  move(screenPixels.x() + twipsToPixels(left), screenPixels.y() + twipsToPixels(top));
}

void SetupDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Before the first show the frame is not known yet; once the window system has framed the
  // window, the outer size may have grown, and the window is centred again with it.
  if (!shown_ && frameGeometry().size() != centredOuterSize_) centre();
  shown_ = true;
}

int SetupDialog::selectedOption() const {
  for (int option = kFirstOption; option <= kLastOption; ++option)
    if (optionButton(option)->isChecked()) return option;
  return kInitialOption;
}

QRadioButton* SetupDialog::optionButton(int option) const {
  switch (option) {
    case 2: return lipsOption;
    case 3: return logoOption;
    case 4: return customOption;
    default: return analogOption;
  }
}

void SetupDialog::browse() {
  fileDialog.filter = kBrowseFilter;
  fileDialog.filterIndex = kBrowseFilterIndex;
  fileDialog.showOpen();
  // Also after a cancel: the box then shows the file chosen last, or nothing.
  pathBox->setText(QString::fromStdString(fileDialog.fileName));
}

void SetupDialog::saveAndClose() {
  const SetupChoice choice{selectedOption(), pathBox->text().toStdString()};
  std::optional<std::string> refusal;
  try {
    refusal = saveSetupChoice(settings_, choice);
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
                                         std::unique_ptr<OpenFileChooser> chooser) {
  auto setup = std::make_unique<SetupDialog>(settings, std::move(endProgram), std::move(chooser));
  setup->load();
  setup->show();
  return setup;
}

std::unique_ptr<QWidget> showSetupDialog(SettingsFile& settings, std::function<void()> endProgram) {
  return showSetupDialog(settings, std::move(endProgram), nullptr);
}

}  // namespace vorl
