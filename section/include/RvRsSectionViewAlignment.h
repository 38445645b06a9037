#pragma once
// RvRsSectionViewAlignment: a mark of another alignment that crosses the sample line of a section view:
// where it crosses (an offset of the view), at which elevation its profile lies there, and the names of
// the alignment and its profiles, with the label style that labels it. RvRsSectionViewAlignmentSet: the
// numbered list of the marks of one view; numbers are given 1, 2, 3, ... as marks are appended and
// never given again, and intertrack dimensions name marks by them. The owner of both is the view.
#include <memory>
#include <vector>

#include "RvRsObject.h"
#include "RvScViewRecord.h"
#include "RvScTypes.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbLabelStyle;
class RvDbSampleLine;
class RvDbSectionView;
class RvRsLabelEntity;
class RvRsSectionViewAlignmentSet;
class RvRsSectionViewIntertrack;
class RvStFeatureData;
class RvStValue;

class RvRsSectionViewAlignment : public RvScPlacedRecord<RvRsSectionViewAlignment> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvRsSectionViewAlignment(double offset = RvSc::kNoValue, double elevation = 0.0, AcDbObject* owner = nullptr);
  // Without owner; every field, the number included.
  RvRsSectionViewAlignment(const RvRsSectionViewAlignment& other) = default;
  ~RvRsSectionViewAlignment() override;
  // Every field, the number included; the owner stays.
  RvRsSectionViewAlignment& operator=(const RvRsSectionViewAlignment& other) = default;

  // Given by the set; -1 before.
  int number() const;
  // The three names refuse (false) an empty text and one equal to the current one without regard to
  // case.
  bool setName(const CString& name);
  CString profileName() const;
  bool setProfileName(const CString& name);
  CString profileOtherName() const;
  bool setProfileOtherName(const CString& name);
  // (offset, elevation) in the view.
  double profileOtherElevation() const;
  void setProfileOtherElevation(double elevation);
  RvSc::AlignmentType alignmentType() const;
  void setAlignmentType(RvSc::AlignmentType type);
  AcDbObjectId alignmentEntityId() const;
  void setAlignmentEntityId(const AcDbObjectId& id);
  AcDbObjectId profileEntityId() const;
  void setProfileEntityId(const AcDbObjectId& id);
  AcDbObjectId profileOtherEntityId() const;
  void setProfileOtherEntityId(const AcDbObjectId& id);
  bool useIntertrack() const;
  // Also takes the mark off any intertrack dimension (number -1).
  void setUseIntertrack(bool use);
  int intertrackNumber() const;
  void setIntertrackNumber(int number);
  // isValid (neither offset nor elevation is -1e20) comes from the placed record.
  RvDbSectionView* ownerSectionView() const;
  // The elevation less the other profile's; -1e20 when the elevation has no value, when no other
  // profile is set or opens, or when it gave no elevation.
  double elevationDifference() const;
  // The dimension of the owner view with the mark's intertrack number; null when there is none.
  RvRsSectionViewIntertrack* intertrack() const;
  // Where the mark's alignment crosses the line (exactly once), with the names of the alignment and the
  // elevation of its profile and of the other profile at the crossing's station. False when the
  // alignment or the profile does not open, the alignment does not cross exactly once, the crossing
  // has no station on it or the profile no elevation there; what the steps before had found stays.
  bool updateAlignment(const RvDbSampleLine* sampleLine);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 1; a newer one gives eMakeMeProxy (301). A damaged record leaves the mark as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvRsSectionViewAlignmentSet;
  friend struct rvscrecord::Access;
  struct Fields {
    Adesk::Int32 number = -1;
    CString name;
    CString description;
    CString profileName;
    CString profileOtherName;
    AcGePoint2d position;
    double profileOtherElevation = 0.0;
    bool visibility = true;
    AcDbObjectId labelStyleId;
    Adesk::Int32 alignmentType = RvSc::kAlignmentDefault;
    AcDbObjectId alignmentId;
    AcDbObjectId profileId;
    AcDbObjectId profileOtherId;
    bool useIntertrack = false;
    Adesk::Int32 intertrackNumber = -1;
  };
  Fields mFields;
};

class RvRsSectionViewAlignmentSet
    : public RvScNumberedRecordSet<RvRsSectionViewAlignmentSet, RvRsSectionViewAlignment> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsSectionViewAlignmentSet(AcDbObject* owner = nullptr);
  // Without owner; then the assignment.
  RvRsSectionViewAlignmentSet(const RvRsSectionViewAlignmentSet& other) = default;
  ~RvRsSectionViewAlignmentSet() override;
  // The next number and copies of the marks, numbers kept, each answering to this set's owner.
  RvRsSectionViewAlignmentSet& operator=(const RvRsSectionViewAlignmentSet& other) = default;

  // The list (count, at, contains, nextName, removeAt, removeAll) and the numbers (atNumber, append,
  // removeAtNumber, nextNumber; the next number stays when a mark goes) come from the numbered set.
  // The first mark at the offset within the global point tolerance; null when none is there.
  RvRsSectionViewAlignment* atOffset(double offset) const;
  RvDbSectionView* ownerSectionView() const;
  // updateAlignment of every mark in order.
  void updateAlignments(const RvDbSampleLine* sampleLine);

  // ---- labels ----
  // What the label callbacks answer from while the labels are drawn: a local of the draw, to which the
  // callbacks are bound.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    const RvRsSectionViewAlignment* mark = nullptr;
    double elevation = 0.0;
  };
  // The label of every visible, valid mark inside the view whose style opens and is shown; its
  // intertrack point lies on its dimension's line, or at its own elevation without one.
  void generateAlignments(AcGiWorldDraw* worldDraw);
  // The callbacks bound to the context (null: nothing is drawn).
  static void connectToLabelStyleDataAlignment(RvStFeatureData& data, const LayoutData* context = nullptr);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // The callbacks: 1 for the names and codes of the mark labels, 0 (untouched) for others and for a
  // value that has none.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 1; a newer one gives eMakeMeProxy (301). A refused read, a damaged mark's included, leaves
  // the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
};
