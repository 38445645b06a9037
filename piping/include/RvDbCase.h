#pragma once
// RvDbCase: a casing, a protective sleeve over a stretch of one network segment, placed by its start
// and end distance from the segment's start vertex. Owned by the segment record, which files it inside
// its own record.
#include "acadstrc.h"
#include "afxstr.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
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

  // 1 when the point lies in plan inside the casing's outline: the band of the casing's half width on
  // both sides of its course from its start to its end distance along the segment (its arc with the
  // casing's bulge); 0 outside or without a segment on a network.
  virtual int isInside(const AcGePoint3d& point) const;

  // The casing's plan and 3D drawing along its segment, called by the network's drawing; the base
  // draws nothing and answers true.
  virtual bool draw2d(AcGiWorldDraw* draw);
  virtual bool draw3d(AcGiWorldDraw* draw);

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

private:
  // The plan points of the casing's start and end on its network.
  bool planEnds(AcGePoint2d& start, AcGePoint2d& end) const;
  // Half the width of the outline: the drawn casing width at the output scale, widened with the pipe
  // line and the parallel pipes where the network draws them so.
  double halfWidth() const;
  // The outline's corners: c0, c1 on one side from start to end, c2, c3 on the other from end to start.
  bool outlineCorners(AcGePoint2d corners[4]) const;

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
