/*
 * Erases and unerases profiles in a live drawing and checks that the id lists held by other
 * objects follow. The fixture makes a project with one registered alignment, and addListedProfile
 * ties profiles to it from both sides. The tests then link profiles to each other or to a view,
 * call setErased and read the lists back by id. Helpers close what they open before returning, so
 * the next open of the same object doesn't meet one still open for write.
 */
#include <gtest/gtest.h>

#include "ProfileEntityTestSupport.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbProfileView.h"
#include "RvDbSettingsAlignment.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"
#include "rvutModule.h"

namespace {

// {5A1E0D3C-7B2F-4E61-9C08-3D4B5A6F7081}
const GUID kProfileEraseProject = {0x5a1e0d3c, 0x7b2f, 0x4e61, {0x9c, 0x08, 0x3d, 0x4b, 0x5a, 0x6f, 0x70, 0x81}};

// A drawing whose current project registers one alignment; profiles added here hang on it.
class ProfileEntityEraseTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    // The earlier project is saved before anything can fail. A fatal failure further down skips
    // the test body, but gtest still runs TearDown, which needs these values to restore the
    // project.
    rvutGetProjectData(mPreviousState, mPreviousProject);
    rvutSetProjectData(1, kProfileEraseProject);
    RvAgObjectManager manager;
    ASSERT_EQ(manager.createDatabase(&db), 1);
    alignmentId = addAlignment(0.0, {{0, 0}, {1000, 0}});
    AcDbObjectPointer<RvDbTreeNode> root(manager.root(RvAg::kObjectAlignment, &db), AcDb::kForWrite);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    // Files the alignment in the project's tree under the key "1", which makes it a registered
    // alignment and not just an entity in the drawing.
    root->setAtReference(u"1", alignmentId);
  }
  void TearDown() override {
    rvutSetProjectData(mPreviousState, mPreviousProject);
    ProfileEntityDrawingTest::TearDown();
  }

  // A profile of the alignment, listed by it.
  AcDbObjectId addListedProfile(RvPf::ProfileType type = RvPf::kProfileSimple, const AcDbObjectId& source = {}) {
    // Type, source and alignment are set while the profile is still a plain heap object, before
    // addProfile puts it in the drawing and returns its id.
    auto* profile = new RvDbProfile;
    profile->setAlignmentId(alignmentId);
    profile->setProfileType(type);
    profile->setProfileSourceId(source);
    const AcDbObjectId id = addProfile(profile);
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    // The link has two sides: the profile's own alignment id, set above, and this list in the
    // alignment. The lists of a source profile are not filled here, so tests that need them append
    // through changeProfile.
    alignment->profileAppend(id);
    return id;
  }

  // The reference given to the change is valid during the call alone, since the profile closes on
  // return. A failed open leaves this helper but not the test that called it.
  template <class Change>
  void changeProfile(const AcDbObjectId& id, Change change) {
    AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForWrite);
    ASSERT_EQ(profile.openStatus(), Acad::eOk);
    change(*profile.object());
  }

  // Passing false brings an erased object back. For that the open must accept erased objects,
  // which is what the last argument allows.
  void setErased(const AcDbObjectId& id, bool erasing) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(object->erase(erasing), Acad::eOk);
    object->close();
  }

  // An id that can't be opened counts as not erased, so true means the object was opened and
  // carries the flag.
  bool isErased(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
    const bool erased = object->isErased();
    object->close();
    return erased;
  }

  // Returns a copy that outlives the open profile. Erased profiles are accepted too, so the lists
  // of an erased source can still be examined.
  RvDbProfile::Options optionsOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbProfile> profile(id, AcDb::kForRead, true);
    EXPECT_EQ(profile.openStatus(), Acad::eOk);
    return profile.openStatus() == Acad::eOk ? profile->options() : RvDbProfile::Options{};
  }

  // Looks in the alignment's list and not at the alignment id stored in the profile.
  bool alignmentLists(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    AcDbObjectIdArray ids;
    alignment->profileGetObjectIdArray(ids);
    return ids.contains(id);
  }

  AcDbObjectId alignmentId;

private:
  int mPreviousState = 0;
  GUID mPreviousProject{};
};

TEST_F(ProfileEntityEraseTest, ErasingClearsTheSecondProfileLinkOfEveryOtherProfile) {
  const AcDbObjectId erased = addListedProfile();
  const AcDbObjectId first = addListedProfile();
  const AcDbObjectId second = addListedProfile();
  const AcDbObjectId unrelated = addListedProfile();
  for (const AcDbObjectId& id : {first, second})
    changeProfile(id, [&](RvDbProfile& p) { p.setProfileOtherId(erased); });
  // This link points at a surviving profile and must stay, which shows that links are cleared by
  // matching the erased id.
  changeProfile(unrelated, [&](RvDbProfile& p) { p.setProfileOtherId(first); });
  setErased(erased, true);
  EXPECT_TRUE(optionsOf(first).profileOtherId.isNull());
  EXPECT_TRUE(optionsOf(second).profileOtherId.isNull());
  EXPECT_EQ(optionsOf(unrelated).profileOtherId, first);
  EXPECT_FALSE(alignmentLists(erased));
}

TEST_F(ProfileEntityEraseTest, DependentProfilesLeaveTheirSourceLists) {
  const AcDbObjectId source = addListedProfile();
  const AcDbObjectId superimposed = addListedProfile(RvPf::kProfileSuperimposed, source);
  const AcDbObjectId offsetA = addListedProfile(RvPf::kProfileOffset, source);
  const AcDbObjectId offsetB = addListedProfile(RvPf::kProfileOffset, source);
  changeProfile(source, [&](RvDbProfile& p) {
    p.superimposedIdAppend(superimposed);
    p.offsetProfileIdAppend(offsetA);
    p.offsetProfileIdAppend(offsetB);
  });
  setErased(superimposed, true);
  EXPECT_TRUE(optionsOf(source).superimposedIds.isEmpty());
  setErased(offsetA, true);
  // The source held offsetA and offsetB, so after offsetA goes the list must shrink to one entry,
  // offsetB, with no empty slot left.
  const RvDbProfile::Options f = optionsOf(source);
  ASSERT_EQ(f.offsetProfileIds.length(), 1);
  EXPECT_EQ(f.offsetProfileIds[0], offsetB);
  // Erasing runs from a source to its dependants and not the other way, nor across to a sibling.
  EXPECT_FALSE(isErased(source));
  EXPECT_FALSE(isErased(offsetB));
}

TEST_F(ProfileEntityEraseTest, ErasingASourceCascadesAndUnerasingRelinks) {
  const AcDbObjectId source = addListedProfile();
  const AcDbObjectId superimposed = addListedProfile(RvPf::kProfileSuperimposed, source);
  const AcDbObjectId offset = addListedProfile(RvPf::kProfileOffset, source);
  changeProfile(source, [&](RvDbProfile& p) {
    p.superimposedIdAppend(superimposed);
    p.offsetProfileIdAppend(offset);
  });
  setErased(source, true);
  EXPECT_TRUE(isErased(source));
  EXPECT_TRUE(isErased(superimposed));
  EXPECT_TRUE(isErased(offset));
  EXPECT_FALSE(alignmentLists(source));
  // Erased together with their source, the dependants stay in its lists.
  EXPECT_EQ(optionsOf(source).superimposedIds.length(), 1);
  // One call on the source must bring back the dependants that were erased with it.
  setErased(source, false);
  EXPECT_FALSE(isErased(source));
  EXPECT_FALSE(isErased(superimposed));
  EXPECT_FALSE(isErased(offset));
  EXPECT_TRUE(alignmentLists(source));

  // A dependant erased alone and unerased returns to its source's list and to the alignment.
  setErased(superimposed, true);
  EXPECT_TRUE(optionsOf(source).superimposedIds.isEmpty());
  EXPECT_FALSE(alignmentLists(superimposed));
  setErased(superimposed, false);
  ASSERT_EQ(optionsOf(source).superimposedIds.length(), 1);
  EXPECT_TRUE(alignmentLists(superimposed));
}

TEST_F(ProfileEntityEraseTest, ViewsListAndUnlistTheProfile) {
  const AcDbObjectId profileId = addListedProfile();
  const AcDbObjectId viewId = appendEntityTo(new RvDbProfileView);
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    // The append is made on the view alone, yet the profile must also gain the view id and a
    // record for it, as the next block checks. A second append of the same id returns false and
    // leaves the count at 1.
    EXPECT_TRUE(view->profileAppend(profileId));
    EXPECT_FALSE(view->profileAppend(profileId));
    EXPECT_EQ(view->profileCount(), 1);
    EXPECT_EQ(view->profileIdAt(0), profileId);
  }
  {
    AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForRead);
    ASSERT_EQ(profile->viewCount(), 1);
    EXPECT_EQ(profile->viewIdAt(0), viewId);
    EXPECT_NE(profile->override(viewId), nullptr);
  }
  setErased(profileId, true);
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
    EXPECT_EQ(view->profileCount(), 0);
  }
  setErased(profileId, false);
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    // Unerasing puts the profile back in the view without a new append.
    EXPECT_EQ(view->profileCount(), 1);
    EXPECT_TRUE(view->profileRemove(profileId));
    EXPECT_FALSE(view->profileRemove(profileId));
  }
  // Removal through the view must clear the profile's side as well.
  AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForRead);
  EXPECT_EQ(profile->viewCount(), 0);
}

}  // namespace
