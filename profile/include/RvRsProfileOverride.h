#pragma once
// RvRsProfileOverride: what one profile view changes of the profile it shows: whether the profile is
// drawn there, and whether the view uses a profile style and a label set of its own. A record owned by
// the profile, one per view in the profile's view list; the embedded label set always answers to the
// record's owner for its read and write checks.
#include <memory>

#include "RvRsObject.h"
#include "dbfiler.h"
#include "dbid.h"

class AcDbObject;
class RvDbObjectStyle;
class RvDbProfileLabelSet;

class RvRsProfileOverride : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsProfileOverride(AcDbObject* owner = nullptr);
  RvRsProfileOverride(const RvRsProfileOverride& other);
  ~RvRsProfileOverride() override;
  RvRsProfileOverride& operator=(const RvRsProfileOverride& other);

  void setOwnerDbObject(AcDbObject* owner) override;

  bool drawProfile() const;
  void setDrawProfile(bool draw);
  bool overrideStyle() const;
  void setOverrideStyle(bool override);
  bool overrideLabelSet() const;
  void setOverrideLabelSet(bool override);
  // The stored style; when none is stored, the standard profile style of the owner's drawing (null
  // without an owner).
  AcDbObjectId styleId() const;
  // The stored style alone, without the fallback.
  AcDbObjectId storedStyleId() const;
  void setStyleId(const AcDbObjectId& id);
  // The stored style opened for read (the caller closes it); null when none is stored or it does not open.
  RvDbObjectStyle* style() const;
  RvDbProfileLabelSet& labelSet();
  const RvDbProfileLabelSet& labelSet() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer record (error 301) leaves the record unchanged.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  bool mDrawProfile = true;
  bool mOverrideStyle = false;
  bool mOverrideLabelSet = false;
  AcDbObjectId mStyleId;
  std::unique_ptr<RvDbProfileLabelSet> mLabelSet;
};
