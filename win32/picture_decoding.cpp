#include "win32/picture_decoding.h"

#include <wincodec.h>

#include <algorithm>
#include <thread>

#include "core/failure.h"
#include "core/picture_file.h"
#include "core/png_chunks.h"

namespace vorl {
namespace {

// A picture may have at most this many pixels. Only its top-left part is kept, but some decoders
// decode a frame whole first: a header that claims more is a decompression bomb, not a photo.
constexpr unsigned long long kMaxPicturePixels = 120'000'000;

// Owns one reference to a COM object.
template <typename T>
class ComReference {
 public:
  ComReference() = default;
  ~ComReference() {
    if (object_) object_->Release();
  }
  ComReference(const ComReference&) = delete;
  ComReference& operator=(const ComReference&) = delete;
  T* operator->() const { return object_; }
  T* get() const { return object_; }
  T** out() { return &object_; }

 private:
  T* object_ = nullptr;
};

// COM for the imaging component, for as long as one decode takes on its thread.
class ComApartment {
 public:
  ComApartment() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
  ~ComApartment() {
    if (started_) CoUninitialize();
  }

 private:
  bool started_;
};

void check(HRESULT result, const std::string& path, const char* reason) {
  if (FAILED(result)) refusePicture(path, reason);
}

PixelImage decode(const std::string& bytes, const std::string& path, PixelSize visible) {
  const ComApartment apartment;
  ComReference<IWICImagingFactory> factory;
  check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(factory.out())),
        path, "the system's imaging component is missing");
  ComReference<IWICStream> stream;
  check(factory->CreateStream(stream.out()), path, "out of memory");
  check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                     static_cast<DWORD>(bytes.size())),
        path, "out of memory");
  ComReference<IWICBitmapDecoder> decoder;
  check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out()), path,
        "the file is no picture this system reads");
  ComReference<IWICBitmapFrameDecode> frame;
  check(decoder->GetFrame(0, frame.out()), path, "the file holds no picture");
  UINT width = 0, height = 0;
  check(frame->GetSize(&width, &height), path, "the file holds no picture");
  if (static_cast<unsigned long long>(width) * height > kMaxPicturePixels)
    refusePicture(path, "the picture is too large");
  // Premultiplied, so that a transparent part comes out black once its alpha is dropped.
  ComReference<IWICFormatConverter> converter;
  check(factory->CreateFormatConverter(converter.out()), path, "out of memory");
  check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                              WICBitmapPaletteTypeCustom),
        path, "the picture's pixels cannot be converted");
  const int keptWidth = std::min(static_cast<int>(width), visible.width);
  const int keptHeight = std::min(static_cast<int>(height), visible.height);
  PixelImage picture{keptWidth, keptHeight,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(keptWidth) * keptHeight)};
  if (picture.empty()) return picture;
  const WICRect part{0, 0, keptWidth, keptHeight};
  check(converter->CopyPixels(&part, static_cast<UINT>(keptWidth) * 4, static_cast<UINT>(picture.pixels.size()) * 4,
                              reinterpret_cast<BYTE*>(picture.pixels.data())),
        path, "the picture's data is damaged or cut short");
  for (std::uint32_t& pixel : picture.pixels) pixel = opaque(pixel);
  return picture;
}

}  // namespace

PixelImage decodePicture(const std::string& path, PixelSize visible) {
  if (path.empty()) return {};
  // A PNG file's text and outsized extras are left out before the decoder sees the file.
  return decode(bytesToDecode(readPictureFile(path)), path, visible);
}

void decodePictureAway(HWND window, UINT message, int request, const std::string& path, PixelSize visible) {
  std::thread([window, message, request, path, visible] {
    auto outcome = std::make_unique<LoadedPicture>();
    outcome->request = request;
    try {
      outcome->picture = decodePicture(path, visible);
    } catch (const Failure& failure) {
      outcome->failure = failure.what();
    } catch (const std::bad_alloc&) {
      outcome->failure = "Cannot load picture " + path + ": out of memory";
    }
    // A window that is gone by then takes nothing; the outcome goes with the thread.
    if (PostMessageW(window, message, 0, reinterpret_cast<LPARAM>(outcome.get()))) outcome.release();
  }).detach();
}

std::unique_ptr<LoadedPicture> takeLoadedPicture(LPARAM lParam) {
  return std::unique_ptr<LoadedPicture>(reinterpret_cast<LoadedPicture*>(lParam));
}

}  // namespace vorl
