#pragma once
// What the tests of design-section drawing, grips and queries share: a subassembly kind whose points,
// links and shapes a test lays out in a table, and a drawing with an alignment running north from
// (50, 0), its sections root, a sample line at station 80, a flat profile, an assembly with one
// subassembly of that kind, and a design section at the line calculated there; section views of the
// line are added by the tests.
#include <gtest/gtest.h>

#include <vector>

#include "../assembly/CorridorAssemblySupport.h"
#include "RvDbRedSection.h"
#include "RvDbSectionView.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorShape.h"
#include "acedads.h"
#include "dbdim.h"
#include "girecord.h"

// A section view whose vertical scale reads 0, as one of an older drawing may (views refuse such a scale
// when it is set).
class RedFlatView : public RvDbSectionView {
public:
  ACRX_DECLARE_MEMBERS(RedFlatView);
  double scaleVertical() const override { return 0.0; }
};

namespace rvcrdraw {

struct TablePoint {
  int number;
  double offset, elevation;
  const ACHAR* code;
};
struct TableLink {
  int number, start, end;
  const ACHAR* code;
};

// A kind that lays out the points and links of its table around the subassembly's base point, with one
// shape over all its points when asked. It offers one grip at its first point, counts moves and the
// grip drawings and dimension requests made of it.
class TableKind : public RvCrSubassembly {
public:
  explicit TableKind(const ACHAR* registryName = u"RedTable") : mRegistryName(registryName) { setName(u"Таблица"); }
  CString baseClassName() override { return mRegistryName; }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    std::vector<RvRsCorridorPoint*> made;
    for (const TablePoint& p : points) {
      AcArray<CString> codes;
      if (p.code != nullptr) codes.append(p.code);
      made.push_back(state.addPoint(b.x + p.offset, b.y + p.elevation, p.number, codes));
    }
    const auto find = [&](int number) -> RvRsCorridorPoint* {
      for (size_t i = 0; i < points.size(); ++i)
        if (points[i].number == number) return made[i];
      return nullptr;
    };
    for (const TableLink& l : links) {
      AcArray<CString> codes;
      if (l.code != nullptr) codes.append(l.code);
      state.addLink(find(l.start), find(l.end), l.number, codes);
    }
    if (withShape && made.size() >= 3) {
      AcArray<RvRsCorridorPoint*> outline;
      for (RvRsCorridorPoint* p : made) outline.append(p);
      state.addShape(outline, {CString(u"Тело")});
    }
    return true;
  }
  Acad::ErrorStatus getGripPoints(const RvRsAppliedSubassembly& applied, AcArray<GripData>& grips, double unitSize, int,
                                  const AcGeVector3d&, int, RvCrCalculatedState::CalculateMode mode) const override {
    lastUnitSize = unitSize;
    lastMode = mode;
    if (points.empty()) return Acad::eNotApplicable;
    const RvRsCorridorPoint* first = applied.pointByNumber(points.front().number);
    if (first == nullptr) return Acad::eNotApplicable;
    grips.append(GripData{5, first->asPoint2d()});
    return Acad::eOk;
  }
  Acad::ErrorStatus moveGripPointAt(RvRsAppliedSubassembly&, const GripData& grip, const AcGeVector3d& offset, int,
                                    RvCrCalculatedState::CalculateMode) const override {
    movedBy.push_back(offset);
    movedGrip = grip.index;
    return Acad::eOk;
  }
  bool grip_worldDraw(const RvRsAppliedSubassembly&, const GripData&, AcGiWorldDraw*, const AcDbObjectId&,
                      AcDbGripOperations::DrawType, AcGePoint3d*, double,
                      RvCrCalculatedState::CalculateMode) const override {
    ++gripDrawings;
    return true;
  }
  // One editable, focal dimension per request; the host owns it and its data.
  AcDbDimension* dim_gripDimensionFunc(RvRsAppliedSubassembly*, GripData*, const AcDbObjectId& entityId,
                                       AcArray<AcDbDimData*>& dimData, DimDataSetValueFuncPtr setValue, double,
                                       void* appData, RvCrCalculatedState::CalculateMode) override {
    auto* dimension = new AcDbAlignedDimension;
    auto* data = new AcDbDimData(dimension, setValue, AcDbDimData::kDimEditable | AcDbDimData::kDimFocal, appData);
    data->setOwnerId(entityId);
    dimData.append(data);
    ++dimensionsMade;
    return dimension;
  }
  AcGeVector3d dim_setDimValueFunc(RvRsAppliedSubassembly*, GripData* grip, double value, const AcGeVector3d& offset,
                                   RvCrCalculatedState::CalculateMode) override {
    valuesSet.push_back(value);
    movedGrip = grip != nullptr ? grip->index : -1;
    return offset;
  }
  void dim_changeText(const RvRsAppliedSubassembly*, GripData*, AcDbDimension* dimension,
                      RvCrCalculatedState::CalculateMode) override {
    if (dimension != nullptr) ++textsChanged;
  }

  std::vector<TablePoint> points;
  std::vector<TableLink> links;
  bool withShape = false;
  mutable double lastUnitSize = 0.0;
  mutable RvCrCalculatedState::CalculateMode lastMode = RvCrCalculatedState::kModeAssembly;
  mutable std::vector<AcGeVector3d> movedBy;
  mutable int movedGrip = -1;
  mutable int gripDrawings = 0;
  int dimensionsMade = 0;
  std::vector<double> valuesSet;
  int textsChanged = 0;

private:
  CString mRegistryName;
};

// The drawing of the design section's tests. The origin elevation is the profile's, 45 unless a test
// sets `profileElevation` before calling build().
class RedDrawingTest : public rvcrasm::AssemblyDocumentTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The alignment, line, profile, assembly with one subassembly of the table kind, and the design
  // section calculated at the line.
  void build();
  // A section view of the line at the position, with the scales and datum elevation; its id.
  AcDbObjectId addView(const AcGePoint3d& position, double horizontal, double vertical, double datum,
                       bool flat = false);
  // Recalculates the design section (open for write).
  void recalculate();
  // Another subassembly of the kind on the assembly's first offset, shifted by the offset; its id.
  AcDbObjectId addTableSubassembly(const CString& name, const AcGePoint2d& shift, const ACHAR* kind = u"RedTable");

  // The design section's drawing in plan, recorded.
  RvGiDisplayList drawSection(bool dragging = false);
  static void setViewDirection(const AcGeVector3d& direction);

  double profileElevation = 45.0;
  TableKind* table = nullptr;
  AcDbObjectId alignmentId, rootId, lineId, profileId, assemblyId, subassemblyId, sectionId;
};

}  // namespace rvcrdraw
