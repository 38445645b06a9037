// The grading display style: its components and their defaults, deep assignment, the view-dependent
// component accessors and its record.
#include "RvDbGradeNewStyle.h"

#include <memory>

#include "RvSfRegistration.h"
#include "RvStObjectCopies.h"
#include "acutads.h"
#include "dbfiler.h"
#include "rvutColors.h"
#include "rxboiler.h"

// The style is a class of the geology module's family: its registration text names that module.
RVST_DEFINE_MEMBERS(RvDbGradeNewStyle, rvsfClass(u"RvDbObjectStyle", u"RvDbGradeNewStyle",
                                                 rvsfRegistrationText(RvSf::kStyleModuleName, u"Стиль отокса")))

namespace rvsfgradestyle {

struct ComponentDefault {
  const ACHAR* name2d;
  bool visible2d;
  const ACHAR* name3d;
  bool visible3d;
  int colorIndex;  // 256: BYLAYER
};

// The 3d label component's name is one letter shorter than the plan one; both are stored names only.
constexpr ComponentDefault kGradeStyleComponents[RvDbGradeNewStyle::kComponentCount] = {
    {u"Бровка", true, u"Бровка", true, 256},
    {u"Линии выхода насыпи", true, u"Линии выхода насыпи", true, 1},
    {u"Линии выхода выемки", true, u"Линии выхода выемки", true, 5},
    {u"Штриховка насыпи", true, u"Штриховка насыпи", false, 1},
    {u"Штриховка выемки", true, u"Штриховка выемки", false, 5},
    {u"Поверхность по бровке", false, u"Поверхность по бровке", true, 256},
    {u"Поверхность насыпи", false, u"Поверхность насыпи", true, 256},
    {u"Поверхность выемки", false, u"Поверхность выемки", true, 256},
    {u"Подписи бровки", true, u"Подписи броки", false, 256},
};
constexpr int kGradeStyleByLayer = 256;

std::unique_ptr<RvRsDisplayStyle> makeComponent(const ACHAR* name, bool visible, int colorIndex, AcDbObject* owner) {
  auto component = std::make_unique<RvRsDisplayStyle>(name, owner, visible, false);
  if (colorIndex != kGradeStyleByLayer) component->setColor(rvutConvertColorIndex(colorIndex));
  return component;
}

// The status of a reader that stopped: the filer's, or the read error when the filer reports none.
Acad::ErrorStatus gradeStyleReadFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

}  // namespace rvsfgradestyle

RvDbGradeNewStyle::RvDbGradeNewStyle() {
  for (const rvsfgradestyle::ComponentDefault& c : rvsfgradestyle::kGradeStyleComponents) {
    mDisplayStyles2d.push_back(rvsfgradestyle::makeComponent(c.name2d, c.visible2d, c.colorIndex, this));
    mDisplayStyles3d.push_back(rvsfgradestyle::makeComponent(c.name3d, c.visible3d, c.colorIndex, this));
  }
}

RvDbGradeNewStyle::RvDbGradeNewStyle(const RvDbGradeNewStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbGradeNewStyle::~RvDbGradeNewStyle() = default;

RvDbGradeNewStyle& RvDbGradeNewStyle::operator=(const RvDbGradeNewStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mFootprintTextStyle = other.mFootprintTextStyle;
  mFootprintTextHeight = other.mFootprintTextHeight;
  mFootprintTextOffsetX = other.mFootprintTextOffsetX;
  mFootprintTextOffsetY = other.mFootprintTextOffsetY;
  return *this;
}

AcRxObject* RvDbGradeNewStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGradeNewStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbGradeNewStyle::displayAt(AcGiWorldDraw* worldDraw, Component index) const {
  return isView2D(worldDraw) ? displayStyle2dAt(index) : displayStyle3dAt(index);
}

RvRsDisplayStyle* RvDbGradeNewStyle::displayFootprint(AcGiWorldDraw* w) const { return displayAt(w, kFootprint); }
RvRsDisplayStyle* RvDbGradeNewStyle::displayFootFill(AcGiWorldDraw* w) const { return displayAt(w, kFootFill); }
RvRsDisplayStyle* RvDbGradeNewStyle::displayFootCut(AcGiWorldDraw* w) const { return displayAt(w, kFootCut); }
RvRsDisplayStyle* RvDbGradeNewStyle::displayHatchFill(AcGiWorldDraw* w) const { return displayAt(w, kHatchFill); }
RvRsDisplayStyle* RvDbGradeNewStyle::displayHatchCut(AcGiWorldDraw* w) const { return displayAt(w, kHatchCut); }
RvRsDisplayStyle* RvDbGradeNewStyle::displaySurfaceFootprint(AcGiWorldDraw* w) const {
  return displayAt(w, kSurfaceFootprint);
}
RvRsDisplayStyle* RvDbGradeNewStyle::displaySurfaceFill(AcGiWorldDraw* w) const { return displayAt(w, kSurfaceFill); }
RvRsDisplayStyle* RvDbGradeNewStyle::displaySurfaceCut(AcGiWorldDraw* w) const { return displayAt(w, kSurfaceCut); }
RvRsDisplayStyle* RvDbGradeNewStyle::displayFootpintLabel(AcGiWorldDraw* w) const {
  return displayAt(w, kFootprintLabel);
}

CString RvDbGradeNewStyle::footprintTextStyle() const {
  assertReadEnabled();
  return mFootprintTextStyle;
}
void RvDbGradeNewStyle::setFootprintTextStyle(const CString& name) {
  assertWriteEnabled();
  mFootprintTextStyle = name;
}
double RvDbGradeNewStyle::footprintTextHeight() const {
  assertReadEnabled();
  return mFootprintTextHeight;
}
void RvDbGradeNewStyle::setFootprintTextHeight(double height) {
  assertWriteEnabled();
  mFootprintTextHeight = height;
}
double RvDbGradeNewStyle::footprintTextOffsetX() const {
  assertReadEnabled();
  return mFootprintTextOffsetX;
}
void RvDbGradeNewStyle::setFootprintOffsetX(double offset) {
  assertWriteEnabled();
  mFootprintTextOffsetX = offset;
}
double RvDbGradeNewStyle::footprintTextOffsetY() const {
  assertReadEnabled();
  return mFootprintTextOffsetY;
}
void RvDbGradeNewStyle::setFootprintOffsetY(double offset) {
  assertWriteEnabled();
  mFootprintTextOffsetY = offset;
}

Acad::ErrorStatus RvDbGradeNewStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mFootprintTextStyle);
  filer->writeDouble(mFootprintTextHeight);
  filer->writeDouble(mFootprintTextOffsetX);
  filer->writeDouble(mFootprintTextOffsetY);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGradeNewStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  // The accessors address the components by index: a record of other lists is no record of this style.
  if (mDisplayStyles2d.size() != kComponentCount || mDisplayStyles3d.size() != kComponentCount)
    return refuse(Acad::eDwgObjectImproperlyRead);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return refuse(rvsfgradestyle::gradeStyleReadFailure(filer));
  if (version > kCurrentVersionNumber) return refuse(Acad::eMakeMeProxy);
  if (version == 0) return filer->filerStatus();
  ACHAR* text = nullptr;
  double height = 0.0, offsetX = 0.0, offsetY = 0.0;
  filer->readString(&text);
  const CString textStyle = text != nullptr ? text : u"";
  if (text != nullptr) acutDelString(text);
  filer->readMeasure(&height);
  filer->readMeasure(&offsetX);
  filer->readMeasure(&offsetY);
  if (filer->filerStatus() != Acad::eOk) return refuse(filer->filerStatus());
  mFootprintTextStyle = textStyle;
  mFootprintTextHeight = height;
  mFootprintTextOffsetX = offsetX;
  mFootprintTextOffsetY = offsetY;
  return Acad::eOk;
}
