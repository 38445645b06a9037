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
#include "dbgrip.h"
#include "gepoly2d.h"
#include "gedblar.h"
#include "gept2dar.h"

class RvDbBaseView;
class RvDbGeologyBorehole;
class RvDbGeologyExtendedData;
class RvDbGeologySectionStyle;
class RvDbGeologySite;

class RvDbGeologySection : public RvDbStyleEntity, public RvGoSectionRecordSets {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySection);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 7;

  RvDbGeologySection();
  RvDbGeologySection(const RvDbGeologySection& other);
  ~RvDbGeologySection() override;
  // Copies the records of both sets and the labels (each copy owned by this section) and the geology
  // data id.
  RvDbGeologySection& operator=(const RvDbGeologySection& other);
  AcRxObject* clone() const override;
  CString objectTypeName() const override;

  // Drawn in every view of its data object's owner that shows geology, once per fault part of a view
  // with faults, clipped to the view's frame widened 0.001 to the left and the right, in the view's
  // section style when it names one, else in the section's own. Without a data object nothing.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Erased only with a parent for erase or while erasing is switched on; refused otherwise (1), except
  // during an undo, which is answered eOk with nothing done.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void setStyleId(const AcDbObjectId& id) override;

  AcDbObjectId geologyExtendedDataId() const;
  // The data object, when it opens for write, names this section as its own.
  void setGeologyExtendedDataId(const AcDbObjectId& id);
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // ---- computation ----
  // Builds the nodes of set 0 and the boundary lines from the site's correlation (or, without
  // `rebuildDescriptions`, fits the present nodes again), fitted to the ground profile, extrapolated by
  // the style, with new aquifer borders. False when a step fails; the nodes then stay as they were.
  bool analysis(bool rebuildDescriptions);
  // Polygons, top and bottom borders, strata and borders of set 0 from the nodes and lines; the
  // correctness flag. On a failure the strata and borders stay as they were and the flag is false.
  bool createPolygon();
  bool isCorrect() const;
  // Computes nothing.
  bool analysisAlternative();

  // ---- queries on set 0, in section coordinates ----
  // The nearest node strictly closer than the distance (0 stands for 1e10); a lone node whatever its
  // distance; null when there is none.
  RvRsGeologySectionPoint* findClosestNode(double x, double y, double maxDistance) const;
  // The boundary line (of all, or of the listed indexes) closest to (x, y) strictly within the distance.
  bool findClosestBoundaryLine(double x, double y, int& index, AcGePoint2d& closest, const AcGeIntArray* lines,
                               double maxDistance) const;
  bool findClosestPoint(double x, double y, AcGePoint2d& closest, double maxDistance) const;
  // Appends the index of every boundary line with an end at the point (the list is not emptied); 1.
  int boundaryLineByNode(const AcGePoint2d& point, AcGeIntArray& lines) const;
  // The element of the stratum at the point; null when none.
  AcDbObjectId getElementByPoint(const AcGePoint2d& point) const;
  // The borders of the element at (x, y) as new 3D polylines the caller deletes; with `all` clear, false
  // (nothing appended) when one of them touches a borehole column.
  bool getClosestElementBoreder(double x, double y, AcDbVoidPtrArray& entities, bool all) const;
  // Station range from the outer boreholes (-30, 30 without a data object), elevations from the borders
  // (0 and 20 without nodes).
  void getBoundaries(double& startStation, double& endStation, double& bottom, double& top) const;
  // The range with the elevations widened to multiples of 5 for a view.
  void getBoundariesView(double& startStation, double& endStation, double& bottom, double& top) const;
  // The node positions of the mode (emptied first).
  void getPointCoordiante(AcGePoint2dArray& points, RvGo::SectionDrawMode mode) const;
  // Appends the top border; 1.
  int getSectionSurfaceBorder(AcGePoint2dArray& points) const;
  // Opened for read (the caller closes it); null when it does not open.
  RvDbGeologyExtendedData* extendedData() const;
  RvDbGeologySectionStyle* style() const;
  Adesk::Int32 autoCorrelationMode() const;
  void setAutoCorrelationMode(Adesk::Int32 mode);
  int correlationElementAt(int index) const;
  int correlationElementCount() const;
  void correlationElementAppend(int element);
  void correlationElementRemoveAt(int index);
  void correlationElementRemoveAll();

  // ---- updates ----
  // Extends the section beyond its outer boreholes by the style's widths (0 when the style does not
  // open); a refusal of the numerics leaves the nodes as they are. Always true.
  bool updateSectionByStyle();
  // New positions of the nodes of set 0: the first k (k = node descriptions) stay, later nodes are
  // added or removed to match. False when fewer than k are given.
  bool syncPoint(const AcGePoint2dArray& positions);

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

  // ---- drawing ----
  // The aquifer borders from the boreholes' aquifer records, each clipped to the ground; false only when
  // the data object does not open.
  bool createAquiferBorder();
  // The water line kept under the ground line: where the water rises above the ground the ground is
  // taken. 0 (result untouched) when either line is empty, else 1 with the points appended.
  static int setAuqiferByProfile(const AcGePoint2dArray& water, const AcGePoint2dArray& ground,
                                 AcGePoint2dArray& result);
  // Plain host entities of the section as drawn in every view that shows it.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  // The column of one borehole between the drawing points of its mouth (x the axis) and its bottom.
  void drawBoreholeColumn(const RvDbGeologyBorehole& borehole, const AcGePoint2d& top, const AcGePoint2d& bottom,
                          AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style,
                          const RvDbBaseView& view) const;

  // ---- grip editing ----
  // The application data of one grip: the view (its index in the data object's view list), the kind
  // of node, the node's index in set 0 and, for a column node, its boundary within the borehole (n lies
  // between layers n and n + 1, counted from 1 at the top).
  struct SectionGripInfo {
    Adesk::Int32 reserved = 0;
    Adesk::Int32 viewIndex = 0;
    Adesk::Int32 kind = 0;
    Adesk::Int32 nodeIndex = 0;
    Adesk::Int32 boundaryNumber = -1;
  };
  enum GripKind : Adesk::Int32 { kGripColumnNode = 0, kGripThinningNode = 1, kGripLensNode = 2 };
  enum SectionPointLocation : int { kLocationThinning = 0, kLocationLens = 1, kLocationBorehole = 2 };
  // How a thinning node moves: straight to the new position, or along its admissible path (1, 2).
  enum ThinningMoveMode : int { kThinningDirect = 0, kThinningPath = 1, kThinningPathAlternate = 2 };
  // Process-wide, as the grips' callbacks are class functions: the move mode chosen for thinning nodes
  // (back to 0 at every grip collection) and the last section whose grips were collected.
  static ThinningMoveMode m_eThinningMoveMode;
  static RvDbGeologySection* m_pStaticSection;

  // Grips on the free nodes and column boundaries the style offers, in every view (not split by
  // faults) whose frame holds them; status 1 with no grips when none are offered.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // One grip at a time (status 1 for more): a free node reshaped through the numerics, a column
  // boundary recorded as new layer thicknesses for the write-back; nothing outside the view's frame.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  void dragStatus(const AcDb::DragStat status) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The kind of the node; for a node on a borehole `number` gets its boundary number, else -1.
  SectionPointLocation sectionPointLocation(const RvRsGeologySectionPoint& node, int& number) const;
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static const ACHAR* grip_toolTipFunc(AcDbGripData* grip);
  static void grip_contextMenuItemIndexFunc(unsigned int index);
  bool isBoreholeElementDraging() const;
  // Sets the flag and forgets the dragged borehole and its recorded thicknesses.
  void setBoreholeElementDraging(bool dragging);
  // The dragged borehole and its recorded layers (0-based) and new thicknesses.
  AcDbObjectId dragBoreholeId() const;
  AcGeIntArray dragElements() const;
  AcGeDoubleArray dragThicknesses() const;
  // Writes the recorded thicknesses to the dragged borehole with the module's reactor silenced (its
  // switch restored after), then re-correlates the site and recomputes the section.
  void transformExtendedData();

protected:
  // The section in one view with one style, inside the view's clip; while dragged only its boundary
  // lines and the outline of the dragged path.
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
  // The analysis on copies of the tables, lines and node positions; the section is not changed.
  bool computeAnalysis(bool rebuildDescriptions, Tables& next, AcGeIntArray& starts, AcGeIntArray& ends,
                       AcGePoint2dArray& nodes, AcDbObjectIdArray& siteBoreholes) const;
  // The strata and borders of set 0 rebuilt from the polygon tables, with the elements of the site.
  void rebuildStrata(const RvDbGeologySite& site);
  // The node of set 0 at a 1-based position; null outside the list.
  RvRsGeologySectionPoint* nodeAtPosition(int position) const;
  void stratumClear(RvGo::SectionDrawMode mode);
  void borderClear(RvGo::SectionDrawMode mode);
  void pointClear(RvGo::SectionDrawMode mode);
  // What removing the border or node takes out of the records that name it.
  void unlinkBorder(const RvRsGeologySectionBorder& border);
  void unlinkPoint(const RvRsGeologySectionPoint& point);

  void drawDragPreview(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style, const RvDbBaseView& view);
  void drawStrata(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style, const RvDbBaseView& view,
                  const RvDbGeologyExtendedData& data);
  void drawBoreholes(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style, const RvDbBaseView& view,
                     const RvDbGeologyExtendedData& data);
  void drawLabels(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style, const RvDbBaseView& view);

  void grip_create(AcDbGripDataPtrArray& grips, const AcGePoint3d& point, SectionGripInfo* record) const;
  void moveColumnNode(const RvRsGeologySectionPoint& node, int boundary, double elevation);
  // A free node moved straight (mode 0) or slid along its admissible path (1, 2); nothing changes
  // when the numerics refuse.
  void moveFreeNode(const AcGePoint2d& from, const AcGePoint2d& to, int mode);

  RecordSet mSets[2];
  // The records of the grips handed out, until the host deletes the grips.
  mutable std::vector<std::unique_ptr<SectionGripInfo>> mGrips;
  // While a borehole column is dragged: the layers whose thicknesses the drag gives, and the path shown.
  bool mBoreholeElementDraging = false;
  AcDbObjectId mDragBoreholeId;
  AcGeIntArray mDragElements;
  AcGeDoubleArray mDragThicknesses;
  AcGePoint2dArray mDragOutline;
  Tables mTables;
  std::unique_ptr<RvRsGeologySectionLabelSet> mLabelSet;
  AcDbObjectId mExtendedDataId;
};
