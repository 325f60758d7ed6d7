// ASCII case folding, wrapping at blanks and the Windows-1250 <-> UTF-8 conversion at the OS boundary.
#include "core/byte_text.h"

#include <iconv.h>
#include <algorithm>
#include <vector>

// Compares, trims, wraps and converts game texts as plain bytes. Case folding touches only A to Z,
// whatever the locale, and the comparisons build on it, so accented letters match only when their
// bytes are equal. Wrapping splits the text at its line breaks and fits each line by itself,
// counting bytes. Both conversions share one iconv loop that carries on after characters it cannot
// convert.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// An empty prefix matches every text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string TrimBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

namespace {

// One line of the text (no line break in it) wrapped onto Out.
void WrapLine(std::string_view line, size_t width, std::string& out) {
  size_t length = 0;
  size_t start = 0;
  bool first = true;
  // The bound includes the line's end, so a trailing blank yields one last empty word and is kept
  // in the output.
  while (start <= line.size()) {
    const size_t blank = std::min(line.find(' ', start), line.size());
    const std::string_view word = line.substr(start, blank - start);
    if (first) {
      length = word.size();
    } else if (!word.empty() && length + 1 + word.size() > width) {
      out += '\n';
      length = word.size();
    } else {
      out += ' ';
      length += 1 + word.size();
    }
    out += word;
    first = false;
    start = blank + 1;
  }
}

}  // namespace

std::string WrapAtBlanks(std::string_view text, size_t width) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    // Without a further line break the rest of the text is the last line.
    WrapLine(text.substr(start, end - start), width, out);
    // A text ending in a line break reaches this with an empty last line, so that break is kept.
    if (end == std::string_view::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

static std::string Convert(std::string_view text, const char* to, const char* from, bool fromUtf8) {
  iconv_t cd = iconv_open(to, from);
  // Without a converter the text comes back with its bytes unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string input(text);
  // Four output bytes for each input byte cover the longest UTF-8 form, so the buffer is never
  // enlarged.
  std::vector<char> out(input.size() * 4 + 8);
  char* in = input.data();
  size_t inLeft = input.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    // On failure iconv leaves the pointers and counts at the offending character, so the next
    // round resumes after the part already converted.
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
    // An unconvertible or broken character becomes one '?'.
    if (outLeft == 0) break;
    *outPtr++ = '?';
    --outLeft;
    // At least one byte is dropped, so the loop must advance. From UTF-8 the continuation bytes
    // (10xxxxxx) go too: E2 98 83 gives one '?', not three.
    do {
      ++in;
      --inLeft;
    } while (fromUtf8 && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
  }
  iconv_close(cd);
  return std::string(out.data(), static_cast<size_t>(outPtr - out.data()));
}

std::string Win1250ToUtf8(std::string_view text) { return Convert(text, "UTF-8", "WINDOWS-1250", false); }
std::string Utf8ToWin1250(std::string_view text) { return Convert(text, "WINDOWS-1250", "UTF-8", true); }
