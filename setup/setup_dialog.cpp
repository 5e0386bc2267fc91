#include "setup/setup_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app/failure_box.h"
#include "app/twips_rect.h"
#include "assets/embedded_pictures.h"
#include "modes/clock_face.h"
#include "modes/lips_clock.h"
#include "setup/centring.h"
#include "setup/dialog_font.h"
#include "setup/preview_surface.h"
#include "setup/setup_settings.h"

namespace vorl {
namespace {

constexpr const char* kTitle = "Screen Saver Setup";
constexpr const char* kBrowseFilter = "All Files (*.*)|*.*";
constexpr int kBrowseFilterIndex = 1;

// The client area and the controls, in twips: left, top, width, height.
constexpr int kClientWidthTwips = 5790;
constexpr int kClientHeightTwips = 7575;
constexpr QRect kOption4Twips(300, 6135, 2025, 255);
constexpr QRect kText1Twips(1455, 6555, 3630, 330);
constexpr QRect kVantrelTwips(255, 3060, 5535, 2700);
constexpr QRect kOption3Twips(315, 5760, 1950, 255);
constexpr QRect kOption2Twips(2985, 2640, 1380, 255);
constexpr QRect kOption1Twips(255, 2655, 1575, 255);
constexpr QRect kPicture2Twips(-90, 15, 2610, 2490);
constexpr QRect kPicture1Twips(1665, -405, 4680, 3015);
constexpr QRect kSSCommand2Twips(5190, 6660, 435, 225);
constexpr QRect kLabel2Twips(315, 6585, 1245, 300);
constexpr QRect kSSCommand1Twips(4605, 5940, 1035, 405);

// White text on the window's black background, for the options and the label.
void MakeWhiteOnBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, Qt::black);
  widget->setPalette(palette);
}

template <typename Control>
Control* Place(Control* control, const char* name, const QRect& twips, int fontPixels) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(TwipsToPixels(twips));
  control->setFont(DialogFont(fontPixels));
  return control;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const char* caption, const QRect& twips) {
  auto* option = Place(new QRadioButton(QString::fromLatin1(caption), parent), name, twips, kNinePointPixels);
  MakeWhiteOnBlack(option);
  return option;
}

// The four options are one group with one place in the tab order, that of the selected option,
// as in the platforms' own dialogs: Tab reaches the choice made, the arrow keys change it.
void KeepTabStopOnSelectedOption(std::initializer_list<QRadioButton*> group) {
  for (QRadioButton* option : group) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(option, &QRadioButton::toggled, option,
                     [option](bool checked) { option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
  }
}

}  // namespace

Setup::Setup(SettingsFile& settings, std::function<void()> endProgram, std::unique_ptr<OpenFileChooser> chooser)
    : CMDialog1(chooser ? std::move(chooser) : std::make_unique<FileDialogChooser>(this)),
      settings_(settings),
      endProgram_(std::move(endProgram)) {
  setObjectName("Setup");
  setWindowTitle(QString::fromLatin1(kTitle));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  resize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
  CreateControls();
  // Set before the first show, so that the window hands the focus to "Exit" when it activates.
  SSCommand1->setFocus();
}

void Setup::CreateControls() {
  // Made back to front: a later sibling lies in front of an earlier one.
  SSCommand1 = Place(new QPushButton(QStringLiteral("Exit"), this), "SSCommand1", kSSCommand1Twips,
                     kEightQuarterPointPixels);
  Label2 = Place(new QLabel(QStringLiteral("Full File Path"), this), "Label2", kLabel2Twips, kNinePointPixels);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MakeWhiteOnBlack(Label2);
  SSCommand2 = Place(new QPushButton(QStringLiteral("...   "), this), "SSCommand2", kSSCommand2Twips, kNinePointPixels);
  Picture1 = new PreviewSurface(this, "Picture1", TwipsToPixels(kPicture1Twips), LipsPreviewPicture());
  Picture2 = new PreviewSurface(this, "Picture2", TwipsToPixels(kPicture2Twips), ClockFacePicture(TwipsToPixels(kPicture2Twips).size()));
  Option1 = MakeOption(this, "Option1", "Analog Clock", kOption1Twips);
  Option2 = MakeOption(this, "Option2", "Lips Clock", kOption2Twips);
  Option3 = MakeOption(this, "Option3", "Vantrel Logo", kOption3Twips);
  Vantrel = new PreviewSurface(this, "Vantrel", TwipsToPixels(kVantrelTwips), QImage(QString::fromLatin1(LogoFramePath(0))));
  Text1 = Place(new QLineEdit(this), "Text1", kText1Twips, kNinePointPixels);
  Option4 = MakeOption(this, "Option4", "Custom BMP Logo", kOption4Twips);
  Option1->setChecked(true);
  KeepTabStopOnSelectedOption({Option1, Option2, Option3, Option4});

  setTabOrder(SSCommand1, Option1);
  setTabOrder(Option1, Option2);
  setTabOrder(Option2, Option3);
  setTabOrder(Option3, Text1);
  setTabOrder(Text1, Option4);
  setTabOrder(Option4, SSCommand2);

  connect(SSCommand2, &QPushButton::clicked, this, &Setup::SSCommand2Click);
  connect(SSCommand1, &QPushButton::clicked, this, &Setup::SSCommand1Click);
}

void Setup::Load() {
  Centre();
  const SetupChoice choice = LoadSetupChoice(settings_);
  OptionButton(choice.option)->setChecked(true);
  Text1->setText(QString::fromStdString(choice.picturePath));
}

void Setup::Centre() {
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect screenPixels = shownOn->geometry();
  centredOuterSize_ = frameGeometry().size();
  const float left = CentredEdge(PixelsToTwips(screenPixels.width()), PixelsToTwips(centredOuterSize_.width()));
  const float top = CentredEdge(PixelsToTwips(screenPixels.height()), PixelsToTwips(centredOuterSize_.height()));
  move(screenPixels.x() + TwipsToPixels(left), screenPixels.y() + TwipsToPixels(top));
}

void Setup::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Before the first show the frame is not known yet; once the window system has framed the
  // window, the outer size may have grown, and the window is centred again with it.
  if (!shown_ && frameGeometry().size() != centredOuterSize_) Centre();
  shown_ = true;
}

int Setup::SelectedOption() const {
  for (int option = kFirstOption; option <= kLastOption; ++option)
    if (OptionButton(option)->isChecked()) return option;
  return kInitialOption;
}

QRadioButton* Setup::OptionButton(int option) const {
  switch (option) {
    case 2: return Option2;
    case 3: return Option3;
    case 4: return Option4;
    default: return Option1;
  }
}

void Setup::SSCommand2Click() {
  CMDialog1.Filter = kBrowseFilter;
  CMDialog1.FilterIndex = kBrowseFilterIndex;
  CMDialog1.ShowOpen();
  // Also after a cancel: the box then shows the file chosen last, or nothing.
  Text1->setText(QString::fromStdString(CMDialog1.FileName));
}

void Setup::SSCommand1Click() {
  const SetupChoice choice{SelectedOption(), Text1->text().toStdString()};
  std::optional<std::string> refusal;
  try {
    refusal = SaveSetupChoice(settings_, choice);
  } catch (const Failure& failure) {
    ReportFailureAndEnd(failure.what());
  }
  if (refusal) {
    ShowRefusal(*refusal);
    return;
  }
  close();
}

void Setup::ShowRefusal(const std::string& reason) {
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(kTitle), QString::fromStdString(reason),
                              QMessageBox::Ok, this);
  box->setObjectName("RefusalBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  // Back in the dialog, the user goes on where the fault is.
  connect(box, &QMessageBox::finished, Text1, [this] { Text1->setFocus(); });
  box->open();
}

void Setup::closeEvent(QCloseEvent* event) {
  event->accept();
  endProgram_();
}

std::unique_ptr<QWidget> ShowSetup(SettingsFile& settings, std::function<void()> endProgram,
                                   std::unique_ptr<OpenFileChooser> chooser) {
  auto setup = std::make_unique<Setup>(settings, std::move(endProgram), std::move(chooser));
  setup->Load();
  setup->show();
  return setup;
}

std::unique_ptr<QWidget> ShowSetup(SettingsFile& settings, std::function<void()> endProgram) {
  return ShowSetup(settings, std::move(endProgram), nullptr);
}

}  // namespace vorl
