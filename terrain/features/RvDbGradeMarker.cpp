// The grade marker: its layout (arrow, grip points), drawing, grips, transformation, explode and filing.
#include "RvDbGradeMarker.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "RvGiWorldDraw.h"
#include "RvSfRegistration.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbpl.h"
#include "gitextstyle.h"
#include "guiddef.h"
#include "rvobServices.h"
#include "rvdxfgroups.h"
#include "rvutAngles.h"

namespace {
// {200BA941-5F72-48A1-966D-AB012CCA8A97}
constexpr CLSID kGradeMarkerClassId = {0x200BA941, 0x5F72, 0x48A1, {0x96, 0x6D, 0xAB, 0x01, 0x2C, 0xCA, 0x8A, 0x97}};
constexpr const ACHAR* kGradeMarkerDxfSubclass = u"RvDbGradeMarker";
constexpr const ACHAR* kGradeMarkerStandardStyle = u"Standard";
// The arrow length and the shaft width in text heights (80/13 and 1/13).
constexpr double kGradeMarkerLength = 6.153846153846153;
constexpr double kGradeMarkerShaft = 0.07692307692307693;

// Groups after the stated ones: the arrow values, the grip points, the precision and the texts.
constexpr int kMarkerDxfAngleArrow = 44;
constexpr int kMarkerDxfIndentUp = 45;
constexpr int kMarkerDxfIndentBelow = 46;
constexpr int kMarkerDxfSizeArrow = 47;
constexpr int kMarkerDxfShift = 48;
constexpr int kMarkerDxfApplyDefaults = 290;
constexpr int kMarkerDxfEndArrow = 11;
constexpr int kMarkerDxfWidthArrow = 12;
constexpr int kMarkerDxfTextUp = 13;
constexpr int kMarkerDxfTextLower = 14;
constexpr int kMarkerDxfPrecision = 281;
constexpr int kMarkerDxfGradeText = 3;
constexpr int kMarkerDxfDistanceText = 4;

void readMarkerText(AcDbDwgFiler* filer, CString& text) {
  ACHAR* read = nullptr;
  if (filer->readString(&read) == Acad::eOk) text = read != nullptr ? read : u"";
  if (read != nullptr) acutDelString(read);
}

bool markerPointIsMeasure(const AcGePoint3d& p) {
  return rvdbIsMeasure(p.x) && rvdbIsMeasure(p.y) && rvdbIsMeasure(p.z);
}

// The text style of the name in the working drawing, else "Standard"; false when neither loads.
bool loadMarkerStyle(const CString& name, AcGiTextStyle& style) {
  if (fromAcDbTextStyle(style, static_cast<const ACHAR*>(name)) == Acad::eOk) return true;
  return fromAcDbTextStyle(style, kGradeMarkerStandardStyle) == Acad::eOk;
}
}  // namespace

RVST_DEFINE_MEMBERS(RvDbGradeMarker,
                    rvsfClass(u"RvDbEntity", u"RVDBGRADEMARKER",
                              rvsfQuotedRegistrationText(u"Object of RvDbGradeMarker", RvSf::kFieldEndTabsBlank),
                              RvSf::kClassProxyFlags))

double RvDbGradeMarker::minSizeArrow() {
  return kGradeMarkerShaft / (2.0 * std::tan(kMinAngleArrow) * kGradeMarkerLength);
}

RvDbGradeMarker::RvDbGradeMarker() = default;

RvDbGradeMarker::RvDbGradeMarker(const AcGePoint3d& position, double angle, Adesk::UInt8 type, double grade,
                                 double distance, const CString& textStyleName, double textHeight,
                                 Adesk::Int32 leftPointNumber, Adesk::Int32 rightPointNumber,
                                 const CString& leftPointSurface, const CString& rightPointSurface,
                                 Adesk::UInt8 precision)
    : mPosition(position),
      mAngle(angle),
      mType(type),
      mGrade(grade),
      mDistance(distance),
      mTextStyleName(textStyleName),
      mTextHeight(textHeight),
      mLeftPointNumber(leftPointNumber),
      mRightPointNumber(rightPointNumber),
      mLeftPointSurface(leftPointSurface),
      mRightPointSurface(rightPointSurface),
      mApplyDefaults(true),
      mPrecision(precision) {
  re_count();
}

RvDbGradeMarker::~RvDbGradeMarker() = default;

// ---- layout ----

AcGePoint3d RvDbGradeMarker::placed(const AcGePoint3d& about, double x, double y) const {
  const double c = std::cos(mAngle);
  const double s = std::sin(mAngle);
  return AcGePoint3d(about.x + c * x - s * y, about.y + s * x + c * y, about.z);
}

void RvDbGradeMarker::placeArrowPoints() {
  const double length = mTextHeight * kGradeMarkerLength;
  const double half = (1.0 - mSizeArrow) * length / 2.0;
  const double width = mSizeArrow * std::tan(mAngleArrow) * length;
  if (mType == kHeadNegative) {
    mEndArrow = placed(mPosition, -(half - mShift), 0.0);
    mWidthArrow = placed(mPosition, -(half - mShift), width);
  } else if (mType == kHeadPositive) {
    mEndArrow = placed(mPosition, half + mShift, 0.0);
    mWidthArrow = placed(mPosition, half + mShift, width);
  } else {
    // The world point (0, 0) turned about the position, as the earlier writers placed it.
    mEndArrow = placed(mPosition, -mPosition.x, -mPosition.y);
    mWidthArrow = mEndArrow;
  }
}

void RvDbGradeMarker::placeTextPoints() {
  mTextUp = placed(mPosition, 0.0, mIndentUp * mTextHeight);
  mTextLower = placed(mPosition, 0.0, -mIndentBelow * mTextHeight);
}

Acad::ErrorStatus RvDbGradeMarker::re_count() {
  if (mApplyDefaults) {
    mShift = 0.0;
    mAngleArrow = kDefaultAngleArrow;
    mIndentUp = kDefaultIndent;
    mIndentBelow = kDefaultIndent;
    mSizeArrow = kDefaultSizeArrow;
    mApplyDefaults = false;
  }
  placeArrowPoints();
  placeTextPoints();
  return Acad::eOk;
}

void RvDbGradeMarker::GetPolyline(const AcGePoint3d& point, const AcGeVector3d& normal, AcDbPolyline& polyline) const {
  assertReadEnabled();
  polyline.reset(Adesk::kFalse, 0);
  polyline.setElevation(point.z);
  polyline.setNormal(normal);
  const double length = mTextHeight * kGradeMarkerLength;
  const double shaft = mTextHeight * kGradeMarkerShaft;
  const double half = (1.0 - mSizeArrow) * length / 2.0;
  const double head = mSizeArrow * 2.0 * std::tan(mAngleArrow) * length;
  const auto at = [&](double x) {
    const AcGePoint3d p = placed(point, x, 0.0);
    return AcGePoint2d(p.x, p.y);
  };
  polyline.addVertexAt(0, at(-(half - mShift)), 0.0, shaft, shaft);
  polyline.addVertexAt(1, at(half + mShift), 0.0, head, 0.0);
  if (mType == kHeadNegative) {
    polyline.addVertexAt(0, at(-(mSizeArrow * length + half - mShift)), 0.0, 0.0, head);
  } else if (mType == kHeadPositive) {
    polyline.addVertexAt(2, at(mSizeArrow * length + half + mShift), 0.0, 0.0, 0.0);
  }
}

void RvDbGradeMarker::GetTextPoints(const AcGePoint3d& point, double a1, double a2, AcGePoint3d& upper,
                                    AcGePoint3d& lower) const {
  assertReadEnabled();
  upper = placed(point, -a1, mIndentUp * mTextHeight);
  lower = placed(point, -a2, -mIndentBelow * mTextHeight - mTextHeight);
}

CString RvDbGradeMarker::gradeString() const {
  assertReadEnabled();
  if (!mGradeText.IsEmpty()) return mGradeText;
  const double g = mGrade / 1000.0;
  double value = 0.0;
  switch (rvobSettingsDrawing(acdbHostApplicationServices()->workingDatabase()).gradeUnit) {
    case 0: value = g * 100.0; break;
    case 1: value = g * 1000.0; break;
    case 2: rvutRdnToDgr(std::atan(g), value); break;
    default: break;
  }
  CString format;
  format.Format(u"%%.%df", static_cast<int>(mPrecision));
  CString text;
  text.Format(format, value);
  return text;
}

CString RvDbGradeMarker::distanceString() const {
  assertReadEnabled();
  if (!mDistanceText.IsEmpty()) return mDistanceText;
  CString text;
  text.Format(u"%.2f", mDistance);
  return text;
}

// ---- drawing, grips, transformation, explode ----

// A missing style draws in "Standard" without renaming the marker's style: the drawing changes no field.
Adesk::Boolean RvDbGradeMarker::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcGeVector3d normal = AcGeVector3d::kZAxis;
  const AcGeVector3d direction = AcGeVector3d(AcGeVector3d::kXAxis).rotateBy(mAngle, normal);
  worldDraw->subEntityTraits().setTrueColor(entityColor());
  AcDbPolyline arrow(3);
  GetPolyline(mPosition, normal, arrow);
  worldDraw->geometry().pline(arrow);
  AcGiTextStyle style;
  if (!loadMarkerStyle(mTextStyleName, style)) return Adesk::kTrue;
  style.setTextSize(mTextHeight);
  const CString gradeText = gradeString();
  const CString distanceText = distanceString();
  const double gradeWidth = style.extents(gradeText, false, -1, true).x;
  const double distanceWidth = style.extents(distanceText, false, -1, true).x;
  AcGePoint3d upper, lower;
  GetTextPoints(mPosition, gradeWidth / 2.0, distanceWidth / 2.0, upper, lower);
  worldDraw->geometry().text(upper, normal, direction, gradeText, -1, Adesk::kTrue, style);
  worldDraw->geometry().text(lower, normal, direction, distanceText, -1, Adesk::kTrue, style);
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbGradeMarker::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(mEndArrow);
  gripPoints.append(mWidthArrow);
  gripPoints.append(mPosition);
  gripPoints.append(mTextUp);
  gripPoints.append(mTextLower);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeMarker::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.isEmpty()) return Acad::eOk;
  assertWriteEnabled();
  const double c = std::cos(mAngle);
  const double s = std::sin(mAngle);
  const double along = c * offset.x + s * offset.y;
  const double across = c * offset.y - s * offset.x;
  const double length = mTextHeight * kGradeMarkerLength;
  switch (indices[0]) {
    case 0: {
      if (mType == kHeadNegative || mType == kHeadPositive) {
        double size =
            mType == kHeadNegative ? (mSizeArrow * length + along) / length : (mSizeArrow * length - along) / length;
        size = std::clamp(size, minSizeArrow(), kMaxSizeArrow);
        if (!std::isfinite(size)) size = mSizeArrow;
        const double grown = (size - mSizeArrow) * length / 2.0;
        mShift += mType == kHeadNegative ? grown : -grown;
        mSizeArrow = size;
      }
      placeArrowPoints();
      break;
    }
    case 1: {
      const double turned = std::atan((mSizeArrow * std::tan(mAngleArrow) * length + across) / (mSizeArrow * length));
      if (std::isfinite(turned)) mAngleArrow = std::clamp(turned, kMinAngleArrow, kMaxAngleArrow);
      placeArrowPoints();
      break;
    }
    case 2:
      mPosition += offset;
      re_count();
      break;
    case 3:
      mIndentUp = std::max(mIndentUp + across / mTextHeight, kDefaultIndent);
      placeTextPoints();
      break;
    case 4:
      mIndentBelow = std::max(mIndentBelow - across / mTextHeight, kDefaultIndent);
      placeTextPoints();
      break;
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeMarker::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mPosition.transformBy(xform);
  mEndArrow.transformBy(xform);
  mWidthArrow.transformBy(xform);
  mTextUp.transformBy(xform);
  mTextLower.transformBy(xform);
  const AcGeVector3d back = mPosition - mEndArrow;
  if (mType == kHeadNegative) {
    setAngle(std::atan2(back.y, back.x));
  } else if (mType == kHeadPositive) {
    setAngle(std::atan2(back.y, back.x) + M_PI);
  }
  return setTextHeight(mTextHeight * xform.scale());
}

Acad::ErrorStatus RvDbGradeMarker::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  std::unique_ptr<RvDbGradeMarker> copy(static_cast<RvDbGradeMarker*>(clone()));
  RvGiWorldDraw draw(const_cast<RvDbGradeMarker*>(this));
  copy->worldDraw(&draw);
  draw.entityArray(entitySet);
  return Acad::eOk;
}

void RvDbGradeMarker::copyFields(const RvDbGradeMarker& other) {
  mPosition = other.mPosition;
  mAngle = other.mAngle;
  mType = other.mType;
  mGrade = other.mGrade;
  mDistance = other.mDistance;
  mTextStyleName = other.mTextStyleName;
  mTextHeight = other.mTextHeight;
  mLeftPointNumber = other.mLeftPointNumber;
  mRightPointNumber = other.mRightPointNumber;
  mLeftPointSurface = other.mLeftPointSurface;
  mRightPointSurface = other.mRightPointSurface;
  mSizeArrow = other.mSizeArrow;
  mAngleArrow = other.mAngleArrow;
  mShift = other.mShift;
  mIndentUp = other.mIndentUp;
  mIndentBelow = other.mIndentBelow;
  mEndArrow = other.mEndArrow;
  mWidthArrow = other.mWidthArrow;
  mTextUp = other.mTextUp;
  mTextLower = other.mTextLower;
  mApplyDefaults = other.mApplyDefaults;
  mPrecision = other.mPrecision;
  mGradeText = other.mGradeText;
  mDistanceText = other.mDistanceText;
}

AcRxObject* RvDbGradeMarker::clone() const {
  assertReadEnabled();
  auto* copy = static_cast<RvDbGradeMarker*>(RvDbEntity::clone());
  if (copy != nullptr) copy->copyFields(*this);
  return copy;
}

Acad::ErrorStatus RvDbGradeMarker::deepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeMarker::wblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeMarker::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kGradeMarkerClassId;
  return Acad::eOk;
}

// ---- accessors ----

#define RV_GRADE_MARKER_FIELD(Type, getter, setter, member) \
  Type RvDbGradeMarker::getter() const {                    \
    assertReadEnabled();                                    \
    return member;                                          \
  }                                                         \
  Acad::ErrorStatus RvDbGradeMarker::setter(Type value) {   \
    assertWriteEnabled();                                   \
    member = value;                                         \
    return Acad::eOk;                                       \
  }
RV_GRADE_MARKER_FIELD(double, SizeArrow, setSizeArrow, mSizeArrow)
RV_GRADE_MARKER_FIELD(double, AngleArrow, setAngelArrow, mAngleArrow)
RV_GRADE_MARKER_FIELD(double, VerticIndentUp, setVerticIndentUp, mIndentUp)
RV_GRADE_MARKER_FIELD(double, VerticIndentBelow, setVerticIndentBelow, mIndentBelow)
RV_GRADE_MARKER_FIELD(double, Shift, setShift, mShift)
RV_GRADE_MARKER_FIELD(Adesk::UInt8, type, setType, mType)
RV_GRADE_MARKER_FIELD(double, grade, setGrade, mGrade)
RV_GRADE_MARKER_FIELD(double, distance, setDistance, mDistance)
RV_GRADE_MARKER_FIELD(Adesk::Int32, leftPointNumber, setLeftPointNumber, mLeftPointNumber)
RV_GRADE_MARKER_FIELD(Adesk::Int32, rightPointNumber, setRightPointNumber, mRightPointNumber)
RV_GRADE_MARKER_FIELD(Adesk::UInt8, precision, setPrecision, mPrecision)
#undef RV_GRADE_MARKER_FIELD

#define RV_GRADE_MARKER_REF_FIELD(Type, getter, setter, member)  \
  Type RvDbGradeMarker::getter() const {                         \
    assertReadEnabled();                                         \
    return member;                                               \
  }                                                              \
  Acad::ErrorStatus RvDbGradeMarker::setter(const Type& value) { \
    assertWriteEnabled();                                        \
    member = value;                                              \
    return Acad::eOk;                                            \
  }
RV_GRADE_MARKER_REF_FIELD(AcGePoint3d, EndArrow, setEndArrow, mEndArrow)
RV_GRADE_MARKER_REF_FIELD(AcGePoint3d, WidthArrow, setWidthArrow, mWidthArrow)
RV_GRADE_MARKER_REF_FIELD(AcGePoint3d, TextUp, setTextUp, mTextUp)
RV_GRADE_MARKER_REF_FIELD(AcGePoint3d, TextLower, setTextLower, mTextLower)
RV_GRADE_MARKER_REF_FIELD(CString, textStyleName, setTextStyleName, mTextStyleName)
RV_GRADE_MARKER_REF_FIELD(CString, leftPointSurface, setLeftPointSurface, mLeftPointSurface)
RV_GRADE_MARKER_REF_FIELD(CString, rightPointSurface, setRightPointSurface, mRightPointSurface)
RV_GRADE_MARKER_REF_FIELD(CString, gradeText, setGradeText, mGradeText)
RV_GRADE_MARKER_REF_FIELD(CString, distanceText, setDistanceText, mDistanceText)
#undef RV_GRADE_MARKER_REF_FIELD

AcGePoint3d RvDbGradeMarker::position() const {
  assertReadEnabled();
  return mPosition;
}

Acad::ErrorStatus RvDbGradeMarker::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
  return re_count();
}

double RvDbGradeMarker::angle() const {
  assertReadEnabled();
  return mAngle;
}

Acad::ErrorStatus RvDbGradeMarker::setAngle(double angle) {
  assertWriteEnabled();
  mAngle = angle;
  return re_count();
}

double RvDbGradeMarker::textHeight() const {
  assertReadEnabled();
  return mTextHeight;
}

Acad::ErrorStatus RvDbGradeMarker::setTextHeight(double height) {
  assertWriteEnabled();
  mTextHeight = height;
  return re_count();
}

bool RvDbGradeMarker::applyDefaults() const {
  assertReadEnabled();
  return mApplyDefaults;
}

// ---- filing ----

// A record is read into a spare marker and taken only whole; reals that are no measures refuse it.
struct RvSfGradeMarkerFiling {
  static Acad::ErrorStatus readDwg(RvDbGradeMarker& m, AcDbDwgFiler* filer) {
    Adesk::UInt32 version = 0;
    if (const Acad::ErrorStatus es = filer->readUInt32(&version); es != Acad::eOk) return es;
    if (version > RvDbGradeMarker::kCurrentVersion) return Acad::eMakeMeProxy;
    if (version == 0) return filer->filerStatus();
    RvDbGradeMarker r;
    r.copyFields(m);
    filer->readPoint3d(&r.mPosition);
    filer->readDouble(&r.mAngle);
    filer->readUInt8(&r.mType);
    filer->readDouble(&r.mGrade);
    filer->readDouble(&r.mDistance);
    readMarkerText(filer, r.mTextStyleName);
    filer->readDouble(&r.mTextHeight);
    Adesk::UInt32 left = 0, right = 0;
    filer->readUInt32(&left);
    filer->readUInt32(&right);
    r.mLeftPointNumber = static_cast<Adesk::Int32>(left);
    r.mRightPointNumber = static_cast<Adesk::Int32>(right);
    readMarkerText(filer, r.mLeftPointSurface);
    readMarkerText(filer, r.mRightPointSurface);
    if (version == 1) {
      r.mShift = 0.0;
      r.mAngleArrow = RvDbGradeMarker::kDefaultAngleArrow;
      r.mIndentUp = RvDbGradeMarker::kDefaultIndent;
      r.mIndentBelow = RvDbGradeMarker::kDefaultIndent;
      r.mSizeArrow = RvDbGradeMarker::kDefaultSizeArrow;
      r.mApplyDefaults = false;
    } else {
      filer->readDouble(&r.mAngleArrow);
      filer->readDouble(&r.mIndentUp);
      filer->readDouble(&r.mIndentBelow);
      filer->readDouble(&r.mSizeArrow);
      filer->readDouble(&r.mShift);
      filer->readBool(&r.mApplyDefaults);
      for (AcGePoint3d* p : {&r.mEndArrow, &r.mWidthArrow, &r.mTextUp, &r.mTextLower}) filer->readPoint3d(p);
    }
    if (version == 1 || version == 2) {
      r.mPrecision = markerPrecisionSetting(filer);
    } else if (version == 3 || version == 4) {
      bool one = false;
      filer->readBool(&one);
      r.mPrecision = one ? 1 : 0;
    } else {
      filer->readUInt8(&r.mPrecision);
    }
    if (version >= 4) {
      readMarkerText(filer, r.mGradeText);
      readMarkerText(filer, r.mDistanceText);
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!measures(r)) return Acad::eInvalidInput;
    if (version == 1) r.re_count();
    m.copyFields(r);
    return filer->filerStatus();
  }

  static Adesk::UInt8 markerPrecisionSetting(AcDbDwgFiler* filer) {
    AcDbDatabase* db = filer->database();
    if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
    const int precision = rvobSettingsDrawing(db).markerPrecision;
    return static_cast<Adesk::UInt8>(std::clamp(precision, 0, 15));
  }

  static bool measures(const RvDbGradeMarker& r) {
    for (double v : {r.mAngle, r.mGrade, r.mDistance, r.mTextHeight, r.mAngleArrow, r.mIndentUp, r.mIndentBelow,
                     r.mSizeArrow, r.mShift})
      if (!rvdbIsMeasure(v)) return false;
    for (const AcGePoint3d* p : {&r.mPosition, &r.mEndArrow, &r.mWidthArrow, &r.mTextUp, &r.mTextLower})
      if (!markerPointIsMeasure(*p)) return false;
    return true;
  }

  static void writeDwg(const RvDbGradeMarker& m, AcDbDwgFiler* filer) {
    filer->writePoint3d(m.mPosition);
    filer->writeDouble(m.mAngle);
    filer->writeUInt8(m.mType);
    filer->writeDouble(m.mGrade);
    filer->writeDouble(m.mDistance);
    filer->writeString(m.mTextStyleName);
    filer->writeDouble(m.mTextHeight);
    filer->writeUInt32(static_cast<Adesk::UInt32>(m.mLeftPointNumber));
    filer->writeUInt32(static_cast<Adesk::UInt32>(m.mRightPointNumber));
    filer->writeString(m.mLeftPointSurface);
    filer->writeString(m.mRightPointSurface);
    filer->writeDouble(m.mAngleArrow);
    filer->writeDouble(m.mIndentUp);
    filer->writeDouble(m.mIndentBelow);
    filer->writeDouble(m.mSizeArrow);
    filer->writeDouble(m.mShift);
    filer->writeBool(m.mApplyDefaults);
    for (const AcGePoint3d* p : {&m.mEndArrow, &m.mWidthArrow, &m.mTextUp, &m.mTextLower}) filer->writePoint3d(*p);
    filer->writeUInt8(m.mPrecision);
    filer->writeString(m.mGradeText);
    filer->writeString(m.mDistanceText);
  }

  static void writeDxf(const RvDbGradeMarker& m, AcDbDxfFiler* filer) {
    filer->writeItem(AcDb::kDxfSubclass, kGradeMarkerDxfSubclass);
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(RvDbGradeMarker::kCurrentVersion));
    filer->writePoint3d(AcDb::kDxfXCoord, m.mPosition);
    filer->writeDouble(AcDb::kDxfReal, m.mAngle);
    filer->writeUInt8(AcDb::kDxfInt8, m.mType);
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), m.mGrade);
    filer->writeDouble(static_cast<AcDb::DxfCode>(42), m.mDistance);
    filer->writeString(AcDb::kDxfTextStyleName, m.mTextStyleName);
    filer->writeDouble(static_cast<AcDb::DxfCode>(43), m.mTextHeight);
    filer->writeInt32(AcDb::kDxfInt32, m.mLeftPointNumber);
    filer->writeInt32(static_cast<AcDb::DxfCode>(91), m.mRightPointNumber);
    filer->writeString(AcDb::kDxfText, m.mLeftPointSurface);
    filer->writeString(static_cast<AcDb::DxfCode>(2), m.mRightPointSurface);
    filer->writeDouble(static_cast<AcDb::DxfCode>(kMarkerDxfAngleArrow), m.mAngleArrow);
    filer->writeDouble(static_cast<AcDb::DxfCode>(kMarkerDxfIndentUp), m.mIndentUp);
    filer->writeDouble(static_cast<AcDb::DxfCode>(kMarkerDxfIndentBelow), m.mIndentBelow);
    filer->writeDouble(static_cast<AcDb::DxfCode>(kMarkerDxfSizeArrow), m.mSizeArrow);
    filer->writeDouble(static_cast<AcDb::DxfCode>(kMarkerDxfShift), m.mShift);
    filer->writeBool(static_cast<AcDb::DxfCode>(kMarkerDxfApplyDefaults), m.mApplyDefaults);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(kMarkerDxfEndArrow), m.mEndArrow);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(kMarkerDxfWidthArrow), m.mWidthArrow);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(kMarkerDxfTextUp), m.mTextUp);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(kMarkerDxfTextLower), m.mTextLower);
    filer->writeUInt8(static_cast<AcDb::DxfCode>(kMarkerDxfPrecision), m.mPrecision);
    filer->writeString(static_cast<AcDb::DxfCode>(kMarkerDxfGradeText), m.mGradeText);
    filer->writeString(static_cast<AcDb::DxfCode>(kMarkerDxfDistanceText), m.mDistanceText);
  }
};

Acad::ErrorStatus RvDbGradeMarker::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersion); es != Acad::eOk) return es;
  RvSfGradeMarkerFiling::writeDwg(*this, filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGradeMarker::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  return RvSfGradeMarkerFiling::readDwg(*this, filer);
}

Acad::ErrorStatus RvDbGradeMarker::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  RvSfGradeMarkerFiling::writeDxf(*this, filer);
  return filer->filerStatus();
}

namespace {
// A real group that must hold a measure; another value is refused like a wrong group (the field keeps its
// value).
bool readMarkerDxfReal(AcDbDxfFiler* filer, int code, double& value) {
  double read = 0.0;
  if (!rvdbReadDxfReal(filer, code, read)) return false;
  if (!rvdbIsMeasure(read)) {
    rvdbDxfExpected(filer, code);
    return false;
  }
  value = read;
  return true;
}

bool readMarkerDxfPoint(AcDbDxfFiler* filer, int code, AcGePoint3d& value) {
  resbuf rb;
  if (!rvdbReadDxfGroup(filer, code, rb)) return false;
  const AcGePoint3d read(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  if (!markerPointIsMeasure(read)) {
    rvdbDxfExpected(filer, code);
    return false;
  }
  value = read;
  return true;
}

bool readMarkerDxfUInt8(AcDbDxfFiler* filer, int code, Adesk::UInt8& value) {
  Adesk::Int32 read = 0;
  if (!rvdbReadDxfInt(filer, code, read)) return false;
  if (read < 0 || read > 255) {
    rvdbDxfExpected(filer, code);
    return false;
  }
  value = static_cast<Adesk::UInt8>(read);
  return true;
}

// Whether the next group has the code (nothing is consumed).
bool markerDxfNextIs(AcDbDxfFiler* filer, int code) {
  resbuf rb;
  if (filer->readResBuf(&rb) != Acad::eOk) return false;
  filer->pushBackItem();
  return rb.restype == code;
}
}  // namespace

// The subclass marker, then the stated groups in their order; a wrong one stops the reading with the fields
// read so far kept. The arrow values, grip points, precision and texts follow when the writer put them
// there, and are taken only whole.
Acad::ErrorStatus RvDbGradeMarker::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(kGradeMarkerDxfSubclass)) return Acad::eBadDxfSequence;
  resbuf rb;
  const Acad::ErrorStatus read = filer->readResBuf(&rb);
  if (read != Acad::eOk || rb.restype != AcDb::kDxfInt16) {
    if (read == Acad::eOk) filer->pushBackItem();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected object version group code %d",
                           static_cast<int>(AcDb::kDxfInt16));
  }
  if (static_cast<Adesk::UInt16>(rb.resval.rint) > kCurrentVersion) return Acad::eMakeMeProxy;
  Adesk::Int32 left = 0, right = 0;
  if (!readMarkerDxfPoint(filer, AcDb::kDxfXCoord, mPosition) || !readMarkerDxfReal(filer, AcDb::kDxfReal, mAngle) ||
      !readMarkerDxfUInt8(filer, AcDb::kDxfInt8, mType) || !readMarkerDxfReal(filer, 41, mGrade) ||
      !readMarkerDxfReal(filer, 42, mDistance) || !rvdbReadDxfText(filer, AcDb::kDxfTextStyleName, mTextStyleName) ||
      !readMarkerDxfReal(filer, 43, mTextHeight) || !rvdbReadDxfInt(filer, AcDb::kDxfInt32, left))
    return filer->filerStatus();
  mLeftPointNumber = left;
  if (!rvdbReadDxfInt(filer, 91, right)) return filer->filerStatus();
  mRightPointNumber = right;
  if (!rvdbReadDxfText(filer, AcDb::kDxfText, mLeftPointSurface) || !rvdbReadDxfText(filer, 2, mRightPointSurface))
    return filer->filerStatus();
  if (!markerDxfNextIs(filer, kMarkerDxfAngleArrow)) return filer->filerStatus();
  RvDbGradeMarker r;
  r.copyFields(*this);
  Adesk::Int32 apply = 0;
  if (!readMarkerDxfReal(filer, kMarkerDxfAngleArrow, r.mAngleArrow) ||
      !readMarkerDxfReal(filer, kMarkerDxfIndentUp, r.mIndentUp) ||
      !readMarkerDxfReal(filer, kMarkerDxfIndentBelow, r.mIndentBelow) ||
      !readMarkerDxfReal(filer, kMarkerDxfSizeArrow, r.mSizeArrow) ||
      !readMarkerDxfReal(filer, kMarkerDxfShift, r.mShift) || !rvdbReadDxfInt(filer, kMarkerDxfApplyDefaults, apply) ||
      !readMarkerDxfPoint(filer, kMarkerDxfEndArrow, r.mEndArrow) ||
      !readMarkerDxfPoint(filer, kMarkerDxfWidthArrow, r.mWidthArrow) ||
      !readMarkerDxfPoint(filer, kMarkerDxfTextUp, r.mTextUp) ||
      !readMarkerDxfPoint(filer, kMarkerDxfTextLower, r.mTextLower) ||
      !readMarkerDxfUInt8(filer, kMarkerDxfPrecision, r.mPrecision) ||
      !rvdbReadDxfText(filer, kMarkerDxfGradeText, r.mGradeText) ||
      !rvdbReadDxfText(filer, kMarkerDxfDistanceText, r.mDistanceText))
    return filer->filerStatus();
  r.mApplyDefaults = apply != 0;
  copyFields(r);
  return filer->filerStatus();
}
