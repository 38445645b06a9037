#include "RvDbAlignmentErrorStyle.h"

#include <memory>

#include "RvAgFiling.h"
#include "RvAgObjectManager.h"
#include "RvStObjectCopies.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rvutColors.h"
#include "RvAgRegistration.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbAlignmentErrorStyle,
                    rvagClass(u"RvDbObjectStyle", u"RVDBALIGNMENTERRORSTYLE", u"Стиль отображения нарушений трассы",
                              RvAg::kSeparatorTabsBlank))

namespace rvagerrorstyle {

struct ComponentDefault {
  const ACHAR* caption;
  bool visible;
  const ACHAR* colour;  // a colour index as text; null keeps BYLAYER
};

constexpr ComponentDefault kComponents[RvDbAlignmentErrorStyle::kComponentCount] = {
    {u"План - Значок нарушения", true, u"2"},
    {u"План - Символ нарушения", true, u"250"},
    {u"Контурные ограничения", false, nullptr},
    {u"Профиль - Значок нарушения", false, u"1"},
    {u"Профиль - Символ нарушения", false, u"5"},
    {u"Профиль - Зона минимального уклона", false, nullptr},
    {u"Профиль - Зона вертикальной кривой", false, nullptr},
};

// Both captions begin with a blank.
constexpr const ACHAR* kHatchCaptions[RvDbAlignmentErrorStyle::kHatchCount] = {
    u" Профиль - Зона минимального уклона",
    u" Профиль - Зона вертикальной кривой",
};

struct DefaultRow {
  double radius, minLength, maxLength;
};
constexpr DefaultRow kDefaultRows[] = {
    {4000, 20, 20}, {3000, 20, 20}, {2500, 20, 20}, {2000, 20, 20}, {1800, 20, 20}, {1500, 20, 20},
    {1200, 20, 20}, {1000, 30, 40}, {800, 30, 40},  {700, 30, 40},  {600, 30, 60},  {500, 30, 60},
    {400, 60, 100}, {350, 80, 120}, {300, 80, 160}, {250, 80, 160},
};

// Visits the style's own filed fields up to the profile norms, in filing order.
template <class Visit, class V, class Id>
void visitFields(Visit& v, V& x, Id& planText, Id& borderLayer, Id& profileText) {
  v(planText);
  v(x.planSignOffset);
  v(x.planSignSize);
  v(x.tangentCheckAngle);
  v(x.tangentMaxAngle);
  v(x.tangentCheckMinLength);
  v(x.tangentMinLengthSameDegree);
  v(x.tangentMinLengthDifferentDegree);
  v(x.tangentCheckMaxLength);
  v(x.tangentMaxLengthSameDegree);
  v(x.tangentMaxLengthDifferentDegree);
  v(x.curveCheckMinRadius);
  v(x.curveMinRadius);
  v(x.curveCheckMaxRadius);
  v(x.curveMaxRadius);
  v(x.curveCheckMinLength);
  v(x.curveMinLength);
  v(x.curveCheckMaxLength);
  v(x.curveMaxLength);
  v(x.curveCheckSameDegreeCount);
  v(x.curveSameDegreeCount);
  v(x.curveCheckMaxDeltaSameDegree);
  v(x.curveMaxDeltaSameDegree);
  v(x.spiralCheckMinLength);
  v(x.spiralMinLength);
  v(x.spiralCheckMaxLength);
  v(x.spiralMaxLength);
  v(x.spiralCheckSamplingStep);
  v(x.spiralSamplingStep);
  v(x.borderCheck);
  v(borderLayer);
  v(profileText);
  v(x.profileSignOffset);
  v(x.profileSignSize);
  v(x.profileVerticalCurveLeftOffset);
  v(x.profileVerticalCurveRightOffset);
  v(x.profileGradeMinimumLeftOffset);
  v(x.profileGradeMinimumRightOffset);
  v(x.profileCheckGeometry);
  v(x.profileCheckGradeMinimum);
  v(x.profileGradeMinimum);
  v(x.profileCheckGrade);
  v(x.profileGradeIn);
  v(x.profileGradeOut);
  v(x.profileCheckGradeChange);
  v(x.profileGradeChangeCrest);
  v(x.profileGradeChangeSag);
  v(x.profileCheckRadius);
  v(x.profileRadiusCrest);
  v(x.profileRadiusSag);
  v(x.profileCheckLength);
  v(x.profileLength);
}

struct FieldWriter {
  AcDbDwgFiler* filer;
  void operator()(bool value) const { filer->writeBool(value); }
  void operator()(double value) const { filer->writeDouble(value); }
  void operator()(Adesk::Int32 value) const { filer->writeInt32(value); }
  void operator()(const AcDbObjectId& id) const { filer->writeHardPointerId(AcDbHardPointerId(id)); }
};

// A field that keeps objects of one kind, as read.
struct IdOfKind {
  AcDbObjectId& id;
  AcRxClass* kind;
};

struct FieldReader {
  rvagfile::Reader& in;
  template <class T>
  void operator()(T& value) {
    in.read(value);
  }
  void operator()(IdOfKind& value) { in.read(value.id, value.kind); }
};

// The largest table a damaged record may announce; a real table holds a few dozen rows.
constexpr Adesk::Int32 kMaxTableRows = 100000;

}  // namespace rvagerrorstyle

RvDbAlignmentErrorStyle::RvDbAlignmentErrorStyle() {
  mSpiralLengths = defaultSpiralLengths();
  addComponents();
}

RvDbAlignmentErrorStyle::RvDbAlignmentErrorStyle(AcDbDatabase* drawing) : RvDbAlignmentErrorStyle() {
  setDrawingDefaults(drawing);
}

RvDbAlignmentErrorStyle::RvDbAlignmentErrorStyle(const RvDbAlignmentErrorStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbAlignmentErrorStyle::~RvDbAlignmentErrorStyle() = default;

RvDbAlignmentErrorStyle& RvDbAlignmentErrorStyle::operator=(const RvDbAlignmentErrorStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mPlanTextStyle = other.mPlanTextStyle;
  mBorderLayerId = other.mBorderLayerId;
  mProfileTextStyle = other.mProfileTextStyle;
  mValues = other.mValues;
  mUseSpiralLengthArray = other.mUseSpiralLengthArray;
  mSpiralLengths = other.mSpiralLengths;
  return *this;
}

AcRxObject* RvDbAlignmentErrorStyle::clone() const { return rvstCloneOf(*this); }

void RvDbAlignmentErrorStyle::referenceUpdate() const {
  assertReadEnabled();
  if (referenceCount() <= 0) return;
  RvAgObjectManager().updateObjects(RvAg::kObjectAlignment, database());
}

Acad::ErrorStatus RvDbAlignmentErrorStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

AcArray<RvDbAlignmentErrorStyle::SpiralLength> RvDbAlignmentErrorStyle::defaultSpiralLengths() {
  AcArray<SpiralLength> rows(0, 8);
  for (const rvagerrorstyle::DefaultRow& row : rvagerrorstyle::kDefaultRows)
    rows.append(SpiralLength{row.radius, row.minLength, row.maxLength});
  return rows;
}

void RvDbAlignmentErrorStyle::addComponents() {
  for (const rvagerrorstyle::ComponentDefault& c : rvagerrorstyle::kComponents) {
    auto component = std::make_unique<RvRsDisplayStyle>(c.caption, this, c.visible, false);
    if (c.colour) component->setColor(rvedStringToColor(c.colour));
    mDisplayStyles2d.push_back(std::move(component));
  }
  for (const ACHAR* caption : rvagerrorstyle::kHatchCaptions)
    mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(caption, this));
}

void RvDbAlignmentErrorStyle::setDrawingDefaults(AcDbDatabase* drawing) {
  if (!drawing) return;
  assertWriteEnabled(true, true);
  const AcDbObjectId standard = acdbSymUtil()->textStyleStandardId(drawing);
  if (mPlanTextStyle.isNull()) mPlanTextStyle = standard;
  if (mProfileTextStyle.isNull()) mProfileTextStyle = standard;
  if (mBorderLayerId.isNull()) mBorderLayerId = acdbSymUtil()->layerZeroId(drawing);
}

RvRsDisplayStyle* RvDbAlignmentErrorStyle::displayPlanSign() const { return displayStyle2dAt(kPlanSign); }
RvRsDisplayStyle* RvDbAlignmentErrorStyle::displayPlanSymbol() const { return displayStyle2dAt(kPlanSymbol); }
RvRsDisplayStyle* RvDbAlignmentErrorStyle::displayBorderSign() const { return displayStyle2dAt(kBorderSign); }
RvRsDisplayStyle* RvDbAlignmentErrorStyle::displayProfileSign() const { return displayStyle2dAt(kProfileSign); }
RvRsDisplayStyle* RvDbAlignmentErrorStyle::displayProfileSymbol() const { return displayStyle2dAt(kProfileSymbol); }
RvRsDisplayStyle* RvDbAlignmentErrorStyle::displayProfileRegionGrade() const {
  return displayStyle2dAt(kProfileRegionGrade);
}
RvRsDisplayStyle* RvDbAlignmentErrorStyle::displayProfileRegionCurve() const {
  return displayStyle2dAt(kProfileRegionCurve);
}
RvRsDisplayHatchStyle* RvDbAlignmentErrorStyle::displayHatchProfileRegionGrade() const {
  return displayHatchStyle2dAt(kHatchProfileRegionGrade);
}
RvRsDisplayHatchStyle* RvDbAlignmentErrorStyle::displayHatchProfileRegionCurve() const {
  return displayHatchStyle2dAt(kHatchProfileRegionCurve);
}

AcDbObjectId RvDbAlignmentErrorStyle::planTextStyle() const {
  assertReadEnabled();
  return mPlanTextStyle;
}
void RvDbAlignmentErrorStyle::setPlanTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mPlanTextStyle = id;
}
AcDbObjectId RvDbAlignmentErrorStyle::borderLayerId() const {
  assertReadEnabled();
  return mBorderLayerId;
}
void RvDbAlignmentErrorStyle::setBorderLayerId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mBorderLayerId = id;
}
AcDbObjectId RvDbAlignmentErrorStyle::profileTextStyle() const {
  assertReadEnabled();
  return mProfileTextStyle;
}
void RvDbAlignmentErrorStyle::setProfileTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mProfileTextStyle = id;
}
bool RvDbAlignmentErrorStyle::spiralUseSpiralLengthArray() const {
  assertReadEnabled();
  return mUseSpiralLengthArray;
}
void RvDbAlignmentErrorStyle::setSpiralUseSpiralLengthArray(bool value) {
  assertWriteEnabled(true, true);
  mUseSpiralLengthArray = value;
}

#define RVAG_ERROR_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) \
  TYPE RvDbAlignmentErrorStyle::NAME() const {              \
    assertReadEnabled();                                    \
    return mValues.NAME;                                    \
  }                                                         \
  void RvDbAlignmentErrorStyle::SETTER(TYPE value) {        \
    assertWriteEnabled(true, true);                         \
    mValues.NAME = value;                                   \
  }
#include "RvDbAlignmentErrorStyleValues.inc"
#undef RVAG_ERROR_STYLE_VALUE

void RvDbAlignmentErrorStyle::sortSpiralLengthArray() {
  for (int i = 0; i + 1 < mSpiralLengths.length(); ++i)
    for (int j = i + 1; j < mSpiralLengths.length(); ++j)
      if (mSpiralLengths[j].radius < mSpiralLengths[i].radius) mSpiralLengths.swap(i, j);
}

int RvDbAlignmentErrorStyle::findRadius(double radius) const {
  for (int i = 0; i < mSpiralLengths.length(); ++i)
    if (mSpiralLengths[i].radius == radius) return i;
  return -1;
}

Acad::ErrorStatus RvDbAlignmentErrorStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  rvagerrorstyle::FieldWriter write{filer};
  const Values& values = mValues;
  const AcDbObjectId planText = mPlanTextStyle, border = mBorderLayerId, profileText = mProfileTextStyle;
  rvagerrorstyle::visitFields(write, values, planText, border, profileText);
  filer->writeBool(mUseSpiralLengthArray);
  filer->writeInt32(mSpiralLengths.length());
  for (int i = 0; i < mSpiralLengths.length(); ++i) {
    filer->writeDouble(mSpiralLengths[i].radius);
    filer->writeDouble(mSpiralLengths[i].minLength);
    filer->writeDouble(mSpiralLengths[i].maxLength);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbAlignmentErrorStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version >= 1) {
    Values values = mValues;
    AcDbObjectId planText = mPlanTextStyle, border = mBorderLayerId, profileText = mProfileTextStyle;
    bool useTable = mUseSpiralLengthArray;
    AcArray<SpiralLength> table = mSpiralLengths;
    rvagfile::Reader in(filer);
    rvagerrorstyle::FieldReader read{in};
    rvagerrorstyle::IdOfKind planTextRead{planText, AcDbTextStyleTableRecord::desc()};
    rvagerrorstyle::IdOfKind borderRead{border, AcDbLayerTableRecord::desc()};
    rvagerrorstyle::IdOfKind profileTextRead{profileText, AcDbTextStyleTableRecord::desc()};
    rvagerrorstyle::visitFields(read, values, planTextRead, borderRead, profileTextRead);
    if (version >= 2) {
      Adesk::Int32 rows = 0;
      in.read(useTable).read(rows);
      if (!in.ok() || rows < 0 || rows > rvagerrorstyle::kMaxTableRows) return rvagfile::failure(filer);
      table.removeAll();
      for (Adesk::Int32 i = 0; i < rows && in.ok(); ++i) {
        SpiralLength row;
        in.read(row.radius).read(row.minLength).read(row.maxLength);
        table.append(row);
      }
    }
    if (!in.ok()) return rvagfile::failure(filer);
    mValues = values;
    mPlanTextStyle = planText;
    mBorderLayerId = border;
    mProfileTextStyle = profileText;
    mUseSpiralLengthArray = useTable;
    mSpiralLengths = table;
  }
  // A missing contour layer is layer "0" of the drawing the style is read from.
  if (mBorderLayerId.isNull()) {
    AcDbDatabase* drawing = filer->database() ? filer->database() : database();
    if (drawing) mBorderLayerId = acdbSymUtil()->layerZeroId(drawing);
  }
  return filer->filerStatus();
}
