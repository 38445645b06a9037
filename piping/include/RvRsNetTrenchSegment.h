#pragma once
// RvRsNetTrenchSegment: one stretch of a trench, dug along a group of pipes that run side by side. It
// holds what the network supplies (one pipe record per pipe, with its end points, diameter and ground
// elevations), what the user sets (wall slope, pipe-laying type, excavator bucket, and per pipe the sand
// bed, sand cover, joint connection and work zone) and what calculate produces (the cross-sections at
// both ends with their areas, the depths and the earthwork volumes). It publishes these as numbered
// properties to the trench tables and is filed inside its trench, which owns, numbers and opens it.
//
// Lengths, depths, elevations and widths are in drawing units taken as metres. Every getter asserts that
// the owning trench is open for read, every setter that it is open for write.
#include <memory>
#include <vector>

#include "RvCmColor.h"
#include "RvDbNetTrench.h"
#include "RvRsObject.h"
#include "acarray.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "dbpl.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcDbCurve;
class AcDbDwgFiler;
class AcDbEntity;
class AcGiWorldDraw;

class RvRsNetTrenchSegment : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Pipe-laying type: 0 to 4 select a row of the minimum bottom width table; 5 (the default) and any
  // other value none.
  enum PipePillingType : Adesk::Int32 {
    kPillingType0 = 0,
    kPillingType1 = 1,
    kPillingType2 = 2,
    kPillingType3 = 3,
    kPillingType4 = 4,
    kPillingNone = 5,
  };
  // Joint connection of a pipe: 0, 1 and 2 select a column of that table; 3 (the default) and any other
  // value none.
  enum JointConnectionType : Adesk::Int32 {
    kJointType0 = 0,
    kJointType1 = 1,
    kJointType2 = 2,
    kJointNone = 3,
  };
  // The numbered properties published to the trench tables.
  enum PropertyType : int {
    kPropertyNumber = 0,
    kPropertyNetName = 1,
    kPropertyPipe = 2,
    kPropertyStartStation = 3,
    kPropertyEndStation = 4,
    kPropertyLength = 5,
    kPropertyStartHeight = 6,
    kPropertyStartElevation = 7,
    kPropertyEndHeight = 8,
    kPropertyEndElevation = 9,
    kPropertyMiddleHeight = 10,
    kPropertyStartSectionArea = 11,
    kPropertyEndSectionArea = 12,
    kPropertyMiddleSectionArea = 13,
    kPropertyGrade = 14,
    kPropertyWorkZone = 15,
    kPropertyShortage = 16,
    kPropertyPipesVolume = 17,
    kPropertyTrenchVolume = 18,
    kPropertyPouringHeight = 19,
    kPropertyFilingUpHeight = 20,
    kPropertySandVolume = 21,
    kPropertyFilingUpVolume = 22,
    kPropertyManualDiggingVolume = 23,
    kPropertyMechanizedDiggingVolume = 24,
    kPropertyExcessVolume = 25,
    kPropertyExcessWeight = 26,
    kPropertyDensity = 27,
    kPropertyDescription = 28,
  };

  // One pipe laid in the segment: which network pipe it is and where it runs inside the segment (the
  // input group, cleared by resetInputParams), and the user's choices for it (kept by that reset).
  class RvRsNetTrenchSegmentParams : public RvRsObject {
  public:
    static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

    RvRsNetTrenchSegmentParams(const RvRsNetTrenchSegmentParams&) = delete;
    RvRsNetTrenchSegmentParams& operator=(const RvRsNetTrenchSegmentParams&) = delete;
    ~RvRsNetTrenchSegmentParams() override;

    // The reader answers 301 for a newer version; version 0 reads nothing more; a failed read leaves
    // the record as it was.
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

    CString netName() const;
    void setNetName(const CString& name);
    CString pipeInscription() const;
    void setPipeInscription(const CString& inscription);
    Adesk::Int32 ownerSegmentId() const;
    void setOwnerSegmentId(Adesk::Int32 id);
    Adesk::Int32 startVertexId() const;
    void setStartVertexId(Adesk::Int32 id);
    Adesk::Int32 endVertexId() const;
    void setEndVertexId(Adesk::Int32 id);
    double startStation() const;
    void setStartStation(double station);
    double endStation() const;
    void setEndStation(double station);
    double startParam() const;
    void setStartParam(double param);
    double endParam() const;
    void setEndParam(double param);
    AcGePoint3d startPipeCoordinate() const;
    void setStartPipeCoordinate(const AcGePoint3d& point);
    AcGePoint3d endPipeCoordinate() const;
    void setEndPipeCoordinate(const AcGePoint3d& point);
    double pipeDiameter() const;
    void setPipeDiameter(double diameter);
    double pipeWallWidth() const;
    void setPipeWallWidth(double width);
    // Ground elevations at the pipe's ends.
    double startElevation() const;
    void setStartElevation(double elevation);
    double endElevation() const;
    void setEndElevation(double elevation);

    // Height of the sand bed under the pipe, of the sand cover over it, its joint and work zone.
    double pouringHeight() const;
    void setPouringHeight(double height);
    double filingUpHeight() const;
    void setFilingUpHeight(double height);
    JointConnectionType jointConnection() const;
    void setJointConnection(JointConnectionType type);
    double workZone() const;
    void setWorkZone(double zone);

    void resetInputParams();
    void resetUserParams();
    void resetAll();
    // The user group of the other record.
    void copyUserParams(const RvRsNetTrenchSegmentParams* other);
    // A new record without owner with every field copied; the caller owns it.
    RvRsNetTrenchSegmentParams* getCopy() const;
    // Swaps start and end of each pair (vertex ids, stations, parameters, points, elevations).
    void revert();

  protected:
    RvRsNetTrenchSegmentParams();

  private:
    friend class RvRsNetTrenchSegment;
    void setUserDefaults();
    // Every field of both groups.
    void copyFields(const RvRsNetTrenchSegmentParams& other);

    CString mNetName;
    CString mPipeInscription;
    Adesk::Int32 mOwnerSegmentId = -1;
    Adesk::Int32 mStartVertexId = -1;
    Adesk::Int32 mEndVertexId = -1;
    double mStartStation = 0.0;
    double mEndStation = 0.0;
    double mStartParam = 0.0;
    double mEndParam = 1.0;
    AcGePoint3d mStartPipeCoordinate;
    AcGePoint3d mEndPipeCoordinate;
    double mPipeDiameter = 0.0;
    double mPipeWallWidth = 0.0;
    double mStartElevation = 0.0;
    double mEndElevation = 0.0;
    double mPouringHeight = 0.0;
    double mFilingUpHeight = 0.0;
    JointConnectionType mJointConnection = kJointNone;
    double mWorkZone = 0.0;
  };

  RvRsNetTrenchSegment(const RvRsNetTrenchSegment&) = delete;
  RvRsNetTrenchSegment& operator=(const RvRsNetTrenchSegment&) = delete;
  ~RvRsNetTrenchSegment() override;

  // The record with its pipe records and drawing entities (read back as polylines). The reader answers
  // 301 for a newer version; version 0 reads nothing more; a failed read leaves the record as it was.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // Both always succeed; the flag plays no part.
  virtual Acad::ErrorStatus setColor(const RvCmColor& color, bool doSubents = true);
  virtual Acad::ErrorStatus setColorIndex(unsigned short colorIndex, bool doSubents = true);
  RvCmColor color() const;
  // Colour of the highlighted pipe in the segment's preview.
  RvCmColor highlightColor() const;
  // Passes the owner on to the pipe records.
  void setOwnerDbObject(AcDbObject* owner) override;

  Adesk::Int32 number() const;
  void setNumber(Adesk::Int32 number);
  // Position shown as property 0 when set; -1 when not set. Not checked against the trench's state.
  Adesk::Int32 indexInGroup() const;
  void setIndexInGroup(Adesk::Int32 index);
  double length() const;
  void setLength(double length);
  double startHeight() const;
  void setStartHeight(double height);
  double endHeight() const;
  void setEndHeight(double height);
  double middleHeight() const;
  double bottomWidth() const;
  void setBottomWidth(double width);
  // Ground elevations at the segment's ends.
  double startElevation() const;
  void setStartElevation(double elevation);
  double endElevation() const;
  void setEndElevation(double elevation);
  double density() const;
  void setDensity(double density);
  double shortage() const;
  void setShortage(double shortage);
  // A wall rises `grade` units per unit of horizontal offset; set no lower than 1e-10.
  double grade() const;
  void setGrade(double grade);

  PipePillingType pipePilling() const;
  // Also gives every pipe the work zone of its minimum bottom width.
  void setPipePilling(PipePillingType type);
  RvDbNetTrench::BucketType bucketType() const;
  RvDbNetTrench::BucketVolumeType bucketVolumeType() const;
  double bucketVolume() const;
  // The bucket setters also set the shortage from the bucket table.
  void setBucketType(RvDbNetTrench::BucketType type);
  void setBucketVolumeType(RvDbNetTrench::BucketVolumeType volumeType);
  // Also sets the volume class to 5.
  void setBucketVolume(double volume);

  // Outputs of calculate (also settable).
  double pipesVolume() const;
  void setPipesVolume(double volume);
  double trenchVolume() const;
  void setTrenchVolume(double volume);
  double startSectionArea() const;
  void setStartSectionArea(double area);
  double endSectionArea() const;
  void setEndSectionArea(double area);
  double middleSectionArea() const;
  double sandVolume() const;
  void setSandVolume(double volume);
  double filingUpVolume() const;
  void setFilingUpVolume(double volume);
  double bottomArea() const;
  void setBottomArea(double area);
  double manualDiggingVolume() const;
  void setManualDiggingVolume(double volume);
  double mechanizedDiggingVolume() const;
  void setMechanizedDiggingVolume(double volume);
  double excessVolume() const;
  void setExcessVolume(double volume);
  double excessWeight() const;
  void setExcessWeight(double weight);

  // Per-pipe values by index into the pipe list; an index outside it changes nothing and reads "", 0
  // or joint connection 3.
  void setNetName(int index, const CString& name);
  CString netName(int index) const;
  void setPouringHeight(int index, double height);
  double pouringHeight(int index) const;
  void setFilingUpHeight(int index, double height);
  double filingUpHeight(int index) const;
  void setWorkZone(int index, double zone);
  double workZone(int index) const;
  JointConnectionType jointConnection(int index) const;
  // Also gives the pipe the work zone of its minimum bottom width.
  void setJointConnection(int index, JointConnectionType type);

  // The least width of the trench bottom at a pipe of outer diameter d.
  static double minBottomWidthByParams(double d, PipePillingType pilling, JointConnectionType joint);

  // Pipe records, owned by the segment. addParams() makes one with the segment's owner; the other
  // overload takes the given record over as it is.
  RvRsNetTrenchSegmentParams* addParams();
  void addParams(RvRsNetTrenchSegmentParams* params);
  RvRsNetTrenchSegmentParams* params(int index) const;
  int numberPipes() const;
  // Deletes the record at the index and marks the trench as needing its drawing rebuilt.
  void removeParam(int index);
  void removeAllParams();

  // Properties; each answers 1 when the index is one of its kind, else 0 (getPropertyAsString always 1,
  // leaving the text as it is for list and unknown indexes).
  static CString propertyName(PropertyType type);
  int getProperty(int index, int& value) const;
  int getProperty(int index, double& value) const;
  int getProperty(int index, CString& value) const;
  int getPropertyAsString(int index, CString& value) const;
  int setProperty(int index, const int& value);
  int setProperty(int index, const double& value);
  int setProperty(int index, const CString& value);
  int getPropertyArray(int index, AcArray<int>& values) const;
  int getPropertyArray(int index, AcArray<double>& values) const;
  int getPropertyArray(int index, CStringArray& values) const;

  // A new record (no owner, no drawing entities, outputs 0) with the inputs, user values, colour,
  // section outlines and copies of the pipe records; the caller owns it.
  RvRsNetTrenchSegment* getCopy() const;
  // The user values of the other segment and of its pipes at the same indexes.
  void copyUserParams(const RvRsNetTrenchSegment* other);
  // The input reset also sets the number to -1.
  void resetInputParams();
  void resetUserParams();
  void resetOutputParams();
  void resetAll();

  // The plan drawing of the segment that its trench builds. setDrawingEntities deletes the entities
  // held and takes the given ones over. getDrawingEntities deletes what the caller's array holds (but
  // the segment's own entities), then lists the segment's own, which stay the segment's.
  void setDrawingEntities(const AcArray<void*>& entities);
  void getDrawingEntities(AcArray<void*>& entities) const;

  // Computes the section outlines and areas, depths and volumes from the pipe records and user values,
  // and marks the trench as needing its drawing rebuilt. A segment without pipes only loses its outputs.
  void calculate();
  // The outline of one cross-section around all pipes, from per-pipe arrays of equal length: ground
  // elevations G, section points P (signed offset, trench bottom under the pipe), outer diameters D and
  // half-widths W added beside the pipes at the bottom. A new polyline that the caller owns; it runs
  // from the top left corner down the left wall, along the bottom and up to the top right corner, and
  // repeats its first point at the end.
  AcDbPolyline* calculateSections(const AcArray<double>& G, const AcArray<AcGePoint2d>& P, const AcArray<double>& D,
                                  const AcArray<double>& W) const;
  // Deletes what the array holds and appends one copy (the caller's) of the start or end section outline.
  void getStartSectionContours(AcArray<void*>& contours) const;
  void getEndSectionContours(AcArray<void*>& contours) const;

  // ---- plan geometry and editing ----
  // The plan contour of the trench opening at ground level: five vertices (the last repeating the first),
  // the start edge first, left corner then right. A new polyline the caller owns; null without pipes.
  // Meaningful once calculated.
  AcDbPolyline* upContour() const;
  // The axis from the middle of the contour's start edge to the middle of its end edge; null without a
  // contour. The caller owns it.
  AcDbPolyline* upAx() const;
  // Draws the plan contour.
  virtual bool subWorldDraw(AcGiWorldDraw* mode) const;
  // Whether the plan contours of the two segments cross or touch.
  bool isCanJoinTo(const RvRsNetTrenchSegment* other) const;
  // Splits both segments where the cut lines across the other's ends cross them and joins the pair of
  // pieces that lie side by side: the other piece's pipes (reversed when the segments run opposite
  // ways) are added to this side's piece, which is recalculated and returned, and the other piece is
  // removed from its trench. Null when no pair lies side by side; the split pieces then stay.
  RvRsNetTrenchSegment* joinTo(RvRsNetTrenchSegment* other);
  // Cuts the segment across its axis at the point nearest to the given one: this segment keeps the start
  // part, the new segment (right after it in the trench) the end part; both recalculated. Null when the
  // point lies at an axis end or the segment is in no trench.
  RvRsNetTrenchSegment* splitByPoint(const AcGePoint3d& point);
  // Gives every pipe but the first a segment of its own at the end of the trench; out lists this segment
  // and then the new ones. A segment of fewer than two pipes, or in no trench, does nothing.
  void separate(AcArray<void*>& out);
  // Appends to out a new cross-section outline (the caller's) at the distance along the segment from its
  // start (fromStart non-zero) or end, with the ground elevation of that end; nothing without pipes or
  // when the cut meets none.
  void getOffsetSection(AcArray<void*>& out, double distance, int fromStart) const;
  // +1 when the counter-clockwise angle from b to a is pi or more, else -1: -sign(b x a), and +1 for a
  // straight behind b.
  int signByVectors(AcGeVector2d a, AcGeVector2d b) const;
  // A 3D picture of one end (atStart non-zero: the start) for the command modules: the end section, a
  // section a short way in, the lines joining them, the pipes as cylinders (pipe `highlighted` in the
  // highlight colour) and the dimensions of each pipe's work zone, sand bed and cover. New entities
  // appended to out, the caller's; nothing without pipes.
  void getPreviewEntities(AcArray<void*>& out, int atStart, int highlighted) const;

  // Comparators of 2D points by x or y for the standard quick sort, and sorts with them.
  static int compareByX(const void* a, const void* b);
  static int compareByY(const void* a, const void* b);
  static void sortPointsByX(AcArray<AcGePoint2d>& points);
  static void sortPointsByY(AcArray<AcGePoint2d>& points);

protected:
  RvRsNetTrenchSegment();

  // Sets p.z by linear interpolation between a and b by plan distance from a.
  void calculateZInPoint(const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& p) const;
  // True when the point lies strictly inside the closed polyline (on its outline is not inside).
  bool isPointInsidePolyline(const AcDbPolyline* polyline, const AcGePoint3d& point) const;
  // Whether the point (plan only) lies in the plan contour, on it, or within the tolerance of it.
  bool isPointInside(const AcGePoint3d& point, double tolerance) const;
  // Whether some edge of a and some edge of b (each at least 1e-10 long) lie on lines that meet.
  bool isProbablyIntersects(const AcDbPolyline* a, const AcDbPolyline* b) const;
  // Appends new polylines (the caller's) for the pieces of b outside the closed outline a.
  void getPolylinesPartsOutsidePolyline(const AcDbPolyline* a, const AcDbPolyline* b, AcArray<void*>& out) const;
  // Drops later points within 1e-6 of earlier ones, then appends the curve parameters of the closest
  // curve points (within 1e-6 of an integer: the integer), sorted when asked, later ones within 1e-4 of
  // an earlier one dropped.
  void convertPointsToParam(AcArray<AcGePoint3d>& points, const AcDbCurve* curve, AcArray<double>& params,
                            int sort) const;
  // Sorts the elements first..last ascending in place.
  void sortDoubleArray(AcArray<double>& values, int first, int last) const;

private:
  friend class RvDbNetTrench;

  RvDbNetTrench* ownerTrench() const;
  void markTrenchForUpdate() const;
  // Gives the pipe the work zone of its minimum bottom width for the laying and its joint.
  void setWorkZoneByWidth(RvRsNetTrenchSegmentParams& pipe);
  void setUserDefaults();
  // The steps of calculate.
  void calculatePipesVolume();
  void calculateLength();
  void calculateStartSectionArea();
  void calculateEndSectionArea();
  void calculateSegmentVolume();
  void calculateSandVolume();
  void calculateHeights();
  void calculateManualDiggingVolume();
  // One end's section (atEnd false: the start), its outline into `contour` and its area.
  double calculateSectionArea(bool atEnd, AcDbPolyline& contour) const;
  // The sand area under and over the pipes at one end; `pipeArea` adds the cross-sections of pipes
  // covered by sand.
  double sandArea(bool atEnd, double* pipeArea) const;
  // The unit plan vector across the segment to the left of the first pipe at one end.
  AcGeVector2d leftNormal(bool atEnd) const;
  // Signed plan offset of a point from the first pipe's point at that end (positive to the left).
  double signedOffset(const AcGePoint3d& origin, const AcGePoint3d& point) const;
  double shortageArea(const AcDbPolyline& contour) const;
  // The fields after the version, read into this (scratch) record.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);
  // Takes the filed fields of a record read from a file.
  void takeFiledFields(RvRsNetTrenchSegment& read);

  Adesk::Int32 mNumber = -1;
  Adesk::Int32 mIndexInGroup = -1;
  double mStartElevation = 0.0;
  double mEndElevation = 0.0;
  double mLength = 0.0;
  double mStartHeight = 0.0;
  double mEndHeight = 0.0;
  double mBottomWidth = 0.0;
  std::vector<std::unique_ptr<RvRsNetTrenchSegmentParams>> mParams;
  double mGrade = 2.0;
  double mDensity = 0.0;
  PipePillingType mPipePilling = kPillingNone;
  RvDbNetTrench::BucketType mBucketType = RvDbNetTrench::kBucketNone;
  RvDbNetTrench::BucketVolumeType mBucketVolumeType = RvDbNetTrench::kVolumeOther;
  double mBucketVolume = 0.0;
  double mShortage = 0.0;
  CString mDescription;
  RvCmColor mColor;
  double mBottomArea = 0.0;
  double mSandVolume = 0.0;
  double mFilingUpVolume = 0.0;
  double mPipesVolume = 0.0;
  double mTrenchVolume = 0.0;
  double mStartSectionArea = 0.0;
  double mEndSectionArea = 0.0;
  double mManualDiggingVolume = 0.0;
  double mMechanizedDiggingVolume = 0.0;
  double mExcessVolume = 0.0;
  double mExcessWeight = 0.0;
  AcDbPolyline mStartSectionContour;
  AcDbPolyline mEndSectionContour;
  RvCmColor mHighlightColor;
  std::vector<std::unique_ptr<AcDbEntity>> mDrawingEntities;
};
