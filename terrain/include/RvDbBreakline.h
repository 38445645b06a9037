#pragma once
// RvDbBreakline: a structural line of a terrain surface. A 3D polyline of the base object module that
// records its surface, a kind code, its number within the surface and a description, like the surface
// boundary. Kinds 3 and 4 are faults: a fault carries a second, upper elevation at every vertex, so that
// it has a lower edge (the polyline's own elevations) and an upper edge, drawn as vertical faces in model
// views and beside the line in plan (kind 3 to the negative side, kind 4 to the positive one).
//
// Kinds: 0 and 2 keep their elevations (2 is read back as 0), 1, 5 and 6 set them to 0, above 6 nothing.
// The upper elevations of a fault follow its vertices: adding, removing, resetting and replacing the plan
// keep one per vertex. Number -1 is "none"; -2147483648 marks a piece cut off by a split. -1e20 stands for
// "no value".
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "afxstr.h"
#include "gedblar.h"
#include "guiddef.h"

class RvDbBreakline : public RvDb3dPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvDbBreakline);
  static constexpr Adesk::UInt16 kCurrentVersion = 1;
  static constexpr Adesk::Int32 kNoNumber = -1;
  static constexpr Adesk::Int32 kSplitPieceNumber = INT32_MIN;
  static constexpr double kNoValue = -1e20;
  enum Kind : Adesk::UInt8 { kFaultNegative = 3, kFaultPositive = 4 };

  explicit RvDbBreakline(Adesk::UInt8 kind = 0);
  // The plan geometry, elevations, kind, upper elevations and description; no number and no surface.
  RvDbBreakline(const RvDbBreakline& other);
  RvDbBreakline& operator=(const RvDbBreakline&) = delete;
  ~RvDbBreakline() override;

  // The base's loadData, then the kind, upper elevations, number, description and surface name.
  Acad::ErrorStatus loadData(const RvDbBreakline* other);
  using RvDb3dPolyline::loadData;

  // Getters need read access, setters write access; setters answer eOk.
  virtual Adesk::Int32 number() const;
  virtual Acad::ErrorStatus setNumber(Adesk::Int32 number);
  virtual CString description() const;
  virtual Acad::ErrorStatus setDescription(const CString& description);
  virtual CString surfaceName() const;
  virtual Acad::ErrorStatus setSurfaceName(const CString& name);
  virtual Adesk::UInt8 breaklineType() const;
  // 0, 2: the upper elevations go; 1, 5, 6: they go and every vertex elevation becomes 0; 3, 4: a line that
  // is not a fault yet gets each vertex elevation + 0.5 as its upper elevation (a fault keeps its own);
  // above 6: nothing changes but the kind.
  virtual Acad::ErrorStatus setBreaklineType(Adesk::UInt8 kind);
  // The 3D polyline's removal; a fault's upper elevation at the index goes with it.
  virtual Acad::ErrorStatus removeVertexAt(int index);

  bool isFault() const;
  // The 3D polyline's insertion; a fault inserts the upper elevation at the index (appended at the end).
  Acad::ErrorStatus addVertexAt(int index, const AcGePoint3d& point, double bulge = 0.0, double upperElevation = 0.0);
  // The upper elevation of a vertex and its height above the vertex: -1e20 for a line that is not a fault
  // or an index without an upper elevation. Setting one outside the list stores nothing.
  double elevationUpAt(int index) const;
  void setElevationUpAt(int index, double elevation);
  double elevationDeltaAt(int index) const;
  // Linear between the vertices' upper elevations (the last vertex of a closed line runs to the first;
  // the end parameter of a closed line is its start). -1e20 without upper elevations, off the line, or
  // at a parameter outside it.
  double elevationUpAtParam(double param) const override;
  double elevationUpAtPoint(const AcGePoint3d& point) const;
  // The upper elevation at each sample point of the line (none for a line that is not a fault).
  void getSapmleElevationsUp(AcGeDoubleArray& elevations) const;
  // No vertex lies above its upper elevation.
  bool isValidFaultElevation() const;
  // The lower edge: the sample points with their elevations, with this line's properties; true.
  bool getDownPolyline(RvDb3dPolyline& polyline) const;
  // The upper edge: the sample points' plan offset to the fault's side by the distance (0: the line
  // itself), at the upper elevations of its closest points, with this line's properties. False for a line
  // that is not a fault, without sample points, or when the offset is not one curve.
  bool getUpPolyline(RvDb3dPolyline& polyline, double offset) const;

  // Keeps the first count vertices; a fault keeps as many upper elevations, any other kind none.
  void reset(int count) override;
  // The plan polyline; a fault whose upper elevations no longer match the vertices takes the plan's
  // elevation as every upper elevation.
  Acad::ErrorStatus setPolyline(const AcDbPolyline* plan) override;
  using RvDb3dPolyline::setPolyline;

  AcRxObject* clone() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  // Kind 2 is read back as 0; a fault's upper elevations are padded with zeros to the vertices (and cut
  // to them).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A fault's upper elevations follow the stated groups (90 their count, 40 each) and are read when
  // present.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // The host's copies: the copy belongs to no surface (number -1). The host's status is answered.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const override;
  // New breaklines on the plan offsets (kind, upper elevations and description kept, no number, no
  // surface); kinds 0, 2, 3 and 4 take the elevations of each vertex's closest point, unless the offset is
  // one curve with as many vertices. Status 1 when the plan cannot be offset.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  // Breaklines on the plan pieces, of this surface and layer, with this line's elevations there; the first
  // keeps the number, the others are marked as cut off. A line with a number above 0 tells the module's
  // application object its number and whether it was closed. Status 1 when the plan cannot be split.
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  // "Структурная линия", 505.
  CString typeString() const override;
  RvSt::EntityType entityType() const override;

protected:
  // A fault's edges (in plan its upper edge beside it when the settings ask for it, in model views the
  // faces between the edges and the upper edge, marker 1), the vertex elevation labels when the settings
  // ask for them (a fault's upper elevation a line above; marker 3), then the 3D polyline (marker 0).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Marker 0 and the labels (3): the 3D polyline's snaps when the settings' breakline snap is on, else
  // those of the lower edge; any other marker: those of the upper edge at the settings' fault line offset.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The lower edge and, when it can be made at the settings' fault line offset, the upper edge, as plain
  // 3D polylines.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
  // One upper elevation per vertex for a fault (zeros for those missing), none for other kinds.
  void fitUpperElevations();
  // The upper elevations after the stated DXF groups, when there.
  Acad::ErrorStatus readDxfUpper(AcDbDxfFiler* filer);
  // Each vertex of the target takes this line's elevation, and a fault's upper elevation, at its closest
  // point.
  void takeElevationsAt(RvDbBreakline& target) const;
  // The breaklines on the plan pieces, the module's application object told of the split.
  void makePieces(std::vector<std::unique_ptr<AcDbPolyline>>& pieces, AcDbVoidPtrArray& curveSegments) const;
  void drawFault(AcGiWorldDraw* worldDraw) const;
  void drawLabels(AcGiWorldDraw* worldDraw) const;

  Adesk::UInt8 mKind = 0;
  AcGeDoubleArray mUpper = AcGeDoubleArray(0, 8);
  Adesk::Int32 mNumber = kNoNumber;
  CString mDescription;
  CString mSurfaceName;
};
