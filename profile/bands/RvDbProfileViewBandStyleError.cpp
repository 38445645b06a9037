#include "RvDbProfileViewBandStyleError.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "RvDbAlignmentErrorStyle.h"
#include "RvDbProfileView.h"
#include "RvGsViewer.h"
#include "RvPfBandStations.h"
#include "RvPfFiling.h"
#include "RvRsProfileViewBand.h"
#include "RvStObjectCopies.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "rvstDraw.h"
#include "rvutColors.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewBandStyleError,
                    rvstClass(u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEERROR",
                              u"\"RvProfile|Product Desc: Стиль полоски контроля нарушений|Company: ВЕСТРА\""))

namespace rvpferrorband {

constexpr double kBandHeight = 5.0;
constexpr const ACHAR* kTitle = u"Контроль нарушений";
// Signs are drawn at half the band's height, their radius is 0.7 of that half.
constexpr double kSignShare = 0.5 * 0.7;

struct DisplayDefault {
  const ACHAR* caption;
  const ACHAR* color;  // empty: the display-style default
};
constexpr DisplayDefault kDisplays[] = {
    {u"Значок ошибки", u"1"}, {u"Символ ошибки", u"5"}, {u"Зона минимального уклона", u""}};
constexpr const ACHAR* kHatchCaption = u"Зона минимального уклона";

bool drawable(RvRsDisplayStyle* component, AcDbEntity* entity) {
  return component != nullptr && component->visibleForDraw(entity);
}

// Takes the next marker for one zone or sign: appended to the band's lists with its message and set on
// the traits.
void takeMarker(AcGiWorldDraw* worldDraw, RvRsProfileViewBand* band, const CString& message, Adesk::Int32& marker) {
  band->errorGsMarkerArray().append(marker);
  band->errorStringArray().append(message);
  worldDraw->subEntityTraits().setSelectionMarker(marker);
  --marker;
}

CString messageAt(const AcArray<CString>& messages, int index) {
  return index < messages.length() ? messages[index] : CString();
}

}  // namespace rvpferrorband

RvDbProfileViewBandStyleError::RvDbProfileViewBandStyleError() {
  setHeight(rvpferrorband::kBandHeight);
  setTitleTextContent(rvpferrorband::kTitle);
  for (const rvpferrorband::DisplayDefault& display : rvpferrorband::kDisplays) {
    auto style = std::make_unique<RvRsDisplayStyle>(CString(display.caption), this, true, false);
    if (display.color[0] != 0) style->setColor(rvedStringToColor(CString(display.color)));
    mDisplayStyles2d.push_back(std::move(style));
  }
  mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(rvpferrorband::kHatchCaption), this));
}

RvDbProfileViewBandStyleError::RvDbProfileViewBandStyleError(const RvDbProfileViewBandStyleError& other)
    : RvDbProfileViewBandStyle() {
  *this = other;
}

RvDbProfileViewBandStyleError::RvDbProfileViewBandStyleError(const RvDbAlignmentErrorStyle* checkStyle)
    : RvDbProfileViewBandStyle() {
  if (checkStyle == nullptr) return;
  mCriteria = Criteria{checkStyle->profileCheckGeometry(),    checkStyle->profileCheckGradeMinimum(),
                       checkStyle->profileGradeMinimum(),     checkStyle->profileCheckGrade(),
                       checkStyle->profileGradeIn(),          checkStyle->profileGradeOut(),
                       checkStyle->profileCheckGradeChange(), checkStyle->profileGradeChangeCrest(),
                       checkStyle->profileGradeChangeSag(),   checkStyle->profileCheckRadius(),
                       checkStyle->profileRadiusCrest(),      checkStyle->profileRadiusSag(),
                       checkStyle->profileCheckLength(),      checkStyle->profileLength()};
}

RvDbProfileViewBandStyleError::~RvDbProfileViewBandStyleError() = default;

RvDbProfileViewBandStyleError& RvDbProfileViewBandStyleError::operator=(const RvDbProfileViewBandStyleError& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbProfileViewBandStyle::operator=(other);
  mCriteria = other.mCriteria;
  return *this;
}

AcRxObject* RvDbProfileViewBandStyleError::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbProfileViewBandStyleError::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

// The error band has no label layouts of its own.
void RvDbProfileViewBandStyleError::createDefault() { assertWriteEnabled(); }

#define RVPF_ERROR_BAND_FIELD(TYPE, NAME, SETTER, ARG)   \
  TYPE RvDbProfileViewBandStyleError::NAME() const {     \
    assertReadEnabled();                                 \
    return mCriteria.NAME;                               \
  }                                                      \
  void RvDbProfileViewBandStyleError::SETTER(TYPE ARG) { \
    assertWriteEnabled();                                \
    mCriteria.NAME = ARG;                                \
  }
RVPF_ERROR_BAND_FIELD(bool, checkGeometry, setCheckGeometry, check)
RVPF_ERROR_BAND_FIELD(bool, checkGradeMinimum, setCheckGradeMinimum, check)
RVPF_ERROR_BAND_FIELD(double, gradeMinimum, setGradeMinimum, grade)
RVPF_ERROR_BAND_FIELD(bool, checkGrade, setCheckGrade, check)
RVPF_ERROR_BAND_FIELD(double, gradeIn, setGradeIn, grade)
RVPF_ERROR_BAND_FIELD(double, gradeOut, setGradeOut, grade)
RVPF_ERROR_BAND_FIELD(bool, checkGradeChange, setCheckGradeChange, check)
RVPF_ERROR_BAND_FIELD(double, gradeChangeCrest, setGradeChangeCrest, change)
RVPF_ERROR_BAND_FIELD(double, gradeChangeSag, setGradeChangeSag, change)
RVPF_ERROR_BAND_FIELD(bool, checkRadius, setCheckRadius, check)
RVPF_ERROR_BAND_FIELD(double, radiusCrest, setRadiusCrest, radius)
RVPF_ERROR_BAND_FIELD(double, radiusSag, setRadiusSag, radius)
RVPF_ERROR_BAND_FIELD(bool, checkLength, setCheckLength, check)
RVPF_ERROR_BAND_FIELD(double, length, setLength, length)
#undef RVPF_ERROR_BAND_FIELD

RvRsDisplayHatchStyle* RvDbProfileViewBandStyleError::displayHatchRegion() const { return displayHatchStyle2dAt(0); }

CString RvDbProfileViewBandStyleError::errorSymbol(int kind) { return RvDbAlignmentErrorStyle::errorLetter(kind); }

// Drawing.

bool RvDbProfileViewBandStyleError::drawViolations(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view,
                                                   RvRsProfileViewBand* band, Violations& found) {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || band == nullptr || !isView2D(worldDraw)) return false;
  if (!rvpferrorband::drawable(displaySymbol(), view) && !rvpferrorband::drawable(displaySign(), view) &&
      !rvpferrorband::drawable(displayRegion(), view))
    return false;
  band->errorGsMarkerArray().removeAll();
  band->errorStringArray().removeAll();
  Adesk::Int32 marker = kFirstMarker;
  drawZones(worldDraw, baseY, view, band, found, marker);
  drawSigns(worldDraw, baseY, view, band, found, marker);
  return true;
}

void RvDbProfileViewBandStyleError::drawZones(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view,
                                              RvRsProfileViewBand* band, Violations& found, Adesk::Int32& marker) {
  RvRsDisplayStyle* region = displayRegion();
  RvRsDisplayHatchStyle* pattern = displayHatchRegion();
  if (found.zones.length() == 0 || region == nullptr) return;
  const rvpfbandstations::ViewRange range = rvpfbandstations::viewRange(view);
  const double top = baseY + height();
  AcDbHatch hatch;
  hatch.setHatchObjectType(AcDbHatch::kHatchObject);
  hatch.setAssociative(false);
  hatch.setElevation(0.0);
  if (pattern != nullptr) {
    hatch.setPatternAngle(pattern->angle());
    hatch.setPatternScale(pattern->scale());
    hatch.setPattern(static_cast<AcDbHatch::HatchPatternType>(pattern->type()), pattern->hatchName());
  }
  for (int i = 0; i < found.zones.length(); ++i) {
    AcGePoint2d& zone = found.zones[i];
    // Wholly before or wholly after the view: nothing of it shows. A zone over the whole view is cut
    // to the view at both ends.
    if ((range.before(zone.x) && range.before(zone.y)) || (range.after(zone.x) && range.after(zone.y))) continue;
    if (!range.holds(zone.x)) zone.x = range.before(zone.x) ? range.from : range.to;
    if (!range.holds(zone.y)) zone.y = range.before(zone.y) ? range.from : range.to;
    if (!inRange(zone.x, band) || !inRange(zone.y, band)) continue;
    const double x1 = rvpfbandstations::stationX(view, zone.x), x2 = rvpfbandstations::stationX(view, zone.y);
    AcGePoint2dArray vertices;
    for (const AcGePoint2d& p : {AcGePoint2d(x1, baseY), AcGePoint2d(x1, top), AcGePoint2d(x2, top),
                                 AcGePoint2d(x2, baseY), AcGePoint2d(x1, baseY)})
      vertices.append(p);
    AcGeDoubleArray bulges;
    for (int k = 0; k < vertices.length(); ++k) bulges.append(0.0);
    hatch.appendLoop(AcDbHatch::kPolyline, vertices, bulges);
    rvpferrorband::takeMarker(worldDraw, band, rvpferrorband::messageAt(found.zoneMessages, i), marker);
    region->setSubEntityTraits(worldDraw->subEntityTraits(), view);
    region->setEntityProperties(&hatch, view);
    hatch.evaluateHatch();
    if (rvbsIsDrawPreview()) hatch.worldDraw(worldDraw);
    else rvstDrawHatch(worldDraw, &hatch);
    hatch.removeLoopAt(0);
  }
}

void RvDbProfileViewBandStyleError::drawSigns(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view,
                                              RvRsProfileViewBand* band, const Violations& found,
                                              Adesk::Int32& marker) {
  if (found.kinds.length() == 0) return;
  const rvpfbandstations::ViewRange range = rvpfbandstations::viewRange(view);
  const double size = height() * rvpferrorband::kSignShare;
  const double centreY = baseY + height() * 0.5;
  RvRsDisplayStyle* sign = displaySign();
  RvRsDisplayStyle* symbol = displaySymbol();
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  AcDbMText text;
  if (view->database() != nullptr) text.setDatabaseDefaults(view->database());
  if (!textStyle().isNull()) text.setTextStyle(textStyle());
  text.setTextHeight(size);
  text.setRotation(0.0);
  text.setAttachment(AcDbMText::kMiddleCenter);
  const int count = std::min(found.kinds.length(), found.stations.length());
  for (int i = 0; i < count; ++i) {
    const double station = found.stations[i];
    if (!range.holds(station) || !inRange(station, band)) continue;
    const AcGePoint3d centre(rvpfbandstations::stationX(view, station), centreY, 0.0);
    rvpferrorband::takeMarker(worldDraw, band, rvpferrorband::messageAt(found.messages, i), marker);
    if (rvpferrorband::drawable(sign, view)) {
      sign->setSubEntityTraits(traits, view);
      traits.setFillType(kAcGiFillAlways);
      worldDraw->geometry().circle(centre, size, AcGeVector3d::kZAxis);
      traits.setFillType(kAcGiFillNever);
    }
    if (rvpferrorband::drawable(symbol, view)) {
      symbol->setSubEntityTraits(traits, view);
      text.setContents(errorSymbol(found.kinds[i]));
      text.setLocation(centre);
      rvstDrawMText(worldDraw, &text);
    }
  }
}

// Filing.

Acad::ErrorStatus RvDbProfileViewBandStyleError::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  const Criteria& c = mCriteria;
  filer->writeBool(c.checkGeometry);
  filer->writeBool(c.checkGradeMinimum);
  filer->writeDouble(c.gradeMinimum);
  filer->writeBool(c.checkGrade);
  filer->writeDouble(c.gradeIn);
  filer->writeDouble(c.gradeOut);
  filer->writeBool(c.checkGradeChange);
  filer->writeDouble(c.gradeChangeCrest);
  filer->writeDouble(c.gradeChangeSag);
  filer->writeBool(c.checkRadius);
  filer->writeDouble(c.radiusCrest);
  filer->writeDouble(c.radiusSag);
  filer->writeBool(c.checkLength);
  filer->writeDouble(c.length);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandStyleError::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The bases take their parts of the record (name, title, component lists) as they read them, before
  // the criteria: what they set is kept and put back when the record is refused, so that a refused
  // record (on an undo or a re-read into this style) changes nothing. The criteria are read aside.
  return readKeepingBase([&] { return readFields(filer); });
}

Acad::ErrorStatus RvDbProfileViewBandStyleError::readFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  Criteria read = mCriteria;
  rvpffile::FieldReader reader(filer);
  reader.flag(read.checkGeometry);
  reader.flag(read.checkGradeMinimum);
  reader.real(read.gradeMinimum);
  reader.flag(read.checkGrade);
  reader.real(read.gradeIn);
  reader.real(read.gradeOut);
  reader.flag(read.checkGradeChange);
  reader.real(read.gradeChangeCrest);
  reader.real(read.gradeChangeSag);
  reader.flag(read.checkRadius);
  reader.real(read.radiusCrest);
  reader.real(read.radiusSag);
  reader.flag(read.checkLength);
  reader.real(read.length);
  if (!reader.ok()) return rvpffile::readFailure(filer);
  mCriteria = read;
  return filer->filerStatus();
}
