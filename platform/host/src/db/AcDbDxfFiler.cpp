#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "DbDxf.h"
#include "DbStub.h"
#include "acutads.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gescl3d.h"
#include "gevec2d.h"
#include "gevec3d.h"
#include "rvtext.h"

Acad::ErrorStatus acdbGetAdsName(ads_name& objName, AcDbObjectId objId);

struct AcDbDxfFiler::Impl {
  std::u16string out;
  struct Group {
    int code;
    std::u16string value;
  };
  std::vector<Group> groups;
  size_t pos = 0;
  size_t lastStart = 0;
  size_t objectStart = 0;
  std::u16string lastString;
  std::u16string message;
  bool reader = false;
};

namespace {
using AcDbResbuf::ValueKind;

std::u16string fromAscii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The host's full precision: from it on, a double is written in the shortest form that reads back as
// the same double, so that writing what was read changes nothing.
constexpr int kFullPrecision = 16;

std::u16string number(double v, int prec) {
  char buf[64];
  if (prec >= kFullPrecision) {
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return fromAscii(std::string(buf, ec == std::errc() ? end : buf));
  }
  std::snprintf(buf, sizeof buf, "%.*g", prec, v);
  return fromAscii(buf);
}

// A number's text without the spaces that writers pad it with on either side ("     0"), as the bytes
// the C library reads numbers from. A file holds a number in each of hundreds of thousands of groups:
// one of ASCII that fits `buffer` (as numbers do) is copied there rather than into a new string.
struct NumberDigits {
  explicit NumberDigits(std::u16string_view s) {
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
    bool ascii = s.size() < sizeof buffer;
    for (size_t k = 0; ascii && k < s.size(); ++k) ascii = s[k] < 0x80;
    if (!ascii) {
      text = rv::toUtf8(s);
      digits = text.c_str();
      return;
    }
    for (size_t k = 0; k < s.size(); ++k) buffer[k] = char(s[k]);
    buffer[s.size()] = 0;
    digits = buffer;
  }
  char buffer[64];
  std::string text;
  const char* digits = nullptr;
};

// An integer group's text within lo..hi; anything else (a fraction, trailing text, a number the group
// cannot hold) is refused rather than cut.
bool parseInt(std::u16string_view s, long long& v, long long lo = LLONG_MIN, long long hi = LLONG_MAX) {
  // Digits alone, as nearly every integer of a file is, padded with spaces or not: read here.
  std::u16string_view d = s;
  while (!d.empty() && d.front() == u' ') d.remove_prefix(1);
  while (!d.empty() && (d.back() == u' ' || d.back() == u'\t')) d.remove_suffix(1);
  const bool negative = !d.empty() && d.front() == u'-';
  if (negative) d.remove_prefix(1);
  if (!d.empty() && d.size() <= 18 &&
      std::all_of(d.begin(), d.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
    long long n = 0;
    for (char16_t c : d) n = n * 10 + (c - u'0');
    v = negative ? -n : n;
    return v >= lo && v <= hi;
  }
  const NumberDigits a(s);
  char* end = nullptr;
  errno = 0;
  v = std::strtoll(a.digits, &end, 10);
  return end && end != a.digits && *end == 0 && errno == 0 && v >= lo && v <= hi;
}
// Texts cannot hold line ends in DXF: control characters are written as a caret and the character
// 64 places on ("^J" for a line feed), a caret itself as "^ ".
std::u16string caretEncoded(const ACHAR* value) {
  std::u16string out;
  for (const ACHAR* p = value; p && *p; ++p) {
    if (*p == u'^') {
      out += u"^ ";
    } else if (*p < 0x20) {
      out += u'^';
      out += char16_t(*p + 0x40);
    } else {
      out += *p;
    }
  }
  return out;
}

// A real group's text: a finite number only (an infinity or NaN is no coordinate or length).
bool parseDouble(std::u16string_view s, double& v) {
  const NumberDigits a(s);
  char* end = nullptr;
  v = std::strtod(a.digits, &end);
  return end && end != a.digits && *end == 0 && std::isfinite(v);
}
}  // namespace

bool rvdb::dxfIntegerText(const std::u16string& text, long long& value) { return parseInt(text, value); }

// The reverse of caretEncoded; a caret before any other character is taken as it stands.
std::u16string rvdb::dxfCaretDecoded(const std::u16string& value) {
  if (value.find(u'^') == std::u16string::npos) return value;
  std::u16string out;
  for (size_t i = 0; i < value.size(); ++i) {
    const char16_t next = i + 1 < value.size() ? value[i + 1] : 0;
    if (value[i] == u'^' && next == u' ') {
      out += u'^';
      ++i;
    } else if (value[i] == u'^' && next >= 0x40 && next < 0x60) {
      out += char16_t(next - 0x40);
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

AcDbDxfFiler::AcDbDxfFiler(AcDbDatabase* db) : mImpl(new Impl), mDb(db) {}

AcDbDxfFiler::AcDbDxfFiler(const ACHAR* text, AcDbDatabase* db) : mImpl(new Impl), mDb(db) {
  mImpl->reader = true;
  mImpl->out = text ? text : u"";
  // The lines as views of the text kept: an object's groups are read one by one, each copied once.
  const std::u16string_view all = mImpl->out;
  std::vector<std::u16string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= all.size(); ++i) {
    if (i == all.size() || all[i] == u'\n') {
      std::u16string_view line = all.substr(start, i - start);
      if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
      if (i < all.size() || !line.empty()) lines.push_back(line);
      start = i + 1;
    }
  }
  mImpl->groups.reserve(lines.size() / 2);
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    long long code = 0;
    std::u16string_view c = lines[i];
    while (!c.empty() && c.front() == u' ') c.remove_prefix(1);
    if (!parseInt(c, code, SHRT_MIN, SHRT_MAX)) {
      mStatus = Acad::eInvalidDxfCode;
      break;
    }
    mImpl->groups.push_back({int(code), std::u16string(lines[i + 1])});
  }
  if (lines.size() % 2) mStatus = Acad::eInvalidDxfCode;
}

AcDbDxfFiler::~AcDbDxfFiler() { delete mImpl; }

const ACHAR* AcDbDxfFiler::text() const { return mImpl->out.c_str(); }

Acad::ErrorStatus AcDbDxfFiler::readResBuf(resbuf* rb) {
  if (!rb) return Acad::eInvalidInput;
  if (mStatus != Acad::eOk) return mStatus;
  Impl& m = *mImpl;
  if (m.pos >= m.groups.size()) return Acad::eEndOfFile;
  m.lastStart = m.pos;
  const Impl::Group& g = m.groups[m.pos++];
  rb->rbnext = nullptr;
  rb->restype = short(g.code);
  long long iv = 0;
  double dv = 0;
  switch (AcDbResbuf::kindOfCode(g.code)) {
    case ValueKind::kString:
      m.lastString = rvdb::dxfCaretDecoded(g.value);
      rb->resval.rstring = const_cast<ACHAR*>(m.lastString.c_str());
      return Acad::eOk;
    case ValueKind::kHandle:
      m.lastString = g.value;
      rb->resval.rstring = const_cast<ACHAR*>(m.lastString.c_str());
      return Acad::eOk;
    case ValueKind::kReal:
      if (!parseDouble(g.value, dv)) return mStatus = Acad::eInvalidDxfCode;
      rb->resval.rreal = dv;
      return Acad::eOk;
    case ValueKind::kPoint: {
      // x, then y (group code + 10), which every point has, then z (code + 20), which a 2D point lacks.
      // A text that ends before z is cut inside the point: only a following group shows a 2D point.
      if (!parseDouble(g.value, dv)) return mStatus = Acad::eInvalidDxfCode;
      rb->resval.rpoint[0] = dv;
      rb->resval.rpoint[1] = rb->resval.rpoint[2] = 0.0;
      for (int k = 1; k <= 2; ++k) {
        const bool present = m.pos < m.groups.size() && m.groups[m.pos].code == g.code + 10 * k;
        if (!present && (k == 1 || m.pos >= m.groups.size())) return mStatus = Acad::eInvalidDxfCode;
        if (!present) break;
        if (!parseDouble(m.groups[m.pos].value, dv)) return mStatus = Acad::eInvalidDxfCode;
        rb->resval.rpoint[k] = dv;
        ++m.pos;
      }
      return Acad::eOk;
    }
    case ValueKind::kInt8:
    case ValueKind::kBool:
    case ValueKind::kInt16:
      if (!parseInt(g.value, iv, SHRT_MIN, SHRT_MAX)) return mStatus = Acad::eInvalidDxfCode;
      rb->resval.rint = short(iv);
      return Acad::eOk;
    case ValueKind::kInt32:
      if (!parseInt(g.value, iv, INT32_MIN, INT32_MAX)) return mStatus = Acad::eInvalidDxfCode;
      rb->resval.rlong = Adesk::Int32(iv);
      return Acad::eOk;
    case ValueKind::kInt64:
      if (!parseInt(g.value, iv)) return mStatus = Acad::eInvalidDxfCode;
      rb->resval.mnInt64 = iv;
      return Acad::eOk;
    case ValueKind::kObjectId: {
      AcDbObjectId id = rvdbIdForHandleText(mDb, g.value.c_str());
      acdbGetAdsName(rb->resval.rlname, id);
      return Acad::eOk;
    }
    case ValueKind::kBinary:
    case ValueKind::kNone:
      m.lastString = g.value;
      rb->resval.rstring = const_cast<ACHAR*>(m.lastString.c_str());
      return Acad::eOk;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::pushBackItem() {
  if (mImpl->pos == 0) return Acad::eInvalidInput;
  mImpl->pos = mImpl->lastStart;
  return Acad::eOk;
}

bool AcDbDxfFiler::atSubclassData(const ACHAR* subClassName) {
  Impl& m = *mImpl;
  if (m.pos < m.groups.size() && m.groups[m.pos].code == AcDb::kDxfSubclass &&
      m.groups[m.pos].value == std::u16string(subClassName ? subClassName : u"")) {
    ++m.pos;
    return true;
  }
  return false;
}

size_t AcDbDxfFiler::position() const { return mImpl->pos; }
Acad::ErrorStatus AcDbDxfFiler::setPosition(size_t position) {
  if (position > mImpl->pos) return Acad::eInvalidInput;
  mImpl->pos = position;
  return Acad::eOk;
}
size_t AcDbDxfFiler::objectStart() const { return mImpl->objectStart; }
void AcDbDxfFiler::setObjectStart(size_t position) { mImpl->objectStart = std::min(position, mImpl->groups.size()); }
const ACHAR* AcDbDxfFiler::groupText() const {
  const Impl& m = *mImpl;
  return m.lastStart < m.groups.size() ? m.groups[m.lastStart].value.c_str() : u"";
}

bool AcDbDxfFiler::atEOF() { return mImpl->pos >= mImpl->groups.size(); }
bool AcDbDxfFiler::atEndOfObject() { return atEOF() || mImpl->groups[mImpl->pos].code == 0; }

Acad::ErrorStatus AcDbDxfFiler::writeResBuf(const resbuf& rb) {
  switch (AcDbResbuf::kindOfCode(rb.restype)) {
    case ValueKind::kString:
    case ValueKind::kHandle: return writeString(AcDb::DxfCode(rb.restype), rb.resval.rstring);
    case ValueKind::kReal: return writeDouble(AcDb::DxfCode(rb.restype), rb.resval.rreal);
    case ValueKind::kPoint:
      return writePoint3d(AcDb::DxfCode(rb.restype),
                          AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    case ValueKind::kInt8:
    case ValueKind::kBool:
    case ValueKind::kInt16: return writeInt16(AcDb::DxfCode(rb.restype), rb.resval.rint);
    case ValueKind::kInt32: return writeInt32(AcDb::DxfCode(rb.restype), rb.resval.rlong);
    case ValueKind::kInt64: return writeInt64(AcDb::DxfCode(rb.restype), rb.resval.mnInt64);
    case ValueKind::kObjectId: {
      AcDbObjectId id;
      id.setFromOldId(rb.resval.rlname[0]);
      return writeObjectId(AcDb::DxfCode(rb.restype), id);
    }
    case ValueKind::kBinary: return writeBChunk(AcDb::DxfCode(rb.restype), rb.resval.rbinary);
    case ValueKind::kNone: return writeString(AcDb::DxfCode(rb.restype), u"");
  }
  return Acad::eOk;
}

namespace {
void put(std::u16string& out, int code, const std::u16string& value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", code);
  out += fromAscii(buf);
  out += u'\n';
  out += value;
  out += u'\n';
}
}  // namespace

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) {
  ACHAR buf[20] = u"0";
  id.handle().getIntoAsciiBuffer(buf, 20);
  put(mImpl->out, code, buf);
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeString(AcDb::DxfCode code, const ACHAR* value) {
  put(mImpl->out, code, AcDbResbuf::kindOfCode(code) == ValueKind::kString ? caretEncoded(value) : value ? value : u"");
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeBChunk(AcDb::DxfCode code, const ads_binary& value) {
  std::u16string hex;
  for (short i = 0; i < value.clen; ++i) {
    unsigned char b = static_cast<unsigned char>(value.buf[i]);
    hex += u"0123456789ABCDEF"[b >> 4];
    hex += u"0123456789ABCDEF"[b & 15];
  }
  put(mImpl->out, code, hex);
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) {
  ACHAR buf[20];
  value.getIntoAsciiBuffer(buf, 20);
  put(mImpl->out, code, buf);
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeInt64(AcDb::DxfCode code, Adesk::Int64 v) {
  put(mImpl->out, code, fromAscii(std::to_string(v)));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeInt32(AcDb::DxfCode code, Adesk::Int32 v) {
  put(mImpl->out, code, fromAscii(std::to_string(v)));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeInt16(AcDb::DxfCode code, Adesk::Int16 v) {
  put(mImpl->out, code, fromAscii(std::to_string(v)));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeInt8(AcDb::DxfCode code, Adesk::Int8 v) {
  put(mImpl->out, code, fromAscii(std::to_string(v)));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeUInt32(AcDb::DxfCode code, Adesk::UInt32 v) {
  put(mImpl->out, code, fromAscii(std::to_string(v)));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeUInt16(AcDb::DxfCode code, Adesk::UInt16 v) {
  put(mImpl->out, code, fromAscii(std::to_string(v)));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeUInt8(AcDb::DxfCode code, Adesk::UInt8 v) {
  put(mImpl->out, code, fromAscii(std::to_string(v)));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeBoolean(AcDb::DxfCode code, Adesk::Boolean v) { return writeBool(code, v); }
Acad::ErrorStatus AcDbDxfFiler::writeBool(AcDb::DxfCode code, bool v) {
  put(mImpl->out, code, v ? u"1" : u"0");
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writeDouble(AcDb::DxfCode code, double v, int prec) {
  // DXF has no text for an infinity or a NaN that a reader would take back.
  if (!std::isfinite(v) && mStatus == Acad::eOk)
    setError(Acad::eInvalidInput, u"\nError: no finite value for group code %d", int(code));
  put(mImpl->out, code, number(v, prec < 0 ? mPrecision : prec));
  return mStatus;
}
Acad::ErrorStatus AcDbDxfFiler::writePoint2d(AcDb::DxfCode code, const AcGePoint2d& v, int prec) {
  writeDouble(code, v.x, prec);
  return writeDouble(AcDb::DxfCode(code + 10), v.y, prec);
}
Acad::ErrorStatus AcDbDxfFiler::writePoint3d(AcDb::DxfCode code, const AcGePoint3d& v, int prec) {
  writeDouble(code, v.x, prec);
  writeDouble(AcDb::DxfCode(code + 10), v.y, prec);
  return writeDouble(AcDb::DxfCode(code + 20), v.z, prec);
}
Acad::ErrorStatus AcDbDxfFiler::writeVector2d(AcDb::DxfCode code, const AcGeVector2d& v, int prec) {
  return writePoint2d(code, AcGePoint2d(v.x, v.y), prec);
}
Acad::ErrorStatus AcDbDxfFiler::writeVector3d(AcDb::DxfCode code, const AcGeVector3d& v, int prec) {
  return writePoint3d(code, AcGePoint3d(v.x, v.y, v.z), prec);
}
Acad::ErrorStatus AcDbDxfFiler::writeScale3d(AcDb::DxfCode code, const AcGeScale3d& v, int prec) {
  return writePoint3d(code, AcGePoint3d(v.sx, v.sy, v.sz), prec);
}
Acad::ErrorStatus AcDbDxfFiler::writeEmbeddedObjectStart() {
  put(mImpl->out, AcDb::kDxfEmbeddedObjectStart, u"Embedded Object");
  return mStatus;
}

Acad::ErrorStatus AcDbDxfFiler::setError(Acad::ErrorStatus es, const ACHAR* format, ...) {
  va_list ap;
  va_start(ap, format);
  mImpl->message = format ? rv::formatV(format, ap) : u"";
  va_end(ap);
  mStatus = es;
  return es;
}
Acad::ErrorStatus AcDbDxfFiler::setError(const ACHAR* format, ...) {
  va_list ap;
  va_start(ap, format);
  mImpl->message = format ? rv::formatV(format, ap) : u"";
  va_end(ap);
  if (mStatus == Acad::eOk) mStatus = Acad::eInvalidDxfCode;
  return mStatus;
}
const ACHAR* AcDbDxfFiler::errorMessage() const { return mImpl->message.c_str(); }
