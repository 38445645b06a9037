#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "DbBulgeLoop.h"
#include "DbDxf.h"
#include "DbCurvePath.h"
#include "DbDxf.h"
#include "DbHatchPattern.h"
#include "acgi.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbpl.h"
#include "rvtext.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, HATCH, "AcDb")

namespace {
// Version 2 adds a file's boundary and gradient groups, 3 its seed points; each is written only for a
// hatch that has what it adds.
// Version 4 adds a file's pattern lines.
constexpr Adesk::UInt32 kHatchVersion = 1, kHatchKeptVersion = 2, kHatchSeedsVersion = 3, kHatchLinesVersion = 4;
constexpr Adesk::UInt32 kMaxCount = 1u << 24;
// The most pattern lines, and dashes of a line, a hatch keeps (DXF counts them in 16 bits).
constexpr Adesk::UInt32 kMaxPatternItems = 32767;

// A gradient's groups as the file gave them with its angle (460) turned by `turn`; without one, the
// angle 0 turned is put after the groups of its kind (450 to 453), where writers put it.
std::u16string hatchGradientTurned(const std::u16string& groups, const std::function<double(double)>& turn) {
  AcDbDxfFiler in(groups.c_str()), out;
  resbuf rb;
  bool angleGiven = false;
  for (const rvdb::DxfKeptGroup& group : rvdb::dxfKeptGroups(groups)) angleGiven = angleGiven || group.code == 460;
  while (in.readResBuf(&rb) == Acad::eOk) {
    if (!angleGiven && (rb.restype < 450 || rb.restype > 453)) {
      out.writeDouble(AcDb::DxfCode(460), turn(0.0));
      angleGiven = true;
    }
    if (rb.restype == 460 && std::isfinite(rb.resval.rreal)) rb.resval.rreal = turn(rb.resval.rreal);
    out.writeResBuf(rb);
  }
  if (!angleGiven) out.writeDouble(AcDb::DxfCode(460), turn(0.0));
  return out.text();
}

}  // namespace

AcDbHatch::AcDbHatch() = default;
AcDbHatch::~AcDbHatch() = default;

AcDbHatch::HatchObjectType AcDbHatch::hatchObjectType() const {
  assertReadEnabled();
  return HatchObjectType(mObjectType);
}
Acad::ErrorStatus AcDbHatch::setHatchObjectType(HatchObjectType type) {
  assertWriteEnabled();
  mObjectType = Adesk::Int16(type);
  return Acad::eOk;
}
AcDbHatch::HatchPatternType AcDbHatch::patternType() const {
  assertReadEnabled();
  return HatchPatternType(mPatternType);
}
const ACHAR* AcDbHatch::patternName() const {
  assertReadEnabled();
  return mPatternName.c_str();
}
Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType patType, const ACHAR* patName) {
  if (patType != kUserDefined && (!patName || !*patName)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPatternType = Adesk::Int16(patType);
  mPatternName = patName ? patName : u"_USER";
  mFileLines.clear();  // the pattern is the one set, no longer the file's
  return Acad::eOk;
}
double AcDbHatch::patternAngle() const {
  assertReadEnabled();
  return mAngle;
}
Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
  assertWriteEnabled();
  mAngle = angle;
  return Acad::eOk;
}
double AcDbHatch::patternScale() const {
  assertReadEnabled();
  return mScale;
}
Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
  if (!(scale > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mScale = scale;
  return Acad::eOk;
}
double AcDbHatch::patternSpace() const {
  assertReadEnabled();
  return mSpace;
}
Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) {
  if (!(space > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSpace = space;
  return Acad::eOk;
}
bool AcDbHatch::patternDouble() const {
  assertReadEnabled();
  return mDouble;
}
Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) {
  assertWriteEnabled();
  mDouble = isDouble;
  return Acad::eOk;
}
AcDbHatch::HatchStyle AcDbHatch::hatchStyle() const {
  assertReadEnabled();
  return HatchStyle(mStyle);
}
Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  assertWriteEnabled();
  mStyle = Adesk::Int16(style);
  return Acad::eOk;
}
bool AcDbHatch::associative() const {
  assertReadEnabled();
  return mAssociative;
}
Acad::ErrorStatus AcDbHatch::setAssociative(bool a) {
  assertWriteEnabled();
  mAssociative = a;
  return Acad::eOk;
}
AcGeVector3d AcDbHatch::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = n.normal();
  return Acad::eOk;
}
double AcDbHatch::elevation() const {
  assertReadEnabled();
  return mElevation;
}
Acad::ErrorStatus AcDbHatch::setElevation(double e) {
  assertWriteEnabled();
  mElevation = e;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::insertLoopAt(int loopIndex, Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                          const AcGeDoubleArray& bulges) {
  if (loopIndex < 0 || size_t(loopIndex) > mLoops.size()) return Acad::eInvalidIndex;
  if (vertices.length() < 2 || (bulges.length() != 0 && bulges.length() != vertices.length()))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mDxfLoopGroups.clear();  // the loops are no longer as read
  Loop loop;
  loop.type = loopType | kPolyline;
  for (int i = 0; i < vertices.length(); ++i) loop.pts.push_back(vertices[i]);
  // A loop given with its first vertex repeated at the end is the same loop.
  if (loop.pts.size() > 2 && loop.pts.front().isEqualTo(loop.pts.back())) loop.pts.pop_back();
  for (size_t i = 0; i < loop.pts.size(); ++i) loop.bulges.push_back(bulges.length() ? bulges[int(i)] : 0.0);
  mLoops.insert(mLoops.begin() + loopIndex, std::move(loop));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
  return insertLoopAt(int(mLoops.size()), loopType, vertices, bulges);
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& dbObjIds) {
  if (dbObjIds.length() != 1) return Acad::eInvalidInput;
  AcDbEntity* ent = nullptr;
  Acad::ErrorStatus es = acdbOpenAcDbEntity(ent, dbObjIds[0], AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges;
  if (auto* pl = AcDbPolyline::cast(ent)) {
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
      AcGePoint2d p;
      double b;
      pl->getPointAt(i, p);
      pl->getBulgeAt(i, b);
      pts.append(p);
      bulges.append(b);
    }
  } else if (auto* c = AcDbCircle::cast(ent)) {
    AcGePoint3d ctr = c->center();
    pts.append(AcGePoint2d(ctr.x + c->radius(), ctr.y));
    pts.append(AcGePoint2d(ctr.x - c->radius(), ctr.y));
    bulges.append(1.0);
    bulges.append(1.0);
  } else {
    ent->close();
    return Acad::eNotApplicable;
  }
  ent->close();
  return appendLoop(loopType, pts, bulges);
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int loopIndex) {
  if (loopIndex < 0 || size_t(loopIndex) >= mLoops.size()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mDxfLoopGroups.clear();  // the loops are no longer as read
  mLoops.erase(mLoops.begin() + loopIndex);
  return Acad::eOk;
}

int AcDbHatch::numLoops() const {
  assertReadEnabled();
  return int(mLoops.size());
}
Adesk::Int32 AcDbHatch::loopTypeAt(int loopIndex) const {
  assertReadEnabled();
  return loopIndex >= 0 && size_t(loopIndex) < mLoops.size() ? mLoops[size_t(loopIndex)].type : 0;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  if (loopIndex < 0 || size_t(loopIndex) >= mLoops.size()) return Acad::eInvalidIndex;
  const Loop& l = mLoops[size_t(loopIndex)];
  loopType = l.type;
  for (const AcGePoint2d& p : l.pts) vertices.append(p);
  for (double b : l.bulges) bulges.append(b);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) { return mLoops.empty() ? Acad::eInvalidInput : Acad::eOk; }

Acad::ErrorStatus AcDbHatch::getArea(double& area) const {
  assertReadEnabled();
  area = rvdbNestedArea(mLoops);
  return Acad::eOk;
}

// A loop as world pieces, closed back to its first vertex.
RvDbCurvePath AcDbHatch::loopPath(const Loop& l) const { return rvdbLoopPath(l.pts, l.bulges, mElevation, mNormal); }

AcGePoint3d AcDbHatch::toWorld(const AcGePoint2d& p) const { return rvdbPlaneToWorld(p, mElevation, mNormal); }

// A solid hatch (and a gradient) is one filled shell over its loops, each loop after the first a hole,
// so that islands stay open; a pattern is its line families cut to the loops. A pattern too fine for
// its area shows the loops instead.
// The style chooses the loops of an outside file's hatch by their kinds, as its writer marked them:
// outer (1) the external and outermost ones, ignore (2) the external ones only; the normal style, and a
// hatch none of whose loops is marked external, all of them.
Adesk::Boolean AcDbHatch::subWorldDraw(AcGiWorldDraw* mode) {
  if (mLoops.empty()) return true;
  bool marked = false;
  for (const Loop& l : mLoops) marked = marked || (l.type & kExternal) != 0;
  std::vector<std::vector<AcGePoint2d>> outlines;
  for (const Loop& l : mLoops) {
    const bool drawn =
        !marked || mStyle == kNormal || (l.type & kExternal) != 0 || (mStyle == kOuter && (l.type & kOutermost) != 0);
    if (drawn) outlines.push_back(rvdbLoopOutline(l.pts, l.bulges));
  }
  if (isSolidFill()) {
    if (!mDxfGradientGroups.empty() && rvdbHatchGradientOf(mDxfGradientGroups).on) drawGradient(mode, outlines);
    else drawSolidFill(mode, outlines);
    return true;
  }
  std::vector<RvDbHatchSegment> segments;
  if (!rvdbHatchSegments(outlines, patternFamilies(), segments)) {
    for (const Loop& l : mLoops) rvdbDrawPath(mode, loopPath(l));
    return true;
  }
  for (const RvDbHatchSegment& s : segments) {
    const AcGePoint3d ends[2] = {toWorld(s.from), toWorld(s.to)};
    mode->geometry().polyline(2, ends);
  }
  return true;
}

Acad::ErrorStatus AcDbHatch::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  if (mLoops.empty() || isSolidFill()) return Acad::eNotApplicable;
  std::vector<std::vector<AcGePoint2d>> outlines;
  for (const Loop& l : mLoops) outlines.push_back(rvdbLoopOutline(l.pts, l.bulges));
  std::vector<RvDbHatchSegment> segments;
  if (!rvdbHatchSegments(outlines, patternFamilies(), segments)) return Acad::eNotApplicable;
  for (const RvDbHatchSegment& s : segments) {
    auto* line = new AcDbLine(toWorld(s.from), toWorld(s.to));
    line->setPropertiesFrom(this);
    entitySet.append(line);
  }
  return Acad::eOk;
}

bool AcDbHatch::isSolidFill() const {
  if (mObjectType == kGradientObject) return true;
  return mPatternType != kUserDefined && rv::compareNoCase(mPatternName, u"SOLID") == 0;
}

std::vector<RvDbHatchLineFamily> AcDbHatch::patternFamilies() const {
  if (mPatternType == kUserDefined) {
    // Lines at the pattern's angle and spacing, crossed by a second set at right angles when doubled.
    std::vector<RvDbHatchLineFamily> lines(mDouble ? 2 : 1);
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i].angle = mAngle + (i == 0 ? 0.0 : 3.14159265358979323846 / 2);
      lines[i].offset.set(0.0, mSpace);
    }
    return lines;
  }
  if (fileLinesApply()) {
    std::vector<RvDbHatchLineFamily> families;
    for (const RvDbHatchPatternLine& line : mFileLines) families.push_back(rvdbHatchFamilyOf(line));
    if (mAngle == mFileLinesAngle && mScale == mFileLinesScale) return families;
    return rvdbPlacedHatchPattern(std::move(families), mAngle - mFileLinesAngle, mScale / mFileLinesScale);
  }
  return rvdbPlacedHatchPattern(rvdbPredefinedHatchPattern(mPatternName), mAngle, mScale);
}

bool AcDbHatch::fileLinesApply() const { return !mFileLines.empty() && mPatternType != kUserDefined && !isSolidFill(); }

void AcDbHatch::drawSolidFill(AcGiWorldDraw* mode, const std::vector<std::vector<AcGePoint2d>>& outlines) const {
  std::vector<AcGePoint3d> vertices;
  std::vector<Adesk::Int32> faces;
  for (const std::vector<AcGePoint2d>& outline : outlines) {
    if (outline.size() < 3) continue;
    const Adesk::Int32 count = static_cast<Adesk::Int32>(outline.size());
    faces.push_back(faces.empty() ? count : -count);
    for (const AcGePoint2d& p : outline) {
      faces.push_back(static_cast<Adesk::Int32>(vertices.size()));
      vertices.push_back(toWorld(p));
    }
  }
  if (faces.empty()) return;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const AcGiFillType fill = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  mode->geometry().shell(static_cast<Adesk::UInt32>(vertices.size()), vertices.data(),
                         static_cast<Adesk::UInt32>(faces.size()), faces.data());
  traits.setFillType(fill);
}

// A gradient as bands across its direction, each filled in its share of the way from the first colour
// to the second.
void AcDbHatch::drawGradient(AcGiWorldDraw* mode, const std::vector<std::vector<AcGePoint2d>>& outlines) const {
  constexpr int kBands = 48;
  const RvDbHatchGradient g = rvdbHatchGradientOf(mDxfGradientGroups);
  const AcGeVector2d along(std::cos(g.angle), std::sin(g.angle));
  double lo = 1e300, hi = -1e300;
  for (const std::vector<AcGePoint2d>& outline : outlines)
    for (const AcGePoint2d& p : outline) {
      lo = std::min(lo, p.asVector().dotProduct(along));
      hi = std::max(hi, p.asVector().dotProduct(along));
    }
  if (!(hi > lo)) return drawSolidFill(mode, outlines);
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const AcCmEntityColor own = traits.trueColor();
  auto channel = [&](int shift, double t) {
    const double a = double((g.colors[0] >> shift) & 0xFF), b = double((g.colors[1] >> shift) & 0xFF);
    return Adesk::UInt8(std::lround(a + (b - a) * t));
  };
  for (int k = 0; k < kBands; ++k) {
    const double t = (k + 0.5) / kBands;
    traits.setTrueColor(AcCmEntityColor(channel(16, t), channel(8, t), channel(0, t)));
    std::vector<std::vector<AcGePoint2d>> band;
    // Each band a little wider than its share, so that no seam shows between neighbours.
    const double from = lo + (hi - lo) * k / kBands, to = lo + (hi - lo) * (k + 1.02) / kBands;
    for (const std::vector<AcGePoint2d>& outline : outlines) band.push_back(rvdbHatchSlab(outline, along, from, to));
    drawSolidFill(mode, band);
  }
  traits.setTrueColor(own);
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (n.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  n = n.normal();
  AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(n);
  double elev = mElevation;
  for (Loop& l : mLoops)
    for (size_t i = 0; i < l.pts.size(); ++i) {
      AcGePoint3d p = toWorld(l.pts[i]);
      p.transformBy(xform).transformBy(toPlane);
      l.pts[i].set(p.x, p.y);
      elev = p.z;
      if (xform.det() < 0) l.bulges[i] = -l.bulges[i];
    }
  for (AcGePoint2d& seed : mSeeds) {
    AcGePoint3d p = toWorld(seed);
    p.transformBy(xform).transformBy(toPlane);
    seed.set(p.x, p.y);
  }
  // A file's gradient runs the way the transformation takes its direction in the plane.
  if (!mDxfGradientGroups.empty()) {
    const AcGePoint3d origin = toWorld(AcGePoint2d(0, 0));
    mDxfGradientGroups = hatchGradientTurned(mDxfGradientGroups, [&](double angle) {
      AcGeVector3d along = toWorld(AcGePoint2d(std::cos(angle), std::sin(angle))) - origin;
      along.transformBy(xform).transformBy(toPlane);
      return along.x == 0 && along.y == 0 ? angle : std::atan2(along.y, along.x);
    });
  }
  mNormal = n;
  mElevation = elev;
  mScale *= xform.scale();
  mDxfLoopGroups.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents& extents) const {
  if (mLoops.empty()) return Acad::eInvalidExtents;
  extents = AcDbExtents();
  for (const Loop& l : mLoops) loopPath(l).extents(extents);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // A hatch with a boundary, a gradient or seed points kept from a DXF file files them after the rest.
  const bool lines = !mFileLines.empty(), seeds = lines || !mSeeds.empty();
  const bool kept = seeds || !mDxfLoopGroups.empty() || !mDxfGradientGroups.empty();
  f->writeUInt32(lines ? kHatchLinesVersion : seeds ? kHatchSeedsVersion : kept ? kHatchKeptVersion : kHatchVersion);
  f->writeInt16(mObjectType);
  f->writeInt16(mPatternType);
  f->writeInt16(mStyle);
  f->writeString(mPatternName.c_str());
  f->writeDouble(mAngle);
  f->writeDouble(mScale);
  f->writeDouble(mSpace);
  f->writeDouble(mElevation);
  f->writeBool(mDouble);
  f->writeBool(mAssociative);
  f->writeVector3d(mNormal);
  f->writeUInt32(Adesk::UInt32(mLoops.size()));
  for (const Loop& l : mLoops) {
    f->writeInt32(l.type);
    f->writeUInt32(Adesk::UInt32(l.pts.size()));
    for (size_t i = 0; i < l.pts.size(); ++i) {
      f->writePoint2d(l.pts[i]);
      f->writeDouble(l.bulges[i]);
    }
  }
  if (kept) {
    f->writeString(mDxfLoopGroups.c_str());
    f->writeString(mDxfGradientGroups.c_str());
  }
  if (seeds) {
    f->writeUInt32(Adesk::UInt32(mSeeds.size()));
    for (const AcGePoint2d& p : mSeeds) f->writePoint2d(p);
  }
  if (lines) {
    f->writeDouble(mFileLinesAngle);
    f->writeDouble(mFileLinesScale);
    f->writeUInt32(Adesk::UInt32(mFileLines.size()));
    for (const RvDbHatchPatternLine& line : mFileLines) {
      f->writeDouble(line.angle);
      f->writePoint2d(line.base);
      f->writeVector2d(line.offset);
      f->writeUInt32(Adesk::UInt32(line.dashes.size()));
      for (double d : line.dashes) f->writeDouble(d);
    }
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, nLoops = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kHatchLinesVersion) return Acad::eMakeMeProxy;
  ACHAR* name = nullptr;
  f->readInt16(&mObjectType);
  f->readInt16(&mPatternType);
  f->readInt16(&mStyle);
  f->readString(&name);
  mPatternName = name ? name : u"";
  std::free(name);
  f->readDouble(&mAngle);
  f->readDouble(&mScale);
  f->readDouble(&mSpace);
  f->readDouble(&mElevation);
  f->readBool(&mDouble);
  f->readBool(&mAssociative);
  f->readVector3d(&mNormal);
  if (f->readUInt32(&nLoops) != Acad::eOk) return f->filerStatus();
  if (nLoops > kMaxCount) return Acad::eFilerError;
  std::vector<Loop> loops;
  for (Adesk::UInt32 k = 0; k < nLoops && f->filerStatus() == Acad::eOk; ++k) {
    Loop l;
    Adesk::UInt32 n = 0;
    f->readInt32(&l.type);
    if (f->readUInt32(&n) != Acad::eOk) break;
    if (n > kMaxCount || n < 1) return Acad::eFilerError;
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
      AcGePoint2d p;
      double b = 0;
      f->readPoint2d(&p);
      f->readDouble(&b);
      l.pts.push_back(p);
      l.bulges.push_back(b);
    }
    loops.push_back(std::move(l));
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  mLoops = std::move(loops);
  mDxfLoopGroups.clear();
  mDxfGradientGroups.clear();
  mSeeds.clear();
  if (v >= kHatchKeptVersion) {
    ACHAR *boundary = nullptr, *gradient = nullptr;
    f->readString(&boundary);
    f->readString(&gradient);
    mDxfLoopGroups = boundary ? boundary : u"";
    mDxfGradientGroups = gradient ? gradient : u"";
    std::free(boundary);
    std::free(gradient);
    // The groups are written into DXF as they stand: damaged ones (a group that would start an object
    // or a subclass there, a value not of its code's form) refuse the hatch. A boundary names its
    // source objects (330), as the file gave them.
    const bool sound =
        rvdb::dxfKeptGroupsSound(mDxfLoopGroups,
                                 [](int code) { return code == 330 || !rvdb::dxfStructuralCode(code); }) &&
        rvdb::dxfKeptGroupsSound(mDxfGradientGroups, [](int code) { return !rvdb::dxfStructuralCode(code); });
    if (f->filerStatus() == Acad::eOk && !sound) return Acad::eFilerError;
  }
  if (v >= kHatchSeedsVersion && f->filerStatus() == Acad::eOk) {
    Adesk::UInt32 n = 0;
    if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
    if (n > kMaxCount) return Acad::eFilerError;
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
      AcGePoint2d p;
      f->readPoint2d(&p);
      mSeeds.push_back(p);
    }
  }
  mFileLines.clear();
  mFileLinesAngle = 0;
  mFileLinesScale = 1;
  if (v >= kHatchLinesVersion && f->filerStatus() == Acad::eOk) {
    // As a file's reader takes them: every value finite.
    Adesk::UInt32 n = 0;
    f->readDouble(&mFileLinesAngle);
    f->readDouble(&mFileLinesScale);
    if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
    bool sound = n >= 1 && n <= kMaxPatternItems && std::isfinite(mFileLinesAngle) && std::isfinite(mFileLinesScale);
    for (Adesk::UInt32 i = 0; i < n && sound && f->filerStatus() == Acad::eOk; ++i) {
      RvDbHatchPatternLine line;
      Adesk::UInt32 dashes = 0;
      f->readDouble(&line.angle);
      f->readPoint2d(&line.base);
      f->readVector2d(&line.offset);
      if (f->readUInt32(&dashes) != Acad::eOk) break;
      sound = dashes <= kMaxPatternItems && rvdbHatchPatternLineFinite(line);
      for (Adesk::UInt32 k = 0; k < dashes && sound && f->filerStatus() == Acad::eOk; ++k) {
        double d = 0;
        f->readDouble(&d);
        sound = std::isfinite(d);
        line.dashes.push_back(d);
      }
      mFileLines.push_back(std::move(line));
    }
    if (f->filerStatus() == Acad::eOk && !sound) {
      mFileLines.clear();
      return Acad::eFilerError;
    }
  }
  return f->filerStatus();
}
