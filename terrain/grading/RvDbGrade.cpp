// The older grading object: registration, settings and their defaults, colours and linetypes, the
// footprint set-up, the hand-over of the computation to the installed grading component, the grading
// editor and copying.
#include "RvDbGrade.h"

#include "RvCmColor.h"
#include "RvMtGrade.h"
#include "RvSfObjectsApp.h"
#include "RvSfRegistration.h"
#include "rvsfGradeSetUp.h"
#include "axboiler.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvsfFootprintSources.h"
#include "rvutSymbolTables.h"

namespace {

// The colour indexes of the results: cut blue, fill red.
constexpr Adesk::UInt16 kOlderGradeCutColor = 5;
constexpr Adesk::UInt16 kOlderGradeFillColor = 1;
constexpr Adesk::UInt16 kOlderGradeByBlock = 0;
// The convex value each footprint vertex starts with.
constexpr int kOlderGradeConvexValue = 3;

// The object the product's grading editor recomputes (not owned); cleared by the object's destructor.
// Process-wide, as the editor is.
RvDbGrade* gOlderGradeEditorObject = nullptr;

AcCmColor olderGradeColor(Adesk::UInt16 index) {
  AcCmColor color;
  color.setColorIndex(index);
  return color;
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbGrade, rvsfClass(u"RvDbEntity", u"RVDBGRADE",
                                         rvsfQuotedRegistrationText(u"Object of RvDbGrade", RvSf::kFieldEndTab),
                                         RvSf::kClassProxyFlags))

RvDbGrade::Settings RvDbGrade::defaultSettings() {
  Settings set;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId byLayer = working != nullptr ? working->byLayerLinetype() : AcDbObjectId();
  set.footprint = {olderGradeColor(AcCmEntityColor::kACIbyLayer), byLayer, true};
  set.cutProjection = {olderGradeColor(kOlderGradeCutColor), byLayer, true};
  set.fillProjection = {olderGradeColor(kOlderGradeFillColor), byLayer, true};
  set.cutDaylight = {olderGradeColor(kOlderGradeCutColor), byLayer, true};
  set.fillDaylight = {olderGradeColor(kOlderGradeFillColor), byLayer, true};
  set.footprintSurface = {olderGradeColor(kOlderGradeByBlock), AcDbObjectId(), false};
  set.cutSurface = {olderGradeColor(kOlderGradeCutColor), AcDbObjectId(), false};
  set.fillSurface = {olderGradeColor(kOlderGradeFillColor), AcDbObjectId(), false};
  return set;
}

RvDbGrade::RvDbGrade() : mSet(defaultSettings()) {}

RvDbGrade::~RvDbGrade() {
  if (gOlderGradeEditorObject == this) gOlderGradeEditorObject = nullptr;
  // The component keeps what it was handed: it must not reach an object that is gone.
  if (RvMtGrade* component = rvsfGetMathematicsGrade(); component != nullptr && component->gradeObject == this)
    *component = RvMtGrade();
  clearData();
}

// ---- settings ----

#define RVSF_OLDER_GET(type, getter, member) \
  type RvDbGrade::getter() const {           \
    assertReadEnabled();                     \
    return mSet.member;                      \
  }
#define RVSF_OLDER_SET(argType, setter, member) \
  void RvDbGrade::setter(argType value) {       \
    assertWriteEnabled();                       \
    mSet.member = value;                        \
  }
#define RVSF_OLDER_PROPERTY(type, argType, getter, setter, member) \
  RVSF_OLDER_GET(type, getter, member)                             \
  RVSF_OLDER_SET(argType, setter, member)

RVSF_OLDER_PROPERTY(CString, const CString&, name, setName, name)
RVSF_OLDER_PROPERTY(CString, const CString&, description, setDescription, description)
RVSF_OLDER_PROPERTY(CString, const CString&, targetSurfaceName, setTargetSurfaceName, targetSurfaceName)
RVSF_OLDER_PROPERTY(double, double, baseElevation, setBaseElevation, baseElevation)
RVSF_OLDER_PROPERTY(double, double, stepElevation, setStepElevation, stepElevation)
RVSF_OLDER_PROPERTY(double, double, targetElevation, setTargetElevation, targetElevation)
RVSF_OLDER_PROPERTY(double, double, targetDistance, setTargetDistance, targetDistance)
RVSF_OLDER_PROPERTY(double, double, minimalRegionLength, setMinimalRegionLength, minimalRegionLength)
RVSF_OLDER_PROPERTY(double, double, cutSlopeValue, setCutSlopeValue, cutSlopeValue)
RVSF_OLDER_PROPERTY(double, double, fillSlopeValue, setFillSlopeValue, fillSlopeValue)
RVSF_OLDER_PROPERTY(double, double, stepLine, setStepLine, stepLine)
RVSF_OLDER_PROPERTY(double, double, stepArc, setStepArc, stepArc)
RVSF_OLDER_PROPERTY(RvDbGrade::GradeSide, GradeSide, gradeSide, setGradeSide, gradeSide)
RVSF_OLDER_PROPERTY(RvDbGrade::CoordType, CoordType, coordType, setCoordType, coordType)
RVSF_OLDER_PROPERTY(RvDbGrade::GradeTarget, GradeTarget, gradeTarget, setGradeTarget, gradeTarget)
RVSF_OLDER_PROPERTY(RvDbGrade::ElevationType, ElevationType, targetElevationType, setTargetElevationType,
                    targetElevationType)
RVSF_OLDER_PROPERTY(RvDbGrade::DistanceType, DistanceType, targetDistanceType, setTargetDistanceType,
                    targetDistanceType)
RVSF_OLDER_PROPERTY(RvDbGrade::SlopeType, SlopeType, cutSlopeType, setCutSlopeType, cutSlopeType)
RVSF_OLDER_PROPERTY(RvDbGrade::SlopeType, SlopeType, fillSlopeType, setFillSlopeType, fillSlopeType)
RVSF_OLDER_PROPERTY(RvDbGrade::ConvexType, ConvexType, convexType, setConvexType, convexType)
RVSF_OLDER_PROPERTY(RvDbGrade::GradeAccuracy, GradeAccuracy, accuracyType, setAccuracyType, accuracyType)
RVSF_OLDER_PROPERTY(bool, bool, visibleCutProjection, setVisibleCutProjection, cutProjection.visible)
RVSF_OLDER_PROPERTY(bool, bool, visibleFillProjection, setVisibleFillProjection, fillProjection.visible)
RVSF_OLDER_PROPERTY(bool, bool, visibleCutDaylight, setVisibleCutDaylight, cutDaylight.visible)
RVSF_OLDER_PROPERTY(bool, bool, visibleFillDaylight, setVisibleFillDaylight, fillDaylight.visible)
RVSF_OLDER_PROPERTY(bool, bool, visibleFootprintSurface, setVisibleFootprintSurface, footprintSurface.visible)
RVSF_OLDER_PROPERTY(bool, bool, visibleCutSurface, setVisibleCutSurface, cutSurface.visible)
RVSF_OLDER_PROPERTY(bool, bool, visibleFillSurface, setVisibleFillSurface, fillSurface.visible)
RVSF_OLDER_PROPERTY(bool, bool, gripFootprint, setGripFootprint, gripFootprint)
RVSF_OLDER_PROPERTY(bool, bool, gripTargetRegion, setGripTargetRegion, gripTargetRegion)
RVSF_OLDER_PROPERTY(bool, bool, gripSlopeTag, setGripSlopeTag, gripSlopeTag)
RVSF_OLDER_PROPERTY(bool, bool, gripSlopeValue, setGripSlopeValue, gripSlopeValue)

// Colours: the stored one (ByBlock answers the object's own), set from a colour or an index.
#define RVSF_OLDER_COLOR(getter, setter, member)   \
  RvCmColor RvDbGrade::getter() const {            \
    assertReadEnabled();                           \
    return shownColor(mSet.member.color);          \
  }                                                \
  void RvDbGrade::setter(const AcCmColor& color) { \
    assertWriteEnabled();                          \
    mSet.member.color = color;                     \
  }                                                \
  void RvDbGrade::setter(Adesk::UInt16 index) {    \
    assertWriteEnabled();                          \
    mSet.member.color.setColorIndex(index);        \
  }

RVSF_OLDER_COLOR(colorFootprint, setColorFootprint, footprint)
RVSF_OLDER_COLOR(colorCutProjection, setColorCutProjection, cutProjection)
RVSF_OLDER_COLOR(colorFillProjection, setColorFillProjection, fillProjection)
RVSF_OLDER_COLOR(colorCutDaylight, setColorCutDaylight, cutDaylight)
RVSF_OLDER_COLOR(colorFillDaylight, setColorFillDaylight, fillDaylight)
RVSF_OLDER_COLOR(colorFootprintSurface, setColorFootprintSurface, footprintSurface)
RVSF_OLDER_COLOR(colorCutSurface, setColorCutSurface, cutSurface)
RVSF_OLDER_COLOR(colorFillSurface, setColorFillSurface, fillSurface)

// Linetypes: the stored one (the drawing's ByBlock answers the object's own), set from an id or a name.
#define RVSF_OLDER_LINETYPE(getter, setter, member) \
  AcDbObjectId RvDbGrade::getter() const {          \
    assertReadEnabled();                            \
    return shownLinetype(mSet.member.linetype);     \
  }                                                 \
  void RvDbGrade::setter(const AcDbObjectId& id) {  \
    assertWriteEnabled();                           \
    mSet.member.linetype = id;                      \
  }                                                 \
  void RvDbGrade::setter(const ACHAR* name) {       \
    assertWriteEnabled();                           \
    mSet.member.linetype = linetypeNamed(name);     \
  }

RVSF_OLDER_LINETYPE(linetypeFootprint, setLinetypeFootprint, footprint)
RVSF_OLDER_LINETYPE(linetypeCutProjection, setLinetypeCutProjection, cutProjection)
RVSF_OLDER_LINETYPE(linetypeFillProjection, setLinetypeFillProjection, fillProjection)
RVSF_OLDER_LINETYPE(linetypeCutDaylight, setLinetypeCutDaylight, cutDaylight)
RVSF_OLDER_LINETYPE(linetypeFillDaylight, setLinetypeFillDaylight, fillDaylight)

#undef RVSF_OLDER_LINETYPE
#undef RVSF_OLDER_COLOR
#undef RVSF_OLDER_PROPERTY
#undef RVSF_OLDER_SET
#undef RVSF_OLDER_GET

RvCmColor RvDbGrade::shownColor(const AcCmColor& stored) const {
  return stored.isByBlock() ? RvCmColor(color()) : RvCmColor(stored);
}

AcDbObjectId RvDbGrade::shownLinetype(const AcDbObjectId& stored) const {
  AcDbDatabase* db = database();
  return db != nullptr && stored == db->byBlockLinetype() ? linetypeId() : stored;
}

AcDbObjectId RvDbGrade::linetypeNamed(const ACHAR* name) const {
  AcDbObjectId id;
  if (name != nullptr && rvdbGetLinetypeIdFromString(name, id) == Acad::eOk && !id.isNull()) return id;
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->byLayerLinetype() : AcDbObjectId();
}

AcArray<RvDbGrade::TargetRegion>& RvDbGrade::targetRegions() {
  assertReadEnabled();
  return mSet.targetRegions;
}

AcGePoint3dArray& RvDbGrade::slopeTags() {
  assertReadEnabled();
  return mSet.slopeTags;
}

AcGeIntArray& RvDbGrade::convexTypes() {
  assertReadEnabled();
  return mSet.convexTypes;
}

RvDbGrade::PolylineList& RvDbGrade::cutDaylights() { return mResults.cutDaylights; }
RvDbGrade::PolylineList& RvDbGrade::fillDaylights() { return mResults.fillDaylights; }
RvDbGrade::SegmentList& RvDbGrade::cutProjections() { return mResults.cutProjections; }
RvDbGrade::SegmentList& RvDbGrade::fillProjections() { return mResults.fillProjections; }
RvDbGrade::PolylineList& RvDbGrade::cutPolygons() { return mResults.cutPolygons; }
RvDbGrade::PolylineList& RvDbGrade::fillPolygons() { return mResults.fillPolygons; }
RvDbGrade::PolylineList& RvDbGrade::boundaries() { return mResults.boundaries; }
RvDb3dPolyline* RvDbGrade::footprint() { return &mFootprint; }

// ---- footprint set-up ----

void RvDbGrade::initFrom(const RvDb3dPolyline& loaded) {
  clearData();
  mFootprint.loadData(&loaded);
  resetInternalArrays();
}

template <class Source>
Acad::ErrorStatus RvDbGrade::initFromHostPolyline(const Source* source) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  const Acad::ErrorStatus es = loaded.setPolyline(source);
  if (es == Acad::eOk) initFrom(loaded);
  return es;
}

Acad::ErrorStatus RvDbGrade::init(const AcDbPolyline* source) { return initFromHostPolyline(source); }
Acad::ErrorStatus RvDbGrade::init(const AcDb3dPolyline* source) { return initFromHostPolyline(source); }
Acad::ErrorStatus RvDbGrade::init(const AcDb2dPolyline* source) { return initFromHostPolyline(source); }

Acad::ErrorStatus RvDbGrade::init(const RvDb3dPolyline* source) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  initFrom(*source);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGrade::init(const AcDbLine* source) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  rvsfsource::fromLine(*source, loaded);
  initFrom(loaded);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGrade::init(const AcDbArc* source) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  rvsfsource::fromArc(*source, loaded);
  initFrom(loaded);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGrade::init(const AcDbCircle* source) {
  assertWriteEnabled();
  if (source == nullptr) return Acad::eNullEntityPointer;
  RvDb3dPolyline loaded(1.0, 0.0);
  rvsfsource::fromCircle(*source, loaded);
  initFrom(loaded);
  return Acad::eOk;
}

// The convex values are rebuilt, one per vertex (not appended to those of an earlier footprint).
void RvDbGrade::resetInternalArrays() {
  assertWriteEnabled();
  rvsfgradesetup::resetPerFootprint(mSet, mFootprint, kOlderGradeConvexValue);
}

// ---- computation ----

void RvDbGrade::clearData() {
  for (PolylineList* list : {&mResults.cutDaylights, &mResults.fillDaylights, &mResults.cutPolygons,
                             &mResults.fillPolygons, &mResults.additionalPolylines, &mResults.boundaries})
    PolylineList().swap(*list);
  SegmentList().swap(mResults.cutProjections);
  SegmentList().swap(mResults.fillProjections);
}

void RvDbGrade::handOver(RvMtGrade& component) {
  component.gradeObject = this;
  component.cutDaylights = &mResults.cutDaylights;
  component.fillDaylights = &mResults.fillDaylights;
  component.cutProjections = &mResults.cutProjections;
  component.fillProjections = &mResults.fillProjections;
  component.cutPolygons = &mResults.cutPolygons;
  component.fillPolygons = &mResults.fillPolygons;
  component.additionalPolylines = &mResults.additionalPolylines;
  component.boundaries = &mResults.boundaries;
  component.calculate();
}

void RvDbGrade::calculate() {
  assertWriteEnabled();
  clearData();
  if (RvMtGrade* component = rvsfGetMathematicsGrade()) handOver(*component);
}

// ---- the grading editor ----

void RvDbGrade::SetRecalculateForEditor(RvDbGrade* object) { gOlderGradeEditorObject = object; }

RvDbGrade* RvDbGrade::recalculateForEditor() { return gOlderGradeEditorObject; }

void RvDbGrade::initForEditor(const RvDb3dPolyline* polyline) {
  RvDbGrade* object = gOlderGradeEditorObject;
  if (object == nullptr) return;
  object->clearData();
  if (polyline != nullptr) object->mFootprint.loadData(polyline);
  object->resetInternalArrays();
}

void RvDbGrade::calculateForEditor() {
  RvDbGrade* object = gOlderGradeEditorObject;
  if (object == nullptr) return;
  object->clearData();
  RvMtGrade* component = rvsfGetMathematicsGrade();
  if (component == nullptr) return;
  object->handOver(*component);
  AcAxUpdate(object->objectId());
}

void RvDbGrade::ReCalculateGrade(const RvDb3dPolyline* polyline) {
  if (gOlderGradeEditorObject == nullptr) return;
  initForEditor(polyline);
  calculateForEditor();
}

// ---- copying ----

AcRxObject* RvDbGrade::clone() const {
  assertReadEnabled();
  AcRxObject* made = RvDbEntity::clone();
  if (RvDbGrade* copy = RvDbGrade::cast(made)) {
    copy->mSet = mSet;
    copy->mFootprint.loadData(&mFootprint);
  }
  return made;
}
