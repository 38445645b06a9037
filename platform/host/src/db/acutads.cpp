#include "acutads.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "acdb.h"
#include "rvtext.h"

namespace AcDbResbuf {
// The value kind of a DXF group code (as in xrecords and DXF filing) or a result type code.
ValueKind kindOfCode(int c) {
  switch (c) {
    case RTSTR: return ValueKind::kString;
    case RTREAL:
    case RTANG: return ValueKind::kReal;
    case RTPOINT:
    case RT3DPOINT: return ValueKind::kPoint;
    case RTSHORT: return ValueKind::kInt16;
    case RTLONG: return ValueKind::kInt32;
    case RTINT64: return ValueKind::kInt64;
    case RTENAME:
    case RTPICKS: return ValueKind::kObjectId;
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTNONE:
    case RTVOID: return ValueKind::kNone;
    default: break;
  }
  if (c == AcDb::kDxfXdBinaryChunk) return ValueKind::kBinary;
  if (c == AcDb::kDxfXdHandle || c == AcDb::kDxfHandle || c == 105) return ValueKind::kHandle;
  if (c >= 1000 && c <= 1009) return ValueKind::kString;
  if (c >= 1010 && c <= 1039) return ValueKind::kPoint;
  if (c >= 1040 && c <= 1059) return ValueKind::kReal;
  if (c >= 1060 && c <= 1070) return ValueKind::kInt16;
  if (c == 1071) return ValueKind::kInt32;
  if (c == -4 || (c >= 0 && c <= 9) || c == 100 || c == 101 || c == 102 || (c >= 300 && c <= 309) ||
      (c >= 410 && c <= 419) || (c >= 430 && c <= 439) || (c >= 470 && c <= 479) || c == 999 || (c >= 999 && c <= 999))
    return ValueKind::kString;
  if ((c >= 10 && c <= 18) || (c >= 110 && c <= 112) || (c >= 210 && c <= 219)) return ValueKind::kPoint;
  if ((c >= 38 && c <= 59) || (c >= 140 && c <= 149) || (c >= 460 && c <= 469)) return ValueKind::kReal;
  if ((c >= 60 && c <= 79) || (c >= 170 && c <= 179) || (c >= 270 && c <= 279) || (c >= 370 && c <= 389) ||
      (c >= 400 && c <= 409))
    return ValueKind::kInt16;
  if (c >= 280 && c <= 289) return ValueKind::kInt8;
  if (c >= 290 && c <= 299) return ValueKind::kBool;
  if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459)) return ValueKind::kInt32;
  if (c >= 160 && c <= 169) return ValueKind::kInt64;
  if (c >= 310 && c <= 319) return ValueKind::kBinary;
  if (c >= 320 && c <= 329) return ValueKind::kHandle;
  if ((c >= 330 && c <= 369) || (c >= 390 && c <= 399) || (c >= 480 && c <= 481) || c == -1 || c == -2 || c == -5 ||
      c == -6)
    return ValueKind::kObjectId;
  return ValueKind::kNone;
}
}  // namespace AcDbResbuf

using AcDbResbuf::ValueKind;

struct resbuf* acutNewRb(int type) {
  auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (rb) rb->restype = short(type);
  return rb;
}

int acutRelRb(struct resbuf* rb) {
  while (rb) {
    resbuf* next = rb->rbnext;
    switch (AcDbResbuf::kindOfCode(rb->restype)) {
      case ValueKind::kString:
      case ValueKind::kHandle: std::free(rb->resval.rstring); break;
      case ValueKind::kBinary: std::free(rb->resval.rbinary.buf); break;
      default: break;
    }
    std::free(rb);
    rb = next;
  }
  return RTNORM;
}

ACHAR* acutNewString(const ACHAR* text) {
  if (!text) text = u"";
  size_t n = std::char_traits<char16_t>::length(text);
  auto* out = static_cast<ACHAR*>(std::malloc((n + 1) * sizeof(ACHAR)));
  if (out) std::memcpy(out, text, (n + 1) * sizeof(ACHAR));
  return out;
}

void acutDelString(ACHAR*& text) {
  std::free(text);
  text = nullptr;
}

int acutUpdString(const ACHAR* pSource, ACHAR*& pDest) {
  ACHAR* copy = pSource == nullptr ? nullptr : acutNewString(pSource);
  acutDelString(pDest);
  pDest = copy;
  return RTNORM;
}

void acutDelBuffer(ACHAR*& pBuffer) { acutDelString(pBuffer); }

struct resbuf* acutCopyRb(const struct resbuf* rb) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const resbuf* p = rb; p; p = p->rbnext) {
    resbuf* c = acutNewRb(p->restype);
    if (!c) break;
    c->resval = p->resval;
    switch (AcDbResbuf::kindOfCode(p->restype)) {
      case ValueKind::kString:
      case ValueKind::kHandle:
        c->resval.rstring = p->resval.rstring ? acutNewString(p->resval.rstring) : nullptr;
        break;
      case ValueKind::kBinary: {
        short n = p->resval.rbinary.clen > 0 ? p->resval.rbinary.clen : 0;
        c->resval.rbinary.clen = n;
        c->resval.rbinary.buf = static_cast<char*>(std::malloc(n ? size_t(n) : 1));
        if (n && p->resval.rbinary.buf) std::memcpy(c->resval.rbinary.buf, p->resval.rbinary.buf, size_t(n));
        break;
      }
      default: break;
    }
    *tail = c;
    tail = &c->rbnext;
  }
  return head;
}

struct resbuf* acutBuildList(int rtype, ...) {
  va_list ap;
  va_start(ap, rtype);
  resbuf* head = nullptr;
  resbuf** tail = &head;
  // The list ends at 0 or at RTNONE.
  for (int given = rtype; given != 0 && given != RTNONE; given = va_arg(ap, int)) {
    // Group 0 cannot be given as 0, which ends the list: RTDXF0 stands for it.
    const int type = given == RTDXF0 ? 0 : given;
    resbuf* rb = acutNewRb(type);
    if (!rb) break;
    *tail = rb;
    tail = &rb->rbnext;
    switch (AcDbResbuf::kindOfCode(type)) {
      case ValueKind::kString:
      case ValueKind::kHandle: rb->resval.rstring = acutNewString(va_arg(ap, const ACHAR*)); break;
      case ValueKind::kReal: rb->resval.rreal = va_arg(ap, double); break;
      case ValueKind::kPoint: {
        const double* p = va_arg(ap, const double*);
        for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p ? p[i] : 0.0;
        break;
      }
      case ValueKind::kInt8:
      case ValueKind::kBool:
      case ValueKind::kInt16: rb->resval.rint = short(va_arg(ap, int)); break;
      case ValueKind::kInt32: rb->resval.rlong = Adesk::Int32(va_arg(ap, int)); break;
      case ValueKind::kInt64: rb->resval.mnInt64 = va_arg(ap, Adesk::Int64); break;
      case ValueKind::kObjectId: {
        const Adesk::LongPtr* name = va_arg(ap, const Adesk::LongPtr*);
        rb->resval.rlname[0] = name ? name[0] : 0;
        rb->resval.rlname[1] = name ? name[1] : 0;
        break;
      }
      case ValueKind::kBinary: {
        const ads_binary* b = va_arg(ap, const ads_binary*);
        short n = b && b->clen > 0 ? b->clen : 0;
        rb->resval.rbinary.clen = n;
        rb->resval.rbinary.buf = static_cast<char*>(std::malloc(n ? size_t(n) : 1));
        if (n) std::memcpy(rb->resval.rbinary.buf, b->buf, size_t(n));
        break;
      }
      case ValueKind::kNone:
        // -3 starts the extended data of a selection filter and carries no value either.
        if (type != RTLB && type != RTLE && type != RTDOTE && type != RTNIL && type != RTT && type != RTNONE &&
            type != RTVOID && type != AcDb::kDxfXDataStart) {
          va_end(ap);
          acutRelRb(head);
          return nullptr;
        }
        break;
    }
  }
  va_end(ap);
  return head;
}

int acutCvUnit(ads_real value, const ACHAR* oldunit, const ACHAR* newunit, ads_real* result) {
  if (!result) return RTERROR;
  std::u16string from = oldunit ? oldunit : u"", to = newunit ? newunit : u"";
  if (from == to) {
    *result = value;
    return RTNORM;
  }
  return RTERROR;
}

namespace {
// The host's text window: standard output unless a caller (a test, the runner) redirects it.
std::ostream* gPrintStream = nullptr;
}  // namespace

int acutPrintf(const ACHAR* format, ...) {
  if (!format) return 0;
  va_list ap;
  va_start(ap, format);
  std::u16string text = rv::formatV(format, ap);
  va_end(ap);
  std::ostream& out = gPrintStream ? *gPrintStream : std::cout;
  out << rv::toUtf8(text);
  out.flush();
  return int(text.size());
}

void acutSetPrintStream(std::ostream* stream) { gPrintStream = stream; }

namespace {
// Where the modules' traces go: standard error unless a test captures them.
std::ostream* gTraceStream = nullptr;
}  // namespace

void rvTraceFault(const ACHAR* source, int line, Acad::ErrorStatus es) {
  const std::u16string text =
      rv::format(u"!%s@%d: %s", source != nullptr ? source : u"?", line, acadErrorStatusText(es));
  if (gTraceStream == nullptr) {
    // After what the command line has shown so far, so that a terminal shows both in order.
    std::cout.flush();
    std::cerr << rv::toUtf8(text) << std::endl;
    return;
  }
  *gTraceStream << rv::toUtf8(text) << '\n';
  gTraceStream->flush();
}

void rvSetTraceStream(std::ostream* stream) { gTraceStream = stream; }
