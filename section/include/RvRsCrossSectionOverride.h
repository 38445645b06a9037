#pragma once
// RvRsCrossSectionOverride: what a cross section shows in one section view: whether it is drawn there,
// and whether the record's section style and its own label set take the place of the section's. One
// record per view, owned and filed by the cross section; its embedded label set answers to the same
// owner.
#include "RvDbCrossSectionLabelSet.h"
#include "RvRsObject.h"
#include "dbfiler.h"
#include "dbid.h"

class RvDbStyleObject;

class RvRsCrossSectionOverride : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Drawn in the view, no style and no label set of its own.
  explicit RvRsCrossSectionOverride(const AcDbObjectId& viewId = AcDbObjectId::kNull, AcDbObject* owner = nullptr);
  // The flags, the view, the style and the label set; the copy has no owner.
  RvRsCrossSectionOverride(const RvRsCrossSectionOverride& other);
  ~RvRsCrossSectionOverride() override;
  // The label set is assigned and given this record's owner.
  RvRsCrossSectionOverride& operator=(const RvRsCrossSectionOverride& other);

  // The section view the record applies to.
  AcDbObjectId sourceObjectId() const;
  void setSourceObjectId(const AcDbObjectId& id);
  bool drawSection() const;
  void setDrawSection(bool draw);
  bool overrideStyle() const;
  void setOverrideStyle(bool use);
  bool overrideLabelSet() const;
  void setOverrideLabelSet(bool use);
  // The stored style; without one, the standard section style of the owner's drawing (null without an
  // owner in a drawing).
  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  // The stored style opened for read (the caller closes it); null when it does not open.
  RvDbStyleObject* style() const;
  RvDbCrossSectionLabelSet& labelSet();
  const RvDbCrossSectionLabelSet& labelSet() const;
  // The default section style of the working drawing and the default labels.
  void createDefault();

  // Gives the record and its label set the owner.
  void setOwnerDbObject(AcDbObject* owner) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy (301); a damaged record (its label set's included) is refused
  // with the filer's error and leaves the record as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectId mViewId;
  bool mDrawSection = true;
  bool mOverrideStyle = false;
  bool mOverrideLabelSet = false;
  AcDbObjectId mStyleId;
  RvDbCrossSectionLabelSet mLabelSet;
};
