#pragma once
// RvDbCorridorSurfaceDesc: a corridor surface or slope description as older drawings kept it, one object
// of its own in a tree of the alignment. The current system keeps descriptions in the corridor data;
// this class reads such drawings, and the drawing-load pass has each object converted into an entry of
// its alignment's corridor data and then erased. No new objects of it are made.
#include "RvCrAdditionalStationSet.h"
#include "RvCrSelectedCode.h"
#include "RvDbStyleObject.h"

class RvDbCorridorData;

class RvDbCorridorSurfaceDesc : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorSurfaceDesc);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 6;

  // A sampling group of the older object: filed, never converted.
  struct SamplingGroup {
    Adesk::Int32 mode = 0;
    double step = 10.0;
    Adesk::Int32 count = 10;
  };
  // A slope line's pick: direction type, calculate direction, line number.
  struct SlopeLine {
    Adesk::Int32 directionType = 0;
    Adesk::Int32 calculateDirection = 2;
    Adesk::Int32 lineNumber = 0;
  };

  explicit RvDbCorridorSurfaceDesc(const AcDbObjectId& alignmentId = AcDbObjectId::kNull);
  RvDbCorridorSurfaceDesc(const RvDbCorridorSurfaceDesc& other);
  ~RvDbCorridorSurfaceDesc() override;
  // After the write check: the styled object's part and every own field; nothing for itself.
  RvDbCorridorSurfaceDesc& operator=(const RvDbCorridorSurfaceDesc& other);
  AcRxObject* clone() const override;

  // The older writer's layout, version 6.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 0 to 6; eMakeMeProxy above 6; the base part's or the filer's error otherwise, the object
  // as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // Both expect this object and the corridor data open for write; each acts only for its own kind (the
  // slope flag clear: a surface description, set: a slope description) and appends one entry.
  void convertToCoridorSurfaceDescription(RvDbCorridorData* data) const;
  void convertToCoridorSlopeDescription(RvDbCorridorData* data) const;

  // ---- fields ----
  const AcArray<RvCrSelectedCode>& codes() const { return mFields.codes; }
  void appendCode(const RvCrSelectedCode& code);
  const AcDbObjectIdArray& objectIds() const { return mFields.objectIds; }
  void setObjectIds(const AcDbObjectIdArray& ids);
  bool flagA() const { return mFields.flagA; }
  void setFlagA(bool flag);
  bool flagB() const { return mFields.flagB; }
  void setFlagB(bool flag);
  // Groups 0 to 2.
  const SamplingGroup& samplingGroup(int index) const { return mFields.groups[index < 0 || index > 2 ? 0 : index]; }
  void setSamplingGroup(int index, const SamplingGroup& group);
  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  Adesk::Int32 boundaryType() const;
  void setBoundaryType(Adesk::Int32 type);
  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  Adesk::Int32 directionType() const;
  void setDirectionType(Adesk::Int32 type);
  Adesk::Int32 linkPriority() const;
  void setLinkPriority(Adesk::Int32 priority);
  bool useDifferentTypeLinks() const;
  void setUseDifferentTypeLinks(bool use);
  bool isSlope() const;
  void setSlope(bool slope);
  const AcArray<CString>& minSlopeCodes() const { return mFields.minCodes; }
  const AcArray<CString>& maxSlopeCodes() const { return mFields.maxCodes; }
  void setSlopeCodes(const AcArray<CString>& minCodes, const AcArray<CString>& maxCodes);
  SlopeLine minSlopeLine() const;
  SlopeLine maxSlopeLine() const;
  void setSlopeLines(const SlopeLine& min, const SlopeLine& max);
  const AcArray<RvCrAdditionalStationSet>& stationSets() const { return mFields.stationSets; }
  void appendStationSet(const RvCrAdditionalStationSet& set);
  // The owner the object had when it was filed before version 6; null otherwise.
  AcDbObjectId formerOwnerId() const;

private:
  // The own fields, copied and read as one.
  struct Fields {
    AcArray<RvCrSelectedCode> codes;
    AcDbObjectIdArray objectIds;
    bool flagA = false;
    AcDbObjectId styleId;
    bool flagB = true;
    SamplingGroup groups[3];
    Adesk::Int32 boundaryType = 1;
    AcDbObjectId alignmentId;
    Adesk::Int32 directionType = 0;
    Adesk::Int32 linkPriority = 0;
    bool useDifferentTypeLinks = true;
    bool slope = false;
    AcArray<CString> minCodes;
    SlopeLine min;
    AcArray<CString> maxCodes;
    SlopeLine max;
    AcArray<RvCrAdditionalStationSet> stationSets;
    AcDbObjectId formerOwner;
  };
  Fields mFields;
};
