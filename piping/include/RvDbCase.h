#pragma once
// RvDbCase: a casing, a protective sleeve over a stretch of one network segment, placed by its start
// and end distance from the segment's start vertex. Owned by the segment record, which files it inside
// its own record.
#include "acadstrc.h"
#include "afxstr.h"
#include "dbintar.h"
#include "gept3dar.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevc2dar.h"
#include "gevec3d.h"

class AcDbDwgFiler;
class AcDbPolyline;
class AcGiWorldDraw;
class RvDbNet;
class RvDbSegmentInfo;

class RvDbCase {
public:
  static constexpr Adesk::Int16 kCurrentVersion = 2;

  explicit RvDbCase(RvDbSegmentInfo* owner);
  RvDbCase(const RvDbCase& other) = default;
  RvDbCase& operator=(const RvDbCase& other) = default;
  virtual ~RvDbCase() = default;

  // Copies the owner, the distances, the bulge, the diameters and the texts; the id and version stay.
  void copyFrom(const RvDbCase* other);

  // The casing's record: version 2, id, start and end distance, bulge, outer, inner and conditional
  // diameter, wall width, pipe type, name and standard, three tags. Inside a network record older than
  // 6 nothing is read (version 0). A newer version is refused with 301 (its layout is unknown, so the
  // record around it cannot be read on); otherwise the filer's status.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // The casing's ends on the network: at the plan distances from the segment's start vertex along the
  // network's plan polyline, at the network's elevation there; (0, 0, 0) without a segment on a network.
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  // Chord lengths between the ends, in plan and in 3D.
  double length2d() const;
  double length3d() const;

  // Positions along one side line of the outline: c0 to c1 (side true) or c3 to c2 (false), from 0 at
  // its first corner to 1 at its second. The point takes the network's elevation at its closest
  // network point (0 when there is none); the direction is the network's first derivative there.
  AcGePoint3d pointAtParam(double param, bool side) const;
  AcGeVector2d directionAtParam(double param, bool side) const;
  double paramAtPoint(const AcGePoint2d& point, bool side) const;
  // The nearer side line's point of a plan point (the line c3-c2 on a tie), its parameter and side.
  void getPointOnSideData(const AcGePoint3d& point, AcGePoint3d& sidePoint, double& param, bool& side) const;

  // 1 when the point lies in plan inside the outline with its arcs; 0 outside or without an outline.
  virtual int isInside(const AcGePoint3d& point) const;
  // The closest point of the straight corner polygon c0, c1, c2, c3; eDegenerateGeometry without an
  // outline.
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest) const;

  // The template with its label fields filled for this casing at the side point nearest the point.
  CString tooltip(const CString& templateText, const AcGePoint3d& point) const;

  // The plan outline by the network's casing drawing type (0 closed, 1 sides with turned ticks, 2 sides
  // with straight ticks, 3 sides only), in the network's colour; the 3D body, a cylinder of 1.5 pipe
  // diameters along the pipe axis of the segment between the casing's ends. Both answer true (false
  // without a segment); a casing without an outline, on a segment without a pipe diameter or of no
  // length draws nothing.
  virtual bool draw2d(AcGiWorldDraw* draw) const;
  virtual bool draw3d(AcGiWorldDraw* draw) const;

  // Three grips, each with the casing's id: the start and end (end grips, kind 3, pointing away from
  // the middle) and the middle (kind 4). The arrays after the points may be null. 1.
  virtual int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                            AcDbIntArray* gripKinds, AcDbIntArray* ids) const;
  // Moves grip index modulo 3 by the offset along the segment: an end no further back than the
  // segment's start vertex, the middle only while both ends stay on the segment. 0 without a segment.
  virtual int moveGripPoint(int index, const AcGeVector3d& offset);

  Adesk::UInt32 id() const { return mId; }
  void setId(Adesk::UInt32 id) { mId = id; }
  RvDbSegmentInfo* ownerSegment() const { return mOwnerSegment; }
  void setOwnerSegment(RvDbSegmentInfo* owner) { mOwnerSegment = owner; }
  double startDist() const { return mStartDist; }
  void setStartDist(double dist) { mStartDist = dist; }
  double endDist() const { return mEndDist; }
  void setEndDist(double dist) { mEndDist = dist; }
  double bulge() const { return mBulge; }
  void setBulge(double bulge) { mBulge = bulge; }
  // The diameters keep outer = inner + 2 x wall width.
  double diameterInner() const { return mDiameterInner; }
  void setDiameterInner(double diameter);
  double diameterOuter() const { return mDiameterOuter; }
  void setDiameterOuter(double diameter);
  double wallWidth() const { return mWallWidth; }
  void setWallWidth(double width);
  double diameterConditional() const { return mDiameterConditional; }
  void setDiameterConditional(double diameter) { mDiameterConditional = diameter; }
  CString pipeName() const { return mPipeName; }
  void setPipeName(const CString& text) { mPipeName = text; }
  CString typePipe() const { return mTypePipe; }
  void setTypePipe(const CString& text) { mTypePipe = text; }
  CString pipeGost() const { return mPipeGost; }
  void setPipeGost(const CString& text) { mPipeGost = text; }
  CString tag1() const { return mTag1; }
  void setTag1(const CString& text) { mTag1 = text; }
  CString tag2() const { return mTag2; }
  void setTag2(const CString& text) { mTag2 = text; }
  CString tag3() const { return mTag3; }
  void setTag3(const CString& text) { mTag3 = text; }
  int versionRvDbCase() const { return mVersion; }

protected:
  // The outline's corners: c0, c1 on one side from start to end, c2, c3 on the other from end to start;
  // false without a segment on a network or for a casing of no plan length.
  bool getCorners(AcGePoint2d& c0, AcGePoint2d& c1, AcGePoint2d& c2, AcGePoint2d& c3) const;
  // y of the straight line through the start and end points at the abscissa.
  double getYByX(double x) const;
  // The signed plan distance along the segment from the projection of `from` to that of `to`.
  double getDistForPnt(const AcGePoint3d& from, const AcGePoint3d& to) const;

private:
  // The network and the plan distance of the segment's start vertex along its plan polyline.
  const RvDbNet* segmentBase(int& segment, double& base) const;
  // The network point at the plan distance from the segment's start vertex, at the network elevation.
  AcGePoint3d pointAtCaseDist(double dist) const;
  // Half the width of the outline: the drawn casing width at the output scale, widened with the pipe
  // line and the parallel pipes where the network draws them so.
  double halfWidth() const;
  // The closed outline with its arcs (bulged edges) or without them.
  bool outline(AcDbPolyline& polyline, bool withBulges) const;

  Adesk::UInt32 mId = 0;
  RvDbSegmentInfo* mOwnerSegment = nullptr;
  double mStartDist = 0.0;
  double mEndDist = 0.0;
  double mBulge = 0.0;
  double mDiameterOuter = 0.0;
  double mDiameterInner = 0.0;
  double mDiameterConditional = 0.0;
  double mWallWidth = 0.0;
  Adesk::Int16 mVersion = kCurrentVersion;
  CString mPipeName;
  CString mTypePipe;
  CString mPipeGost;
  CString mTag1;
  CString mTag2;
  CString mTag3;
};
