// Draws the program's embedded pictures and writes them as BMP files into OUTPUT_DIR, and the
// program's icon as PNG files at 48 and 256 pixels, as an SVG drawing and as a Windows icon file
// of 16, 20, 24, 32, 40, 48, 64 and 256 pixels.
//
// Usage: make_assets OUTPUT_DIR
//
// The output depends only on this code, the coastline data compiled into it and the Liberation
// Sans Bold font file, so running it again reproduces the committed files byte for byte.
#include "tools/bmp_writer.h"
#include "tools/clock_icon.h"
#include "tools/icon_file.h"
#include "tools/lens_flare.h"
#include "tools/lips_picture.h"
#include "tools/logo_picture.h"
#include "tools/numeral_panels_picture.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <vector>

int main(int argc, char** argv) {
  // The pictures never need a display, and the offscreen platform is the one that can load the
  // font file, so it is the default.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets OUTPUT_DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
    return 1;
  }
  try {
    vorl::tools::WriteBmp(out.filePath("lips.bmp"), vorl::tools::MakeLipsPicture(), 4);
    vorl::tools::WriteBmp(out.filePath("numerals.bmp"), vorl::tools::MakeNumeralPanelsPicture(), 8);
    for (int frame = 0; frame < vorl::tools::kLogoFrames; ++frame)
      vorl::tools::WriteBmp(out.filePath(QString("logo%1.bmp").arg(frame)), vorl::tools::MakeLogoFrame(frame), 8);
    for (int size : {48, 256})
      vorl::tools::WriteFileBytes(out.filePath(QString("icon%1.png").arg(size)),
                                  vorl::tools::EncodePng(vorl::tools::MakeClockIcon(size)));
    vorl::tools::WriteFileBytes(out.filePath("icon.svg"), vorl::tools::MakeClockIconSvg());
    // The sizes Windows shows: small (16) and large (32) icons at 100, 125, 150 and 200 %, the
    // larger list view (48, and 64 at 125 % and more), and the extra large view that it scales
    // down from for anything else.
    std::vector<QImage> windowsSizes;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) windowsSizes.push_back(vorl::tools::MakeClockIcon(size));
    vorl::tools::WriteFileBytes(out.filePath("icon.ico"), vorl::tools::EncodeIconFile(windowsSizes));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
