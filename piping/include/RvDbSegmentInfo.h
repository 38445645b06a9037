#pragma once
// RvDbSegmentInfo: the pipe data of one segment of a pipe network (vertex k to vertex k + 1): the pipe
// laid there, its stored start and end elevations (outer bottom), grade, numbers of pipes and cables,
// foundation, casings and channel. Not a database object: the network owns its records, files them
// inside its own record and answers the host's read and write checks for them.
#include <memory>
#include <vector>

#include "RvDbChannel.h"
#include "RvNtTypes.h"
#include "acadstrc.h"
#include "afxstr.h"

class AcDbDwgFiler;
class RvDbCase;
class RvDbNet;

class RvDbSegmentInfo {
public:
  // The version the record writer writes.
  static constexpr Adesk::Int16 kCurrentVersion = 5;

  // Takes the default pipe diameter and grade of the network (when there is one).
  explicit RvDbSegmentInfo(RvDbNet* owner);
  RvDbSegmentInfo(const RvDbSegmentInfo&) = delete;
  RvDbSegmentInfo& operator=(const RvDbSegmentInfo&) = delete;
  virtual ~RvDbSegmentInfo();

  // The record: the reader answers 301 for a newer version and the filer's status otherwise.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // Copies the pipe data of another record (not its casings, water value or version), the pipe
  // dimensions as the other's getters give them.
  void copy(const RvDbSegmentInfo* other);

  // No pipe: both the pipe type and the pipe name are empty; the pipe dimensions then answer -1e20.
  int isCable() const;

  CString materialPipe() const;
  void setMaterialPipe(const CString& text);
  CString typePipe() const;
  void setTypePipe(const CString& text);
  CString pipeName() const;
  void setPipeName(const CString& text);
  CString pipeGost() const;
  void setPipeGost(const CString& text);
  CString pipeIsolation() const;
  void setPipeIsolation(const CString& text);
  CString isolationName() const;
  void setIsolationName(const CString& text);
  CString isolationType() const;
  void setIsolationType(const CString& text);
  CString isolationGost() const;
  void setIsolationGost(const CString& text);
  double pipeDiam() const;
  void setPipeDiam(double diameter);
  double wallWidth() const;
  void setWallWidth(double width);
  double pipeDiameterConditional() const;
  void setPipeDiameterConditional(double diameter);
  // Inner diameter + 2 x wall width.
  double pipeDiameterOuter() const;
  double zInStartOfSegment() const { return mZStart; }
  void setZInStartOfSegment(double z);
  double zInEndOfSegment() const { return mZEnd; }
  void setZInEndOfSegment(double z);
  // The grade: the angle (radians) by which the pipe falls in the network's flow direction (tables show
  // minus its tangent). Stored as set; the network's setZInVertex sets it from the elevations.
  double bias() const { return mBias; }
  void setBias(double bias);
  bool isInChannel() const;
  void setInChannel(bool inChannel);
  RvDbChannel& getChannel() { return mChannel; }
  const RvDbChannel& getChannel() const { return mChannel; }
  Adesk::Int32 pipeCount() const;
  void setPipeCount(Adesk::Int32 count);
  Adesk::Int32 cableCount() const;
  void setCableCount(Adesk::Int32 count);
  double water() const { return mWater; }
  void setWater(double water) { mWater = water; }
  RvDbNet* ownerNet() const { return mOwnerNet; }
  bool isFoundationNatural() const { return mFoundationNatural; }
  void setIsFoundationNatural(bool natural);
  CString foundationName() const;
  void setFoundationName(const CString& text);
  double foundationWidth() const;
  void setFoundationWidth(double width);
  CString pipeTag1() const;
  void setPipeTag1(const CString& text);
  CString pipeTag2() const;
  void setPipeTag2(const CString& text);
  CString pipeTag3() const;
  void setPipeTag3(const CString& text);
  Adesk::Int16 versionRvDbSegmentInfo() const { return mVersion; }

  // Casings: the record owns them. addCase takes the casing over; removeCase hands it back to the caller.
  int numberCases() const;
  RvDbCase* getCase(int index) const;
  void addCase(RvDbCase* casing);
  void removeCase(int index);

  // The elevation of the kind at the segment's start or end.
  double startElevation(RvNt::ElevationType kind) const;
  double endElevation(RvNt::ElevationType kind) const;
  // Converts the stored outer bottom elevation z to the kind; with useBias the grade is taken as the
  // pipe's angle. -1e20 without a pipe, but for kind 5 (and kind 0 on a network that is not
  // self-flowing), which need no pipe.
  double elevationByType(double z, RvNt::ElevationType kind, int useBias) const;

  // Bulge of the network's plan segment this record describes; 0 (nothing set) when the record is not
  // in its network.
  int setBulge(double bulge);
  double bulge() const;
  // Plan and 3D length of the segment; -1e20 when the network cannot give the segment.
  double length2d() const;
  double length3d() const;
  // The template with the fields of a segment label of the owning network at the parameter filled.
  CString tooltip(const CString& templateText, double param) const;

private:
  void assertReadEnabled() const;
  void assertWriteEnabled() const;
  // Reads the fields of a record of the version (0 to 5) after the version.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::Int16 version);
  Acad::ErrorStatus readCases(AcDbDwgFiler* filer);
  // Index of this record in its network's segment list; -1 when absent.
  int indexInNet() const;

  CString mMaterialPipe;
  CString mTypePipe;
  CString mPipeName;
  CString mPipeGost;
  CString mPipeIsolation;
  CString mIsolationName;
  CString mIsolationType;
  CString mIsolationGost;
  double mPipeDiam = 0.0;
  double mWallWidth = 0.0;
  double mPipeDiameterConditional = 0.0;
  double mZStart = 0.0;
  double mZEnd = 0.0;
  double mBias = 0.0;
  bool mInChannel = false;
  RvDbChannel mChannel;
  Adesk::Int32 mPipeCount = 1;
  Adesk::Int32 mCableCount = 1;
  double mWater = -1.0;
  RvDbNet* mOwnerNet = nullptr;
  std::vector<std::unique_ptr<RvDbCase>> mCases;
  bool mFoundationNatural = false;
  CString mFoundationName;
  double mFoundationWidth = 0.0;
  CString mPipeTag1;
  CString mPipeTag2;
  CString mPipeTag3;
  Adesk::Int16 mVersion = kCurrentVersion;
};
