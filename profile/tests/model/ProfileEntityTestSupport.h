#pragma once
// Shared pieces of the profile entity tests: the classes registered, a drawing with profiles, detached
// profiles built from PVI points, and reading a profile's record back.
#include <initializer_list>
#include <memory>
#include <string>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfile.h"
#include "gepnt2d.h"

namespace rvpfentitytest {

// Registers the view and segment classes and the profile entity with its label and station-data sets.
void registerProfileEntityClasses();

// A profile outside any drawing with PVIs at the points, in order (no curves).
std::unique_ptr<RvDbProfile> detachedProfile(std::initializer_list<AcGePoint2d> pvis);

// A drawing that is the working drawing while the fixture lives, with helpers for profiles.
class ProfileEntityDrawingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerProfileEntityClasses(); }
  // Appends the profile to model space and closes it; its id.
  AcDbObjectId addProfile(RvDbProfile* profile);
  // The profile style entered as "Стандартный" in the drawing's profile object styles; its id.
  AcDbObjectId addStandardProfileStyle();
};

// Bytes of the profile's record, and a read of bytes into a profile.
std::string profileBytes(const RvDbProfile& profile, AcDbDatabase* db);
Acad::ErrorStatus readProfile(RvDbProfile& profile, const std::string& bytes, AcDbDatabase* db);

}  // namespace rvpfentitytest
