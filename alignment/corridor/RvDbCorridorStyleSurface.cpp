#include "RvDbCorridorStyleSurface.h"

#include <iterator>
#include <memory>

#include "RvAgFiling.h"
#include "RvAgRegistration.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvStObjectCopies.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbCorridorStyleSurface, rvagClass(u"RvDbObjectStyle", u"RVDBCORRIDORSTYLESURFACE",
                                                        u"Стиль поверхности коридора", RvAg::kSeparatorTabsBlank))

namespace rvagcorridorsurface {
struct Component {
  const char16_t* name;
  bool visible;
};
constexpr Component kComponents[RvDbCorridorStyleSurface::kComponentCount] = {
    {u"Граница", true},
    {u"Поверхность", true},
    {u"Откос", false},
    {u"Штриховка", false},
};
constexpr const char16_t* kHatchSurfaceName = u"Штриховка поверхности";

void completeDisplayList(std::vector<std::unique_ptr<RvRsDisplayStyle>>& list, AcDbObject* owner) {
  for (size_t i = list.size(); i < std::size(kComponents); ++i)
    list.push_back(std::make_unique<RvRsDisplayStyle>(kComponents[i].name, owner, kComponents[i].visible, false));
}

// A lineweight is filed as its low eight bits. The three By-values come back from the top bytes
// 253-255; every other byte is the width itself, so that widths above 127 (up to 211) survive too.
constexpr Adesk::UInt8 kFirstByValueByte = 253;
Adesk::UInt8 lineWeightByte(AcDb::LineWeight weight) { return static_cast<Adesk::UInt8>(weight & 0xFF); }
AcDb::LineWeight lineWeightOf(Adesk::UInt8 byte) {
  const int value = byte >= kFirstByValueByte ? int(byte) - 256 : int(byte);
  return static_cast<AcDb::LineWeight>(value);
}

AcDbObjectId byLayerLinetype() {
  AcDbObjectId id;
  rvdbGetLinetypeIdFromString(u"ByLayer", id);
  return id;
}
}  // namespace rvagcorridorsurface

RvDbCorridorStyleSurface::RvDbCorridorStyleSurface() {
  using namespace rvagcorridorsurface;
  completeDisplayList(mDisplayStyles2d, this);
  completeDisplayList(mDisplayStyles3d, this);
  mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(kHatchSurfaceName, this));
  mDisplayHatchStyles3d.push_back(std::make_unique<RvRsDisplayHatchStyle>(kHatchSurfaceName, this));
  mSlope.longLineTypeId = byLayerLinetype();
  mSlope.shortLineTypeId = mSlope.longLineTypeId;
}

RvDbCorridorStyleSurface::RvDbCorridorStyleSurface(const RvDbCorridorStyleSurface& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbCorridorStyleSurface::~RvDbCorridorStyleSurface() = default;

RvDbCorridorStyleSurface& RvDbCorridorStyleSurface::operator=(const RvDbCorridorStyleSurface& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mSlope = other.mSlope;
  return *this;
}

AcRxObject* RvDbCorridorStyleSurface::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorStyleSurface::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbCorridorStyleSurface::display(int index, AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayStyle2dAt(index) : displayStyle3dAt(index);
}
RvRsDisplayHatchStyle* RvDbCorridorStyleSurface::hatch(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayHatchStyle2dAt(kHatchSurface) : displayHatchStyle3dAt(kHatchSurface);
}

RvRsDisplayStyle* RvDbCorridorStyleSurface::display2dBorder() const { return displayStyle2dAt(kBorder); }
RvRsDisplayStyle* RvDbCorridorStyleSurface::display2dSurface() const { return displayStyle2dAt(kSurface); }
RvRsDisplayStyle* RvDbCorridorStyleSurface::display2dSlope() const { return displayStyle2dAt(kSlope); }
RvRsDisplayStyle* RvDbCorridorStyleSurface::display2dHatch() const { return displayStyle2dAt(kHatch); }
RvRsDisplayHatchStyle* RvDbCorridorStyleSurface::display2dHatchSurface() const {
  return displayHatchStyle2dAt(kHatchSurface);
}
RvRsDisplayStyle* RvDbCorridorStyleSurface::display3dBorder() const { return displayStyle3dAt(kBorder); }
RvRsDisplayStyle* RvDbCorridorStyleSurface::display3dSurface() const { return displayStyle3dAt(kSurface); }
RvRsDisplayStyle* RvDbCorridorStyleSurface::display3dSlope() const { return displayStyle3dAt(kSlope); }
RvRsDisplayStyle* RvDbCorridorStyleSurface::display3dHatch() const { return displayStyle3dAt(kHatch); }
RvRsDisplayHatchStyle* RvDbCorridorStyleSurface::display3dHatchSurface() const {
  return displayHatchStyle3dAt(kHatchSurface);
}
RvRsDisplayStyle* RvDbCorridorStyleSurface::displayBorder(AcGiWorldDraw* worldDraw) const {
  return display(kBorder, worldDraw);
}
RvRsDisplayStyle* RvDbCorridorStyleSurface::displaySurface(AcGiWorldDraw* worldDraw) const {
  return display(kSurface, worldDraw);
}
RvRsDisplayStyle* RvDbCorridorStyleSurface::displaySlope(AcGiWorldDraw* worldDraw) const {
  return display(kSlope, worldDraw);
}
RvRsDisplayStyle* RvDbCorridorStyleSurface::displayHatch(AcGiWorldDraw* worldDraw) const {
  return display(kHatch, worldDraw);
}
RvRsDisplayHatchStyle* RvDbCorridorStyleSurface::displayHatchSurface(AcGiWorldDraw* worldDraw) const {
  return hatch(worldDraw);
}

void RvDbCorridorStyleSurface::referenceUpdate() const { rvagRedrawCorridorsOfStyle(*this); }

Acad::ErrorStatus RvDbCorridorStyleSurface::dwgOutFields(AcDbDwgFiler* filer) const {
  using rvagcorridorsurface::lineWeightByte;
  assertReadEnabled();
  RVAG_FILING_TRY(RvDbObjectStyle::dwgOutFields(filer));
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeBool(mSlope.fromStart);
  filer->writeBool(mSlope.longByPercent);
  filer->writeDouble(mSlope.longLength);
  filer->writeDouble(mSlope.longPercent);
  filer->writeUInt8(lineWeightByte(mSlope.longLineWeight));
  filer->writeHardPointerId(mSlope.longLineTypeId);
  filer->writeBool(mSlope.shortByPercent);
  filer->writeDouble(mSlope.shortLength);
  filer->writeDouble(mSlope.shortPercent);
  filer->writeUInt8(lineWeightByte(mSlope.shortLineWeight));
  filer->writeHardPointerId(mSlope.shortLineTypeId);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorStyleSurface::dwgInFields(AcDbDwgFiler* filer) {
  using namespace rvagcorridorsurface;
  assertWriteEnabled();
  RVAG_FILING_TRY(RvDbObjectStyle::dwgInFields(filer));
  // Each list of a style from before the hatch component gets it by its own count; a list damaged
  // short gets every missing component, so that every component can be addressed.
  completeDisplayList(mDisplayStyles2d, this);
  completeDisplayList(mDisplayStyles3d, this);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  Slope s = mSlope;
  Adesk::UInt8 longWeight = 0;
  Adesk::UInt8 shortWeight = 0;
  rvagfile::Reader in(filer);
  in.read(s.fromStart).read(s.longByPercent).read(s.longLength).read(s.longPercent);
  const bool longWeightRead = in.ok() && filer->readUInt8(&longWeight) == Acad::eOk;
  if (!longWeightRead) return rvagfile::failure(filer);
  in.read(s.longLineTypeId, AcDbLinetypeTableRecord::desc());
  in.read(s.shortByPercent).read(s.shortLength).read(s.shortPercent);
  const bool shortWeightRead = in.ok() && filer->readUInt8(&shortWeight) == Acad::eOk;
  if (!shortWeightRead) return rvagfile::failure(filer);
  in.read(s.shortLineTypeId, AcDbLinetypeTableRecord::desc());
  if (!in.ok()) return rvagfile::failure(filer);
  s.longLineWeight = lineWeightOf(longWeight);
  s.shortLineWeight = lineWeightOf(shortWeight);
  mSlope = s;
  return filer->filerStatus();
}
