// The editor's input queue and the script reader that fills it.
#include <deque>

#include "edInternal.h"
#include "rvtext.h"

namespace {

// Frames of input, the script's at the bottom; acedCommandS puts a frame of answers on top for the
// command it runs. The host has one command line per session, so one queue serves all documents.
std::vector<std::deque<RvEdInputItem>>& frames() {
  static std::vector<std::deque<RvEdInputItem>> stack(1);
  return stack;
}

constexpr size_t kMaxLineLength = 4096;  // the host's command line holds no longer input

bool validUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    size_t extra = 0;
    if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if ((c & 0xF0) == 0xE0) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else if (c >= 0x80) return false;
    if (i + extra >= bytes.size() && extra > 0) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

std::u16string decode(std::string_view bytes) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  return validUtf8(bytes) ? rv::fromUtf8(bytes) : rv::fromCp1251(bytes);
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
  if (top.empty()) return false;
  item = top.front();
  top.pop_front();
  return true;
}

void pushFront(const RvEdInputItem& item) { frames().back().push_front(item); }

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

void rvedClearInput() {
  frames().resize(1);
  frames().front().clear();
}

size_t rvedPendingInput() {
  size_t n = 0;
  for (const auto& f : frames()) n += f.size();
  return n;
}

bool rvedParseScript(std::string_view bytes, std::vector<RvEdInputItem>& items, std::string& error) {
  items.clear();
  const std::u16string text = decode(bytes);
  size_t start = 0;
  size_t lineNumber = 0;
  while (start < text.size()) {
    ++lineNumber;
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    if (line.size() > kMaxLineLength) {
      error = lineError(lineNumber, "the line is too long");
      return false;
    }
    for (char16_t c : line) {
      if (c < 0x20 || c == 0x7F) {
        error = lineError(lineNumber, "a control character");
        return false;
      }
    }
    if (!line.empty() && line[0] == u';') continue;
    RvEdInputItem item;
    if (line == u"*Cancel*") {
      item.kind = RvEdInputItem::kCancel;
      items.push_back(item);
      continue;
    }
    if (!line.empty() && line[0] == u'~') {
      if (!parseCursorLine(line.substr(1), items)) {
        error = lineError(lineNumber, "cursor points expected after ~");
        return false;
      }
      continue;
    }
    item.text = line;
    items.push_back(item);
  }
  return true;
}
