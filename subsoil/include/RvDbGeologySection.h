#pragma once
// RvDbGeologySection ("Разрез"): the geological cross-section drawn in the views that show a geology
// section line, an alignment or a section sample line. It keeps its topology in section coordinates
// (x the station along the sample object, y the elevation) as two record sets of nodes, borders and
// strata with their boundary lines; set 0 is the computed section, set 1 has the same form and is only
// reached through the operations that take a draw mode. The boreholes come through its geology data
// object.
#include <memory>
#include <vector>

#include "RvDbStyleEntity.h"
#include "RvGeGeology.h"
#include "RvRsGeologySectionLabelSet.h"
#include "RvRsGeologySectionRecords.h"
#include "acarray.h"
#include "gepoly2d.h"
#include "gept2dar.h"

class RvDbBaseView;
class RvDbGeologySectionStyle;

class RvDbGeologySection : public RvDbStyleEntity, public RvGoSectionRecordSets {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySection);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 7;

  RvDbGeologySection();
  RvDbGeologySection(const RvDbGeologySection& other);
  ~RvDbGeologySection() override;
  // Copies the records of both sets (each copy owned by this section) and the geology data id.
  RvDbGeologySection& operator=(const RvDbGeologySection& other);
  AcRxObject* clone() const override;
  CString objectTypeName() const override;

  // Drawn in every view of its data object's owner that shows geology, once per fault part of a view
  // with faults, clipped to the view's frame widened 0.001 to the left and the right, in the view's
  // section style when it names one, else in the section's own. Without a data object nothing.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Erased only with a parent for erase or while erasing is switched on; refused otherwise (1).
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void setStyleId(const AcDbObjectId& id) override;

  AcDbObjectId geologyExtendedDataId() const;
  void setGeologyExtendedDataId(const AcDbObjectId& id);

  // ---- record sets; a mode other than 0 and 1 selects nothing ----
  // The section takes the record and becomes its owner; the record keeps its own draw mode. For a mode
  // outside the two the record is refused and stays the caller's.
  void stratumAppend(RvRsGeologySectionStratum* stratum, RvGo::SectionDrawMode mode);
  void borderAppend(RvRsGeologySectionBorder* border, RvGo::SectionDrawMode mode);
  void pointAppend(RvRsGeologySectionPoint* point, RvGo::SectionDrawMode mode);
  // Null for an index outside the list.
  RvRsGeologySectionStratum* stratumAt(int index, RvGo::SectionDrawMode mode) const;
  RvRsGeologySectionBorder* borderAt(int index, RvGo::SectionDrawMode mode) const;
  RvRsGeologySectionPoint* pointAt(int index, RvGo::SectionDrawMode mode) const;
  RvRsGeologySectionStratum* stratumAtNumber(int number, RvGo::SectionDrawMode mode) const override;
  RvRsGeologySectionBorder* borderAtNumber(int number, RvGo::SectionDrawMode mode) const override;
  RvRsGeologySectionPoint* pointAtNumber(int number, RvGo::SectionDrawMode mode) const override;
  int stratumCount(RvGo::SectionDrawMode mode) const;
  int borderCount(RvGo::SectionDrawMode mode) const;
  int pointCount(RvGo::SectionDrawMode mode) const;
  // The stratum's border list is emptied; borders keep its number.
  void stratumRemoveAt(int index, RvGo::SectionDrawMode mode);
  // Its nodes and strata lose the first occurrence of the border's number.
  void borderRemoveAt(int index, RvGo::SectionDrawMode mode);
  // Its borders lose every occurrence of the node's number.
  void pointRemoveAt(int index, RvGo::SectionDrawMode mode);
  void stratumRemoveAll(RvGo::SectionDrawMode mode);
  void borderRemoveAll(RvGo::SectionDrawMode mode);
  void pointRemoveAll(RvGo::SectionDrawMode mode);
  AcGeIntArray lineStarts(RvGo::SectionDrawMode mode) const;
  AcGeIntArray lineEnds(RvGo::SectionDrawMode mode) const;
  void setLines(const AcGeIntArray& starts, const AcGeIntArray& ends, RvGo::SectionDrawMode mode);

  // The computed tables the section files besides its record sets, in filing order.
  struct Tables {
    bool correct = false;
    AcArray<DescriptiveAdjectives> adjectives;
    AcArray<ContentsList> contents;
    AcGePoint2dArray contentPoints;
    AcGeIntArray nodeCodes;
    Adesk::Int32 autoCorrelationMode = 1;
    AcGeIntArray fragmentDescription;
    AcGePoint2dArray surfaceBorder;
    AcGePoint2dArray bottomBorder;
    AcArray<AcGePolyline2d> aquiferBorders;
    AcGeIntArray correlationElements;
    AcGeIntArray polygonNodes;
    AcArray<ContentsList> polygons;
    AcGePoint2dArray polygonPointsA;
    AcGePoint2dArray polygonPointsB;
    AcGeIntArray polygonCodes;
    AcGeIntArray profileNodes;
  };
  const Tables& tables() const;
  void setTables(const Tables& tables);
  RvRsGeologySectionLabelSet* labelSet() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 0 to 7 (1 to 5 lead with an id that is dropped); a newer one gives 301. A record or table
  // that does not read ends the reading with its status and leaves the section as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // The section in one view with one style, inside the view's clip: its top border (ground line).
  virtual void drawObject(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style, const RvDbBaseView& view);

private:
  struct RecordSet {
    std::vector<std::unique_ptr<RvRsGeologySectionStratum>> strata;
    std::vector<std::unique_ptr<RvRsGeologySectionBorder>> borders;
    std::vector<std::unique_ptr<RvRsGeologySectionPoint>> points;
    AcGeIntArray lineStarts;
    AcGeIntArray lineEnds;
  };
  RecordSet* set(RvGo::SectionDrawMode mode);
  const RecordSet* set(RvGo::SectionDrawMode mode) const;
  void stratumClear(RvGo::SectionDrawMode mode);
  void borderClear(RvGo::SectionDrawMode mode);
  void pointClear(RvGo::SectionDrawMode mode);
  // What removing the border or node takes out of the records that name it.
  void unlinkBorder(const RvRsGeologySectionBorder& border);
  void unlinkPoint(const RvRsGeologySectionPoint& point);

  RecordSet mSets[2];
  Tables mTables;
  std::unique_ptr<RvRsGeologySectionLabelSet> mLabelSet;
  AcDbObjectId mExtendedDataId;
};
