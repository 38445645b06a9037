// The profile module's database reactor in a drawing whose current project registers alignment 1:
// appended profiles and views are linked to the alignment of their number, an erased profile is
// reported, and the profile switch silences the report.
#include <gtest/gtest.h>

#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbProfileView.h"
#include "RvDbTreeNode.h"
#include "RvPfDatabaseReactor.h"
#include "RvPfObjectsApp.h"
#include "dbobjptr.h"
#include "rvutModule.h"

namespace {

// {6B2F1E4D-8C30-4F72-AD19-4E5C6B7A8192}
const GUID kProfileReactorProject = {0x6b2f1e4d, 0x8c30, 0x4f72, {0xad, 0x19, 0x4e, 0x5c, 0x6b, 0x7a, 0x81, 0x92}};

struct ProfileReactorErasure {
  AcDbObjectId profile;
  bool erasing;
};
std::vector<ProfileReactorErasure> gProfileReactorErasures;

void profileReactorRecordErasure(AcDbObject* profile, bool erasing) {
  gProfileReactorErasures.push_back({profile->objectId(), erasing});
}

std::vector<AcDbObjectId> gProfileReactorModified;

void profileReactorRecordModified(AcDbObject* profile) { gProfileReactorModified.push_back(profile->objectId()); }

class ProfileReactorTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    rvutGetProjectData(mPreviousState, mPreviousProject);
    rvutSetProjectData(1, kProfileReactorProject);
    RvAgObjectManager manager;
    ASSERT_EQ(manager.createDatabase(&db), 1);
    alignmentId = addAlignment(0.0, {{0, 0}, {1000, 0}});
    AcDbObjectPointer<RvDbTreeNode> root(manager.root(RvAg::kObjectAlignment, &db), AcDb::kForWrite);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    root->setAtReference(u"1", alignmentId);
    root->close();
    reactor.attach(&db);
    gProfileReactorErasures.clear();
    gProfileReactorModified.clear();
  }
  void TearDown() override {
    reactor.detach(&db);
    rvpfSetProfileRactorErasedFunc(nullptr);
    rvpfSetProfileRactorModifiedFunc(nullptr);
    rvpfSetProfileRactorActive(1);
    rvutSetProjectData(mPreviousState, mPreviousProject);
    ProfileEntityDrawingTest::TearDown();
  }

  AcDbObjectId appendProfile(int number) {
    auto* profile = new RvDbProfile;
    profile->setNumber(number);
    return addProfile(profile);
  }
  AcDbObjectId appendView(int number, const CString& name) {
    auto* view = new RvDbProfileView;
    view->setNumber(number);
    if (!name.IsEmpty()) view->setName(name);
    return appendEntityTo(view);
  }
  AcDbObjectIdArray alignmentList(bool views) {
    AcDbObjectIdArray ids;
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    EXPECT_EQ(alignment.openStatus(), Acad::eOk);
    if (views) {
      alignment->viewGetObjectIdArray(ids);
    } else {
      alignment->profileGetObjectIdArray(ids);
    }
    return ids;
  }
  void setErased(const AcDbObjectId& id, bool erasing) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(object->erase(erasing), Acad::eOk);
    object->close();
  }

  RvPfDatabaseReactor reactor;
  AcDbObjectId alignmentId;

private:
  int mPreviousState = 0;
  GUID mPreviousProject{};
};

TEST_F(ProfileReactorTest, AProfileOfANumberedAlignmentIsLinkedAndListed) {
  const AcDbObjectId id = appendProfile(1);
  AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
  ASSERT_EQ(profile.openStatus(), Acad::eOk);
  EXPECT_EQ(profile->alignmentId(), alignmentId);
  profile->close();
  const AcDbObjectIdArray listed = alignmentList(false);
  ASSERT_EQ(listed.length(), 1);
  EXPECT_EQ(listed[0], id);
  EXPECT_TRUE(rvagIsAlignmentRactorActive());
}

TEST_F(ProfileReactorTest, ProfilesWithoutAnAlignmentOfTheirNumberStayUnlinked) {
  for (int number : {-1, 2}) {
    const AcDbObjectId id = appendProfile(number);
    AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead);
    ASSERT_EQ(profile.openStatus(), Acad::eOk);
    EXPECT_TRUE(profile->alignmentId().isNull()) << number;
  }
  EXPECT_EQ(alignmentList(false).length(), 0);
}

TEST_F(ProfileReactorTest, ViewsAreLinkedAndNamedUniquelyWithinTheAlignment) {
  const AcDbObjectId first = appendView(1, CString());
  const AcDbObjectId second = appendView(1, CString());
  const AcDbObjectId unlinked = appendView(-1, CString());
  CString names[2];
  const AcDbObjectId ids[2] = {first, second};
  for (int i = 0; i < 2; ++i) {
    AcDbObjectPointer<RvDbProfileView> view(ids[i], AcDb::kForRead);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    EXPECT_EQ(view->alignmentId(), alignmentId);
    names[i] = view->name();
  }
  EXPECT_EQ(names[0], CString(u"Окно профиля"));
  EXPECT_NE(names[1], names[0]);
  EXPECT_NE(names[1].Find(u"Окно профиля"), -1);
  const AcDbObjectIdArray listed = alignmentList(true);
  ASSERT_EQ(listed.length(), 2);
  EXPECT_EQ(listed[0], first);
  EXPECT_EQ(listed[1], second);
  AcDbObjectPointer<RvDbProfileView> other(unlinked, AcDb::kForRead);
  ASSERT_EQ(other.openStatus(), Acad::eOk);
  EXPECT_TRUE(other->alignmentId().isNull());
  EXPECT_TRUE(other->name().IsEmpty());
}

TEST_F(ProfileReactorTest, ErasingAndUnerasingAProfileAreReported) {
  rvpfSetProfileRactorErasedFunc(&profileReactorRecordErasure);
  const AcDbObjectId id = appendProfile(1);
  setErased(id, true);
  setErased(id, false);
  ASSERT_EQ(gProfileReactorErasures.size(), 2u);
  EXPECT_EQ(gProfileReactorErasures[0].profile, id);
  EXPECT_TRUE(gProfileReactorErasures[0].erasing);
  EXPECT_EQ(gProfileReactorErasures[1].profile, id);
  EXPECT_FALSE(gProfileReactorErasures[1].erasing);
  // Erasing took the profile off the alignment's list; unerasing listed it again.
  EXPECT_EQ(alignmentList(false).length(), 1);
}

TEST_F(ProfileReactorTest, WithTheProfileSwitchOffAnErasureIsNotReported) {
  rvpfSetProfileRactorErasedFunc(&profileReactorRecordErasure);
  const AcDbObjectId id = appendProfile(1);
  rvpfSetProfileRactorActive(0);
  setErased(id, true);
  EXPECT_TRUE(gProfileReactorErasures.empty());
}

TEST_F(ProfileReactorTest, AModifiedProfileIsReportedWhileTheProfileSwitchIsOn) {
  rvpfSetProfileRactorModifiedFunc(&profileReactorRecordModified);
  const AcDbObjectId id = appendProfile(1);
  const auto rename = [&](const ACHAR* name) {
    AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForWrite);
    ASSERT_EQ(profile.openStatus(), Acad::eOk);
    profile->setName(name);
  };
  rename(u"Первый");
  ASSERT_EQ(gProfileReactorModified.size(), 1u);
  EXPECT_EQ(gProfileReactorModified[0], id);
  rvpfSetProfileRactorActive(0);
  rename(u"Второй");
  EXPECT_EQ(gProfileReactorModified.size(), 1u);
}

TEST_F(ProfileReactorTest, ValueTextsAreEmptyForADrawingWithoutValueSettings) {
  double value = 5.0;
  EXPECT_TRUE(rvpfDistanceToString(12.5, 0).IsEmpty());
  EXPECT_TRUE(rvpfGradeToString(0.02, 1).IsEmpty());
  EXPECT_EQ(rvpfStringToDistance(u"3", value), 0);
  EXPECT_EQ(value, 5.0);
}

}  // namespace
