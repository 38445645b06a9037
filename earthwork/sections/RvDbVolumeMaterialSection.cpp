// The material section: calculation of its shapes from surfaces and cross sections, areas, copies,
// erasing and filing.
#include "RvDbVolumeMaterialSection.h"

#include <cmath>
#include <memory>

#include "RvDbCrossSection.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbVolumeComputeMaterials.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvRsAppliedAssembly.h"
#include "RvRsCorridorShape.h"
#include "RvScExports.h"
#include "RvScFiling.h"
#include "RvVlRegistration.h"
#include "RvVlSectionGeometry.h"
#include "RvVlSectionReactors.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "rvcrExports.h"

RVST_DEFINE_MEMBERS(RvDbVolumeMaterialSection, rvvlClass(u"RvDbStyleEntity", u"RVDBMATERIALSECTION",
                                                         u"Object of RvDbMaterialSection", RvVl::kProxyFlagsAll))

namespace {

using rvvlgeom::samePoint;

AcGePoint2dArray vlPolylinePoints(const AcDbPolyline* polyline) {
  AcGePoint2dArray points;
  if (polyline == nullptr) return points;
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint2d p;
    polyline->getPointAt(i, p);
    points.append(p);
  }
  return points;
}

AcDbPolyline* vlNewPolyline(const AcGePoint2dArray& points) {
  auto* polyline = new AcDbPolyline;
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(static_cast<unsigned int>(i), points[i]);
  return polyline;
}

// Appends the points, each skipped when it equals the last kept point.
void vlAppendPoints(AcGePoint2dArray& to, const AcGePoint2dArray& points) {
  for (const AcGePoint2d& p : points) {
    if (!to.isEmpty() && samePoint(to.last(), p)) continue;
    to.append(p);
  }
}

AcGePoint2dArray vlReversed(const AcGePoint2dArray& points) {
  AcGePoint2dArray result;
  for (int i = points.length() - 1; i >= 0; --i) result.append(points[i]);
  return result;
}

// The surface polylines the corridor module's surface-section service gives for a surface along the
// swath: x the 2D fit point's x less the absolute left width, y the matching 3D fit point's z.
void vlSurfacePolylines(const CString& surface, AcGePolyline2d* swath, double leftWidth,
                        RvDbVolumeMaterialSection::ShapeList& out) {
  RvCrSurfaceSection ground;
  const int answer = rvcrGetSurfaceSection(surface, swath, ground);
  const int pairs = static_cast<int>(std::min(ground.spatial.size(), ground.along.size()));
  for (int k = 0; answer != 0 && k < pairs; ++k) {
    const AcGePolyline3d* p3 = ground.spatial[static_cast<size_t>(k)].get();
    const AcGePolyline2d* p2 = ground.along[static_cast<size_t>(k)].get();
    if (p3 == nullptr || p2 == nullptr) continue;
    AcGePoint2dArray points;
    const int count = std::min(p3->numFitPoints(), p2->numFitPoints());
    for (int l = 0; l < count; ++l)
      points.append(AcGePoint2d(p2->fitPointAt(l).x - std::fabs(leftWidth), p3->fitPointAt(l).z));
    out.append(points);
  }
}

}  // namespace

RvDbVolumeMaterialSection::RvDbVolumeMaterialSection() = default;

RvDbVolumeMaterialSection::RvDbVolumeMaterialSection(const RvDbVolumeMaterialSection& other) : RvDbStyleEntity(other) {
  *this = other;
}

RvDbVolumeMaterialSection::~RvDbVolumeMaterialSection() = default;

RvDbVolumeMaterialSection& RvDbVolumeMaterialSection::operator=(const RvDbVolumeMaterialSection& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvDbStyleEntity::operator=(other);
  mSampleLineId = other.mSampleLineId;
  mMaterialDataId = other.mMaterialDataId;
  mMaterialName = other.mMaterialName;
  mMaterialSetName = other.mMaterialSetName;
  mType = other.mType;
  mFirst = other.mFirst;
  mSecond = other.mSecond;
  // The weights go with the shapes they were calculated for.
  mCoeffCut = other.mCoeffCut;
  mCoeffSlope = other.mCoeffSlope;
  mCoeffAdditionalSlope = other.mCoeffAdditionalSlope;
  return *this;
}

AcDbObjectId RvDbVolumeMaterialSection::sampleLineId() const {
  assertReadEnabled();
  return mSampleLineId;
}

void RvDbVolumeMaterialSection::setSampleLineId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSampleLineId = id;
}

AcDbObjectId RvDbVolumeMaterialSection::materialDataId() const {
  assertReadEnabled();
  return mMaterialDataId;
}

void RvDbVolumeMaterialSection::setMaterialDataId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mMaterialDataId = id;
}

CString RvDbVolumeMaterialSection::materialName() const {
  assertReadEnabled();
  return mMaterialName;
}

CString RvDbVolumeMaterialSection::materialSetName() const {
  assertReadEnabled();
  return mMaterialSetName;
}

RvVl::CriteriaType RvDbVolumeMaterialSection::typeCriteria() const {
  assertReadEnabled();
  return mType;
}

double RvDbVolumeMaterialSection::coeffCut() const {
  assertReadEnabled();
  return mCoeffCut;
}

double RvDbVolumeMaterialSection::coeffSlope() const {
  assertReadEnabled();
  return mCoeffSlope;
}

double RvDbVolumeMaterialSection::coeffAdditionalSlope() const {
  assertReadEnabled();
  return mCoeffAdditionalSlope;
}

const RvDbVolumeMaterialSection::ShapeList& RvDbVolumeMaterialSection::firstShapes() const {
  assertReadEnabled();
  return mFirst;
}

const RvDbVolumeMaterialSection::ShapeList& RvDbVolumeMaterialSection::secondShapes() const {
  assertReadEnabled();
  return mSecond;
}

void RvDbVolumeMaterialSection::calculate(const RvRsVolumeMaterial* material) {
  assertWriteEnabled();
  if (material == nullptr) return;
  mMaterialName = material->name();
  const RvDbVolumeMaterialSet* set = material->volumeMaterialSet();
  mMaterialSetName = set != nullptr ? set->name() : CString();
  mFirst.setLogicalLength(0);
  mSecond.setLogicalLength(0);
  double leftWidth = 0.0, rightWidth = 0.0;
  AcGePolyline2d swath;
  {
    AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    leftWidth = line->leftWidth();
    rightWidth = line->rightWidth();
    AcGePoint2dArray ends;
    ends.append(line->pointLocation(leftWidth));
    ends.append(line->pointLocation(rightWidth));
    swath = AcGePolyline2d(ends);
  }
  const RvVl::CriteriaType type = material->type();
  for (int i = 0; i < material->crieriaCount(); ++i) {
    const RvRsVolumeMaterialCriteria* criteria = material->criteriaAt(i);
    if (type >= RvVl::kCriteriaCut && type <= RvVl::kCriteriaSurfaces) {
      calculateSurfaces(criteria, &swath, leftWidth, rightWidth);
    } else if (type == RvVl::kCriteriaShapes) {
      calculateRedSectionShapes(criteria);
    }
  }
  mType = type;
  if (type == RvVl::kCriteriaCut || type == RvVl::kCriteriaSlope || type == RvVl::kCriteriaAdditionalSlope)
    mSecond.setLogicalLength(0);
  mCoeffCut = material->coeffCut();
  mCoeffSlope = material->coeffSlope();
  mCoeffAdditionalSlope = material->coeffAdditionalSlope();
}

void RvDbVolumeMaterialSection::calculateRedSectionShapes(const RvRsVolumeMaterialCriteria* criteria) {
  if (criteria == nullptr) return;
  AcDbObjectId sectionId;
  {
    AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    sectionId = line->redSectionId();
  }
  if (sectionId.isNull()) return;
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  if (section.openStatus() != Acad::eOk) return;
  AcArray<RvRsCorridorShape*> shapes;
  section->appliedAssembly().getShapes(shapes);
  // The shapes stand in section coordinates: their elevations are relative to the section's origin.
  const double base = section->originPoint().z;
  for (int i = 0; i < criteria->dataCount(); ++i) {
    const RvRsVolumeMaterialCriteria::Data item = criteria->dataAt(i);
    if (item.type != RvRsVolumeMaterialCriteria::kDataShapeCode) continue;
    for (const RvRsCorridorShape* shape : shapes) {
      if (!shape->codeContains(item.value)) continue;
      Shape outline;
      shape->getPolyline(outline);
      for (AcGePoint2d& point : outline) point.y += base;
      mFirst.append(outline);
    }
  }
}

void RvDbVolumeMaterialSection::calculateSurfaces(const RvRsVolumeMaterialCriteria* criteria, AcGePolyline2d* swath,
                                                  double leftWidth, double) {
  if (criteria == nullptr) return;
  ShapeList groups[2];
  for (int i = 0; i < criteria->dataCount(); ++i) {
    const RvRsVolumeMaterialCriteria::Data item = criteria->dataAt(i);
    ShapeList& group = groups[item.group == 0 ? 0 : 1];
    if (item.type == RvRsVolumeMaterialCriteria::kDataSurface) {
      vlSurfacePolylines(item.value, swath, leftWidth, group);
    } else if (item.type == RvRsVolumeMaterialCriteria::kDataCrossSection) {
      AcGePoint2dArray points;
      {
        AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
        if (line.openStatus() != Acad::eOk) continue;
        std::unique_ptr<RvDbCrossSection, void (*)(RvDbCrossSection*)> section(
            line->section(item.value, AcDb::kForRead), [](RvDbCrossSection* s) {
              if (s != nullptr) s->close();
            });
        line.close();
        if (section == nullptr) continue;
        AcArray<AcGePoint2d> read;
        section->polyline(read, false);
        for (const AcGePoint2d& p : read) points.append(p);
      }
      if (points.length() > 1) group.append(points);
    }
  }
  if (groups[0].isEmpty() || groups[1].isEmpty()) return;
  const RvRsVolumeMaterial* material = criteria->volumeMaterial();
  if (material == nullptr) return;
  ShapeList first, second;
  switch (material->type()) {
    case RvVl::kCriteriaCut:
    case RvVl::kCriteriaSlope:
    case RvVl::kCriteriaAdditionalSlope:
      createSurfacePolyline(groups[0], first, true);
      createSurfacePolyline(groups[1], second, false);
      break;
    case RvVl::kCriteriaSurfaces:
      first = groups[0];
      second = groups[1];
      break;
    default: return;
  }
  for (const Shape& a : first) {
    for (const Shape& b : second) {
      ShapeList joined, below, above;
      joinSurfacePolyline(a, b, joined, true, &below, &above);
      mFirst.append(below);
      mSecond.append(above);
    }
  }
}

void RvDbVolumeMaterialSection::createSurfacePolyline(const ShapeList& polylines, ShapeList& result, bool upper) {
  result.setLogicalLength(0);
  for (int i = 0; i < polylines.length(); ++i) {
    const Shape& current = polylines[i];
    for (int k = 0; k < result.length(); ++k) {
      ShapeList joined;
      if (!joinSurfacePolyline(current, result[k], joined, upper, nullptr, nullptr) || joined.isEmpty()) continue;
      result[k] = joined.last();
      for (int rest = i + 1; rest < polylines.length(); ++rest) result.append(polylines[rest]);
      const ShapeList again = result;
      createSurfacePolyline(again, result, upper);
      return;
    }
    result.append(current);
  }
}

bool RvDbVolumeMaterialSection::joinSurfacePolyline(const Shape& a, const Shape& b, ShapeList& joined, bool upper,
                                                    ShapeList* below, ShapeList* above) {
  if (a.isEmpty() || b.isEmpty()) return false;
  // Touching or apart along the offset axis.
  const auto endToStart = [&](const Shape& left, const Shape& right) {
    joined.append(left);
    if (right.first().x > left.last().x) {
      joined.append(right);
      return false;
    }
    Shape& last = joined.last();
    const bool same = samePoint(left.last(), right.first());
    for (int i = same ? 1 : 0; i < right.length(); ++i) last.append(right[i]);
    return same;
  };
  if (b.first().x >= a.last().x) return endToStart(a, b);
  if (a.first().x >= b.last().x) return endToStart(b, a);

  Shape pa = a, pb = b, head, tail;
  Shape left, right;
  if (pa.first().x < pb.first().x) {
    rvvlgeom::splitAt(pa, pb.first().x, left, right);
    head = left;
    pa = right;
  } else if (pa.first().x > pb.first().x) {
    rvvlgeom::splitAt(pb, pa.first().x, left, right);
    head = left;
    pb = right;
  }
  if (pa.last().x > pb.last().x) {
    rvvlgeom::splitAt(pa, pb.last().x, left, right);
    pa = left;
    tail = right;
  } else if (pa.last().x < pb.last().x) {
    rvvlgeom::splitAt(pb, pa.last().x, left, right);
    pb = left;
    tail = right;
  }
  Shape result = head;
  if (!pa.isEmpty() && !pb.isEmpty()) {
    const AcGePoint2dArray crossings = rvvlgeom::intersections(pa, pb);
    ShapeList piecesA, piecesB;
    rvvlgeom::splitAtPoints(pa, crossings, piecesA);
    rvvlgeom::splitAtPoints(pb, crossings, piecesB);
    if (piecesA.isEmpty()) {
      piecesA.setLogicalLength(0);
      piecesB.setLogicalLength(0);
      piecesA.append(pa);
      piecesB.append(pb);
    }
    const double tol = rvvlgeom::pointTolerance();
    const int count = std::min(piecesA.length(), piecesB.length());
    for (int i = 0; i < count; ++i) {
      const Shape& ai = piecesA[i];
      const Shape& bi = piecesB[i];
      const double xm = (ai.first().x + ai.last().x) * 0.5;
      const double ya = rvvlgeom::elevationAt(ai, xm);
      const double yb = rvvlgeom::elevationAt(bi, xm);
      const bool aBelow = yb > ya;
      ShapeList* regions = aBelow ? below : above;
      const Shape& envelope = (aBelow == upper) ? bi : ai;
      const Shape& other = (aBelow == upper) ? ai : bi;
      vlAppendPoints(result, envelope);
      if (regions != nullptr && std::fabs(ya - yb) > tol) {
        Shape region;
        vlAppendPoints(region, envelope);
        vlAppendPoints(region, vlReversed(other));
        if (!region.isEmpty() && !samePoint(region.last(), region.first())) region.append(region.first());
        regions->append(region);
      }
    }
  }
  vlAppendPoints(result, tail);
  joined.append(result);
  return true;
}

void RvDbVolumeMaterialSection::trimPolyAt(const AcDbPolyline* polyline, double offset, AcDbPolyline*& left,
                                           AcDbPolyline*& right) {
  AcGePoint2dArray l, r;
  rvvlgeom::splitAt(vlPolylinePoints(polyline), offset, l, r);
  left = vlNewPolyline(l);
  right = vlNewPolyline(r);
}

double RvDbVolumeMaterialSection::elevationAt(const AcDbPolyline* polyline, double offset) {
  return rvvlgeom::elevationAt(vlPolylinePoints(polyline), offset);
}

void RvDbVolumeMaterialSection::getArea(double& first, double& second, bool useCoefficients) const {
  assertReadEnabled();
  double firstWeight = 1.0, secondWeight = 1.0;
  if (useCoefficients) {
    switch (mType) {
      case RvVl::kCriteriaCut: firstWeight = mCoeffCut; break;
      // The only list a type-1 calculation keeps is weighted by the slope coefficient.
      case RvVl::kCriteriaSlope: firstWeight = mCoeffSlope; break;
      case RvVl::kCriteriaAdditionalSlope: firstWeight = mCoeffAdditionalSlope; break;
      case RvVl::kCriteriaSurfaces:
        firstWeight = mCoeffCut;
        secondWeight = mCoeffSlope;
        break;
      default: break;
    }
  }
  first = 0.0;
  second = 0.0;
  for (const Shape& shape : mFirst) first += rvvlgeom::absoluteArea(shape) * firstWeight;
  for (const Shape& shape : mSecond) second += rvvlgeom::absoluteArea(shape) * secondWeight;
}

void RvDbVolumeMaterialSection::update() {
  assertWriteEnabled();
  if (mMaterialDataId.isNull()) return;
  AcDbObjectPointer<RvDbVolumeComputeMaterials> object(mMaterialDataId, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return;
  const RvDbVolumeMaterialSet* set = object->materialSetAt(mMaterialSetName);
  const RvRsVolumeMaterial* material = set != nullptr ? set->materialAt(mMaterialName) : nullptr;
  if (material != nullptr) calculate(material);
}

Acad::ErrorStatus RvDbVolumeMaterialSection::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  const AcDbObjectId parent = isParentForEraseSet() ? idParenForErase() : AcDbObjectId::kNull;
  if (!parent.isNull() && parent == mMaterialDataId) return Acad::eOk;
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(mMaterialDataId, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->volumeSectionRemove(objectId());
  }
  if (!parent.isNull() && parent == mSampleLineId) return Acad::eOk;
  const RvVlLineReactorOff off;
  AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForWrite);
  if (line.openStatus() == Acad::eOk) line->volumeSectionRemove(objectId());
  return Acad::eOk;
}

namespace {

void vlWriteShapes(AcDbDwgFiler* filer, const RvDbVolumeMaterialSection::ShapeList& shapes) {
  filer->writeInt32(shapes.length());
  for (const auto& shape : shapes) {
    filer->writeInt32(shape.length());
    for (const AcGePoint2d& p : shape) filer->writePoint2d(p);
  }
}

void vlReadShapes(rvscfile::Reader& in, RvDbVolumeMaterialSection::ShapeList& shapes) {
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    Adesk::Int32 points = 0;
    in.count(points, rvscfile::NegativeCount::kRefused);
    AcGePoint2dArray shape;
    for (Adesk::Int32 k = 0; in.ok() && k < points; ++k) {
      AcGePoint2d p;
      in.measure(p);
      if (in.ok()) shape.append(p);
    }
    if (in.ok()) shapes.append(shape);
  }
}

}  // namespace

Acad::ErrorStatus RvDbVolumeMaterialSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(mSampleLineId);
  filer->writeHardPointerId(mMaterialDataId);
  vlWriteShapes(filer, mFirst);
  vlWriteShapes(filer, mSecond);
  filer->writeString(mMaterialName);
  filer->writeString(mMaterialSetName);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mType));
  filer->writeDouble(mCoeffCut);
  filer->writeDouble(mCoeffSlope);
  filer->writeDouble(mCoeffAdditionalSlope);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbVolumeMaterialSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  if (version == 0) return filer->filerStatus();
  AcDbObjectId lineId, dataId;
  ShapeList first, second;
  CString materialName, setName;
  Adesk::UInt32 type = 0;
  // Version 1 holds no weights: 1.0 until the section is calculated again.
  double cut = 1.0, slope = 1.0, additional = 1.0;
  in.read(lineId, RvDbSampleLine::desc()).read(dataId, RvDbVolumeComputeMaterials::desc());
  vlReadShapes(in, first);
  vlReadShapes(in, second);
  in.read(materialName).read(setName).read(type);
  if (version >= 2) in.finite(cut).finite(slope).finite(additional);
  if (!in.ok()) return in.status();
  mSampleLineId = lineId;
  mMaterialDataId = dataId;
  mFirst = first;
  mSecond = second;
  mMaterialName = materialName;
  mMaterialSetName = setName;
  mType = static_cast<RvVl::CriteriaType>(type);
  mCoeffCut = cut;
  mCoeffSlope = slope;
  mCoeffAdditionalSlope = additional;
  return filer->filerStatus();
}
