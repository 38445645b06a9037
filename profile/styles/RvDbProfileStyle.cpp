#include "RvDbProfileStyle.h"

#include <memory>

#include "RvStObjectCopies.h"
#include "acdocman.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "RvPfRegistration.h"
#include "RvStValue.h"
#include "rvstDrawingSettings.h"
#include "rxboiler.h"

namespace rvpfstyle {
// Kind 5 of the drawing's values: elevations.
constexpr int kElevationValueKind = 5;

struct ComponentDefault {
  const ACHAR* name2d;
  bool visible2d;
  const ACHAR* name3d;
  bool visible3d;
};

constexpr ComponentDefault kComponents[RvDbProfileStyle::kComponentCount] = {
    {u"Прямая", true, u"Прямая", false},
    {u"Круговая кривая", true, u"Вертикальная кривая", false},
    {u"Параболическая кривая", true, u"Параболическая кривая", true},
    {u"Стрелка направления", true, u"Стрелка направления", false},
    {u"Продолжение прямых", true, u"Продолжение прямых", false},
    {u"Точка закрепления кривой", false, u"Точка закрепления кривой", false},
    {u"Точка перелома профиля", false, u"Точка перелома профиля", false},
    {u"3Д полилиния", false, u"3Д полилиния", false},
    {u"Цельная линия профиля", false, u"Цельная линия профиля", false},
    {u"Проектирование - Отметки насыпи", false, u"Проектирование - Отметки насыпи", false},
    {u"Проектирование - Отметки выемки", false, u"Проектирование - Отметки выемки", false},
    {u"Проектирование - Площадь насыпи", false, u"Проектирование - Площадь насыпи", false},
    {u"Проектирование - Площадь выемки", false, u"Проектирование - Площадь выемки", false},
};

constexpr const ACHAR* kHatchNames[RvDbProfileStyle::kHatchCount] = {u"Площадь насыпи", u"Площадь выемки"};

// Lengths of the component lists of older styles, and where their missing components go.
constexpr std::size_t kListWithoutChain = 6;
constexpr std::size_t kListWithoutDesign = 7;
constexpr std::size_t kListWithoutParabola = 11;
constexpr std::size_t kListWithoutSolidLine = 12;

using DisplayList = std::vector<std::unique_ptr<RvRsDisplayStyle>>;
using HatchList = std::vector<std::unique_ptr<RvRsDisplayHatchStyle>>;

void appendComponent(DisplayList& list, int index, AcDbObject* owner) {
  list.push_back(std::make_unique<RvRsDisplayStyle>(CString(kComponents[index].name2d), owner, false, false));
}

void insertComponent(DisplayList& list, int index, AcDbObject* owner) {
  list.insert(list.begin() + index,
              std::make_unique<RvRsDisplayStyle>(CString(kComponents[index].name2d), owner, true, false));
}

// Brings one component list of an older style to the current set by its own length.
void upgradeList(DisplayList& list, AcDbObject* owner) {
  if (list.size() == kListWithoutChain) appendComponent(list, RvDbProfileStyle::kChain3d, owner);
  if (list.size() == kListWithoutDesign) {
    for (int i = RvDbProfileStyle::kElevationFill; i <= RvDbProfileStyle::kAreaCut; ++i)
      appendComponent(list, i, owner);
  }
  if (list.size() == kListWithoutParabola) insertComponent(list, RvDbProfileStyle::kParabola, owner);
  if (list.size() == kListWithoutSolidLine) insertComponent(list, RvDbProfileStyle::kSolidLine, owner);
}

// A hatch list shorter than the current set gets the missing components appended.
void upgradeHatchList(HatchList& list, AcDbObject* owner) {
  for (std::size_t i = list.size(); i < RvDbProfileStyle::kHatchCount; ++i)
    list.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(kHatchNames[i]), owner));
}

struct Writer {
  AcDbDwgFiler* filer;
  void operator()(bool v) const { filer->writeBool(v); }
  void operator()(RvDbProfileStyle::FixingType v) const { filer->writeUInt8(v); }
  void operator()(Adesk::UInt32 v) const { filer->writeUInt32(v); }
  void operator()(double v) const { filer->writeDouble(v); }
  void operator()(const AcDbObjectId& v) const { filer->writeHardPointerId(AcDbHardPointerId(v)); }
  void operator()(const CString& v) const { filer->writeString(v); }
};

// Reads items in order and remembers whether every read succeeded; after a failure nothing is read.
struct Reader {
  AcDbDwgFiler* filer;
  bool ok = true;
  void operator()(bool& v) { ok = ok && filer->readBool(&v) == Acad::eOk; }
  void operator()(RvDbProfileStyle::FixingType& v) {
    Adesk::UInt8 raw = 0;
    ok = ok && filer->readUInt8(&raw) == Acad::eOk;
    if (ok) v = static_cast<RvDbProfileStyle::FixingType>(raw);
  }
  void operator()(Adesk::UInt32& v) { ok = ok && filer->readUInt32(&v) == Acad::eOk; }
  void operator()(double& v) { ok = ok && filer->readFinite(&v) == Acad::eOk; }
  // The record's one id: the work text's text style.
  void operator()(AcDbObjectId& v) {
    AcDbHardPointerId id;
    ok = ok && filer->readHardPointerIdOfKind(&id, AcDbTextStyleTableRecord::desc()) == Acad::eOk;
    if (ok) v = id;
  }
  void operator()(CString& v) {
    ACHAR* buffer = nullptr;
    ok = ok && filer->readString(&buffer) == Acad::eOk;
    if (ok) v = buffer ? buffer : u"";
    if (buffer) acutDelBuffer(buffer);
  }
};

// The groups of the record, in filing order.
template <class Visit, class V>
void gripsAndCurves(Visit& v, V& x) {
  v(x.gripPVI);
  v(x.gripTangentMid);
  v(x.gripCurveMid);
  v(x.gripCurveStartEnd);
  v(x.gripCurveThrough);
  v(x.curveFixingType);
  v(x.curveSegmentCount);
  v(x.curveSegmentStep);
}

template <class Visit, class V>
void tangentsAndChain(Visit& v, V& x) {
  v(x.tangentSegmentCount);
  v(x.chain3dStep);
}

template <class Visit, class V>
void dimensionsAndSnaps(Visit& v, V& x) {
  v(x.showDimRadius);
  v(x.showDimGrade);
  v(x.useSnapRadius);
  v(x.snapRadius);
  v(x.useSnapGrade);
  v(x.snapGrade);
  v(x.useSnapStation);
  v(x.snapStation);
  v(x.useSnapElevation);
  v(x.snapElevation);
}

template <class Visit, class V>
void workText(Visit& v, V& x) {
  v(x.workTextStyle);
  v(x.workTextHeight);
  v(x.workTextOffset);
  v(x.workTextFormat);
}

template <class Visit, class V>
void workPointsFirstTen(Visit& v, V& x) {
  v(x.workPointStart);
  v(x.workPointEnd);
  v(x.workPointKilometre);
  v(x.workPointStationMajor);
  v(x.workPointStationMinor);
  v(x.workPointPVIProfile1);
  v(x.workPointPVIProfile2);
  v(x.workPointVGProfile1);
  v(x.workPointVGProfile2);
  v(x.workPointIntersect);
}

template <class Visit, class V>
void workPointsLastThree(Visit& v, V& x) {
  v(x.workPointExtremumProfile1);
  v(x.workPointExtremumProfile2);
  v(x.workPointStationData);
}

// Version 1 lacks the tangent and chain settings, 2 the work text, 3 the work points, 4 the last three
// work points; 5 ends with a string nobody reads any more.
constexpr Adesk::UInt32 kVersionTangents = 2;
constexpr Adesk::UInt32 kVersionWorkText = 3;
constexpr Adesk::UInt32 kVersionWorkPoints = 4;
constexpr Adesk::UInt32 kVersionExtremumPoints = 5;
constexpr Adesk::UInt32 kVersionTrailingText = 5;

void readVersion(Reader& in, RvDbProfileStyle::Values& x, Adesk::UInt32 version) {
  if (version == 0) return;
  gripsAndCurves(in, x);
  if (version >= kVersionTangents) tangentsAndChain(in, x);
  dimensionsAndSnaps(in, x);
  if (version < kVersionWorkText) return;
  workText(in, x);
  if (version < kVersionWorkPoints) return;
  workPointsFirstTen(in, x);
  if (version >= kVersionExtremumPoints) workPointsLastThree(in, x);
  in(x.workPointStationMinorStep);
  if (version == kVersionTrailingText) {
    CString discarded;
    in(discarded);
  }
}

}  // namespace rvpfstyle

RVST_DEFINE_MEMBERS(RvDbProfileStyle, rvpfClass(u"RvDbObjectStyle", u"RVDBPROFILESTYLE", u"Стиль профиля"))

RvDbProfileStyle::RvDbProfileStyle() {
  addComponents();
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (working != nullptr) mValues.workTextStyle = acdbSymUtil()->textStyleStandardId(working);
  const bool documentCurrent = acDocManager != nullptr && acDocManager->curDocument() != nullptr;
  if (!documentCurrent || working == nullptr) return;
  if (const RvStValue* elevation = rvstSettingsValue(rvpfstyle::kElevationValueKind, working, nullptr))
    mValues.workTextFormat = elevation->formatString();
}

RvDbProfileStyle::RvDbProfileStyle(const RvDbProfileStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbProfileStyle::~RvDbProfileStyle() = default;

RvDbProfileStyle& RvDbProfileStyle::operator=(const RvDbProfileStyle& other) {
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mValues = other.mValues;
  return *this;
}

AcRxObject* RvDbProfileStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbProfileStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

void RvDbProfileStyle::addComponents() {
  for (const rvpfstyle::ComponentDefault& c : rvpfstyle::kComponents) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(c.name2d), this, c.visible2d, false));
    mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(CString(c.name3d), this, c.visible3d, false));
  }
  for (const ACHAR* name : rvpfstyle::kHatchNames) {
    mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(name), this));
    mDisplayHatchStyles3d.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(name), this));
  }
}

void RvDbProfileStyle::upgradeComponentLists() {
  rvpfstyle::upgradeList(mDisplayStyles2d, this);
  rvpfstyle::upgradeList(mDisplayStyles3d, this);
  rvpfstyle::upgradeHatchList(mDisplayHatchStyles2d, this);
  rvpfstyle::upgradeHatchList(mDisplayHatchStyles3d, this);
}

RvRsDisplayStyle* RvDbProfileStyle::componentFor(AcGiWorldDraw* worldDraw, int index) const {
  return isView2D(worldDraw) ? displayStyle2dAt(index) : displayStyle3dAt(index);
}

RvRsDisplayHatchStyle* RvDbProfileStyle::hatchFor(AcGiWorldDraw* worldDraw, int index) const {
  return isView2D(worldDraw) ? displayHatchStyle2dAt(index) : displayHatchStyle3dAt(index);
}

#define RVPF_PROFILE_STYLE_COMPONENT(NAME, INDEX)                                                 \
  RvRsDisplayStyle* RvDbProfileStyle::display##NAME(AcGiWorldDraw* worldDraw) const {             \
    return componentFor(worldDraw, INDEX);                                                        \
  }                                                                                               \
  RvRsDisplayStyle* RvDbProfileStyle::display2d##NAME() const { return displayStyle2dAt(INDEX); } \
  RvRsDisplayStyle* RvDbProfileStyle::display3d##NAME() const { return displayStyle3dAt(INDEX); }
RVPF_PROFILE_STYLE_COMPONENT(Tangent, kTangent)
RVPF_PROFILE_STYLE_COMPONENT(Curve, kCurve)
RVPF_PROFILE_STYLE_COMPONENT(Parabola, kParabola)
RVPF_PROFILE_STYLE_COMPONENT(Arrow, kArrow)
RVPF_PROFILE_STYLE_COMPONENT(Extension, kExtension)
RVPF_PROFILE_STYLE_COMPONENT(Through, kThrough)
RVPF_PROFILE_STYLE_COMPONENT(PVI, kPVI)
RVPF_PROFILE_STYLE_COMPONENT(Chain3d, kChain3d)
RVPF_PROFILE_STYLE_COMPONENT(SolidLine, kSolidLine)
RVPF_PROFILE_STYLE_COMPONENT(ElevationFill, kElevationFill)
RVPF_PROFILE_STYLE_COMPONENT(ElevationCut, kElevationCut)
RVPF_PROFILE_STYLE_COMPONENT(AreaFill, kAreaFill)
RVPF_PROFILE_STYLE_COMPONENT(AreaCut, kAreaCut)
#undef RVPF_PROFILE_STYLE_COMPONENT

RvRsDisplayHatchStyle* RvDbProfileStyle::displayHatchAreaFill(AcGiWorldDraw* worldDraw) const {
  return hatchFor(worldDraw, kHatchAreaFill);
}
RvRsDisplayHatchStyle* RvDbProfileStyle::display2dHatchAreaFill() const {
  return displayHatchStyle2dAt(kHatchAreaFill);
}
RvRsDisplayHatchStyle* RvDbProfileStyle::display3dHatchAreaFill() const {
  return displayHatchStyle3dAt(kHatchAreaFill);
}
RvRsDisplayHatchStyle* RvDbProfileStyle::displayHatchAreaCut(AcGiWorldDraw* worldDraw) const {
  return hatchFor(worldDraw, kHatchAreaCut);
}
RvRsDisplayHatchStyle* RvDbProfileStyle::display2dHatchAreaCut() const { return displayHatchStyle2dAt(kHatchAreaCut); }
RvRsDisplayHatchStyle* RvDbProfileStyle::display3dHatchAreaCut() const { return displayHatchStyle3dAt(kHatchAreaCut); }

#define RVPF_PROFILE_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) \
  TYPE RvDbProfileStyle::NAME() const {                       \
    assertReadEnabled();                                      \
    return mValues.NAME;                                      \
  }                                                           \
  void RvDbProfileStyle::SETTER(const TYPE& value) {          \
    assertWriteEnabled(true, true);                           \
    mValues.NAME = value;                                     \
  }
#include "RvDbProfileStyleValues.inc"
#undef RVPF_PROFILE_STYLE_VALUE

Acad::ErrorStatus RvDbProfileStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  rvpfstyle::Writer write{filer};
  const Values& x = mValues;
  rvpfstyle::gripsAndCurves(write, x);
  rvpfstyle::tangentsAndChain(write, x);
  rvpfstyle::dimensionsAndSnaps(write, x);
  rvpfstyle::workText(write, x);
  rvpfstyle::workPointsFirstTen(write, x);
  rvpfstyle::workPointsLastThree(write, x);
  write(x.workPointStationMinorStep);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  upgradeComponentLists();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) {
    const Acad::ErrorStatus status = filer->filerStatus();
    return status != Acad::eOk ? status : Acad::eDwgObjectImproperlyRead;
  }
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  Values read = mValues;
  rvpfstyle::Reader in{filer};
  rvpfstyle::readVersion(in, read, version);
  if (!in.ok) {
    const Acad::ErrorStatus status = filer->filerStatus();
    return status != Acad::eOk ? status : Acad::eDwgObjectImproperlyRead;
  }
  mValues = read;
  return filer->filerStatus();
}
