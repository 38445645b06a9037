// The street vertex record: widths by index and side (from the vertex's own lists or its 3D street's
// section), the line properties of each offset line, copies and the record in the street's DWG data.
#include "RvRsStreetVertex.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "RvCvStreetFiling.h"
#include "RvDbStreet3D.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvdbaudit.h"

namespace {

constexpr Adesk::UInt32 kVertexSectionNone = 0xFFFFFFFFu;
// The linetype scale of an offset line that has none.
constexpr double kVertexScaleNone = 1.0;

// The magnitude of an offset index (the smallest int has none that an int holds: it names nothing).
int streetIndexMagnitude(int index) {
  if (index == INT_MIN) return INT_MAX;
  return index < 0 ? -index : index;
}

template <class T>
bool streetListHolds(const AcArray<T>& list, int index) {
  return index >= 0 && index < list.length();
}

}  // namespace

RvRsStreetVertex::RvRsStreetVertex(AcDbObject* owner) : RvRsObject(owner) { setOwnerDbObject(owner); }

RvRsStreetVertex::RvRsStreetVertex(const RvRsStreetVertex& other) = default;

RvRsStreetVertex& RvRsStreetVertex::operator=(const RvRsStreetVertex& other) {
  if (this == &other) return *this;
  RvRsObject::operator=(other);
  mVertex = other.mVertex;
  mRadius = other.mRadius;
  mJoinType = other.mJoinType;
  mThicknesses = other.mThicknesses;
  mScales = other.mScales;
  mLeftWidths = other.mLeftWidths;
  mRightWidths = other.mRightWidths;
  mLineTypes = other.mLineTypes;
  mSectionIndex = other.mSectionIndex;
  mStreet3d = other.mStreet3d;
  return *this;
}

RvRsStreetVertex::RvRsStreetVertex(RvRsStreetVertex* other) : RvRsStreetVertex() {
  if (other != nullptr) *this = *other;
}

RvRsStreetVertex& RvRsStreetVertex::operator=(RvRsStreetVertex* other) {
  if (other != nullptr) *this = *other;
  return *this;
}

RvRsStreetVertex::~RvRsStreetVertex() = default;

RvRsStreetVertex* RvRsStreetVertex::clone() const {
  auto* copy = new RvRsStreetVertex();
  copy->mVertex = AcGePoint3d(mVertex.x, mVertex.y, 0.0);
  copy->mRadius = mRadius;
  copy->mJoinType = mJoinType;
  copy->mThicknesses = mThicknesses;
  copy->mLineTypes = mLineTypes;
  for (int i = 0; i < mLeftWidths.length(); ++i) copy->appendWidth(mLeftWidths[i], mRightWidths[i]);
  copy->mScales = mScales;
  copy->mSectionIndex = mSectionIndex;
  return copy;
}

void RvRsStreetVertex::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  // Class identity, not derivation: a class derived from the 3D street keeps its own widths.
  AcRxClass* street3d = RvDbStreet3D::desc();
  mStreet3d =
      owner != nullptr && street3d != nullptr && owner->isA() == street3d ? static_cast<RvDbStreet3D*>(owner) : nullptr;
}

AcGePoint3d RvRsStreetVertex::getVertex() const {
  assertReadEnabled();
  return AcGePoint3d(mVertex.x, mVertex.y, 0.0);
}

void RvRsStreetVertex::setVertex(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  mVertex = AcGePoint3d(point.x, point.y, 0.0);
}

double RvRsStreetVertex::getRadius() const {
  assertReadEnabled();
  return mRadius;
}

void RvRsStreetVertex::setRadius(double radius) {
  assertWriteEnabled(true, true);
  mRadius = radius;
}

RvRsStreetVertex::RvJoinType RvRsStreetVertex::getJoinType() const {
  assertReadEnabled();
  return mJoinType;
}

void RvRsStreetVertex::setJoinType(RvJoinType joinType) {
  assertWriteEnabled(true, true);
  mJoinType = joinType;
}

AcGePoint3d RvRsStreetVertex::getVertexOffset(const AcGeVector3d& dir, double distance) const {
  assertReadEnabled();
  const AcGePoint3d base(mVertex.x, mVertex.y, 0.0);
  const double length = dir.length();
  if (distance == 0.0 || length == 0.0) return base;
  const AcGePoint3d moved = base + dir * (std::abs(distance) / length);
  return AcGePoint3d(moved.x, moved.y, 0.0);
}

const RvRsStreetSection::COneSection* RvRsStreetVertex::sectionOf() const {
  if (mSectionIndex == -1 || mStreet3d == nullptr) return nullptr;
  const RvRsStreetSection& catalogue = mStreet3d->catalogue();
  if (mSectionIndex < 0 || mSectionIndex >= catalogue.numSections()) return nullptr;
  return &catalogue.section(mSectionIndex);
}

int RvRsStreetVertex::WidthNum() const {
  assertReadEnabled();
  if (const RvRsStreetSection::COneSection* section = sectionOf()) {
    return 1 + static_cast<int>(std::max(section->leftBands.GetSize(), section->rightBands.GetSize()));
  }
  return mLeftWidths.length();
}

double RvRsStreetVertex::getWidth(int index, int side) const {
  assertReadEnabled();
  const int k = streetIndexMagnitude(index);
  if (k == 0) return 0.0;
  if (const RvRsStreetSection::COneSection* section = sectionOf()) {
    const auto& bands = side > 0 ? section->leftBands : section->rightBands;
    if (bands.IsEmpty()) return 0.0;
    return bands[std::min<INT_PTR>(k, bands.GetSize()) - 1].width;
  }
  const AcArray<double>& widths = side > 0 ? mLeftWidths : mRightWidths;
  if (k > widths.length() - 1) return -1.0;
  double sum = 0.0;
  for (int i = 1; i <= k; ++i) sum += widths[i];
  return sum;
}

double RvRsStreetVertex::getWidthRelative(int index, int side) const {
  assertReadEnabled();
  const AcArray<double>& widths = side > 0 ? mLeftWidths : mRightWidths;
  const int k = streetIndexMagnitude(index);
  return streetListHolds(widths, k) ? widths[k] : -1.0;
}

void RvRsStreetVertex::setWidthAt(int index, double left, double right) {
  assertWriteEnabled(true, true);
  const int k = streetIndexMagnitude(index);
  if (!streetListHolds(mLeftWidths, k)) return;
  mLeftWidths[k] = left;
  mRightWidths[k] = right;
}

void RvRsStreetVertex::setWidthSingleAt(int index, int side, double width) {
  assertWriteEnabled(true, true);
  const int k = streetIndexMagnitude(index);
  if (!streetListHolds(mLeftWidths, k)) return;
  (side == -1 ? mLeftWidths : mRightWidths)[k] = width;
}

void RvRsStreetVertex::appendWidth(double left, double right) {
  assertWriteEnabled(true, true);
  mLeftWidths.append(left);
  mRightWidths.append(right);
}

void RvRsStreetVertex::removeWidthAt(int index) {
  assertWriteEnabled(true, true);
  const int k = streetIndexMagnitude(index);
  if (!streetListHolds(mLeftWidths, k)) return;
  mLeftWidths.removeAt(k);
  mRightWidths.removeAt(k);
}

void RvRsStreetVertex::removeWidthAll() {
  assertWriteEnabled(true, true);
  mLeftWidths.removeAll();
  mRightWidths.removeAll();
}

int RvRsStreetVertex::getThickness(int index) const {
  const int k = streetIndexMagnitude(index);
  return streetListHolds(mThicknesses, k) ? mThicknesses[k] : 0;
}

void RvRsStreetVertex::setThicknessAt(int index, int value) {
  assertWriteEnabled(true, true);
  const int k = streetIndexMagnitude(index);
  if (streetListHolds(mThicknesses, k)) mThicknesses[k] = value;
}

void RvRsStreetVertex::appendThickness(int value) {
  assertWriteEnabled(true, true);
  mThicknesses.append(value);
}

void RvRsStreetVertex::removeThicknessAt(int index) {
  assertWriteEnabled(true, true);
  const int k = streetIndexMagnitude(index);
  if (streetListHolds(mThicknesses, k)) mThicknesses.removeAt(k);
}

void RvRsStreetVertex::removeThicknessAll() {
  assertWriteEnabled(true, true);
  mThicknesses.removeAll();
}

int RvRsStreetVertex::ThicknessNum() const {
  assertReadEnabled();
  return mThicknesses.length();
}

AcDbObjectId RvRsStreetVertex::getLineType(int index) const {
  assertReadEnabled();
  return streetListHolds(mLineTypes, index) ? mLineTypes[index] : AcDbObjectId::kNull;
}

void RvRsStreetVertex::setLineTypeAt(int index, const AcDbObjectId& lineType) {
  assertWriteEnabled(true, true);
  if (streetListHolds(mLineTypes, index)) mLineTypes[index] = lineType;
}

void RvRsStreetVertex::removeLineTypeAt(int index) {
  assertWriteEnabled(true, true);
  if (streetListHolds(mLineTypes, index)) mLineTypes.removeAt(index);
}

void RvRsStreetVertex::appendLineType(const AcDbObjectId& lineType) {
  assertWriteEnabled(true, true);
  mLineTypes.append(lineType);
}

void RvRsStreetVertex::removeLineTypeAll() {
  assertWriteEnabled(true, true);
  mLineTypes.removeAll();
}

int RvRsStreetVertex::LineTypeCount() const {
  assertReadEnabled();
  return mLineTypes.length();
}

double RvRsStreetVertex::getScale(int index) const {
  assertReadEnabled();
  return streetListHolds(mScales, index) ? mScales[index] : kVertexScaleNone;
}

void RvRsStreetVertex::setScaleAt(int index, double scale) {
  assertWriteEnabled(true, true);
  if (streetListHolds(mScales, index)) mScales[index] = scale;
}

void RvRsStreetVertex::removeScaleAt(int index) {
  assertWriteEnabled(true, true);
  if (streetListHolds(mScales, index)) mScales.removeAt(index);
}

void RvRsStreetVertex::appendScale(double scale) {
  assertWriteEnabled(true, true);
  mScales.append(scale);
}

void RvRsStreetVertex::removeScaleAll() {
  assertWriteEnabled(true, true);
  mScales.removeAll();
}

int RvRsStreetVertex::ScaleCount() const {
  assertReadEnabled();
  return mScales.length();
}

int RvRsStreetVertex::getSectionIndex() const {
  assertReadEnabled();
  return mSectionIndex;
}

void RvRsStreetVertex::setSectionIndex(int index) {
  assertWriteEnabled(true, true);
  mSectionIndex = index;
}

double RvRsStreetVertex::getSlope(int index, int side) const {
  assertReadEnabled();
  const RvRsStreetSection::COneSection* section = sectionOf();
  if (section == nullptr) return 0.0;
  const auto& bands = side > 0 ? section->leftBands : section->rightBands;
  if (bands.IsEmpty()) return 0.0;
  const int k = streetIndexMagnitude(index);
  const INT_PTR band = (k == 0 || k > bands.GetSize()) ? bands.GetSize() - 1 : k - 1;
  return bands[band].slope;
}

RvCmColor RvRsStreetVertex::getBandColor(int index, int side) const {
  assertReadEnabled();
  const RvRsStreetSection::COneSection* section = sectionOf();
  if (section == nullptr) return RvCmColor();
  if ((side > 0 ? section->leftBands : section->rightBands).IsEmpty()) return RvCmColor();
  const int band = index == INT_MIN ? INT_MIN : index - 1;
  return mStreet3d->catalogue().getBandColor(mSectionIndex, band, side > 0 ? 1 : 0);
}

Acad::ErrorStatus RvRsStreetVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writePoint3d(mVertex);
  filer->writeDouble(mRadius);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mJoinType));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mLeftWidths.length()));
  for (int i = 0; i < mLeftWidths.length(); ++i) filer->writeDouble(mLeftWidths[i]);
  for (int i = 0; i < mRightWidths.length(); ++i) filer->writeDouble(mRightWidths[i]);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mThicknesses.length()));
  for (int i = 0; i < mThicknesses.length(); ++i) filer->writeUInt32(static_cast<Adesk::UInt32>(mThicknesses[i]));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSectionIndex));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mLineTypes.length()));
  for (int i = 0; i < mLineTypes.length(); ++i) filer->writeHardPointerId(AcDbHardPointerId(mLineTypes[i]));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mScales.length()));
  for (int i = 0; i < mScales.length(); ++i) filer->writeDouble(mScales[i]);
  return filer->filerStatus();
}

namespace {

// n values of one kind, each read by readOne(reader, value); false when one did not read.
template <class T, class ReadOne>
bool readVertexValues(rvcvstreet::Reader& in, Adesk::UInt32 n, AcArray<T>& values, ReadOne&& readOne) {
  for (Adesk::UInt32 i = 0; in.ok() && i < n; ++i) {
    T value{};
    readOne(in, value);
    if (in.ok()) values.append(value);
  }
  return in.ok();
}

}  // namespace

Acad::ErrorStatus RvRsStreetVertex::dwgInFieldsVer0(AcDbDwgFiler* filer) {
  rvcvstreet::Reader in(filer);
  AcGePoint3d vertex;
  double radius = 0.0;
  Adesk::UInt32 joinType = 0, widths = 0, thicknesses = 0, sectionIndex = kVertexSectionNone;
  AcArray<double> left, right;
  AcArray<int> weights;
  const auto measure = [](rvcvstreet::Reader& r, double& value) { r.measure(value); };
  in.measure(vertex).measure(radius).uint32(joinType).uint32(widths);
  readVertexValues(in, widths, left, measure);
  readVertexValues(in, widths, right, measure);
  in.uint32(thicknesses);
  readVertexValues(in, thicknesses, weights, [](rvcvstreet::Reader& r, int& value) {
    Adesk::UInt32 read = 0;
    r.uint32(read);
    value = static_cast<int>(read);
  });
  in.uint32(sectionIndex);
  if (!in.ok()) return in.status();
  // A corner is sharp or an arc, and a line is drawn with a host line weight: another value is damage,
  // set to a sharp corner and "ByLayer" and said by a drawing file's audit.
  Adesk::Int32 join = static_cast<Adesk::Int32>(joinType);
  if (!rvdbMendCode(filer, u"a street vertex's corner kind", join, kJoinSharp, kJoinArc, Adesk::Int32(kJoinSharp),
                    u"0 (a sharp corner)"))
    return Acad::eDwgObjectImproperlyRead;
  for (int& weight : weights) {
    if (rvdbIsLineWeight(weight)) continue;
    const std::string read = std::to_string(weight);
    if (!rvdbMendValue(filer, u"a street's line weight " + std::u16string(read.begin(), read.end()) +
                                  u", which is no line weight; set to \"ByLayer\""))
      return Acad::eDwgObjectImproperlyRead;
    weight = AcDb::kLnWtByLayer;
  }
  mVertex = vertex;
  mRadius = radius;
  mJoinType = static_cast<RvJoinType>(join);
  mLeftWidths = left;
  mRightWidths = right;
  mThicknesses = weights;
  mSectionIndex = static_cast<Adesk::Int32>(sectionIndex);
  // One drawing entry per offset line, as the newer record has.
  for (int i = 0; i < weights.length(); ++i) {
    mLineTypes.append(AcDbObjectId::kNull);
    mScales.append(0.0);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsStreetVertex::dwgInFieldsVer1(AcDbDwgFiler* filer) {
  const RvRsStreetVertex before(*this);
  if (const Acad::ErrorStatus es = dwgInFieldsVer0(filer); es != Acad::eOk) return es;
  rvcvstreet::Reader in(filer);
  Adesk::UInt32 lineTypes = 0, scales = 0;
  AcArray<AcDbObjectId> types;
  AcArray<double> factors;
  in.uint32(lineTypes);
  readVertexValues(in, lineTypes, types, [](rvcvstreet::Reader& r, AcDbObjectId& value) {
    r.hardId(value, AcDbLinetypeTableRecord::desc());
  });
  in.uint32(scales);
  readVertexValues(in, scales, factors, [](rvcvstreet::Reader& r, double& value) { r.finite(value); });
  if (!in.ok()) {
    *this = before;
    return in.status();
  }
  mLineTypes = types;
  mScales = factors;
  return filer->filerStatus();
}
