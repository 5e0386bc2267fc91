/*
 * Converts texts between UTF-8 and a single-byte set, with code points as the step between.
 * Encoding passes each character through nextCodePoint and toByte and gives up the whole text at
 * the first failure; decoding passes each byte through toCodePoint and appendUtf8 and has no
 * failure case. Both directions read the same constant table, which is what makes stored bytes
 * round-trip.
 */
#include "core/text_codec.h"

#include <array>
#include <cstdint>

namespace vorl {
namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F; the unassigned ones keep their number.
constexpr std::array<char32_t, 32> kWindows1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t toCodePoint(TextCodec codec, unsigned char byte) {
  if (codec == TextCodec::Windows1252 && byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
  return byte;
}

std::optional<unsigned char> toByte(TextCodec codec, char32_t code) {
  if (codec == TextCodec::Latin1) return code <= 0xFF ? std::optional<unsigned char>(code) : std::nullopt;
  // Codes 0x80 to 0x9F are left to the table: 0x81 is found there and keeps its number, while 0x80
  // is absent and is refused.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
    if (kWindows1252High[i] == code) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Three bytes are enough because toCodePoint yields nothing above 0x2122. The euro sign, 0x20AC,
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The next code point of a UTF-8 text from i, moving i past it; nothing when the text is broken
// there (overlong forms and surrogates included).
std::optional<char32_t> nextCodePoint(std::string_view utf8, std::size_t& i) {
  // The caller must ensure that i is inside the text.
  const auto lead = static_cast<unsigned char>(utf8[i++]);
  if (lead < 0x80) return lead;
  // Continuation bytes and the leads 0xC0 and 0xC1 give -1. Leads above 0xF4 come out as 2 here,
  // so the next line has to reject them separately.
  const int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
  // bytes.
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
  }
  // The smallest code that needs each length, indexed by the number of further bytes: E0 80 80
  // decodes to 0, below 0x800, and is refused as overlong.
  constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[static_cast<std::size_t>(extra)] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return code;
}

}  // namespace

const char* codecName(TextCodec codec) { return codec == TextCodec::Latin1 ? "ISO-8859-1" : "Windows-1252"; }

std::optional<std::string> encodeText(TextCodec codec, std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> code = nextCodePoint(utf8, i);
    if (!code) return std::nullopt;
    const std::optional<unsigned char> byte = toByte(codec, *code);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string decodeText(TextCodec codec, std::string_view bytes) {
  std::string out;
  // Only a starting size, since bytes from 0x80 up grow to two or three.
  out.reserve(bytes.size());
  for (const char c : bytes) appendUtf8(out, toCodePoint(codec, static_cast<unsigned char>(c)));
  return out;
}

}  // namespace vorl
