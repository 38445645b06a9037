// The object styles of cross sections: their components in table order, text settings, the completion
// of lists filed by older versions, the conversion of an old surface style, and their records.
#include <algorithm>
#include <memory>

#include "RvAgObjectManager.h"
#include "RvDbSectionStyleSection.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "acdocman.h"
#include "rvstDrawingSettings.h"
#include "RvStValue.h"
#include "rvutColors.h"
#include "rxboiler.h"

namespace rvscobjectstyles {

struct ComponentRow {
  const ACHAR* name;
  bool visible;
  const ACHAR* colour;  // null: the component's default colour
};

constexpr ComponentRow kSectionRows[RvDbSectionStyleSection::kComponentCount] = {
    {u"Точка сечения", true, u"6"},
    {u"Линия сечения", true, u"153"},
    {u"Линия к низу окна", false, u"6"},
    {u"Проектирование - Отметки насыпи", false, nullptr},
    {u"Проектирование - Отметки выемки", false, nullptr},
    {u"Проектирование - Линия между сечениями", false, nullptr},
    {u"Проектирование - Площадь насыпи", false, nullptr},
    {u"Проектирование - Площадь выемки", false, nullptr},
    {u"Проектирование - Подпись площади насыпи", false, nullptr},
    {u"Проектирование - Подпись площади выемки", false, nullptr},
};
constexpr const ACHAR* kSectionHatches[RvDbSectionStyleSection::kHatchCount] = {u"Площадь насыпи", u"Площадь выемки"};

constexpr ComponentRow kPointRows[RvDbSectionStylePoint::kComponentCount] = {
    {u"Точка сечения", true, u"6"},
    {u"Линия к низу окна", false, u"6"},
};

constexpr ComponentRow kSurfaceRows[RvDbSectionStyleSurface::kComponentCount] = {
    {u"Точка сечения", true, u"6"},      {u"Поверхность сечения", true, u"153"},
    {u"Линия к низу окна", false, u"6"}, {u"Отметки насыпи", false, nullptr},
    {u"Отметки выемки", false, nullptr}, {u"Линия между поверхностями", false, nullptr},
};

constexpr ComponentRow kVolumeRows[RvDbSectionStyleVolume::kComponentCount] = {
    {u"Граница объема", false, u"53"}, {u"Площадь объема", true, u"252"}, {u"Граница насыпи", false, u"53"},
    {u"Граница выемки", false, u"53"}, {u"Площадь насыпи", false, u"5"},  {u"Площадь выемки", false, u"1"},
};
constexpr const ACHAR* kVolumeHatches[RvDbSectionStyleVolume::kHatchCount] = {u"Площадь объема", u"Площадь насыпи",
                                                                              u"Площадь выемки"};

// The kinds of the drawing's default values that give the format defaults.
constexpr int kScStyleElevationValueKind = 5;
constexpr int kScStyleAreaValueKind = 8;
// Kind 4 of the alignment module's object manager: the cross sections.
constexpr int kScCrossSectionObjectKind = 4;

using DisplayList = std::vector<std::unique_ptr<RvRsDisplayStyle>>;
using HatchList = std::vector<std::unique_ptr<RvRsDisplayHatchStyle>>;

std::unique_ptr<RvRsDisplayStyle> makeComponent(const ComponentRow& row, AcDbObject* owner, bool visible) {
  auto component = std::make_unique<RvRsDisplayStyle>(row.name, owner, visible, false);
  if (row.colour != nullptr) component->setColor(rvedStringToColor(row.colour));
  return component;
}

// Appends the table's components from the list's length on; in the 3D list they are invisible copies.
template <size_t N>
void completeDisplays(DisplayList& list, const ComponentRow (&rows)[N], AcDbObject* owner, bool is3d) {
  for (size_t i = list.size(); i < N; ++i) list.push_back(makeComponent(rows[i], owner, rows[i].visible && !is3d));
}

template <size_t N>
void completeHatches(HatchList& list, const ACHAR* const (&names)[N], AcDbObject* owner) {
  for (size_t i = list.size(); i < N; ++i) list.push_back(std::make_unique<RvRsDisplayHatchStyle>(names[i], owner));
}

AcDbObjectId standardTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? acdbSymUtil()->textStyleStandardId(db) : AcDbObjectId::kNull;
}

// The field text of the drawing's default value of the kind; empty without a current document.
CString defaultFormat(int kind) {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document == nullptr) return CString();
  const RvStValue* value = rvstSettingsValue(kind, document->database(), nullptr);
  return value != nullptr ? value->formatString() : CString();
}

void writeSectionTexts(AcDbDwgFiler* filer, const RvDbSectionStyleSection::Texts& t) {
  filer->writeHardPointerId(AcDbHardPointerId(t.workTextStyle));
  filer->writeDouble(t.workTextHeight);
  filer->writeDouble(t.workTextOffset);
  filer->writeString(t.workTextFormat);
  filer->writeBool(t.useCurrentSurfacePoints);
  filer->writeBool(t.useOtherSurfacePoints);
  filer->writeHardPointerId(AcDbHardPointerId(t.volumeTextStyle));
  filer->writeDouble(t.volumeTextHeight);
  filer->writeString(t.volumeTextFormat);
}

void readSectionTexts(rvscfile::Reader& in, RvDbSectionStyleSection::Texts& t) {
  AcRxClass* textStyle = AcDbTextStyleTableRecord::desc();
  in.read(t.workTextStyle, textStyle).measure(t.workTextHeight).measure(t.workTextOffset).read(t.workTextFormat);
  in.read(t.useCurrentSurfacePoints).read(t.useOtherSurfacePoints);
  in.read(t.volumeTextStyle, textStyle).measure(t.volumeTextHeight).read(t.volumeTextFormat);
}

void writeSurfaceTexts(AcDbDwgFiler* filer, const RvDbSectionStyleSurface::Texts& t) {
  filer->writeHardPointerId(AcDbHardPointerId(t.textStyle));
  filer->writeDouble(t.textHeight);
  filer->writeDouble(t.textOffset);
  filer->writeString(t.textFormat);
  filer->writeBool(t.useCurrentSurfacePoints);
  filer->writeBool(t.useOtherSurfacePoints);
}

void readSurfaceTexts(rvscfile::Reader& in, RvDbSectionStyleSurface::Texts& t) {
  in.read(t.textStyle, AcDbTextStyleTableRecord::desc()).measure(t.textHeight).measure(t.textOffset);
  in.read(t.textFormat).read(t.useCurrentSurfacePoints).read(t.useOtherSurfacePoints);
}

}  // namespace rvscobjectstyles

using namespace rvscobjectstyles;

// ---- registration ----

RVST_DEFINE_MEMBERS(RvDbSectionStyleSection, rvscClass(u"RvDbObjectStyle", u"RVDBSECTIONSTYLESECTION", u"RvSection",
                                                       u"Стиль сечения", RvSc::kSeparatorLong))
RVST_DEFINE_MEMBERS(RvDbSectionStylePoint, rvscClass(u"RvDbObjectStyle", u"RVDBSECTIONSTYLEPOINT", u"RvSection",
                                                     u"Стиль точек сечения", RvSc::kSeparatorLong))
RVST_DEFINE_MEMBERS(RvDbSectionStyleSurface, rvscClass(u"RvDbObjectStyle", u"RVDBSECTIONSTYLESURFACE", u"RvSection",
                                                       u"Стиль поверхностей сечения", RvSc::kSeparatorShort))
RVST_DEFINE_MEMBERS(RvDbSectionStyleVolume, rvscClass(u"RvDbObjectStyle", u"RVDBSECTIONSTYLEVOLUME", u"RvSection",
                                                      u"Стиль обемов сечения", RvSc::kSeparatorShort))

// ---- section style ----

RvDbSectionStyleSection::RvDbSectionStyleSection() {
  completeDisplays(mDisplayStyles2d, kSectionRows, this, false);
  completeHatches(mDisplayHatchStyles2d, kSectionHatches, this);
  mTexts.workTextStyle = standardTextStyle();
  mTexts.volumeTextStyle = mTexts.workTextStyle;
  mTexts.workTextFormat = defaultFormat(kScStyleElevationValueKind);
  mTexts.volumeTextFormat = defaultFormat(kScStyleAreaValueKind);
}

RvDbSectionStyleSection::RvDbSectionStyleSection(const RvDbSectionStyleSection& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbSectionStyleSection::~RvDbSectionStyleSection() = default;

RvDbSectionStyleSection& RvDbSectionStyleSection::operator=(const RvDbSectionStyleSection& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mTexts = other.mTexts;
  return *this;
}

AcRxObject* RvDbSectionStyleSection::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSectionStyleSection::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbSectionStyleSection::displayPoint(AcGiWorldDraw*) const { return displayStyle2dAt(kPoint); }
RvRsDisplayStyle* RvDbSectionStyleSection::displaySegment(AcGiWorldDraw*) const { return displayStyle2dAt(kSegment); }
RvRsDisplayStyle* RvDbSectionStyleSection::displayLineDown(AcGiWorldDraw*) const { return displayStyle2dAt(kLineDown); }
RvRsDisplayStyle* RvDbSectionStyleSection::displayElevationFillLabel(AcGiWorldDraw*) const {
  return displayStyle2dAt(kElevationFillLabel);
}
RvRsDisplayStyle* RvDbSectionStyleSection::displayElevationCutLabel(AcGiWorldDraw*) const {
  return displayStyle2dAt(kElevationCutLabel);
}
RvRsDisplayStyle* RvDbSectionStyleSection::displayElevationLine(AcGiWorldDraw*) const {
  return displayStyle2dAt(kElevationLine);
}
RvRsDisplayStyle* RvDbSectionStyleSection::displayVolumeFillArea(AcGiWorldDraw*) const {
  return displayStyle2dAt(kVolumeFillArea);
}
RvRsDisplayStyle* RvDbSectionStyleSection::displayVolumeCutArea(AcGiWorldDraw*) const {
  return displayStyle2dAt(kVolumeCutArea);
}
RvRsDisplayStyle* RvDbSectionStyleSection::displayVolumeFillLabel(AcGiWorldDraw*) const {
  return displayStyle2dAt(kVolumeFillLabel);
}
RvRsDisplayStyle* RvDbSectionStyleSection::displayVolumeCutLabel(AcGiWorldDraw*) const {
  return displayStyle2dAt(kVolumeCutLabel);
}
RvRsDisplayHatchStyle* RvDbSectionStyleSection::displayHatchAreaFill(AcGiWorldDraw*) const {
  return displayHatchStyle2dAt(kHatchAreaFill);
}
RvRsDisplayHatchStyle* RvDbSectionStyleSection::displayHatchAreaCut(AcGiWorldDraw*) const {
  return displayHatchStyle2dAt(kHatchAreaCut);
}

AcDbObjectId RvDbSectionStyleSection::workTextStyle() const {
  assertReadEnabled();
  return mTexts.workTextStyle;
}
void RvDbSectionStyleSection::setWorkTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mTexts.workTextStyle = id;
}
double RvDbSectionStyleSection::workTextHeight() const {
  assertReadEnabled();
  return mTexts.workTextHeight;
}
void RvDbSectionStyleSection::setWorkTextHeight(double height) {
  assertWriteEnabled();
  mTexts.workTextHeight = height;
}
double RvDbSectionStyleSection::workTextOffset() const {
  assertReadEnabled();
  return mTexts.workTextOffset;
}
void RvDbSectionStyleSection::setWorkTextOffset(double offset) {
  assertWriteEnabled();
  mTexts.workTextOffset = offset;
}
CString RvDbSectionStyleSection::workTextFormat() const {
  assertReadEnabled();
  return mTexts.workTextFormat;
}
void RvDbSectionStyleSection::setWorkTextFormat(const CString& format) {
  assertWriteEnabled();
  mTexts.workTextFormat = format;
}
bool RvDbSectionStyleSection::useCurrentSurfacePoints() const {
  assertReadEnabled();
  return mTexts.useCurrentSurfacePoints;
}
void RvDbSectionStyleSection::setUseCurrentSurfacePoints(bool use) {
  assertWriteEnabled();
  mTexts.useCurrentSurfacePoints = use;
}
bool RvDbSectionStyleSection::useOtherSurfacePoints() const {
  assertReadEnabled();
  return mTexts.useOtherSurfacePoints;
}
void RvDbSectionStyleSection::setUseOtherSurfacePoints(bool use) {
  assertWriteEnabled();
  mTexts.useOtherSurfacePoints = use;
}
AcDbObjectId RvDbSectionStyleSection::volumeTextStyle() const {
  assertReadEnabled();
  return mTexts.volumeTextStyle;
}
void RvDbSectionStyleSection::setVolumeTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mTexts.volumeTextStyle = id;
}
double RvDbSectionStyleSection::volumeTextHeight() const {
  assertReadEnabled();
  return mTexts.volumeTextHeight;
}
void RvDbSectionStyleSection::setVolumeTextHeight(double height) {
  assertWriteEnabled();
  mTexts.volumeTextHeight = height;
}
CString RvDbSectionStyleSection::volumeTextFormat() const {
  assertReadEnabled();
  return mTexts.volumeTextFormat;
}
void RvDbSectionStyleSection::setVolumeTextFormat(const CString& format) {
  assertWriteEnabled();
  mTexts.volumeTextFormat = format;
}

void RvDbSectionStyleSection::converFromOldStyle(RvDbSectionStyleSurface* old) {
  assertWriteEnabled();
  if (old == nullptr) return;
  const int count = std::min(old->displayStyle2dCount(), static_cast<int>(kElevationLine) + 1);
  for (int i = 0; i < count && i < displayStyle2dCount(); ++i) {
    *mDisplayStyles2d[i] = *old->displayStyle2dAt(i);
    mDisplayStyles2d[i]->setOwnerDbObject(this);
  }
  // The components drawn alike take this style's names.
  for (const int i : {int(kSegment), int(kElevationFillLabel), int(kElevationCutLabel), int(kElevationLine)})
    if (i < count) mDisplayStyles2d[i]->setName(kSectionRows[i].name);
}

Acad::ErrorStatus RvDbSectionStyleSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  writeSectionTexts(filer, mTexts);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionStyleSection::dwgInFields(AcDbDwgFiler* filer) {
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
  Texts texts = mTexts;
  if (version == kCurrentVersionNumber) {
    readSectionTexts(in, texts);
    if (!in.ok()) return refuse(in.status());
  }
  // A first-generation style held the first three components; a list filed short by damage is
  // completed alike, so that every component the accessors address exists.
  completeDisplays(mDisplayStyles2d, kSectionRows, this, false);
  completeHatches(mDisplayHatchStyles2d, kSectionHatches, this);
  mDisplayStyles3d.clear();
  mTexts = texts;
  return filer->filerStatus();
}

// ---- point style ----

RvDbSectionStylePoint::RvDbSectionStylePoint() {
  completeDisplays(mDisplayStyles2d, kPointRows, this, false);
  completeDisplays(mDisplayStyles3d, kPointRows, this, true);
}
RvDbSectionStylePoint::RvDbSectionStylePoint(const RvDbSectionStylePoint& other) : RvDbObjectStyle() { *this = other; }
RvDbSectionStylePoint::~RvDbSectionStylePoint() = default;
RvDbSectionStylePoint& RvDbSectionStylePoint::operator=(const RvDbSectionStylePoint& other) {
  assertWriteEnabled(true, true);
  if (&other != this) RvDbObjectStyle::operator=(other);
  return *this;
}
AcRxObject* RvDbSectionStylePoint::clone() const { return rvstCloneOf(*this); }
Acad::ErrorStatus RvDbSectionStylePoint::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }
RvRsDisplayStyle* RvDbSectionStylePoint::displayPoint(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayStyle2dAt(kPoint) : displayStyle3dAt(kPoint);
}
RvRsDisplayStyle* RvDbSectionStylePoint::displayLineDown(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayStyle2dAt(kLineDown) : displayStyle3dAt(kLineDown);
}
void RvDbSectionStylePoint::referenceUpdate() const {
  if (referenceCount() > 0) rvagObjectManager()->updateObjects(kScCrossSectionObjectKind, database());
}
Acad::ErrorStatus RvDbSectionStylePoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}
Acad::ErrorStatus RvDbSectionStylePoint::dwgInFields(AcDbDwgFiler* filer) {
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
  // Lists filed short by damage are completed: the accessors address both components.
  completeDisplays(mDisplayStyles2d, kPointRows, this, false);
  completeDisplays(mDisplayStyles3d, kPointRows, this, true);
  return filer->filerStatus();
}

// ---- surface style (older) ----

RvDbSectionStyleSurface::RvDbSectionStyleSurface() {
  completeDisplays(mDisplayStyles2d, kSurfaceRows, this, false);
  completeDisplays(mDisplayStyles3d, kSurfaceRows, this, true);
  mTexts.textStyle = standardTextStyle();
  mTexts.textFormat = defaultFormat(kScStyleElevationValueKind);
}
RvDbSectionStyleSurface::RvDbSectionStyleSurface(const RvDbSectionStyleSurface& other) : RvDbObjectStyle() {
  *this = other;
}
RvDbSectionStyleSurface::~RvDbSectionStyleSurface() = default;
RvDbSectionStyleSurface& RvDbSectionStyleSurface::operator=(const RvDbSectionStyleSurface& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mTexts = other.mTexts;
  return *this;
}
AcRxObject* RvDbSectionStyleSurface::clone() const { return rvstCloneOf(*this); }
Acad::ErrorStatus RvDbSectionStyleSurface::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }
Acad::ErrorStatus RvDbSectionStyleSurface::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  writeSurfaceTexts(filer, mTexts);
  return filer->filerStatus();
}
Acad::ErrorStatus RvDbSectionStyleSurface::dwgInFields(AcDbDwgFiler* filer) {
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
  Texts texts = mTexts;
  if (version == kCurrentVersionNumber) {
    readSurfaceTexts(in, texts);
    if (!in.ok()) return refuse(in.status());
  }
  completeDisplays(mDisplayStyles2d, kSurfaceRows, this, false);
  completeDisplays(mDisplayStyles3d, kSurfaceRows, this, true);
  mTexts = texts;
  return filer->filerStatus();
}

// ---- volume style (older) ----

namespace rvscobjectstyles {
// The components of the volume style in the constructor's order: the volume hatch after display
// component 1, the fill and cut hatches after display component 5; each with its 3D copy.
void completeVolume(RvDbObjectStyle& style, DisplayList& d2, DisplayList& d3, HatchList& h2, HatchList& h3) {
  completeDisplays(d2, kVolumeRows, &style, false);
  completeDisplays(d3, kVolumeRows, &style, true);
  completeHatches(h2, kVolumeHatches, &style);
  completeHatches(h3, kVolumeHatches, &style);
}
}  // namespace rvscobjectstyles

RvDbSectionStyleVolume::RvDbSectionStyleVolume() {
  completeVolume(*this, mDisplayStyles2d, mDisplayStyles3d, mDisplayHatchStyles2d, mDisplayHatchStyles3d);
}
RvDbSectionStyleVolume::RvDbSectionStyleVolume(const RvDbSectionStyleVolume& other) : RvDbObjectStyle() {
  *this = other;
}
RvDbSectionStyleVolume::~RvDbSectionStyleVolume() = default;
RvDbSectionStyleVolume& RvDbSectionStyleVolume::operator=(const RvDbSectionStyleVolume& other) {
  assertWriteEnabled(true, true);
  if (&other != this) RvDbObjectStyle::operator=(other);
  return *this;
}
AcRxObject* RvDbSectionStyleVolume::clone() const { return rvstCloneOf(*this); }
Acad::ErrorStatus RvDbSectionStyleVolume::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }
Acad::ErrorStatus RvDbSectionStyleVolume::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}
Acad::ErrorStatus RvDbSectionStyleVolume::dwgInFields(AcDbDwgFiler* filer) {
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
  completeVolume(*this, mDisplayStyles2d, mDisplayStyles3d, mDisplayHatchStyles2d, mDisplayHatchStyles3d);
  return filer->filerStatus();
}
