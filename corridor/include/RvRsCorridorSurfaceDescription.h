#pragma once
// RvRsCorridorSurfaceDescription: one corridor surface of the corridor data: which station intervals it
// covers (by number, in station order, each with a switch for the interval's imaginary stations), which
// point and link codes of the assemblies make it, how its contour is taken and on which side. Held by
// value in the corridor data's list and filed by it.
#include "RvCrSelectedCode.h"
#include "RvRsObject.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class RvDbCorridorData;

class RvRsCorridorSurfaceDescription : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // How the contour is taken: every point of each section, or the coded points and links with the side
  // filter (any value but 1 counts as every point).
  enum BoundaryType : Adesk::Int32 { kBoundaryAllPoints = 0, kBoundaryByCodes = 1 };
  // The side filter: 1 ignores points right of the alignment (offset > 0), 2 points left of it.
  enum DirectionType : Adesk::Int32 { kDirectionBoth = 0, kDirectionLeft = 1, kDirectionRight = 2 };
  // The link ordering choice handed to the design-section queries of the characteristic lines.
  enum LinkPriority : Adesk::Int32 { kLinkPriorityUpper = 0, kLinkPriorityLower = 1 };

  explicit RvRsCorridorSurfaceDescription(RvDbCorridorData* corridorData = nullptr);
  // Copies every field, the back pointer and the record base included.
  RvRsCorridorSurfaceDescription(const RvRsCorridorSurfaceDescription& other);
  RvRsCorridorSurfaceDescription& operator=(const RvRsCorridorSurfaceDescription& other);
  ~RvRsCorridorSurfaceDescription() override;

  // A corridor data owner also becomes the back pointer.
  void setOwnerDbObject(AcDbObject* owner) override;
  RvDbCorridorData* corridorData() const { return mCorridorData; }

  CString name() const;
  // Plain assignment, no uniqueness.
  void setNameNoCheck(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  bool drawBreaklines() const;
  void setDrawBreaklines(bool draw);
  int boundaryType() const;
  void setBoundaryType(int type);
  int directionType() const;
  void setDirectionType(int type);
  int priorityLink() const;
  void setPriorityLink(int priority);
  bool autoUpdate() const;
  void setAutoUpdate(bool update);
  // 0 or 1; any non-zero value stores 1.
  int useDifferentTypeLinks() const;
  void setUseDifferentTypeLinks(int use);

  // ---- codes ----
  int numCodes() const;
  // Null for an index outside the list.
  RvCrSelectedCode* getCodeAt(int index);
  const RvCrSelectedCode* getCodeAt(int index) const;
  // Replaces the array's contents by a copy of the codes.
  void getCodes(AcArray<RvCrSelectedCode>& codes) const;
  // Overwrites all five fields; ignores an index outside the list.
  void setCodeAt(int index, const RvCrSelectedCode& code);
  void appendCode(const RvCrSelectedCode& code);
  void appendCode(const AcArray<RvCrSelectedCode>& codes);
  // Keeps the order; ignores an index outside the list.
  void removeCodeAt(int index);
  void removeAllCodes();

  // ---- intervals covered ----
  int intervalCount() const;
  // -1 for an index outside the list.
  int intervalNumberAt(int index) const;
  // Removes the number and its flag; ignores an index outside the list.
  void removeIntervalAt(int index);
  // Removes the first entry with the number, if any.
  void removeIntervalAtNumber(int number);
  bool isIntervalExists(int number) const;
  // Sets the flag of every entry with the number.
  void setUseImplicitStationsAtNumber(int number, bool use);
  // False for an index outside the list.
  bool useImplicitStationsAt(int index) const;
  // The flag of the first entry with the number; false when absent.
  bool useImplicitStationsAtNumber(int number) const;

  // The filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused (301) before any field; on any failure the record is left as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  CString mName;
  CString mDescription;
  RvDbCorridorData* mCorridorData = nullptr;
  AcArray<int> mIntervalNumbers;
  AcArray<int> mImplicitStationFlags;
  AcArray<RvCrSelectedCode> mCodes;
  bool mDrawBreaklines = false;
  AcDbObjectId mStyleId;
  Adesk::Int32 mBoundaryType = kBoundaryAllPoints;
  Adesk::Int32 mDirectionType = kDirectionBoth;
  Adesk::Int32 mPriorityLink = kLinkPriorityUpper;
  bool mAutoUpdate = true;
  bool mUseDifferentTypeLinks = true;
};
