#pragma once
// Helpers of the tests of the module's frame (object manager, reactor, application object): a fixture
// with its own current document whose drawing holds the geology tree and "Geology_Root", sites entered
// there, alignments with a profile, geology data objects, sections and section lines as older drawings
// filed them.
#include <gtest/gtest.h>

#include "GeologyTestSupport.h"
#include "acdocman.h"

namespace goframetest {

struct AlignmentWithProfile {
  AcDbObjectId alignment;
  AcDbObjectId profile;
};
// A straight alignment from (0, 0) to (200, 0) and a profile of two PVIs, in the drawing.
AlignmentWithProfile addAlignment(AcDbDatabase& db);
// A site in the named objects dictionary entered under "Geology_Root"; its id.
AcDbObjectId addRootSite(AcDbDatabase& db, const CString& name);
// A geology data object of the site along the sample object, in model space and linked; its id.
AcDbObjectId addData(AcDbDatabase& db, const AcDbObjectId& site, const AcDbObjectId& sample,
                     const AcDbObjectId& profile = AcDbObjectId::kNull);
// A geological section in model space, the data object's section; its id.
AcDbObjectId addSection(AcDbDatabase& db, const AcDbObjectId& data);
// A geology section line read from a record of version 3 (which kept its boreholes, section, owner kind
// and owner, profile and surface itself) in model space, listed by the site; its id.
AcDbObjectId addOlderLine(AcDbDatabase& db, const AcDbObjectId& site, const AcDbObjectIdArray& boreholes,
                          const AcDbObjectId& section, int ownerKind, const AcDbObjectId& owner,
                          const AcDbObjectId& profile);

// A fixture with the classes registered and a current document of its own, prepared with the style tree
// and "Geology_Root".
class GeologyDocumentTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvgotest::registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase& db() { return *document->database(); }
  AcApDocument* document = nullptr;

private:
  AcDbDatabase* mPrevious = nullptr;
};

}  // namespace goframetest
