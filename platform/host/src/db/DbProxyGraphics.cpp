#include "DbProxyGraphics.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "DbGraphicsBlock.h"
#include "DbImpl.h"
#include "DbProxyClip.h"
#include "acgi.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvtext.h"

namespace rvdb {
namespace {

// The kinds of chunk, as the format numbers them.
enum ProxyChunk : std::uint32_t {
  kChunkCircle = 2,
  kChunkCircle3p = 3,
  kChunkArc = 4,
  kChunkArc3p = 5,
  kChunkPolyline = 6,
  kChunkPolygon = 7,
  kChunkMesh = 8,
  kChunkShell = 9,
  kChunkText = 10,
  kChunkXline = 12,
  kChunkRay = 13,
  kChunkColor = 14,
  kChunkLayer = 16,
  kChunkLinetype = 18,
  kChunkMarker = 19,
  kChunkFill = 20,
  kChunkTrueColor = 22,
  kChunkLineWeight = 23,
  kChunkLinetypeScale = 24,
  kChunkThickness = 25,
  kChunkPushMatrix = 29,
  kChunkPopMatrix = 31,
  kChunkPolylineWithNormal = 32,
  kChunkLwPolyline = 33,
  kChunkUnicodeText = 36,
  kChunkUnicodeTextWithStyle = 38,
};

constexpr size_t kProxyHeadSize = 8;
// The flags of a lightweight polyline chunk: the values that follow them, and whether it is closed.
constexpr unsigned kLwExtrusion = 1, kLwThickness = 2, kLwConstantWidth = 4, kLwElevation = 8, kLwBulges = 16,
                   kLwWidths = 32, kLwClosed = 512, kLwVertexIds = 1024;
// Model transforms a block may nest: deeper ones are damage.
constexpr int kMostProxyTransforms = 64;

// The live records of one of the drawing's tables, in the order a DXF file holds them.
std::vector<AcDbObjectId> proxyTableRecords(AcDbDatabase* db, AcDbDatabaseImpl::Root root) {
  std::vector<AcDbObjectId> live;
  if (!db) return live;
  const AcDbObjectId tableId = db->impl()->roots[root];
  auto* table = tableId.stub() ? AcDbSymbolTable::cast(tableId.stub()->object) : nullptr;
  if (!table) return live;
  for (const AcDbObjectId& id : table->recordIds())
    if (id.stub() && id.stub()->object && !id.isErased()) live.push_back(id);
  return live;
}

// --- writing ---------------------------------------------------------------------------------------

// The bit stream a lightweight polyline chunk holds its values in: each byte filled from its highest
// bit, numbers little-endian, short forms marked by two leading bits.
class ProxyBitWriter {
public:
  void bits(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      if (mUsed % 8 == 0) mBytes.push_back(0);
      if ((value >> i) & 1u) mBytes.back() |= std::uint8_t(0x80u >> (mUsed % 8));
      ++mUsed;
    }
  }
  void rawDouble(double v) {
    const std::uint64_t b = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bits(std::uint32_t(b >> (8 * i)) & 0xFFu, 8);
  }
  // A whole number: two bits 10 for zero, 01 and a byte below 256, else 00 and its `bytes` bytes.
  void bitNumber(std::uint32_t v, int bytes) {
    if (v == 0) {
      bits(2, 2);
    } else if (v < 256) {
      bits(1, 2);
      bits(v, 8);
    } else {
      bits(0, 2);
      for (int i = 0; i < bytes; ++i) bits((v >> (8 * i)) & 0xFFu, 8);
    }
  }
  void bitShort(std::uint16_t v) { bitNumber(v, 2); }
  void bitLong(std::uint32_t v) { bitNumber(v, 4); }
  void bitDouble(double v) {
    if (v == 0.0 && !std::signbit(v)) {
      bits(2, 2);
    } else if (v == 1.0) {
      bits(1, 2);
    } else {
      bits(0, 2);
      rawDouble(v);
    }
  }
  // A real given as the same as `before` or in full.
  void bitDoubleAfter(double v, double before) {
    if (std::bit_cast<std::uint64_t>(v) == std::bit_cast<std::uint64_t>(before)) {
      bits(0, 2);
    } else {
      bits(3, 2);
      rawDouble(v);
    }
  }
  const std::vector<std::uint8_t>& bytes() const { return mBytes; }

private:
  std::vector<std::uint8_t> mBytes;
  size_t mUsed = 0;
};

class ProxyGraphicsWriter {
public:
  explicit ProxyGraphicsWriter(AcDbDatabase* db)
      : mLayers(proxyTableRecords(db, AcDbDatabaseImpl::kLayerTable)),
        mLinetypes(proxyTableRecords(db, AcDbDatabaseImpl::kLinetypeTable)) {
    mBytes.resize(kProxyHeadSize, 0);
    if (db) mContinuous = db->continuousLinetype();
  }

  void add(const RvGiPrimitive& p);
  std::vector<std::uint8_t> finish() {
    if (mChunks == 0) return {};
    putAt(0, std::uint32_t(mBytes.size()));
    putAt(4, mChunks);
    return std::move(mBytes);
  }

private:
  void begin(std::uint32_t kind) {
    mChunkStart = mBytes.size();
    put(std::uint32_t(0));
    put(kind);
  }
  void end() {
    while (mBytes.size() % 4) mBytes.push_back(0);
    putAt(mChunkStart, std::uint32_t(mBytes.size() - mChunkStart));
    ++mChunks;
  }
  void put(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) mBytes.push_back(std::uint8_t(v >> (8 * i)));
  }
  void put(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) mBytes.push_back(std::uint8_t(bits >> (8 * i)));
  }
  void put(const AcGePoint3d& p) {
    put(p.x);
    put(p.y);
    put(p.z);
  }
  void put(const AcGeVector3d& v) { put(AcGePoint3d(v.x, v.y, v.z)); }
  void putAt(size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) mBytes[at + size_t(i)] = std::uint8_t(v >> (8 * i));
  }
  // UTF-16LE ended by a zero character, padded to four bytes.
  void putText(const std::u16string& text) {
    for (char16_t c : text) {
      mBytes.push_back(std::uint8_t(c & 0xFF));
      mBytes.push_back(std::uint8_t(c >> 8));
    }
    mBytes.push_back(0);
    mBytes.push_back(0);
    while (mBytes.size() % 4) mBytes.push_back(0);
  }
  void one(std::uint32_t kind, std::uint32_t value) {
    begin(kind);
    put(value);
    end();
  }
  void one(std::uint32_t kind, double value) {
    begin(kind);
    put(value);
    end();
  }
  static std::int64_t placeOf(const std::vector<AcDbObjectId>& records, const AcDbObjectId& id) {
    for (size_t i = 0; i < records.size(); ++i)
      if (records[i] == id) return std::int64_t(i);
    return -1;
  }
  void traits(const RvGiTraits& t, bool fill);
  void styledText(const RvGiPrimitive& p);
  bool widePolyline(const RvGiPrimitive& p);
  void filledPolygon(const RvGiTraits& t, const std::vector<AcGePoint3d>& pts);
  bool filledFaces(const RvGiPrimitive& p);

  std::vector<AcDbObjectId> mLayers, mLinetypes;
  AcDbObjectId mContinuous;
  std::vector<std::uint8_t> mBytes;
  std::uint32_t mChunks = 0;
  size_t mChunkStart = 0;
  bool mFirst = true;
  RvGiTraits mLast;
  bool mLastFill = false;
};

// A text with its style, so that readers show it in the style's font: placement, the text (its length
// in characters, whether it is raw), height, width factor, oblique angle, tracking, the style's flags
// (backward, upside down, vertical, underlined, overlined; bold, italic, charset, pitch), its typeface,
// font and big font.
void ProxyGraphicsWriter::styledText(const RvGiPrimitive& p) {
  const AcGiTextStyle& style = *p.style;
  begin(kChunkUnicodeTextWithStyle);
  put(p.position);
  put(p.normal);
  put(p.direction);
  putText(p.text);
  put(std::uint32_t(p.text.size()));
  put(std::uint32_t(p.raw ? 1 : 0));
  put(p.height);
  put(p.widthFactor);
  put(p.oblique);
  put(style.trackingPercent());
  for (bool flag : {style.isBackward(), style.isUpsideDown(), style.isVertical(), style.isUnderlined(),
                    style.isOverlined(), style.isBold(), style.isItalic()})
    put(std::uint32_t(flag ? 1 : 0));
  put(std::uint32_t(0));  // charset and pitch: the style keeps none to give
  put(std::uint32_t(0));
  putText(style.typeface());
  putText(style.fileName());
  putText(style.bigFontFileName());
  end();
}

// The traits that differ from those the block gave last (all of them before the first primitive).
void ProxyGraphicsWriter::traits(const RvGiTraits& t, bool fill) {
  const bool colorChanged = mFirst || t.hasTrueColor != mLast.hasTrueColor || t.colorIndex != mLast.colorIndex ||
                            (t.hasTrueColor && t.trueColor != mLast.trueColor);
  if (colorChanged) {
    if (t.hasTrueColor) one(kChunkTrueColor, std::uint32_t(t.trueColor.color()));
    else one(kChunkColor, std::uint32_t(t.colorIndex));
  }
  if (mFirst || t.layerId != mLast.layerId) {
    const std::int64_t layer = placeOf(mLayers, t.layerId);
    if (layer >= 0) one(kChunkLayer, std::uint32_t(layer));
  }
  if (mFirst || t.lineTypeId != mLast.lineTypeId) {
    // No line type (a layer's without one, taken by an entity drawn by layer) is a solid line.
    const std::int64_t linetype = placeOf(mLinetypes, t.lineTypeId.isNull() ? mContinuous : t.lineTypeId);
    if (linetype >= 0) one(kChunkLinetype, std::uint32_t(linetype));
  }
  if (mFirst || t.lineWeight != mLast.lineWeight) one(kChunkLineWeight, std::uint32_t(std::int32_t(t.lineWeight)));
  if ((mFirst || t.lineTypeScale != mLast.lineTypeScale) && std::isfinite(t.lineTypeScale))
    one(kChunkLinetypeScale, t.lineTypeScale);
  if ((mFirst || t.thickness != mLast.thickness) && std::isfinite(t.thickness)) one(kChunkThickness, t.thickness);
  // Readers take the fill back to none after each primitive: it is given again for every filled one.
  if (mFirst || fill != mLastFill || fill) one(kChunkFill, std::uint32_t(fill ? 1 : 0));
  mFirst = false;
  mLast = t;
  mLastFill = fill;
}

bool proxyFinite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool proxyFinite(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool primitiveFinite(const RvGiPrimitive& p) {
  for (const AcGePoint3d& q : p.points)
    if (!proxyFinite(q)) return false;
  return proxyFinite(p.center) && std::isfinite(p.radius) && proxyFinite(p.normal) && proxyFinite(p.startVector) &&
         std::isfinite(p.sweepAngle) && proxyFinite(p.position) && proxyFinite(p.direction) &&
         std::isfinite(p.height) && std::isfinite(p.widthFactor) && std::isfinite(p.oblique);
}

// A polyline drawn with a width, flat in the plan, as a lightweight polyline of that constant width
// (its arcs as the recording gave them, a closed one ending where it starts); false for one that is
// not flat, which is written as a polyline without width.
bool ProxyGraphicsWriter::widePolyline(const RvGiPrimitive& p) {
  if (!(p.width > 0.0) || !std::isfinite(p.width) || p.points.size() < 2) return false;
  const AcGeVector3d& n = p.polylineNormal;
  if (!n.isZeroLength() && (n.x != 0.0 || n.y != 0.0 || n.z <= 0.0)) return false;
  const double elevation = p.points[0].z;
  for (const AcGePoint3d& q : p.points)
    if (q.z != elevation) return false;
  traits(p.traits, false);
  ProxyBitWriter bits;
  // The count of vertex identifiers is flagged, so that readers of every version find it.
  const unsigned flags = kLwConstantWidth | kLwVertexIds | (elevation != 0.0 ? kLwElevation : 0u);
  bits.bitShort(std::uint16_t(flags));
  bits.bitDouble(p.width);
  if (flags & kLwElevation) bits.bitDouble(elevation);
  bits.bitLong(std::uint32_t(p.points.size()));
  bits.bitLong(0);  // no vertex identifiers
  bits.rawDouble(p.points[0].x);
  bits.rawDouble(p.points[0].y);
  for (size_t i = 1; i < p.points.size(); ++i) {
    bits.bitDoubleAfter(p.points[i].x, p.points[i - 1].x);
    bits.bitDoubleAfter(p.points[i].y, p.points[i - 1].y);
  }
  begin(kChunkLwPolyline);
  mBytes.insert(mBytes.end(), bits.bytes().begin(), bits.bytes().end());
  end();
  return true;
}

void ProxyGraphicsWriter::filledPolygon(const RvGiTraits& t, const std::vector<AcGePoint3d>& pts) {
  traits(t, true);
  begin(kChunkPolygon);
  put(std::uint32_t(pts.size()));
  for (const AcGePoint3d& q : pts) put(q);
  end();
}

// The faces of a filled shell or mesh, each a filled polygon, as readers fill polygons and not faces;
// false for a shell with holes or a face list that names missing vertices, written as a shell.
bool ProxyGraphicsWriter::filledFaces(const RvGiPrimitive& p) {
  std::vector<std::vector<AcGePoint3d>> faces;
  if (!proxyFacesOf(p, faces)) return false;
  for (const std::vector<AcGePoint3d>& face : faces) filledPolygon(p.traits, face);
  return true;
}

void ProxyGraphicsWriter::add(const RvGiPrimitive& p) {
  if (p.space == RvGiPrimitive::kDisplay || !primitiveFinite(p)) return;
  // Readers draw no clips: what the boundaries hide is left out.
  if (!p.clips.empty()) {
    for (const RvGiPrimitive& piece : clippedForProxy(p)) add(piece);
    return;
  }
  const bool fillAsked = p.traits.fillType == kAcGiFillAlways;
  const bool filled = fillAsked && (p.kind == RvGiPrimitive::kPolygon || p.kind == RvGiPrimitive::kShell ||
                                    p.kind == RvGiPrimitive::kMesh);
  // Readers fill polygons: a filled circle, sector or chord is written as one.
  const bool filledRound =
      fillAsked && p.radius > 0.0 && !p.normal.isZeroLength() &&
      (p.kind == RvGiPrimitive::kCircle || (p.kind == RvGiPrimitive::kArc && p.arcType != kAcGiArcSimple));
  if (filledRound) return filledPolygon(p.traits, proxyArcOutline(p));
  if (filled && (p.kind == RvGiPrimitive::kShell || p.kind == RvGiPrimitive::kMesh) && filledFaces(p)) return;
  switch (p.kind) {
    case RvGiPrimitive::kPolyline:
    case RvGiPrimitive::kPolygon:
      if (p.points.empty()) return;
      if (p.kind == RvGiPrimitive::kPolyline && widePolyline(p)) return;
      traits(p.traits, filled);
      begin(p.kind == RvGiPrimitive::kPolygon ? kChunkPolygon : kChunkPolyline);
      put(std::uint32_t(p.points.size()));
      for (const AcGePoint3d& q : p.points) put(q);
      end();
      return;
    case RvGiPrimitive::kCircle:
      traits(p.traits, filled);
      begin(kChunkCircle);
      put(p.center);
      put(p.radius);
      put(p.normal);
      end();
      return;
    case RvGiPrimitive::kArc:
      traits(p.traits, filled);
      begin(kChunkArc);
      put(p.center);
      put(p.radius);
      put(p.normal);
      put(p.startVector);
      put(p.sweepAngle);
      put(std::uint32_t(p.arcType));
      end();
      return;
    case RvGiPrimitive::kText:
      traits(p.traits, filled);
      if (p.style) {
        styledText(p);
        return;
      }
      begin(kChunkUnicodeText);
      put(p.position);
      put(p.normal);
      put(p.direction);
      put(p.height);
      put(p.widthFactor);
      put(p.oblique);
      putText(p.text);
      end();
      return;
    case RvGiPrimitive::kShell:
      traits(p.traits, filled);
      begin(kChunkShell);
      put(std::uint32_t(p.points.size()));
      for (const AcGePoint3d& q : p.points) put(q);
      put(std::uint32_t(p.faceList.size()));
      for (Adesk::Int32 v : p.faceList) put(std::uint32_t(v));
      put(std::uint32_t(0));  // no edge, face or vertex data
      put(std::uint32_t(0));
      put(std::uint32_t(0));
      end();
      return;
    case RvGiPrimitive::kMesh:
      traits(p.traits, filled);
      begin(kChunkMesh);
      put(std::uint32_t(p.rows));
      put(std::uint32_t(p.columns));
      for (const AcGePoint3d& q : p.points) put(q);
      put(std::uint32_t(0));
      put(std::uint32_t(0));
      put(std::uint32_t(0));
      end();
      return;
    case RvGiPrimitive::kXline:
    case RvGiPrimitive::kRay:
      if (p.points.size() < 2) return;
      traits(p.traits, filled);
      begin(p.kind == RvGiPrimitive::kXline ? kChunkXline : kChunkRay);
      put(p.points[0]);
      put(p.points[1]);
      end();
      return;
  }
}

// --- reading ---------------------------------------------------------------------------------------

// The values of one chunk, read with their bounds checked: a read past the end, or a real that is not
// finite, makes the chunk damaged.
class ProxyChunkReader {
public:
  ProxyChunkReader(const std::uint8_t* data, size_t size) : mData(data), mSize(size) {}
  bool ok() const { return mOk; }
  size_t left() const { return mOk ? mSize - mAt : 0; }
  const std::uint8_t* here() const { return mData + mAt; }
  std::uint32_t u32() {
    if (!need(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(mData[mAt + size_t(i)]) << (8 * i);
    mAt += 4;
    return v;
  }
  double real() {
    if (!need(8)) return 0;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(mData[mAt + size_t(i)]) << (8 * i);
    mAt += 8;
    const double v = std::bit_cast<double>(bits);
    if (!std::isfinite(v)) mOk = false;
    return v;
  }
  AcGePoint3d point() {
    const double x = real(), y = real(), z = real();
    return AcGePoint3d(x, y, z);
  }
  AcGeVector3d vector() {
    const double x = real(), y = real(), z = real();
    return AcGeVector3d(x, y, z);
  }
  // A text ended by a zero character of `width` bytes (2: UTF-16LE, 1: UTF-8), then padding to four
  // bytes.
  std::u16string text(int width) {
    std::u16string out;
    std::string narrow;
    for (;;) {
      if (!need(size_t(width))) return out;
      const std::uint32_t c = width == 2 ? std::uint32_t(mData[mAt] | (mData[mAt + 1] << 8)) : mData[mAt];
      mAt += size_t(width);
      if (c == 0) break;
      if (width == 2) out += char16_t(c);
      else narrow += char(c);
    }
    while (mAt % 4 && mAt < mSize) ++mAt;
    return width == 2 ? out : rv::fromUtf8(narrow);
  }

private:
  bool need(size_t n) {
    if (mOk && mSize - mAt >= n) return true;
    mOk = false;
    return false;
  }
  const std::uint8_t* mData;
  size_t mSize;
  size_t mAt = 0;
  bool mOk = true;
};

// The bit stream of a lightweight polyline chunk, read with its bounds checked as the chunk is.
class ProxyBitReader {
public:
  ProxyBitReader(const std::uint8_t* data, size_t size) : mData(data), mBits(size * 8) {}
  bool ok() const { return mOk; }
  size_t bitsLeft() const { return mOk ? mBits - mAt : 0; }
  std::uint32_t bits(int count) {
    if (!mOk || mBits - mAt < size_t(count)) {
      mOk = false;
      return 0;
    }
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i, ++mAt) v = (v << 1) | ((mData[mAt / 8] >> (7 - mAt % 8)) & 1u);
    return v;
  }
  std::uint32_t rawLong() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= bits(8) << (8 * i);
    return v;
  }
  double rawDouble() {
    std::uint64_t b = 0;
    for (int i = 0; i < 8; ++i) b |= std::uint64_t(bits(8)) << (8 * i);
    return finite(std::bit_cast<double>(b));
  }
  std::int32_t bitShort() {
    switch (bits(2)) {
      case 0: {
        const std::uint32_t lo = bits(8), hi = bits(8);
        return std::int16_t(std::uint16_t(lo | (hi << 8)));
      }
      case 1: return std::int32_t(bits(8));
      case 2: return 0;
      default: return 256;
    }
  }
  std::uint32_t bitLong() {
    switch (bits(2)) {
      case 0: return rawLong();
      case 1: return bits(8);
      case 2: return 0;
      default: mOk = false; return 0;
    }
  }
  double bitDouble() {
    switch (bits(2)) {
      case 0: return rawDouble();
      case 1: return 1.0;
      case 2: return 0.0;
      default: mOk = false; return 0.0;
    }
  }
  // A real given against `before`: the same, its low four bytes or six bytes replaced, or in full.
  double bitDoubleAfter(double before) {
    std::uint64_t b = std::bit_cast<std::uint64_t>(before);
    switch (bits(2)) {
      case 0: return before;
      case 1:
        b &= ~std::uint64_t(0xFFFFFFFFu);
        for (int i = 0; i < 4; ++i) b |= std::uint64_t(bits(8)) << (8 * i);
        return finite(std::bit_cast<double>(b));
      case 2: {
        b &= ~std::uint64_t(0xFFFFFFFFFFFFull);
        const std::uint64_t b4 = bits(8), b5 = bits(8);
        b |= (b4 << 32) | (b5 << 40);
        for (int i = 0; i < 4; ++i) b |= std::uint64_t(bits(8)) << (8 * i);
        return finite(std::bit_cast<double>(b));
      }
      default: return rawDouble();
    }
  }

private:
  double finite(double v) {
    if (!std::isfinite(v)) mOk = false;
    return v;
  }
  const std::uint8_t* mData;
  size_t mBits;
  size_t mAt = 0;
  bool mOk = true;
};

class ProxyGraphicsDrawer {
public:
  ProxyGraphicsDrawer(AcGiWorldDraw* mode, AcDbDatabase* db)
      : mGeometry(mode->geometry()),
        mTraits(mode->subEntityTraits()),
        mLayers(proxyTableRecords(db, AcDbDatabaseImpl::kLayerTable)),
        mLinetypes(proxyTableRecords(db, AcDbDatabaseImpl::kLinetypeTable)),
        mStyles(proxyTableRecords(db, AcDbDatabaseImpl::kTextStyleTable)) {}
  ~ProxyGraphicsDrawer() {
    for (; mTransforms > 0; --mTransforms) mGeometry.popModelTransform();
  }
  ProxyGraphicsDrawer(const ProxyGraphicsDrawer&) = delete;
  ProxyGraphicsDrawer& operator=(const ProxyGraphicsDrawer&) = delete;

  // Draws one chunk; false when it is damaged.
  bool chunk(std::uint32_t kind, ProxyChunkReader& in);

private:
  bool points(ProxyChunkReader& in, std::vector<AcGePoint3d>& out) {
    const std::uint32_t n = in.u32();
    if (!in.ok() || n == 0 || n > in.left() / 24) return false;
    out.resize(n);
    for (AcGePoint3d& p : out) p = in.point();
    return in.ok();
  }
  bool text(ProxyChunkReader& in, int width);
  bool styledText(ProxyChunkReader& in);
  bool lwPolyline(const std::uint8_t* data, size_t size);
  bool shell(ProxyChunkReader& in);
  bool mesh(ProxyChunkReader& in);

  AcGiWorldGeometry& mGeometry;
  AcGiSubEntityTraits& mTraits;
  std::vector<AcDbObjectId> mLayers, mLinetypes, mStyles;
  int mTransforms = 0;
};

bool ProxyGraphicsDrawer::text(ProxyChunkReader& in, int width) {
  const AcGePoint3d position = in.point();
  const AcGeVector3d normal = in.vector(), direction = in.vector();
  const double height = in.real(), widthFactor = in.real(), oblique = in.real();
  const std::u16string message = in.text(width);
  if (!in.ok()) return false;
  if (normal.isZeroLength() || direction.isZeroLength()) return true;  // nothing to place it by
  mGeometry.text(position, normal, direction, height, widthFactor, oblique, message.c_str());
  return true;
}

// A text with its style: the style is the drawing's text style of that font file where it has one (as
// other readers take it), with the height, width factor, oblique angle, flags and fonts the chunk gives.
bool ProxyGraphicsDrawer::styledText(ProxyChunkReader& in) {
  const AcGePoint3d position = in.point();
  const AcGeVector3d normal = in.vector(), direction = in.vector();
  const std::u16string message = in.text(2);
  in.u32();  // its length: the text ends at its zero character
  const bool raw = in.u32() != 0;
  const double height = in.real(), widthFactor = in.real(), oblique = in.real(), tracking = in.real();
  bool flags[7] = {};
  for (bool& flag : flags) flag = in.u32() != 0;
  const int charset = int(in.u32()), pitch = int(in.u32());
  const std::u16string typeface = in.text(2), font = in.text(2), bigFont = in.text(2);
  if (!in.ok()) return false;
  if (normal.isZeroLength() || direction.isZeroLength()) return true;  // nothing to place it by
  AcGiTextStyle style;
  for (const AcDbObjectId& id : mStyles) {
    auto* record = AcDbTextStyleTableRecord::cast(id.stub()->object);
    const ACHAR* file = nullptr;
    if (!record || record->fileName(file) != Acad::eOk || !file) continue;
    if (rv::compareNoCase(file, font) != 0) continue;
    fromAcDbTextStyle(style, id);
    break;
  }
  style.setFileName(font.c_str());
  style.setBigFontFileName(bigFont.c_str());
  if (!typeface.empty()) style.setFont(typeface.c_str(), flags[5], flags[6], charset, pitch);
  style.setTextSize(height);
  style.setXScale(widthFactor);
  style.setObliquingAngle(oblique);
  style.setTrackingPercent(tracking);
  style.setBackward(flags[0]);
  style.setUpsideDown(flags[1]);
  style.setVertical(flags[2]);
  style.setUnderlined(flags[3]);
  style.setOverlined(flags[4]);
  mGeometry.text(position, normal, direction, message.c_str(), -1, raw, style);
  return true;
}

// A lightweight polyline in its bit-stream form: flags, the values they announce, the counts, the
// vertices (each against the one before), bulges, vertex identifiers and widths.
bool ProxyGraphicsDrawer::lwPolyline(const std::uint8_t* data, size_t size) {
  ProxyBitReader in(data, size);
  const unsigned flags = unsigned(in.bitShort());
  double width = 0.0, elevation = 0.0, thickness = 0.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  if (flags & kLwConstantWidth) width = in.bitDouble();
  if (flags & kLwElevation) elevation = in.bitDouble();
  if (flags & kLwThickness) thickness = in.bitDouble();
  if (flags & kLwExtrusion) {
    const double x = in.bitDouble(), y = in.bitDouble(), z = in.bitDouble();
    normal.set(x, y, z);
  }
  const std::uint32_t count = in.bitLong();
  const std::uint32_t bulges = (flags & kLwBulges) ? in.bitLong() : 0;
  const std::uint32_t ids = (flags & kLwVertexIds) ? in.bitLong() : 0;
  const std::uint32_t widths = (flags & kLwWidths) ? in.bitLong() : 0;
  // Every vertex takes at least two bits a coordinate, every other value two bits.
  const size_t least = size_t(count) * 4 + (size_t(bulges) + ids + 2 * size_t(widths)) * 2;
  if (!in.ok() || count == 0 || bulges > count || widths > count || least > in.bitsLeft()) return false;
  std::vector<AcGePoint2d> vertices(count);
  vertices[0].x = in.rawDouble();
  vertices[0].y = in.rawDouble();
  for (std::uint32_t i = 1; i < count; ++i) {
    vertices[i].x = in.bitDoubleAfter(vertices[i - 1].x);
    vertices[i].y = in.bitDoubleAfter(vertices[i - 1].y);
  }
  std::vector<double> bulge(count, 0.0), start(count, 0.0), end(count, 0.0);
  for (std::uint32_t i = 0; i < bulges; ++i) bulge[i] = in.bitDouble();
  for (std::uint32_t i = 0; i < ids; ++i) in.bitLong();
  for (std::uint32_t i = 0; i < widths; ++i) {
    start[i] = in.bitDouble();
    end[i] = in.bitDouble();
  }
  if (!in.ok()) return false;
  if (normal.isZeroLength()) return true;  // nothing to place it by
  AcDbPolyline pline;
  for (std::uint32_t i = 0; i < count; ++i) pline.addVertexAt(i, vertices[i], bulge[i], start[i], end[i]);
  pline.setClosed((flags & kLwClosed) != 0);
  pline.setNormal(normal.normal());
  pline.setElevation(elevation);
  pline.setThickness(thickness);
  if ((flags & kLwConstantWidth) && width > 0.0) pline.setConstantWidth(width);
  mGeometry.pline(pline);
  return true;
}

bool ProxyGraphicsDrawer::shell(ProxyChunkReader& in) {
  std::vector<AcGePoint3d> vertices;
  if (!points(in, vertices)) return false;
  const std::uint32_t n = in.u32();
  if (!in.ok() || n == 0 || n > in.left() / 4) return false;
  std::vector<Adesk::Int32> faces(n);
  for (Adesk::Int32& v : faces) v = Adesk::Int32(in.u32());
  if (!in.ok()) return false;
  // The recording refuses a face list that names missing vertices: drawn as nothing, as there.
  mGeometry.shell(Adesk::UInt32(vertices.size()), vertices.data(), n, faces.data());
  return true;
}

bool ProxyGraphicsDrawer::mesh(ProxyChunkReader& in) {
  const std::uint32_t rows = in.u32(), columns = in.u32();
  if (!in.ok() || rows < 2 || columns < 2 || std::uint64_t(rows) * columns > in.left() / 24) return false;
  std::vector<AcGePoint3d> vertices(size_t(rows) * columns);
  for (AcGePoint3d& p : vertices) p = in.point();
  if (!in.ok()) return false;
  mGeometry.mesh(rows, columns, vertices.data());
  return true;
}

bool ProxyGraphicsDrawer::chunk(std::uint32_t kind, ProxyChunkReader& in) {
  std::vector<AcGePoint3d> pts;
  switch (kind) {
    case kChunkCircle: {
      const AcGePoint3d center = in.point();
      const double radius = in.real();
      const AcGeVector3d normal = in.vector();
      if (!in.ok()) return false;
      if (!normal.isZeroLength()) mGeometry.circle(center, radius, normal);
      return true;
    }
    case kChunkCircle3p: {
      const AcGePoint3d a = in.point(), b = in.point(), c = in.point();
      if (!in.ok()) return false;
      mGeometry.circle(a, b, c);
      return true;
    }
    case kChunkArc: {
      const AcGePoint3d center = in.point();
      const double radius = in.real();
      const AcGeVector3d normal = in.vector(), start = in.vector();
      const double sweep = in.real();
      const std::uint32_t type = in.left() >= 4 ? in.u32() : 0;
      if (!in.ok()) return false;
      const AcGiArcType arcType = type <= kAcGiArcChord ? AcGiArcType(type) : kAcGiArcSimple;
      if (!normal.isZeroLength()) mGeometry.circularArc(center, radius, normal, start, sweep, arcType);
      return true;
    }
    case kChunkArc3p: {
      const AcGePoint3d a = in.point(), b = in.point(), c = in.point();
      const std::uint32_t type = in.left() >= 4 ? in.u32() : 0;
      if (!in.ok()) return false;
      mGeometry.circularArc(a, b, c, type <= kAcGiArcChord ? AcGiArcType(type) : kAcGiArcSimple);
      return true;
    }
    case kChunkPolyline:
    case kChunkPolygon:
      if (!points(in, pts)) return false;
      if (kind == kChunkPolygon) mGeometry.polygon(Adesk::UInt32(pts.size()), pts.data());
      else mGeometry.polyline(Adesk::UInt32(pts.size()), pts.data());
      return true;
    case kChunkPolylineWithNormal: {
      if (!points(in, pts)) return false;
      const AcGeVector3d normal = in.vector();
      if (!in.ok()) return false;
      mGeometry.polyline(Adesk::UInt32(pts.size()), pts.data(), normal.isZeroLength() ? nullptr : &normal);
      return true;
    }
    case kChunkMesh: return mesh(in);
    case kChunkLwPolyline: return lwPolyline(in.here(), in.left());
    case kChunkShell: return shell(in);
    case kChunkText: return text(in, 1);
    case kChunkUnicodeText: return text(in, 2);
    case kChunkUnicodeTextWithStyle: return styledText(in);
    case kChunkXline:
    case kChunkRay: {
      const AcGePoint3d a = in.point(), b = in.point();
      if (!in.ok()) return false;
      if (a.isEqualTo(b)) return true;
      if (kind == kChunkXline) mGeometry.xline(a, b);
      else mGeometry.ray(a, b);
      return true;
    }
    case kChunkColor: {
      const std::uint32_t index = in.u32();
      if (in.ok() && index <= 256) mTraits.setColor(Adesk::UInt16(index));
      return in.ok();
    }
    case kChunkTrueColor: {
      AcCmEntityColor color;
      color.setColor(in.u32());
      if (!in.ok()) return false;
      if (color.isByColor()) mTraits.setTrueColor(color);
      else if (color.isByACI() || color.isByLayer() || color.isByBlock()) mTraits.setColor(color.colorIndex());
      return true;
    }
    case kChunkLayer:
    case kChunkLinetype: {
      const std::uint32_t place = in.u32();
      const std::vector<AcDbObjectId>& records = kind == kChunkLayer ? mLayers : mLinetypes;
      if (!in.ok()) return false;
      if (place >= records.size()) return true;  // a table of another drawing: the entity's own stays
      if (kind == kChunkLayer) mTraits.setLayer(records[place]);
      else mTraits.setLineType(records[place]);
      return true;
    }
    case kChunkMarker: {
      const std::uint32_t marker = in.u32();
      if (in.ok()) mTraits.setSelectionMarker(Adesk::LongPtr(marker));
      return in.ok();
    }
    case kChunkFill: {
      const std::uint32_t fill = in.u32();
      if (in.ok()) mTraits.setFillType(fill ? kAcGiFillAlways : kAcGiFillNever);
      return in.ok();
    }
    case kChunkLineWeight: {
      const Adesk::Int32 weight = Adesk::Int32(in.u32());
      if (in.ok() && rvdbIsLineWeight(weight)) mTraits.setLineWeight(AcDb::LineWeight(weight));
      return in.ok();
    }
    case kChunkLinetypeScale:
    case kChunkThickness: {
      const double v = in.real();
      if (!in.ok()) return false;
      if (kind == kChunkThickness) mTraits.setThickness(v);
      else if (v > 0) mTraits.setLineTypeScale(v);
      return true;
    }
    case kChunkPushMatrix: {
      AcGeMatrix3d m;
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m.entry[r][c] = in.real();
      if (!in.ok() || mTransforms >= kMostProxyTransforms) return false;
      mGeometry.pushModelTransform(m);
      ++mTransforms;
      return true;
    }
    case kChunkPopMatrix:
      if (mTransforms == 0) return false;
      mGeometry.popModelTransform();
      --mTransforms;
      return true;
    default: return true;  // a kind this host does not draw (extents, clips, materials ...)
  }
}

}  // namespace

std::vector<std::uint8_t> proxyGraphicsOf(AcDbEntity* entity, AcDbDatabase* db) {
  if (!entity) return {};
  RvGiDisplayList list;
  recordForProxy(entity, db, list);
  ProxyGraphicsWriter writer(db);
  for (const RvGiPrimitive& p : list.primitives()) writer.add(p);
  return writer.finish();
}

bool drawProxyGraphics(const std::vector<std::uint8_t>& data, AcGiWorldDraw* mode, AcDbDatabase* db) {
  if (!mode || data.size() < kProxyHeadSize) return data.empty();
  ProxyChunkReader head(data.data(), kProxyHeadSize);
  const std::uint32_t total = head.u32();
  if (total < kProxyHeadSize || total > data.size()) return false;
  ProxyGraphicsDrawer drawer(mode, db);
  for (size_t at = kProxyHeadSize; at < total;) {
    if (total - at < 8) return false;
    ProxyChunkReader chunkHead(data.data() + at, 8);
    const std::uint32_t size = chunkHead.u32(), kind = chunkHead.u32();
    if (size < 8 || size > total - at) return false;
    ProxyChunkReader in(data.data() + at + 8, size - 8);
    if (!drawer.chunk(kind, in)) return false;
    at += size;
  }
  return true;
}

}  // namespace rvdb
