/*
 * Prepares drawings and generators for the label tests and compares what comes back. Classes are
 * registered once per process, before a fixture makes objects of them. Styles are entered by
 * walking down the style tree node by node, each node closed again before the next is opened.
 * Generators are filled with values unlike the defaults, sent through a copy or a record by the
 * test, and compared field by field, so that a field forgotten on the way shows up.
 */
#include "ProfileLabelTestSupport.h"

#include "RvDbProfile.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "rvstTree.h"
#include "rxboiler.h"

namespace rvpflabeltest {

void registerProfileLabelClasses() {
  // A static local is initialised on the first call only, so several suites can call this in the
  // same process without registering twice.
  static const bool registered = [] {
    rvpfviewtest::registerViewClasses();
    return true;
  }();
  (void)registered;
}

namespace {
// The entry under the key of the node, made as a child node when missing.
AcDbObjectId profileLabelChildNode(const AcDbObjectId& parentId, const ACHAR* key) {
  RvDbTreeNode* parent = nullptr;
  // Opened for write because a missing child is added to it. The check is an EXPECT because the
  // function returns a value; on failure the null id makes the next level fail to open as well,
  // and null reaches the end of the chain.
  EXPECT_EQ(acdbOpenObject(parent, parentId, AcDb::kForWrite), Acad::eOk);
  if (parent == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId id = parent->create(CString(key));
  parent->close();
  return id;
}
}  // namespace

AcDbObjectId ProfileLabelDrawingTest::addLabelStyle(const ACHAR* folderKey, const ACHAR* name, AcDbObject* style) {
  rvstCheckDrawingStorage(&db);
  // For the key Profile_Label_PVI the path is Alignments_Root, Profile, Profile_Label_Styles,
  // Profile_Label_PVI. Existing nodes are used again, so two styles with the same key land in the
  // same folder.
  AcDbObjectId node = profileLabelChildNode(rvstGetStylesRoot(&db), u"Alignments_Root");
  node = profileLabelChildNode(node, u"Profile");
  node = profileLabelChildNode(node, u"Profile_Label_Styles");
  node = profileLabelChildNode(node, folderKey);
  AcDbObjectId id;
  // The object has to be in the database before it can be entered, since the folder stores its id.
  // From here on the database owns it.
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  RvDbTreeNode* folder = nullptr;
  EXPECT_EQ(acdbOpenObject(folder, node, AcDb::kForWrite), Acad::eOk);
  if (folder != nullptr) {
    folder->setAt(CString(name), id, true);
    folder->close();
  }
  return id;
}

void fillGenerator(RvRsProfileGenerator& g, const AcDbObjectId& idA, const AcDbObjectId& idB, int seed) {
  const bool odd = seed % 2 != 0;
  g.setName(CString(u"Генератор ") + CString(std::to_string(seed).c_str()));
  g.setVisibility(false);
  // The style and the profile below take opposite ids: seed 1 gives style idA and profile idB,
  // seed 2 the reverse. A copy that mixed up the two fields would be noticed.
  g.setStyleId(odd ? idA : idB);
  g.setUseStart(false);
  g.setStart(10.0 + seed);
  g.setUseEnd(false);
  g.setEnd(900.0 + seed);
  g.setStep(20.0 + seed);
  // The kind does not depend on the seed. A caller that needs another one has to set it after this
  // call.
  g.setGeneratorType(RvRsProfileGenerator::kWorkElevation);
  g.setDimensionType(odd ? RvRsProfileGenerator::kDimensionBelow : RvRsProfileGenerator::kDimensionAtElevation);
  g.setDimensionValue(2.5 + seed);
  g.setReservedValue(7.25 + seed);
  g.setStationDataName(CString(u"Отметки земли ") + CString(std::to_string(seed).c_str()));
  g.setProfile(odd ? idB : idA);
  // Every flag the other way than its default.
  g.setWorkPointStart(false);
  g.setWorkPointEnd(false);
  g.setWorkPointKilometre(false);
  g.setWorkPointStationMajor(false);
  g.setWorkPointStationMinor(false);
  g.setWorkPointPVIProfile1(false);
  g.setWorkPointPVIProfile2(false);
  g.setWorkPointVGProfile1(false);
  g.setWorkPointVGProfile2(false);
  g.setWorkPointStationData(false);
  g.setWorkPointIntersect(false);
  g.setWorkPointExtremumProfile1(false);
  g.setWorkPointExtremumProfile2(false);
  g.setUseWorkElevationStyles(true);
  g.setStylePositive(idA);
  g.setStyleNegative(idB);
  g.setStyleZero(odd ? idA : idB);
  g.setShowPVILabelInCurve(true);
}

void expectSameGenerator(const RvRsProfileGenerator& e, const RvRsProfileGenerator& a) {
  EXPECT_EQ(a.name(), e.name());
  EXPECT_EQ(a.visibility(), e.visibility());
  EXPECT_EQ(a.styleId(), e.styleId());
  EXPECT_EQ(a.useStart(), e.useStart());
  // Doubles are compared exactly: copying and filing pass the values on without calculating, so a
  // tolerance would only hide a mistake.
  EXPECT_EQ(a.start(), e.start());
  EXPECT_EQ(a.useEnd(), e.useEnd());
  EXPECT_EQ(a.end(), e.end());
  EXPECT_EQ(a.step(), e.step());
  EXPECT_EQ(a.generatorType(), e.generatorType());
  EXPECT_EQ(a.dimensionType(), e.dimensionType());
  EXPECT_EQ(a.dimensionValue(), e.dimensionValue());
  EXPECT_EQ(a.reservedValue(), e.reservedValue());
  EXPECT_EQ(a.stationDataName(), e.stationDataName());
  // The stored other profile has no accessor of its own: filing shows it (see the filing tests).
  EXPECT_EQ(a.profile(), e.profile());
  EXPECT_EQ(a.workPointStart(), e.workPointStart());
  EXPECT_EQ(a.workPointEnd(), e.workPointEnd());
  EXPECT_EQ(a.workPointKilometre(), e.workPointKilometre());
  EXPECT_EQ(a.workPointStationMajor(), e.workPointStationMajor());
  EXPECT_EQ(a.workPointStationMinor(), e.workPointStationMinor());
  EXPECT_EQ(a.workPointPVIProfile1(), e.workPointPVIProfile1());
  EXPECT_EQ(a.workPointPVIProfile2(), e.workPointPVIProfile2());
  EXPECT_EQ(a.workPointVGProfile1(), e.workPointVGProfile1());
  EXPECT_EQ(a.workPointVGProfile2(), e.workPointVGProfile2());
  EXPECT_EQ(a.workPointStationData(), e.workPointStationData());
  EXPECT_EQ(a.workPointIntersect(), e.workPointIntersect());
  EXPECT_EQ(a.workPointExtremumProfile1(), e.workPointExtremumProfile1());
  EXPECT_EQ(a.workPointExtremumProfile2(), e.workPointExtremumProfile2());
  EXPECT_EQ(a.useWorkElevationStyles(), e.useWorkElevationStyles());
  EXPECT_EQ(a.stylePositive(), e.stylePositive());
  EXPECT_EQ(a.styleNegative(), e.styleNegative());
  EXPECT_EQ(a.styleZero(), e.styleZero());
  EXPECT_EQ(a.showPVILabelInCurve(), e.showPVILabelInCurve());
  // An assert, because the loop below indexes both lists by the expected count.
  ASSERT_EQ(a.minorCount(), e.minorCount());
  for (int i = 0; i < e.minorCount(); ++i) {
    // The minors of a copy must point back to the copy; a pointer taken over unchanged would lead
    // to the original's major.
    EXPECT_EQ(a.minorAt(i)->majorGenerator(), &a);
    expectSameGenerator(*e.minorAt(i), *a.minorAt(i));
  }
}

void writeBaseGeneratorFields(AcDbDwgFiler& f, const CString& name, const AcDbObjectId& style) {
  // The fields have no tags, so this order is the format itself. The generator's own part is left
  // out: the caller goes on with its version number, as the failing-generator test does with 9.
  f.writeUInt32(RvRsLabelGenerator::kCurrentVersionNumber);
  f.writeString(name);
  f.writeBool(true);
  f.writeHardPointerId(style);
  f.writeBool(true);
  f.writeBool(true);
  f.writeDouble(0.0);
  f.writeDouble(0.0);
  f.writeDouble(100.0);
}

}  // namespace rvpflabeltest
