#include "RvDbAlignmentStyle.h"

#include <memory>

#include "RvAgFiling.h"
#include "dbfiler.h"
#include "RvAgRegistration.h"
#include "rxboiler.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbAlignmentStyle,
                    rvagClass(u"RvDbObjectStyle", u"RVDBALIGNMENTSTYLE", u"Стиль трассы", RvAg::kSeparatorTabsBlank))

namespace rvagstyle {

struct ComponentDefault {
  const ACHAR* caption;
  bool visible2d;
};

// Captions and 2D visibility in index order; no component is visible in 3D views by default.
constexpr ComponentDefault kComponents[RvDbAlignmentStyle::kComponentCount] = {
    {u"Прямая", true},
    {u"Кривая", true},
    {u"Клотоида", true},
    {u"Излом", true},
    {u"Стрелка направления", true},
    {u"Продолжение прямых", true},
    {u"Точка вершины угла", false},
    {u"Цельная линия трассы", false},
};

}  // namespace rvagstyle

RvDbAlignmentStyle::RvDbAlignmentStyle() { completeComponents(); }

RvDbAlignmentStyle::RvDbAlignmentStyle(const RvDbAlignmentStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbAlignmentStyle::~RvDbAlignmentStyle() = default;

RvDbAlignmentStyle& RvDbAlignmentStyle::operator=(const RvDbAlignmentStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mValues = other.mValues;
  return *this;
}

AcRxObject* RvDbAlignmentStyle::clone() const {
  assertReadEnabled();
  auto* copy = new RvDbAlignmentStyle;
  *copy = *this;
  return copy;
}

Acad::ErrorStatus RvDbAlignmentStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

void RvDbAlignmentStyle::completeComponents() {
  for (int i = int(mDisplayStyles2d.size()); i < kComponentCount; ++i)
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(rvagstyle::kComponents[i].caption, this,
                                                                  rvagstyle::kComponents[i].visible2d, false));
  for (int i = int(mDisplayStyles3d.size()); i < kComponentCount; ++i)
    mDisplayStyles3d.push_back(
        std::make_unique<RvRsDisplayStyle>(rvagstyle::kComponents[i].caption, this, false, false));
}

RvRsDisplayStyle* RvDbAlignmentStyle::display(int index, AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayStyle2dAt(index) : displayStyle3dAt(index);
}

#define RVAG_STYLE_VALUE(TYPE, GETTER, SETTER)  \
  TYPE RvDbAlignmentStyle::GETTER() const {     \
    assertReadEnabled();                        \
    return mValues.GETTER;                      \
  }                                             \
  void RvDbAlignmentStyle::SETTER(TYPE value) { \
    assertWriteEnabled(true, true);             \
    mValues.GETTER = value;                     \
  }

RVAG_STYLE_VALUE(bool, gripPI, setGripPI)
RVAG_STYLE_VALUE(bool, gripTangentMid, setGripTangentMid)
RVAG_STYLE_VALUE(bool, gripCurveMid, setGripCurveMid)
RVAG_STYLE_VALUE(bool, gripCurveStartEnd, setGripCurveStartEnd)
RVAG_STYLE_VALUE(bool, gripPIOnTangent, setGripPIOnTangent)
RVAG_STYLE_VALUE(bool, gripPIImplicit, setGripPIImplicit)
RVAG_STYLE_VALUE(Adesk::UInt32, spiralSegmentCount, setSpiralSegmentCount)
RVAG_STYLE_VALUE(bool, showDimRadius, setShowDimRadius)
RVAG_STYLE_VALUE(bool, useSnapRadius, setUseSnapRadius)
RVAG_STYLE_VALUE(double, snapRadius, setSnapRadius)
RVAG_STYLE_VALUE(bool, enableEntCountChanging, setEnableEntCountChanging)
RVAG_STYLE_VALUE(bool, useLeftTooltipOffset, setUseLeftTooltipOffset)
RVAG_STYLE_VALUE(double, leftTooltipOffset, setLeftTooltipOffset)
RVAG_STYLE_VALUE(bool, useRightTooltipOffset, setUseRightTooltipOffset)
RVAG_STYLE_VALUE(double, rightTooltipOffset, setRightTooltipOffset)
#undef RVAG_STYLE_VALUE

Adesk::UInt32 RvDbAlignmentStyle::spiralSegmentCountForDraw() const {
  const Adesk::UInt32 count = spiralSegmentCount();
  return count == 0 ? kDefaultSpiralSegmentCount : count;
}

Acad::ErrorStatus RvDbAlignmentStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  const Values& v = mValues;
  filer->writeBool(v.gripPI);
  filer->writeBool(v.gripTangentMid);
  filer->writeBool(v.gripCurveMid);
  filer->writeBool(v.gripCurveStartEnd);
  filer->writeBool(v.gripPIOnTangent);
  filer->writeBool(v.gripPIImplicit);
  filer->writeUInt32(v.spiralSegmentCount);
  filer->writeBool(v.showDimRadius);
  filer->writeBool(v.useSnapRadius);
  filer->writeDouble(v.snapRadius);
  filer->writeBool(v.enableEntCountChanging);
  filer->writeBool(v.useLeftTooltipOffset);
  filer->writeDouble(v.leftTooltipOffset);
  filer->writeBool(v.useRightTooltipOffset);
  filer->writeDouble(v.rightTooltipOffset);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbAlignmentStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The bases take their name and component lists as they read them: the style as it was is kept and
  // put back when a later part is refused, so that a refused record (on an undo or a re-read into this
  // style) changes nothing.
  const RvDbAlignmentStyle before(*this);
  const Acad::ErrorStatus es = readFields(filer);
  if (es != Acad::eOk) *this = before;
  return es;
}

Acad::ErrorStatus RvDbAlignmentStyle::readFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Styles from before the solid line hold seven components per list; the missing ones get defaults.
  completeComponents();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  Values v = mValues;
  rvagfile::Reader in(filer);
  in.read(v.gripPI).read(v.gripTangentMid).read(v.gripCurveMid).read(v.gripCurveStartEnd);
  if (version >= 2) in.read(v.gripPIOnTangent).read(v.gripPIImplicit);
  in.read(v.spiralSegmentCount).read(v.showDimRadius).read(v.useSnapRadius).read(v.snapRadius);
  if (version >= 2) in.read(v.enableEntCountChanging);
  if (version >= 3) {
    in.read(v.useLeftTooltipOffset).read(v.leftTooltipOffset).read(v.useRightTooltipOffset).read(v.rightTooltipOffset);
  }
  if (!in.ok()) return rvagfile::failure(filer);
  mValues = v;
  return filer->filerStatus();
}
