#include "RvDbCorridorStylePolyline.h"

#include <iterator>
#include <memory>

#include "RvAgFiling.h"
#include "RvAgObjectManager.h"
#include "RvAgRegistration.h"
#include "RvDbSettingsAlignment.h"
#include "RvStObjectCopies.h"
#include "dbfiler.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbCorridorStylePolyline, rvagClass(u"RvDbObjectStyle", u"RVDBCORRIDORSTYLEPOLYLINE",
                                                         u"Стиль струны коридора", RvAg::kSeparatorTabsBlank))

namespace rvagcorridorpolyline {
struct Component {
  const char16_t* name;
  bool visible;
};
constexpr Component kComponents[RvDbCorridorStylePolyline::kComponentCount] = {
    {u"Линии", true},
    {u"Вершины", false},
    {u"Проектные точки", false},
};

// A list filed before the vertices and design points (or damaged short) gets the missing components
// with their defaults, so that every component can be addressed.
void completeList(std::vector<std::unique_ptr<RvRsDisplayStyle>>& list, AcDbObject* owner) {
  for (size_t i = list.size(); i < std::size(kComponents); ++i)
    list.push_back(std::make_unique<RvRsDisplayStyle>(kComponents[i].name, owner, kComponents[i].visible, false));
}
}  // namespace rvagcorridorpolyline

void rvagRedrawCorridorsOfStyle(const RvDbObjectStyle& style) {
  if (style.referenceCount() <= 0) return;
  if (RvAgObjectManager* manager = rvagObjectManager()) manager->updateObjects(RvAg::kObjectCorridor, style.database());
}

RvDbCorridorStylePolyline::RvDbCorridorStylePolyline() {
  rvagcorridorpolyline::completeList(mDisplayStyles2d, this);
  rvagcorridorpolyline::completeList(mDisplayStyles3d, this);
}

RvDbCorridorStylePolyline::RvDbCorridorStylePolyline(const RvDbCorridorStylePolyline& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbCorridorStylePolyline::~RvDbCorridorStylePolyline() = default;

RvDbCorridorStylePolyline& RvDbCorridorStylePolyline::operator=(const RvDbCorridorStylePolyline& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  return *this;
}

AcRxObject* RvDbCorridorStylePolyline::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorStylePolyline::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbCorridorStylePolyline::display(int index, AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayStyle2dAt(index) : displayStyle3dAt(index);
}

RvRsDisplayStyle* RvDbCorridorStylePolyline::display2dLine() const { return displayStyle2dAt(kLine); }
RvRsDisplayStyle* RvDbCorridorStylePolyline::display2dVertex() const { return displayStyle2dAt(kVertex); }
RvRsDisplayStyle* RvDbCorridorStylePolyline::display2dPoint() const { return displayStyle2dAt(kPoint); }
RvRsDisplayStyle* RvDbCorridorStylePolyline::display3dLine() const { return displayStyle3dAt(kLine); }
RvRsDisplayStyle* RvDbCorridorStylePolyline::display3dVertex() const { return displayStyle3dAt(kVertex); }
RvRsDisplayStyle* RvDbCorridorStylePolyline::display3dPoint() const { return displayStyle3dAt(kPoint); }
RvRsDisplayStyle* RvDbCorridorStylePolyline::displayLine(AcGiWorldDraw* worldDraw) const {
  return display(kLine, worldDraw);
}
RvRsDisplayStyle* RvDbCorridorStylePolyline::displayVertex(AcGiWorldDraw* worldDraw) const {
  return display(kVertex, worldDraw);
}
RvRsDisplayStyle* RvDbCorridorStylePolyline::displayPoint(AcGiWorldDraw* worldDraw) const {
  return display(kPoint, worldDraw);
}

void RvDbCorridorStylePolyline::referenceUpdate() const { rvagRedrawCorridorsOfStyle(*this); }

Acad::ErrorStatus RvDbCorridorStylePolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(RvDbObjectStyle::dwgOutFields(filer));
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorStylePolyline::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  RVAG_FILING_TRY(RvDbObjectStyle::dwgInFields(filer));
  rvagcorridorpolyline::completeList(mDisplayStyles2d, this);
  rvagcorridorpolyline::completeList(mDisplayStyles3d, this);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}
