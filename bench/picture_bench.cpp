// Loading the custom picture: how long a load takes from the path to the part the box shows, and
// how much memory the process holds at its peak, for photos and the other formats people pick.
// Each load runs in a process of its own, so that its peak resident size is its own; a process
// that loads nothing gives the floor (the libraries and the image plugins).
//
//   vorl_bench_picture [--runs N] [--keep FOLDER]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "core/failure.h"
#include "qt/pictures/picture_decoder.h"
#include "tests/support/gif_writer.h"
#include "tests/support/png_chunk.h"

namespace {

// In pixels, and passed to the decoder by every load. The report's heading in main spells the same
// size out as text, so the two must change together.
const QSize kBox(378, 215);

// One row of the report. The file is a bare name inside the picture folder and has to match a name
// that Make writes.
struct Subject {
  const char* name;
  const char* file;
};

// A photo-like picture: smooth gradients under a little noise, which compresses as photos do.
QImage Photo(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  // A fixed seed, so the noise and the picture are the same on every run.
  std::uint32_t seed = 1;
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // Bits 16 to 20 of the seed give noise from 0 to 31; the unsigned multiplication above may
      // wrap without harm.
      seed = seed * 1103515245u + 12345u;
      const int noise = static_cast<int>((seed >> 16) & 31);
      // The mask wraps a sum above 255 instead of clamping it: in the last column of 8660, 8659 *
      // 255 / 8660 is 254, and with noise 31 the 285 becomes 29.
      line[x] = qRgb((x * 255 / width + noise) & 255, (y * 255 / height + noise) & 255, ((x + y) / 8) & 255);
    }
  }
  return picture;
}

bool WriteJpeg(const QImage& picture, const std::filesystem::path& path, bool progressive) {
  QImageWriter writer(QString::fromStdString(path.string()), "jpeg");
  writer.setQuality(90);
  writer.setProgressiveScanWrite(progressive);
  return writer.write(picture);
}

// Diagonal bands of 8-pixel squares through the four palette entries: (8, 16) gives 1 + 2 = 3, and
// (24, 8) gives 4 % 4 = 0.
std::uint8_t GifIndex(int x, int y) { return static_cast<std::uint8_t>((x / 8 + y / 8) % 4); }
std::uint8_t GifSecond(int, int) { return 1; }

// The PNG file with a text chunk of the size after its header, as a hostile file may carry.
bool WriteWithText(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t textBytes) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return false;
  std::string png;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) png.append(buffer, n);
  std::fclose(in);
  // Inserting past the end of the string would throw, so a file too short to hold the header is
  // refused first.
  if (png.size() < vorl::testing::kPngAfterHeader) return false;
  // The zero byte that parts keyword from text is appended as a string of its own, since inside a
  // literal it would end the conversion to std::string.
  png.insert(vorl::testing::kPngAfterHeader,
             vorl::testing::pngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(textBytes, 'A')));
  std::FILE* out = std::fopen(to.c_str(), "wb");
  const bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
  if (out) std::fclose(out);
  return written;
}

int Make(const std::filesystem::path& folder) {
  const QImage photo = Photo(8660, 5773);  // 50 megapixels
  bool made = WriteJpeg(photo, folder / "photo50.jpg", false) && WriteJpeg(photo, folder / "photo50p.jpg", true) &&
              WriteJpeg(photo.copy(0, 0, 4100, 4100), folder / "photo17.jpg", false);
  const QImage screen = photo.copy(0, 0, 1920, 1080);
  // The order matters: the text variant is built from screen.png, which must already be on disk,
  // and && skips whatever follows a failed step.
  made = made && screen.save(QString::fromStdString((folder / "screen.png").string()), "png") &&
         screen.save(QString::fromStdString((folder / "screen.bmp").string()), "bmp") &&
         WriteWithText(folder / "screen.png", folder / "text60.png", 60 * 1024 * 1024);
  const std::vector<std::uint8_t> gif = vorl::testing::writeGif(
      2000, 1500, {0x102030, 0xFF0000, 0x00FF00, 0x0000FF},
      {vorl::testing::wholeFrame(2000, 1500, GifIndex), vorl::testing::wholeFrame(2000, 1500, GifSecond)});
  std::FILE* out = std::fopen((folder / "frames.gif").c_str(), "wb");
  made = made && out && std::fwrite(gif.data(), 1, gif.size(), out) == gif.size();
  if (out) std::fclose(out);
  return made ? 0 : 1;
}

// Loads one picture and prints the milliseconds it took and what came out.
int Load(const char* path) {
  const auto start = std::chrono::steady_clock::now();
  std::string outcome;
  try {
    const QImage shown = vorl::decodePicture(path, kBox);
    outcome = std::to_string(shown.width()) + "x" + std::to_string(shown.height());
  } catch (const vorl::Failure& failure) {
    outcome = std::string("refused: ") + failure.what();
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Child parses this line: a number, a space, then the outcome up to the line's end. A refusal is
  // printed in the same form and also exits with 0.
  std::printf("%.2f %s\n", ms, outcome.c_str());
  return 0;
}

// What Child learned of one process. Without a parsable line from it, ms stays 0 and the outcome
// empty.
struct Run {
  double ms = 0;
  double peakMb = 0;
  std::string outcome;
};

// Runs this program again with the arguments, waits for it and takes its peak resident size.
Run Child(const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(1);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    // The pointers lead into the caller's strings, which stay alive until execv replaces the
    // process.
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    // Reached only when execv fails. _exit skips the stdio flush, so report text still buffered by
    // the parent isn't printed twice.
    _exit(127);
  }
  // While the parent held this write end open, the read loop below would never see the end of the
  // output.
  close(pipeEnds[1]);
  std::string output;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  // Waiting comes after the pipe is drained, so a child can't block on a full pipe. wait4 reports
  // the usage of this one child, not a maximum over all children so far.
  wait4(child, &status, 0, &usage);
  Run run;
  // Linux gives ru_maxrss in kilobytes, so 51200 becomes 50 MB.
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  char outcome[400] = {};
  if (std::sscanf(output.c_str(), "%lf %399[^\n]", &run.ms, outcome) >= 1) run.outcome = outcome;
  return run;
}

// Sorts its own copy, so the caller's order stays. An even count takes the upper middle value: 1,
// 2, 3, 4 gives 3. The list must not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // These two forms are how Child re-enters the program; they do their one job and never reach the
  // report.
  if (argc == 3 && std::strcmp(argv[1], "--make") == 0) return Make(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--load") == 0) return Load(argv[2]);
  int runs = 5;
  std::string keep;
  for (int i = 1; i + 1 < argc; i += 2) {
    // atoi turns text that is no number into 0, and the lower bound of 1 keeps Median from getting
    // an empty list.
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--keep") == 0) keep = argv[i + 1];
  }
  std::filesystem::path folder = keep;
  if (folder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-picture-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, hence the modifiable string.
    if (!mkdtemp(pattern.data())) return 1;
    folder = pattern;
  }
  std::filesystem::create_directories(folder);
  // A kept folder that already has this file is used again without making the pictures. Making
  // them in a child keeps the 50-megapixel buffers out of this process.
  if (!std::filesystem::exists(folder / "text60.png") && Child({"--make", folder.string()}).peakMb <= 0) return 1;

  const Subject subjects[] = {
      {"JPEG 8660 x 5773 (50 MP), one scan", "photo50.jpg"},
      {"JPEG 8660 x 5773 (50 MP), progressive", "photo50p.jpg"},
      {"JPEG 4100 x 4100 (17 MP), one scan", "photo17.jpg"},
      {"GIF 2000 x 1500, two frames", "frames.gif"},
      {"PNG 1920 x 1080", "screen.png"},
      {"PNG 1920 x 1080 with a 60 MB text chunk", "text60.png"},
      {"BMP 1920 x 1080, 24 bits", "screen.bmp"},
  };
  std::vector<double> floors;
  for (int r = 0; r < runs; ++r) floors.push_back(Child({"--load", ""}).peakMb);
  const double floor = Median(floors);
  std::printf("Loads of the part a 378 x 215 box shows, median of %d runs, each in a process of its own.\n", runs);
  std::printf("A process that loads nothing peaks at %.1f MB.\n\n", floor);
  std::printf(
      "| picture | file MB | load ms | peak MB | above the floor MB | shown |\n|---|---:|---:|---:|---:|---|\n");
  for (const Subject& subject : subjects) {
    const std::filesystem::path path = folder / subject.file;
    std::vector<double> ms, peaks;
    std::string outcome;
    for (int r = 0; r < runs; ++r) {
      const Run run = Child({"--load", path.string()});
      ms.push_back(run.ms);
      peaks.push_back(run.peakMb);
      // Times and peaks are medians, but the outcome shown is that of the last run.
      outcome = run.outcome;
    }
    std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %s |\n", subject.name,
                static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0), Median(ms), Median(peaks),
                Median(peaks) - floor, outcome.c_str());
  }
  // Only the temporary folder is removed; one named with --keep stays for later runs.
  if (keep.empty()) std::filesystem::remove_all(folder);
  return 0;
}
