/*
 * Shows pictures in a child window placed inside another window. Each picture lives in a
 * server-side pixmap that is set as the window's background, so the server repaints the window by
 * itself when it is uncovered or moved. One pixmap is for a picture that changes in parts through
 * setPicture(), and others are kept by key for showFrame(); showsPicture_ tells which kind is on
 * show. canHold() tells whether a parent's pixel format suits the uploads, which send image lines
 * as they are.
 */
#include "qt/x11/x11_surface.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstring>

#include "qt/x11/x11_connection.h"

namespace vorl {
namespace {

constexpr std::uint8_t kDepth = 24;
constexpr std::uint16_t kLeftPointerGlyph = 68;  // the arrow in the standard cursor font
// Selecting these events on the child makes the server report them for it; otherwise they would
// pass up to the parent window.
constexpr std::uint32_t kTakenInput =
    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;

// Pixels of a 24-bit true-colour visual stored as 32-bit little-endian words are exactly the
// bytes of a QImage::Format_RGB32 line, so pictures upload without conversion.
bool ServerTakesRgb32(xcb_connection_t* c, xcb_window_t window) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  bool pixels32 = false;
  // Depth 24 may be stored in 24 or 32 bits per pixel; only 32 matches the image's four bytes.
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == kDepth) pixels32 = f.data->bits_per_pixel == 32;
  if (!pixels32) return false;
  const XcbReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
  const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  bool fits = attributes && geometry && geometry->depth == kDepth;
  if (fits) {
    // The window's attributes give only a visual id, so the screens' lists are searched for it to
    // read its class and colour masks. An id that is not found counts as unfit.
    fits = false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
      for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
          if (v.data->visual_id == attributes->visual)
            fits = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                   v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
  }
  return fits;
}

}  // namespace

// The connection is the toolkit's and is not closed here; the other two are server resources that
// the surface frees.
struct X11Surface::Connection {
  xcb_connection_t* c = nullptr;
  xcb_gcontext_t gc = 0;
  xcb_cursor_t arrow = 0;
};

// Asked of the future parent: create() copies the parent's depth and visual, so the answer holds
// for the child too.
bool X11Surface::canHold(std::uint32_t window) {
  xcb_connection_t* c = x11Connection();
  return c && ServerTakesRgb32(c, window);
}

std::unique_ptr<X11Surface> X11Surface::create(std::uint32_t parent, QRect geometry, const QImage& picture) {
  xcb_connection_t* c = x11Connection();
  if (!c) return nullptr;

  auto x = std::make_unique<Connection>();
  x->c = c;
  const xcb_font_t font = xcb_generate_id(c);
  xcb_open_font(c, font, 6, "cursor");
  x->arrow = xcb_generate_id(c);
  // In the cursor font each glyph is followed by its mask, here 68 and 69. The colours make a
  // black arrow with a white edge. The font can be closed at once, since the cursor does not
  // depend on it.
  xcb_create_glyph_cursor(c, x->arrow, font, font, kLeftPointerGlyph, kLeftPointerGlyph + 1, 0, 0, 0, 0xFFFF, 0xFFFF,
                          0xFFFF);
  xcb_close_font(c, font);

  const std::uint32_t black = 0;
  const xcb_window_t id = xcb_generate_id(c);
  // The server reads the values in the order of the mask's bits, lowest first, whatever order the
  // flags are written in.
  const std::uint32_t values[] = {black, XCB_GRAVITY_NORTH_WEST, kTakenInput, x->arrow};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, id, parent, static_cast<std::int16_t>(geometry.x()),
                    static_cast<std::int16_t>(geometry.y()), static_cast<std::uint16_t>(geometry.width()),
                    static_cast<std::uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK | XCB_CW_CURSOR,
                    values);
  x->gc = xcb_generate_id(c);
  // The foreground 0 is the black that newPixmap() fills with.
  xcb_create_gc(c, x->gc, id, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, std::array<std::uint32_t, 2>{0, 0}.data());
  std::unique_ptr<X11Surface> surface(new X11Surface(std::move(x), id, geometry.size()));
  // The picture is in place before the window is mapped, so it does not show up black first.
  surface->setPicture(picture, {});
  xcb_map_window(c, id);
  xcb_flush(c);
  return surface;
}

X11Surface::X11Surface(std::unique_ptr<Connection> x, std::uint32_t window, QSize size)
    : x_(std::move(x)), window_(window), size_(size) {}

X11Surface::~X11Surface() {
  xcb_connection_t* c = x_->c;
  xcb_destroy_window(c, window_);
  if (picture_) xcb_free_pixmap(c, picture_);
  for (const std::uint32_t frame : frames_)
    if (frame) xcb_free_pixmap(c, frame);
  xcb_free_gc(c, x_->gc);
  xcb_free_cursor(c, x_->arrow);
  xcb_flush(c);
}

std::uint32_t X11Surface::newPixmap() {
  xcb_connection_t* c = x_->c;
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, kDepth, pixmap, window_, static_cast<std::uint16_t>(size_.width()),
                    static_cast<std::uint16_t>(size_.height()));
  // Black where the picture does not reach.
  const xcb_rectangle_t all{0, 0, static_cast<std::uint16_t>(size_.width()),
                            static_cast<std::uint16_t>(size_.height())};
  xcb_poly_fill_rectangle(c, pixmap, x_->gc, 1, &all);
  return pixmap;
}

void X11Surface::upload(std::uint32_t pixmap, const QImage& source, QRect area) {
  const QImage picture =
      source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  // Clipped to the picture and to the surface, so the copying below stays inside the image's
  // lines. What lies outside keeps its old pixels.
  area = area.intersected(picture.rect()).intersected(QRect(QPoint(0, 0), size_));
  if (area.isEmpty()) return;
  xcb_connection_t* c = x_->c;
  // Requests have a size limit; send the area in bands of whole lines that fit.
  const std::size_t lineBytes = static_cast<std::size_t>(area.width()) * 4;
  // The limit is counted in units of four bytes, and 64 bytes are left for the request's header.
  // With 65535 units, 262076 bytes remain; at 1920 pixels a line takes 7680, so a band holds 34
  // lines.
  const std::size_t limit = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;
  // At least one line, so that the loop moves on.
  const int bandLines = static_cast<int>(std::max<std::size_t>(1, limit / lineBytes));
  std::vector<std::uint8_t> band;
  for (int top = area.top(); top <= area.bottom(); top += bandLines) {
    // bottom() is the last line inside the area, hence the 1. The last band may be shorter.
    const int lines = std::min(bandLines, area.bottom() + 1 - top);
    band.resize(lineBytes * static_cast<std::size_t>(lines));
    for (int y = 0; y < lines; ++y)
      std::memcpy(band.data() + lineBytes * static_cast<std::size_t>(y),
                  picture.constScanLine(top + y) + area.left() * 4, lineBytes);
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, x_->gc, static_cast<std::uint16_t>(area.width()),
                  static_cast<std::uint16_t>(lines), static_cast<std::int16_t>(area.left()),
                  static_cast<std::int16_t>(top), 0, kDepth, static_cast<std::uint32_t>(band.size()), band.data());
  }
}

// Changing the background does not redraw anything by itself; clearing the window does.
void X11Surface::useBackground(std::uint32_t pixmap) {
  xcb_connection_t* c = x_->c;
  xcb_change_window_attributes(c, window_, XCB_CW_BACK_PIXMAP, &pixmap);
  xcb_clear_area(c, 0, window_, 0, 0, 0, 0);
  xcb_flush(c);
}

void X11Surface::setPicture(const QImage& picture, QRect changed) {
  const QRect all(QPoint(0, 0), size_);
  // After a kept frame the window shows another pixmap: this one is brought up to date whole.
  const bool fresh = picture_ == 0 || !showsPicture_;
  if (picture_ == 0) picture_ = newPixmap();
  // An empty changed means everything. A fresh pixmap is filled whole whatever changed says,
  // because changes made while a kept frame was showing never reached it.
  const QRect area = fresh || changed.isEmpty() ? all : changed.intersected(all);
  upload(picture_, picture, area);
  if (fresh) {
    useBackground(picture_);
    showsPicture_ = true;
    return;
  }
  // The window already shows this pixmap; repaint just the changed part from it.
  xcb_clear_area(x_->c, 0, window_, static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                 static_cast<std::uint16_t>(area.width()), static_cast<std::uint16_t>(area.height()));
  xcb_flush(x_->c);
}

// A frame is uploaded only the first time its key is seen; later calls with that key show the kept
// pixmap and ignore the image. Keys are indices, so they should be small: key 3 on an empty list
// makes four entries, with 0 marking those not uploaded yet. Kept frames stay until the surface is
// destroyed.
void X11Surface::showFrame(int key, const QImage& frame) {
  if (key < 0) return;
  const auto at = static_cast<std::size_t>(key);
  if (frames_.size() <= at) frames_.resize(at + 1, 0);
  if (!frames_[at]) {
    frames_[at] = newPixmap();
    upload(frames_[at], frame, QRect(QPoint(0, 0), size_));
  }
  useBackground(frames_[at]);
  // Makes the next setPicture() upload in full and switch the background back.
  showsPicture_ = false;
}

void X11Surface::move(QPoint topLeft) {
  // Negative positions survive the cast, since the server reads the low 16 bits as signed: -5 is
  // sent as 0xFFFFFFFB.
  const std::uint32_t at[] = {static_cast<std::uint32_t>(topLeft.x()), static_cast<std::uint32_t>(topLeft.y())};
  xcb_configure_window(x_->c, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
  xcb_flush(x_->c);
}

void X11Surface::raise() {
  // With no sibling named, this puts the window on top of all its siblings.
  const std::uint32_t above = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(x_->c, window_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  xcb_flush(x_->c);
}

}  // namespace vorl
