// The editor's input queue and the script reader that fills it.
#include <sys/stat.h>

#include <deque>
#include <fstream>
#include <istream>
#include <memory>
#include <sstream>

#include "edInternal.h"
#include "rvtext.h"

namespace {

// Frames of input, the script's at the bottom; acedCommandS puts a frame of answers on top for the
// command it runs. The host has one command line per session, so one queue serves all documents.
std::vector<std::deque<RvEdInputItem>>& frames() {
  static std::vector<std::deque<RvEdInputItem>> stack(1);
  return stack;
}

bool refillFromScript(std::deque<RvEdInputItem>& frame);

size_t& lastLine() {
  static size_t line = 0;
  return line;
}

constexpr size_t kMaxLineLength = 4096;  // the host's command line holds no longer input

// Well-formed UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool validUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    size_t extra = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c < 0x80) extra = 0;
    else if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (bytes.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if (k == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// Whether the bytes hold a character beyond ASCII.
bool beyondAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// The longest line a script may hold in bytes: the longest input in UTF-8, its line end and a byte
// order mark. A longer line is refused before it is decoded.
constexpr size_t kMaxLineBytes = 4 * kMaxLineLength + 5;

// Reads the next line (without its LF) of at most kMaxLineBytes; false at the end of the stream or for
// a longer line (`tooLong` then set).
bool readScriptLine(std::streambuf& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  using traits = std::char_traits<char>;
  traits::int_type c = in.sbumpc();
  if (traits::eq_int_type(c, traits::eof())) return false;
  for (; !traits::eq_int_type(c, traits::eof()); c = in.sbumpc()) {
    if (traits::to_char_type(c) == '\n') return true;
    if (line.size() == kMaxLineBytes) {
      tooLong = true;
      return false;
    }
    line += traits::to_char_type(c);
  }
  return true;
}

std::string lineError(size_t line, const char* reason) { return "line " + std::to_string(line) + ": " + reason; }

// "~x,y x,y ...": cursor positions.
bool parseCursorLine(const std::u16string& rest, std::vector<RvEdInputItem>& items) {
  size_t i = 0;
  bool any = false;
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == u' ') ++i;
    if (i == rest.size()) break;
    size_t end = rest.find(u' ', i);
    if (end == std::u16string::npos) end = rest.size();
    RvEdInputItem item;
    item.kind = RvEdInputItem::kCursor;
    // Cursor positions are absolute: a script is read before it runs, when no last point is known.
    if (rest[i] == u'@') return false;
    if (!rved::parsePoint(rest.substr(i, end - i), item.point)) return false;
    items.push_back(item);
    any = true;
    i = end;
  }
  return any;
}

}  // namespace

namespace rved {

bool nextItem(RvEdInputItem& item) {
  std::deque<RvEdInputItem>& top = frames().back();
  // The script's lines are read as the bottom frame needs them.
  if (top.empty() && (frames().size() > 1 || !refillFromScript(top))) return false;
  item = top.front();
  top.pop_front();
  if (item.line != 0) lastLine() = item.line;
  return true;
}

void pushFront(const RvEdInputItem& item) { frames().back().push_front(item); }

size_t inputLine() { return lastLine(); }

void pushFrame(std::deque<RvEdInputItem> items) { frames().push_back(std::move(items)); }

void popFrame() {
  if (frames().size() > 1) frames().pop_back();
}

}  // namespace rved

void rvedQueueText(const ACHAR* line) {
  RvEdInputItem item;
  item.text = line == nullptr ? std::u16string() : std::u16string(line);
  frames().front().push_back(item);
}

void rvedQueueCancel() {
  RvEdInputItem item;
  item.kind = RvEdInputItem::kCancel;
  frames().front().push_back(item);
}

void rvedQueueCursor(const AcGePoint3d& ucsPoint) {
  RvEdInputItem item;
  item.kind = RvEdInputItem::kCursor;
  item.point = ucsPoint;
  frames().front().push_back(item);
}

void rvedQueueItems(const std::vector<RvEdInputItem>& items) {
  frames().front().insert(frames().front().end(), items.begin(), items.end());
}

namespace {

static constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A raw line as read: the byte order mark of the first line and a CR before the LF dropped.
void trimLine(std::string& line, size_t lineNumber, bool& bom) {
  if (lineNumber == 1 && line.starts_with(kBom)) {
    line.erase(0, kBom.size());
    bom = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// The input a script's line gives (none for a comment), each item with the line's number; false with
// "line N: reason" for a line the command line cannot take.
bool lineItems(const std::string& bytes, size_t lineNumber, bool cp1251, std::vector<RvEdInputItem>& items,
               std::string& error) {
  const std::u16string text = cp1251 ? rv::fromCp1251(bytes) : rv::fromUtf8(bytes);
  if (text.size() > kMaxLineLength) {
    error = lineError(lineNumber, "the line is too long");
    return false;
  }
  for (char16_t c : text) {
    if (c < 0x20 || c == 0x7F) {
      error = lineError(lineNumber, "a control character");
      return false;
    }
  }
  if (!text.empty() && text[0] == u';') return true;
  const size_t first = items.size();
  RvEdInputItem item;
  item.line = lineNumber;
  if (text == u"*Cancel*") {
    item.kind = RvEdInputItem::kCancel;
    items.push_back(item);
  } else if (!text.empty() && text[0] == u'~') {
    if (!parseCursorLine(text.substr(1), items)) {
      error = lineError(lineNumber, "cursor points expected after ~");
      return false;
    }
  } else {
    item.text = text;
    items.push_back(item);
  }
  for (size_t i = first; i < items.size(); ++i) items[i].line = lineNumber;
  return true;
}

// What reading a script whole finds, one line at a time (memory bounded by the longest line): whether it
// is UTF-8 or an old one in Windows-1251 depends on all of its lines, and a line either reading refuses
// is refused before anything runs.
struct ScriptCheck {
  size_t lines = 0;
  bool tooLong = false;
  bool bom = false;
  size_t firstInvalid = 0;  // the number of the first line that is not UTF-8; 0: none
  bool utf8BeyondAscii = false;
  std::string utf8Error;    // the first line refused read as UTF-8
  std::string cp1251Error;  // the same read as Windows-1251

  void add(std::string& line) {
    ++lines;
    trimLine(line, lines, bom);
    std::vector<RvEdInputItem> items;
    if (!validUtf8(line)) {
      if (firstInvalid == 0) firstInvalid = lines;
    } else {
      if (beyondAscii(line)) utf8BeyondAscii = true;
      if (utf8Error.empty()) lineItems(line, lines, false, items, utf8Error);
    }
    items.clear();
    if (cp1251Error.empty()) lineItems(line, lines, true, items, cp1251Error);
  }
  // False with the reason for a script that cannot run; `cp1251` says how it is read.
  bool verdict(std::istream& in, std::string& error, bool& cp1251) const {
    if (tooLong) {
      error = lineError(lines + 1, "the line is too long");
      return false;
    }
    if (in.bad()) {
      error = "the script cannot be read";
      return false;
    }
    // A script is UTF-8; an old one in Windows-1251 is taken whole only when nothing in it says UTF-8 (no
    // byte order mark, no line that is UTF-8 beyond ASCII), so that one stray byte does not turn a UTF-8
    // script's text into other letters.
    cp1251 = firstInvalid != 0 && !bom && !utf8BeyondAscii;
    if (firstInvalid != 0 && !cp1251) {
      error = lineError(firstInvalid, "not UTF-8");
      return false;
    }
    error = cp1251 ? cp1251Error : utf8Error;
    return error.empty();
  }
};

bool checkScript(std::istream& in, std::string& error, bool& cp1251, size_t& lines) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) {
    error = "the script cannot be read";
    return false;
  }
  ScriptCheck check;
  std::string line;
  while (readScriptLine(*buffer, line, check.tooLong)) check.add(line);
  lines = check.lines;
  return check.verdict(in, error, cp1251);
}

// What a script file was when it was checked: the file, its size and its time of change.
struct ScriptFileState {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec changed = {};
  bool operator==(const ScriptFileState& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};
ScriptFileState scriptFileState(const std::string& osPath) {
  struct stat st;
  if (::stat(osPath.c_str(), &st) != 0) return {};
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// The script file that the bottom frame reads its lines from as they are taken, once it was checked.
struct ScriptSource {
  std::ifstream in;
  bool cp1251 = false;
  size_t line = 0;
  bool bom = false;
  std::string path;
  size_t checkedLines = 0;
  ScriptFileState checked;
};
std::unique_ptr<ScriptSource>& scriptSource() {
  static std::unique_ptr<ScriptSource> source;
  return source;
}
bool& scriptChanged() {
  static bool changed = false;
  return changed;
}

// Reads the script's lines until one gives input; false at its end.
bool refillFromScript(std::deque<RvEdInputItem>& frame) {
  std::unique_ptr<ScriptSource>& source = scriptSource();
  if (!source) return false;
  std::string line;
  bool tooLong = false;
  std::vector<RvEdInputItem> items;
  std::string error;
  while (items.empty()) {
    if (!readScriptLine(*source->in.rdbuf(), line, tooLong)) {
      // Its end: the file changed since it was checked when it ended before the lines it had then, or
      // is no longer the file it was (written again, cut short, another put in its place).
      if (tooLong || source->line < source->checkedLines || !(scriptFileState(source->path) == source->checked))
        scriptChanged() = true;
      source.reset();
      return false;
    }
    ++source->line;
    trimLine(line, source->line, source->bom);
    if (!lineItems(line, source->line, source->cp1251, items, error)) {
      // A line the check took is refused now: changed since it was checked; what is left is not run.
      scriptChanged() = true;
      source.reset();
      return false;
    }
  }
  frame.insert(frame.end(), items.begin(), items.end());
  return true;
}

}  // namespace

bool rvedReadScript(std::istream& in, std::vector<RvEdInputItem>& items, std::string& error, bool* readAsCp1251) {
  items.clear();
  if (readAsCp1251 != nullptr) *readAsCp1251 = false;
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) {
    error = "the script cannot be read";
    return false;
  }
  ScriptCheck check;
  std::vector<std::string> lines;
  std::string line;
  while (readScriptLine(*buffer, line, check.tooLong)) {
    check.add(line);
    lines.push_back(line);
  }
  bool cp1251 = false;
  if (!check.verdict(in, error, cp1251)) return false;
  if (readAsCp1251 != nullptr) *readAsCp1251 = cp1251;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lineItems(lines[i], i + 1, cp1251, items, error)) return false;
  }
  return true;
}

bool rvedQueueScriptFile(const std::string& osPath, std::string& error, bool* readAsCp1251) {
  if (readAsCp1251 != nullptr) *readAsCp1251 = false;
  scriptChanged() = false;
  auto source = std::make_unique<ScriptSource>();
  source->in.open(osPath, std::ios::binary);
  if (!source->in) {
    error = "the script cannot be read";
    return false;
  }
  source->path = osPath;
  source->checked = scriptFileState(osPath);
  if (!checkScript(source->in, error, source->cp1251, source->checkedLines)) return false;
  // Changed while it was checked: what was checked is not what runs.
  if (!(scriptFileState(osPath) == source->checked)) {
    error = "the script changed while it was read";
    return false;
  }
  source->in.clear();
  source->in.seekg(0);
  if (!source->in) {
    error = "the script cannot be read";
    return false;
  }
  if (readAsCp1251 != nullptr) *readAsCp1251 = source->cp1251;
  scriptSource() = std::move(source);
  return true;
}

bool rvedScriptChanged() { return scriptChanged(); }

bool rvedParseScript(std::string_view bytes, std::vector<RvEdInputItem>& items, std::string& error,
                     bool* readAsCp1251) {
  std::istringstream in{std::string(bytes)};
  return rvedReadScript(in, items, error, readAsCp1251);
}

void rvedClearInput() {
  frames().resize(1);
  frames().front().clear();
  scriptSource().reset();
  lastLine() = 0;
}

size_t rvedPendingInput() {
  size_t n = scriptSource() ? 1 : 0;
  for (const auto& f : frames()) n += f.size();
  return n;
}
