#include "RvDbCorridorAssemblyStyle.h"

#include "RvCrComponents.h"
#include "RvCrFieldValues.h"
#include "RvCrRegistration.h"
#include "RvDbAssembly.h"
#include "RvDbRedSection.h"
#include "RvDbSectionView.h"
#include "RvScFiling.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStObjectCopies.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(RvDbCorridorAssemblyStyle, rvcrClass(u"RvDbObjectStyle", u"RVDBCORRIDORASSEMBLYSTYLE",
                                                         rvcrRegistrationText(u"Стиль конструкции")))

namespace {
constexpr int kAssemblyStringKind = 1;
constexpr int kAssemblyIntegerKind = 0;
// The value names are spelt as the product's title templates hold them.
const ACHAR kAssemblyNameValue[] = u"Название констуркции";
const ACHAR kAssemblyDescriptionValue[] = u"Описание констуркции";
const ACHAR kAssemblyOffsetCountValue[] = u"Количество смещений";

// The components of the plan drawing.
constexpr int kComponentBasePoint = 0;
constexpr int kComponentBaseLine = 1;
constexpr int kComponentOffsetPoint = 2;
constexpr int kComponentOffsetLine = 3;
constexpr int kTitleComponent = 4;
const RvCrComponentRow kAssemblyStyleRows[] = {{u"Точка вставки", 1, true},
                                               {u"Базовая линия", 1, true},
                                               {u"Точка смещения", 5, true},
                                               {u"Смещение", 5, true},
                                               {u"Заголовок", 0, true}};

// The title value of the name (compared exactly) while a title is composed; any other name, or no
// title being composed, leaves the value untouched.
void assemblyTitleValue(const RvDbCorridorAssemblyStyle::LayoutData& current, const CString& name, COleVariant& value) {
  if (!current.composing) return;
  if (name == kAssemblyNameValue) {
    value = COleVariant(current.name);
  } else if (name == kAssemblyDescriptionValue) {
    value = COleVariant(current.description);
  } else if (name == kAssemblyOffsetCountValue) {
    // An integer value, which the integer value object writes with its format (it reads no text).
    value = COleVariant(static_cast<LONG>(current.offsetCount));
  }
}

RvCrMarkerStyle::MarkerSettings assemblyStyleMarker() {
  RvCrMarkerStyle::MarkerSettings marker;
  marker.type = RvCr::kMarkerDiagonalCross;
  marker.additional = RvCr::kAdditionalCircle;
  marker.sizeType = RvCr::kSizeDrawingUnits;
  marker.size = 0.5;
  marker.form = RvCr::kFormDrawn;
  return marker;
}

AcDbObjectId assemblyStyleStandardText() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? acdbSymUtil()->textStyleStandardId(db) : AcDbObjectId::kNull;
}
}  // namespace

RvDbCorridorAssemblyStyle::RvDbCorridorAssemblyStyle() : RvCrMarkerStyle(assemblyStyleMarker()) {
  rvcrCompleteDisplays(mDisplayStyles2d, kAssemblyStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kAssemblyStyleRows, this);
  mTitle.textStyle = assemblyStyleStandardText();
  mTitle.content = rvstDefaultValueFormatString(kAssemblyStringKind, kAssemblyNameValue);
}

RvDbCorridorAssemblyStyle::RvDbCorridorAssemblyStyle(const RvDbCorridorAssemblyStyle& other)
    : RvCrMarkerStyle(assemblyStyleMarker()) {
  *this = other;
}

RvDbCorridorAssemblyStyle::~RvDbCorridorAssemblyStyle() = default;

RvDbCorridorAssemblyStyle& RvDbCorridorAssemblyStyle::operator=(const RvDbCorridorAssemblyStyle& other) {
  if (&other == this) return *this;
  RvCrMarkerStyle::operator=(other);
  mTitle = other.mTitle;
  return *this;
}

AcRxObject* RvDbCorridorAssemblyStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorAssemblyStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

AcDbObjectId RvDbCorridorAssemblyStyle::titleTextStyle() const {
  assertReadEnabled();
  return mTitle.textStyle;
}
void RvDbCorridorAssemblyStyle::setTitleTextStyle(const AcDbObjectId& style) {
  assertWriteEnabled();
  mTitle.textStyle = style;
}
double RvDbCorridorAssemblyStyle::titleTextHeight() const {
  assertReadEnabled();
  return mTitle.textHeight;
}
void RvDbCorridorAssemblyStyle::setTitleTextHeight(double height) {
  assertWriteEnabled();
  mTitle.textHeight = height;
}
CString RvDbCorridorAssemblyStyle::titleContent() const {
  assertReadEnabled();
  return mTitle.content;
}
void RvDbCorridorAssemblyStyle::setTitleContent(const CString& content) {
  assertWriteEnabled();
  mTitle.content = content;
}
RvSt::AnchorLocationType RvDbCorridorAssemblyStyle::titleLocation() const {
  assertReadEnabled();
  return mTitle.location;
}
void RvDbCorridorAssemblyStyle::setTitleLocation(RvSt::AnchorLocationType location) {
  assertWriteEnabled();
  mTitle.location = location;
}
RvSt::TextAttachmentType RvDbCorridorAssemblyStyle::titleAttachment() const {
  assertReadEnabled();
  return mTitle.attachment;
}
void RvDbCorridorAssemblyStyle::setTitleAttachment(RvSt::TextAttachmentType attachment) {
  assertWriteEnabled();
  mTitle.attachment = attachment;
}
double RvDbCorridorAssemblyStyle::titleOffsetX() const {
  assertReadEnabled();
  return mTitle.offsetX;
}
void RvDbCorridorAssemblyStyle::setTitleOffsetX(double offset) {
  assertWriteEnabled();
  mTitle.offsetX = offset;
}
double RvDbCorridorAssemblyStyle::titleOffsetY() const {
  assertReadEnabled();
  return mTitle.offsetY;
}
void RvDbCorridorAssemblyStyle::setTitleOffsetY(double offset) {
  assertWriteEnabled();
  mTitle.offsetY = offset;
}
bool RvDbCorridorAssemblyStyle::titleUseForRedSection() const {
  assertReadEnabled();
  return mTitle.useForRedSection;
}
void RvDbCorridorAssemblyStyle::setTitleUseForRedSection(bool use) {
  assertWriteEnabled();
  mTitle.useForRedSection = use;
}

RvRsDisplayStyle* RvDbCorridorAssemblyStyle::display2dMarker(int index) const { return displayStyle2dAt(index); }
RvRsDisplayStyle* RvDbCorridorAssemblyStyle::display3dMarker(int index) const { return displayStyle3dAt(index); }
RvRsDisplayStyle* RvDbCorridorAssemblyStyle::display2dView3d() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbCorridorAssemblyStyle::display3dView3d() const { return displayStyle3dAt(0); }
RvRsDisplayStyle* RvDbCorridorAssemblyStyle::displayMarker(AcGiWorldDraw* worldDraw, int index) const {
  return isView2D(worldDraw) ? display2dMarker(index) : display3dMarker(index);
}
RvRsDisplayStyle* RvDbCorridorAssemblyStyle::displayView3d(AcGiWorldDraw* worldDraw) const {
  return displayMarker(worldDraw, 0);
}
RvRsDisplayStyle* RvDbCorridorAssemblyStyle::displayTitleText(AcGiWorldDraw* worldDraw) const {
  return displayMarker(worldDraw, kTitleComponent);
}

void RvDbCorridorAssemblyStyle::connectToTitleData(RvStFeatureData& data) const {
  data.removeAll();
  data.setFeatureGetValueFunc(rvstUnbound(&RvDbCorridorAssemblyStyle::layout_FeatureGetValue));
  data.valueAppend(rvstDefaultValue(kAssemblyStringKind, kAssemblyNameValue), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(kAssemblyStringKind, kAssemblyDescriptionValue), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(kAssemblyIntegerKind, kAssemblyOffsetCountValue), 1, 0, 0);
}

int RvDbCorridorAssemblyStyle::layout_FeatureGetValue(const LayoutData* values, const CString& name, COleVariant& value,
                                                      const RvStValue*) {
  if (values != nullptr) assemblyTitleValue(*values, name, value);
  return 1;
}

bool RvDbCorridorAssemblyStyle::drawMarker(const AcGePoint2d& point, double angle, AcGiWorldDraw* worldDraw) const {
  return RvCrMarkerStyle::drawMarker(AcGePoint3d(point.x, point.y, 0.0), angle, worldDraw);
}

bool RvDbCorridorAssemblyStyle::drawPointWithLine(AcGiWorldDraw* worldDraw, AcDbEntity* reference,
                                                  const AcGePoint2d& point, int markerComponent,
                                                  int lineComponent) const {
  assertReadEnabled();
  if (worldDraw == nullptr) return false;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  if (RvRsDisplayStyle* marker = displayMarker(worldDraw, markerComponent))
    marker->setSubEntityTraits(traits, reference);
  drawMarker(point, mMarker.rotation, worldDraw);
  if (RvRsDisplayStyle* line = displayMarker(worldDraw, lineComponent)) line->setSubEntityTraits(traits, reference);
  double b = 0.0, a = 0.0;
  if (!getMarkerSize(b, a)) return false;
  const AcGePoint3d ends[2] = {AcGePoint3d(point.x, point.y + 4 * b, 0.0), AcGePoint3d(point.x, point.y - 4 * b, 0.0)};
  worldDraw->geometry().polyline(2, ends);
  return true;
}

void RvDbCorridorAssemblyStyle::drawTitle(AcGiWorldDraw* worldDraw, AcDbEntity* reference, const AcGePoint2d& anchor,
                                          double horizontal, double vertical, const LayoutData& values) const {
  assertReadEnabled();
  RvRsDisplayStyle* title = worldDraw != nullptr ? displayTitleText(worldDraw) : nullptr;
  if (title != nullptr && title->visibleForDraw(reference)) {
    AcDbMText text;
    text.setTextStyle(mTitle.textStyle);
    text.setTextHeight(mTitle.textHeight * vertical);
    text.setDirection(AcGeVector3d::kXAxis);
    text.setLocation(AcGePoint3d(anchor.x + mTitle.offsetX * horizontal, anchor.y + mTitle.offsetY * vertical, 0.0));
    // The host knows nine attachment points; a stored value beyond them takes the default bottom centre.
    const int attachment = mTitle.attachment <= RvSt::kTextBottomRight ? static_cast<int>(mTitle.attachment)
                                                                       : static_cast<int>(RvSt::kTextBottomCenter);
    text.setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment + 1));
    RvStFeatureData data;
    connectToTitleData(data);
    const RvStLayoutBinding bound(data, values);
    const RvCrFieldValues<LayoutData> provider(data, values, &assemblyTitleValue);
    text.setContents(rvstContentToDisplay(mTitle.content, &provider));
    title->setSubEntityTraits(worldDraw->subEntityTraits(), reference);
    rvstDrawMText(worldDraw, &text);
  }
}

void RvDbCorridorAssemblyStyle::drawBasePoint(AcGiWorldDraw* worldDraw, RvDbAssembly* assembly,
                                              const AcGePoint2d& point) const {
  assertReadEnabled();
  if (assembly == nullptr) return;
  const LayoutData values{true, assembly->name(), assembly->description(), assembly->offsetsCount()};
  if (!drawPointWithLine(worldDraw, assembly, point, kComponentBasePoint, kComponentBaseLine)) return;
  drawTitle(worldDraw, assembly, assembly->acadLocationPoint(mTitle.location), 1.0, 1.0, values);
}

void RvDbCorridorAssemblyStyle::drawOffsetPoint(AcGiWorldDraw* worldDraw, RvDbAssembly* assembly,
                                                const AcGePoint2d& point) const {
  assertReadEnabled();
  drawPointWithLine(worldDraw, assembly, point, kComponentOffsetPoint, kComponentOffsetLine);
}

void RvDbCorridorAssemblyStyle::drawTitleInRedSetion(AcGiWorldDraw* worldDraw, RvDbAssembly* assembly,
                                                     RvDbRedSection* section, RvDbSectionView* view) const {
  assertReadEnabled();
  if (!mTitle.useForRedSection || worldDraw == nullptr || assembly == nullptr || section == nullptr) return;
  RvRsDisplayStyle* title = displayTitleText(worldDraw);
  if (title == nullptr || !title->visibleForDraw(assembly)) return;
  const LayoutData values{true, assembly->name(), assembly->description(), assembly->offsetsCount()};
  const double horizontal = view != nullptr ? view->scaleHorizontal() : 1.0;
  const double vertical = view != nullptr ? view->scaleVertical() : 1.0;
  drawTitle(worldDraw, section, section->acadLocationPoint(mTitle.location), horizontal, vertical, values);
}

Acad::ErrorStatus RvDbCorridorAssemblyStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  writeMarker(filer);
  filer->writeString(mTitle.content.GetString());
  filer->writeUInt8(static_cast<Adesk::UInt8>(mTitle.location));
  filer->writeUInt8(static_cast<Adesk::UInt8>(mTitle.attachment));
  filer->writeDouble(mTitle.offsetX);
  filer->writeDouble(mTitle.offsetY);
  filer->writeBool(mTitle.useForRedSection);
  filer->writeHardPointerId(AcDbHardPointerId(mTitle.textStyle));
  filer->writeDouble(mTitle.textHeight);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorAssemblyStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return refuse(es);
  MarkerSettings marker = mMarker;
  readMarker(in, marker);
  Title title = mTitle;
  if (version >= 1) {
    Adesk::UInt8 location = 0, attachment = 0;
    in.read(title.content).read(location).read(attachment).finite(title.offsetX).finite(title.offsetY);
    // On one of the twelve anchors of the assembly or design section.
    rvscfile::titlePlace(in, location, attachment, Adesk::UInt8(0), u"the top above the base point");
    in.read(title.useForRedSection);
    title.location = static_cast<RvSt::AnchorLocationType>(location);
    title.attachment = static_cast<RvSt::TextAttachmentType>(attachment);
  }
  if (version >= 2) in.read(title.textStyle, AcDbTextStyleTableRecord::desc()).finite(title.textHeight);
  if (!in.ok()) return refuse(in.status());
  // A style of the earlier layout had no title component; one filed short is completed alike.
  rvcrCompleteDisplays(mDisplayStyles2d, kAssemblyStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kAssemblyStyleRows, this);
  mMarker = marker;
  mTitle = title;
  return filer->filerStatus();
}
