#include "qt/saver/cover_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "core/saver_session.h"
#include "qt/x11/x11_surface.h"
#include "qt/x11/x11_server_painting.h"

namespace vorl {
namespace {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

int toLogical(int device, qreal ratio) { return static_cast<int>(std::lround(device / ratio)); }

}  // namespace

CoverWindow::CoverWindow(SaverSession& session) : session_(session) {
  setObjectName("coverWindow");
  setWindowTitle(QString());
  // On X11 the window manager is bypassed: each window lies exactly over its monitor, above
  // every other window, whatever manager runs and however it treats full-screen windows.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setCursor(Qt::BlankCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void CoverWindow::cover(const PixelRect& inSaver, const PixelRect& onDesktop, qreal ratio) {
  inSaver_ = inSaver;
  ratio_ = ratio;
  const QRect logical(toLogical(onDesktop.left, ratio), toLogical(onDesktop.top, ratio),
                      toLogical(onDesktop.width, ratio), toLogical(onDesktop.height, ratio));
  setGeometry(logical);
  if (isVisible()) return;
  // With the displays in the X server, the window itself is plain black and the server can keep
  // it so; the toolkit then never paints it.
  if (serverHoldsDisplays()) paintNothingOurselves();
  if (onX11() || QGuiApplication::platformName() == QLatin1String("offscreen")) {
    show();
  } else {
    // A compositor places a full-screen window on the output it names.
    for (QScreen* screen : QGuiApplication::screens())
      if (screen->geometry().contains(logical.center())) setScreen(screen);
    showFullScreen();
  }
}

bool CoverWindow::serverHoldsDisplays() {
  if (!serverHolds_) serverHolds_ = X11Surface::canHold(static_cast<std::uint32_t>(winId()));
  return *serverHolds_;
}

void CoverWindow::paintNothingOurselves() {
  // Without a paint engine Qt keeps no back buffer for the window (8 MB on a 1920 x 1080 screen).
  leavePaintingToServer(this);
  setAttribute(Qt::WA_PaintOnScreen);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  serverPaints_ = true;
}

QPaintEngine* CoverWindow::paintEngine() const { return serverPaints_ ? nullptr : QWidget::paintEngine(); }

PixelPoint CoverWindow::inSaverCoordinates(QPointF logical) const {
  return {inSaver_.left + static_cast<int>(std::lround(logical.x() * ratio_)),
          inSaver_.top + static_cast<int>(std::lround(logical.y() * ratio_))};
}

void CoverWindow::mouseMoveEvent(QMouseEvent* event) { session_.pointerMoved(inSaverCoordinates(event->position())); }
void CoverWindow::mousePressEvent(QMouseEvent* event) { session_.buttonPressed(inSaverCoordinates(event->position())); }
void CoverWindow::mouseReleaseEvent(QMouseEvent* event) {
  session_.buttonReleased(inSaverCoordinates(event->position()));
}
void CoverWindow::keyPressEvent(QKeyEvent* event) { session_.keyTyped(event->text().toStdU16String()); }

// Tab is a typed character here, not a move of the focus.
bool CoverWindow::focusNextPrevChild(bool) { return false; }

void CoverWindow::takeKeyboard() {
  activateWindow();
  setFocus();
}

}  // namespace vorl
