#pragma once
// RvDbBuilding: the building of a site plan. Its outline is drawn as a wall line of a chosen linetype and
// width, optionally surrounded by a blind area (the paved strip round a house, "otmostka" in the names),
// optionally shown in 3D as walls of a number of storeys under a flat roof; it carries a list of openings
// (doors and gates in the wall) that may have a porch in front and ticks ("risk") at their ends.
//
// The working polygon (GetWorkPoly) is the wall line's centre line: the outline itself, or the outline
// offset by half the wall width times the drawing's output scale, by justLine. Every opening position
// (a parameter of that polygon: segment index plus fraction) and every curve answer rests on it.
//
// Openings never overlap or touch and bend round a vertex only where the wall runs straight on; each has
// the text of its porch colour and of its tick colour in two lists of the same length as the openings.
// Per-opening getters answer fixed values for an index outside the list (see the accessors); setters
// then change nothing.
#include "RvCmColor.h"
#include "RvDbCurve.h"
#include "acarray.h"
#include "afxcoll.h"
#include "dbgrip.h"
#include "dbpl.h"
#include "gept3dar.h"
#include "guiddef.h"

class AcDbDxfFiler;

class RvDbBuilding : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbBuilding);

  // Where the outline lies within the wall line: 0 the centre is the outline offset by minus half the
  // width, 1 the outline is the centre, 2 (any other value) offset by plus half the width.
  using JustLine = int;
  // The kind of building; kind 1 takes the dedicated linetype "G_BUILDING_LINE".
  using TypeBuilding = int;
  // How an opening lies at its reference point: 0 starts there, 1 centred, 2 ends there.
  using JustAperture = int;
  // The side of the blind area: 0 the side of positive offsets, any other value the other side.
  using TypeOtmostka = int;

  static constexpr Adesk::UInt16 kCurrentVersionNumber = 7;

  // One grip of the last grip-data query, the grip's application data.
  struct GripRecord {
    enum Kind { kVertex = 0, kArcMiddle = 1, kOpening = 2, kSegmentMiddle = 3 };
    int kind = kVertex;
    // The grip's number among the building's grips; for outline grips also among the outline's own.
    int id = -1;
    // The outline vertex or segment; for an opening the segment of its parameter.
    int index = -1;
    // Segment middles: the segment from its start vertex to its end vertex.
    AcGeVector2d direction{0.0, 0.0};
    CString text;
  };
  static const ACHAR* className() { return u"RvDbBuilding"; }

  // One opening, copied by value.
  struct Aperture {
    AcGePoint3d insertPoint;  // last computed point of the working polygon at param
    int porchSide = 0;        // 1 the porch lies left of the polygon's direction, 0 right
    double param = 0.0;       // position on the working polygon
    double width = 0.0;
    JustAperture just = 0;
    double riskLen = 0.0;
    double riskWidth = 0.0;
    double riskHeight = 0.0;
    RvCmColor riskColor;
    RvCmColor porchColor;
    double porchLen = 0.0;
    double porchWidth = 0.0;
    double porchLineWidth = 0.0;
    double porchHeight = 0.0;
    int riskShow = 0;
    int porchShow = 0;
    int line = 0;
  };

  RvDbBuilding();
  ~RvDbBuilding() override;

  // The host's copy through the building's filing, then what is not filed: the drawn pieces, the porch
  // outlines and the blind-area line of the last drawing, each copied.
  AcRxObject* clone() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  CString typeString() const override;
  RvSt::EntityType entityType() const override;

  // The working polygon, a new polyline the caller deletes.
  AcDbPolyline* GetWorkPoly() const;

  JustLine justLine() const;
  void setJustLine(JustLine just);
  TypeBuilding typeBuilding() const;
  // Stores the type and takes the linetype of the working drawing for it: "G_BUILDING_LINE" for type 1
  // (the id kept when the drawing lacks it), "CONTINUOUS" (or null) for any other.
  void setHouseType(TypeBuilding type);
  double houseWidth() const;
  void setHouseWidth(double width);
  double houseElevation() const;
  void setHouseElevation(double elevation);
  RvCmColor houseColor() const;
  // Also the entity's own colour.
  void setHouseColor(const RvCmColor& color);
  // The house colour and the entity's colour, with the sub-entities flag passed on (the host's setColor
  // takes no drawing, so the drawing argument is not used).
  using AcDbEntity::setColor;
  virtual Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents, AcDbDatabase* db);
  bool isShowOtmostka() const;
  void setShowOtmostka(int show);
  RvCmColor otmostkaColor() const;
  void setOtmostkaColor(const RvCmColor& color);
  double otmotstkaWidth() const;
  void setOtmostkaWidth(double width);
  TypeOtmostka getOtmostkaType() const;
  void setOtmostkaType(TypeOtmostka type);
  bool is3dVis() const;
  void set3dVis(int visible);
  double floorHeight() const;
  void setFloorHeight(double height);
  int floorNum() const;
  void setFloorNum(int count);
  bool isDrawRoof() const;
  void setDrawRoof(int draw);
  RvCmColor roofColor() const;
  void setRoofColor(const RvCmColor& color);

  // Neither checks the open state.
  AcDbObjectId getBuildingLineTypeId() const;
  void setBuildingLineTypeId(const AcDbObjectId& id);
  // A new copy the caller frees (delete[]): the building linetype's name for type 1, else the entity's
  // own linetype's; "CONTINUOUS" when the record does not open or is no linetype.
  ACHAR* getLineTypeName() const;
  // For type 1 only: the working drawing's linetype of that name, when it has one.
  void setLineTypeFromName(const ACHAR* name);

  // The outline. Changing it leaves the openings' parameters as they are.
  const AcDbPolyline* polyline() const;
  void setPolyline(const AcDbPolyline& outline);
  unsigned int numVerts() const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge);
  Acad::ErrorStatus setClosed(Adesk::Boolean closed);
  Adesk::Boolean isClosed() const override;

  // Openings. Getters answer 1 (just), -1.0 (measures), -1 (flags) or the default colour for an index
  // outside the list.
  int apertureCount() const;
  JustAperture justAperture(int i) const;
  void setApertureJust(int i, JustAperture just);
  double apertureWidth(int i) const;
  void setApertureWidth(int i, double width);
  double aperturePorchLen(int i) const;
  void setAperturePorchLen(int i, double length);
  double aperturePorchWidht(int i) const;
  void setAperturePorchWidth(int i, double width);
  double aperturePorchHeight(int i) const;
  void setAperturePorchHeight(int i, double height);
  double aperturePorchLineWidht(int i) const;
  void setAperturePorchLineWidht(int i, double width);
  RvCmEntityColor aperturePorchColor(int i) const;
  void setAperturePorchColor(int i, const RvCmColor& color);
  int isAperturePorch(int i) const;
  void setAperturePorchShow(int i, int show);
  double apertureRiskLen(int i) const;
  void setApertureRiskLen(int i, double length);
  double apertureRiskWidht(int i) const;
  void setApertureRiskWidth(int i, double width);
  double apertureRiskHeight(int i) const;
  void setApertureRiskHeight(int i, double height);
  RvCmEntityColor apertureRiskColor(int i) const;
  void setApertureRiskColor(int i, const RvCmColor& color);
  int isApertureRisk(int i) const;
  void setApertureRiskShow(int i, int show);
  int isApertureLine(int i) const;
  void setApertureLine(int i, int line);
  // The working polygon's point at the opening's parameter; the origin when there is none.
  AcGePoint3d apertureInsertPoint(int i) const;
  // The opening's porch side (1 left of the working polygon's direction, 0 right); -1 outside the list.
  int aperturePorchSide(int i) const;
  double apertureParam(int i) const;

  // Adds an opening at the working polygon's point nearest the insertion point, its porch on the side of
  // the side point. 1 when added; 0 when it would overlap or touch another, bend round a corner of the
  // wall, has no justification 0-2 or cannot be placed (nothing changes).
  int addAperture(const AcGePoint3d& insertPoint, const AcGePoint3d& sidePoint, const double& width,
                  const JustAperture& just, const double& riskLen, const double& riskWidth, const double& riskHeight,
                  const RvCmColor& riskColor, const RvCmColor& porchColor, const double& porchLen,
                  const double& porchWidth, const double& porchLineWidth, const double& porchHeight,
                  const int& riskShow, const int& porchShow, const int& line);
  // Removes every opening whose extent holds the working polygon's parameter at the point (strictly),
  // with its colour texts. Always 1.
  int RemoveAperture(const AcGePoint3d& point);
  // Moves opening `index` to the working polygon's point nearest its point plus the offset and turns its
  // porch to the side of that target; leaves every opening where it was when the layout would not be
  // valid. An index outside the list does nothing.
  void MoveAperture(int& index, const AcGeVector3d& offset);

  // ---- Curve protocol: the working polygon's answers ----
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                      AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  // Also makes the next explode give a copy of the last drawn piece only.
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;
  // New buildings (the caller owns them) with this one's properties and openings along the working
  // polygon's offset; 1 (and nothing) for a distance of 0 or when the polygon does not offset to one curve.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                    AcDbVoidPtrArray& offsetCurves) const override;
  // New buildings along the pieces of the working polygon, each with the openings strictly inside it.
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;

  // Grip callbacks: the record's tooltip; the grip's glyph in the host's grip colour of its state.
  static const ACHAR* grip_toolTipFunc(AcDbGripData* grip);
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);

  // Version 7; versions 0 to 6 are read too (1 to 4 converted), a newer one refused with 301. A record
  // that does not read whole is refused and leaves the building as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The marker, the version and every field and opening; a record ending after the version keeps the
  // building's fields.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

  // Drawing steps.
  void Draw2d(AcGiWorldDraw* mode);
  void Draw3d(AcGiWorldDraw* mode);
  void DrawRoof(AcGiWorldDraw* mode);
  void DrawOtmostka(AcGiWorldDraw* mode, TypeOtmostka type, const RvCmColor& color, double width);
  void DrawApperture(AcGiWorldDraw* mode, const AcCmColor& maskColor, bool is3d);
  void DrawShellIntersect(AcGiWorldDraw* mode, const AcCmColor& color, const AcGePoint3dArray& points);
  // The part of the wall line an opening cuts out: on an arc five points of a band 1.2 wall widths wide
  // and its bulge, else four points in the unrotated frame of the opening's point (none for a
  // justification outside 0-2). The form without a bulge always gives the straight frame.
  void calcShellPoints(const Aperture& aperture, AcGePoint3dArray& points, double& bulge) const;
  void calcShellPoints(const Aperture& aperture, AcGePoint3dArray& points) const;
  // The quadrilateral that hides the blind-area line under a porch: 1 with its four points, or 0.
  int checkOtmostkaPorch(const Aperture& aperture, const AcDbPolyline& porch, AcGePoint3dArray& points) const;
  // The mask colour: the background of the space shown, or the default colour when unknown.
  AcCmColor maskColor() const;
  // An offset copy of the polyline built segment by segment, neighbours joined where their extensions
  // meet; 1 with the new polyline in `curves`, 0 on failure.
  int GetOffsetHousePolyline(const AcDbPolyline& polyline, double distance, AcDbVoidPtrArray& curves) const;

private:
  friend struct RvCvBuildingFiling;
  class ApertureDrawing;

  // The next selection marker.
  Adesk::GsMarker nextMarker();
  // A new default building with this one's properties whose working polygon is the curve (the outline
  // set back by the wall's justification); null when the curve is no polyline.
  RvDbBuilding* newBuildingAlong(const AcDbCurve& workCurve) const;
  // A new building along the first host curve with a copy of every opening, appended to `out`; the host
  // curves are deleted.
  Acad::ErrorStatus appendOffsetBuilding(AcDbVoidPtrArray& hostCurves, AcDbVoidPtrArray& out) const;
  // The target's porch outlines become copies of this building's.
  void copyPorchOutlinesInto(RvDbBuilding& target) const;
  // Copies opening i with its colour texts into the building.
  void copyApertureInto(RvDbBuilding& target, int i) const;

  // The extent [s, e] of an opening as working-polygon parameters (s > e when it wraps past the start of
  // a closed polygon); 0 when it cannot be placed.
  int GetApertureParam(Aperture aperture, double& start, double& end) const;
  // Whether the extent may cover a vertex: only where the wall runs straight on.
  int checkInsertAppertureByAngles(Aperture aperture, double start, double end) const;
  // Whether the opening may join the list.
  int chekAppertureInsert(Aperture aperture) const;
  // The porch side of a point at a parameter: 1 left of the direction or on the line, 0 right.
  int checkPointPosition(double& param, const AcGePoint3d& point) const;
  // Every opening's parameter brought onto the polygon and checked; 1 when all are valid, otherwise 0
  // and every opening as it was.
  int TestAppertureAfterMove();
  // The working polygon's point at the parameter.
  bool workPointAtParam(double param, AcGePoint3d& point) const;
  // The fields after the version, read into this building (one of no drawing).
  Acad::ErrorStatus readBuildingFields(AcDbDwgFiler* filer, Adesk::UInt16 version);
  void writeBuildingFields(AcDbDwgFiler* filer) const;
  void takeBuildingFields(const RvDbBuilding& read);
  void deleteDrawnPieces() const;

  AcArray<Aperture> mApertures;
  CStringArray mPorchColorTexts;
  CStringArray mRiskColorTexts;
  AcDbPolyline mOutline;
  JustLine mJustLine = 2;
  // Construction leaves the kind to the command that makes the building; 0 until then.
  TypeBuilding mHouseType = 0;
  double mHouseWidth = 0.7;
  double mHouseElevation = 0.0;
  RvCmColor mHouseColor;
  Adesk::Int32 mReservedInt = 0;
  // The porch outlines of the last drawing, owned here.
  AcArray<AcDbPolyline*> mPorchOutlines;
  AcDbPolyline mOtmostkaOutline;
  bool mShowOtmostka = false;
  RvCmColor mOtmostkaColor;
  double mOtmostkaWidth = 1.0;
  TypeOtmostka mOtmostkaType = 1;
  bool mVis3d = true;
  double mFloorHeight = 3.0;
  Adesk::Int32 mFloorNum = 2;
  bool mDrawRoof = true;
  RvCmColor mRoofColor;
  AcDbObjectId mBuildingLinetypeId;
  // Copies of the pieces of the last drawing, owned here.
  // (Explode hands them over.)
  mutable AcArray<AcDbEntity*> mDrawnPieces;
  // Not filed: the selection marker counter of the drawing, the grip records of the last grip query and
  // the explode-last-only flag that getPlane raises.
  Adesk::GsMarker mMarkerCounter = 1;
  mutable AcArray<GripRecord*> mGripRecords;
  mutable bool mExplodeLastOnly = false;
};
