#pragma once
// A profile opened for read for the length of a scope; null when the id is null or does not open as a
// profile.
#include "RvDbProfile.h"

namespace rvpflabel {

class OpenedProfile {
public:
  explicit OpenedProfile(const AcDbObjectId& id) {
    if (id.isNull()) return;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return;
    mProfile = RvDbProfile::cast(object);
    if (mProfile == nullptr) object->close();
  }
  ~OpenedProfile() {
    if (mProfile != nullptr) mProfile->close();
  }
  OpenedProfile(const OpenedProfile&) = delete;
  OpenedProfile& operator=(const OpenedProfile&) = delete;
  RvDbProfile* get() const { return mProfile; }

private:
  RvDbProfile* mProfile = nullptr;
};

}  // namespace rvpflabel
