#include "saver/form1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "app/twips.h"
#include "assets/embedded_pictures.h"
#include "modes/analog_clock.h"
#include "modes/clock_face.h"
#include "modes/lips_clock.h"
#include "saver/display_surface.h"
#include "saver/picture_loader.h"
#include "saver/x11_surface.h"
#include "saver/x11_window_state.h"

namespace vorl {
namespace {

constexpr int kLipsIntervalMs = 100;
constexpr int kAnalogIntervalMs = 1000;
constexpr int kLogoIntervalMs = 100;
constexpr int kGrabRetryMs = 20;
constexpr int kHiddenMotionBatchMs = 1000;
constexpr int kGrabTries = 50;

// Design positions and sizes of the displays, in twips.
constexpr QRect kPicture4Twips(45, -60, 5670, 3225);
constexpr QRect kAnTwips(-15, 15, 5265, 2910);
constexpr QRect kPicture2Twips(-15, 15, 2610, 2475);
constexpr QRect kPicture1Twips(105, -15, 5055, 3015);

// The lips clock's line widths in pixels: minute and hour hand, then second hand.
constexpr int kLipsHandWidth = 5;
constexpr int kLipsSecondWidth = 2;

}  // namespace

Form1::Form1(const Clock& clock, std::function<void()> endProgram)
    : clock_(clock), endProgram_(std::move(endProgram)), random_(std::make_unique<UniformRandom>(0.0f)) {
  setObjectName("Form1");
  setWindowTitle(QString());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setCursor(Qt::BlankCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  // Made back to front: a later sibling lies in front of an earlier one.
  Picture1 = new DisplaySurface(this, "Picture1", kPicture1Twips);
  Picture2 = new DisplaySurface(this, "Picture2", kPicture2Twips);
  An = new DisplaySurface(this, "An", kAnTwips);
  Picture4 = new DisplaySurface(this, "Picture4", kPicture4Twips);

  Timer1.setInterval(kLipsIntervalMs);
  Timer3.setInterval(kAnalogIntervalMs);
  Timer4.setInterval(kLogoIntervalMs);
  Timer2.setInterval(kMotionIntervalMs);
  Timer2.setTimerType(Qt::PreciseTimer);
  connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1Tick);
  connect(&Timer2, &QTimer::timeout, this, &Form1::Timer2Tick);
  connect(&Timer3, &QTimer::timeout, this, &Form1::Timer3Tick);
  connect(&Timer4, &QTimer::timeout, this, &Form1::Timer4Tick);
  Timer2.start();
}

Form1::~Form1() = default;

QPaintEngine* Form1::paintEngine() const { return serverPaints_ ? nullptr : QWidget::paintEngine(); }

void Form1::SetColours(std::int16_t hour, std::int16_t minute, std::int16_t second) {
  HourColor = hour;
  MinuteColor = minute;
  SecondColor = second;
}

void Form1::SetRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }

void Form1::ShowSaver() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // The geometry alone covers the screen where no window manager runs; the full-screen state
  // asks one that does.
  if (screen) setGeometry(screen->geometry());
  KeepOutOfTaskBar(this);
  // With the displays in the X server, the window itself is plain black and the server can
  // keep it so; the toolkit then never paints it.
  PrepareDisplays();
  if (Picture1->IsServerSide()) PaintNothingOurselves();
  showFullScreen();
  activateWindow();
  setFocus();
}

void Form1::PaintNothingOurselves() {
  // Without a paint engine Qt keeps no back buffer for the window (8 MB on a 1920 x 1080 screen).
  LeavePaintingToServer(this);
  setAttribute(Qt::WA_PaintOnScreen);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  serverPaints_ = true;
}

void Form1::PrepareDisplays() {
  // Once: whether the server can hold the displays is the same answer for all four.
  if (displaysPrepared_) return;
  displaysPrepared_ = true;
  if (!X11Surface::CanHold(this)) return;
  // Made back to front, so that the X server stacks them as the widgets are stacked.
  for (DisplaySurface* display : {Picture1, Picture2, An, Picture4}) display->MakeServerSide();
}

void Form1::ShowAnalogClock() {
  PrepareDisplays();
  analogClock_ = std::make_unique<AnalogClock>();
  Picture2->setPicture(analogClock_->picture());
  Picture2->SetShown(true);
  Timer3.start();
}

void Form1::ShowLipsClock() {
  PrepareDisplays();
  lipsClock_ = std::make_unique<LipsClock>();
  Picture1->setPicture(lipsClock_->picture());
  Picture1->SetShown(true);
  Timer1.start();
}

void Form1::ShowLogo() {
  PrepareDisplays();
  // Frame 0 is shown first; the others are read when they are first needed, so the start
  // does not wait for all five.
  LoadLogoFrame(0);
  An->SetShown(true);
  Timer4.start();
}

void Form1::ShowCustomBox() {
  PrepareDisplays();
  Picture4->SetShown(true);
}

void Form1::LoadCustomPicture(const std::string& path) { Picture4->setPicture(LoadPicture(path, Picture4->size())); }

VisibleDisplays Form1::visibleDisplays() const {
  return {Picture1->IsShown(), Picture2->IsShown(), Picture4->IsShown(), An->IsShown()};
}

void Form1::Timer1Tick() {
  if (const auto time = ClockTickDue(slots_.lipsSecond, clock_.Now())) {
    lipsClock_->DrawHands(*time, ClockStyle{kLipsHandWidth, MinuteColor, HourColor, kLipsSecondWidth, SecondColor});
    Picture1->setPicture(lipsClock_->picture());
  }
}

void Form1::RunHidden() {
  hide();
  // Nothing shows the motion of a hidden window, so its ticks are made in batches, as many as
  // have fallen due, at a rate that costs next to nothing.
  hiddenSince_.start();
  hiddenTicks_ = 0;
  Timer2.setTimerType(Qt::CoarseTimer);
  Timer2.setInterval(kHiddenMotionBatchMs);
}

void Form1::Timer2Tick() {
  if (hiddenSince_.isValid()) {
    const qint64 due = hiddenSince_.elapsed() / kMotionIntervalMs;
    for (; hiddenTicks_ < due; ++hiddenTicks_) MotionTick(slots_.motion, static_cast<float>(PixelsToTwips(height())), *random_);
    return;
  }
  MotionTick(slots_.motion, static_cast<float>(PixelsToTwips(height())), *random_);
  const QPoint at(TwipsToPixels(slots_.motion.PosLeft), TwipsToPixels(slots_.motion.PosTop));
  for (DisplaySurface* display : {Picture2, Picture1, Picture4, An})
    if (display->IsShown()) display->MoveTo(at);
}

void Form1::Timer3Tick() {
  if (const auto time = ClockTickDue(slots_.analogSecond, clock_.Now())) {
    analogClock_->DrawHands(*time);
    Picture2->setPicture(analogClock_->picture(), DialRect());
  }
}

void Form1::LoadLogoFrame(int n) {
  Vantrel[n] = QImage(QString::fromLatin1(LogoFramePath(n))).convertToFormat(QImage::Format_RGB32);
  An->setFrame(n, Vantrel[n]);
}

void Form1::Timer4Tick() {
  const int frame = LogoTick(logo_);
  if (!An->hasFrame(frame)) LoadLogoFrame(frame);
  An->showFrame(frame);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const auto verdict =
      PointerTest(pointer_, static_cast<float>(PixelsToTwips(at.x())), static_cast<float>(PixelsToTwips(at.y())));
  if (verdict == PointerVerdict::Moved) endProgram_();
}

void Form1::mousePressEvent(QMouseEvent*) { pressedOnBackground_ = true; }

void Form1::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release over the window's own surface.
  const QPoint at = event->position().toPoint();
  if (pressedOnBackground_ && rect().contains(at) && !childAt(at)) endProgram_();
  pressedOnBackground_ = false;
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // The key belongs to the display that holds the focus; with no display shown nobody has it.
  const auto focused = FocusedDisplay(visibleDisplays());
  if (focused && HasKeyHandler(*focused) && IsCharacterKey(event->text().toStdU16String())) endProgram_();
}

// Tab is a typed character here, not a move of the focus.
bool Form1::focusNextPrevChild(bool) { return false; }

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  GrabKeyboardWhenMapped(kGrabTries);
}

// Keys must reach the saver whichever window had the focus, with or without a window manager.
// The grab succeeds only once the window is mapped, so it is retried for a short while.
void Form1::GrabKeyboardWhenMapped(int triesLeft) {
  QWindow* window = windowHandle();
  if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (window->setKeyboardGrabEnabled(true) || triesLeft <= 1) return;
  QTimer::singleShot(kGrabRetryMs, this, [this, triesLeft] { GrabKeyboardWhenMapped(triesLeft - 1); });
}

}  // namespace vorl
