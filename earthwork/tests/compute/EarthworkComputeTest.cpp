// The computation object: volumes by mode, naming of its lists, filing, the making of material sections
// at the lines of its group, the append through the object manager, and erasing.
#include <gtest/gtest.h>

#include <memory>

#include "../../fuzz/EarthworkFuzzRecords.h"
#include "../EarthworkTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvDbTreeNode.h"
#include "RvVlObjectsApp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdbaudit.h"
#include "rvtext.h"

namespace {

using rvvltest::readRecord;
using rvvltest::recordBytes;

class EarthworkCompute : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvvltest::registerClasses(); }
};

// Mode 0 the mean of the areas, mode 1 the frustum (a 3x3 square to a 2x2 one over 6: (9 + 4 + 6) / 3
// x 6 = 38), other modes nothing; equal areas give the prism in both modes.
TEST_F(EarthworkCompute, VolumesByMode) {
  const struct {
    int mode;
    double area1, area2, length, volume;
  } cases[] = {
      {0, 12, 18, 20, 300}, {1, 9, 4, 6, 38}, {5, 9, 4, 6, 0}, {-1, 9, 4, 6, 0}, {0, 7, 7, 3, 21}, {1, 7, 7, 3, 21},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(RvDbVolumeComputeMaterials::calculateVolume(c.area1, c.area2, c.length,
                                                            static_cast<RvVl::CalculationModeType>(c.mode)),
                c.volume, 1e-9)
        << c.mode;
  }
}

RvDbVolumeMaterialSet* namedSet(const CString& name) {
  auto* set = new RvDbVolumeMaterialSet;
  set->setName(name);
  return set;
}

TEST_F(EarthworkCompute, ListNamesAreMadeFreeWithLetterCaseSignificant) {
  RvDbVolumeComputeMaterials object;
  EXPECT_EQ(object.materialSetAppend(namedSet(u"N")), 0);
  EXPECT_EQ(object.materialSetAppend(namedSet(u"N")), 1);
  EXPECT_EQ(object.materialSetAppend(namedSet(u"N")), 2);
  EXPECT_EQ(object.materialSetAt(1)->name(), u"N (1)");
  EXPECT_EQ(object.materialSetAt(2)->name(), u"N (2)");
  object.materialSetAppend(namedSet(u"n"));
  EXPECT_EQ(object.materialSetAt(3)->name(), u"n");

  RvDbVolumeComputeMaterials other;
  other.materialSetAppend(namedSet(u"N (1)"));
  other.materialSetAppend(namedSet(u"N"));
  other.materialSetAppend(namedSet(u"N"));
  EXPECT_EQ(other.materialSetAt(2)->name(), u"N (2)");
  // Found with letter case significant, removed ignoring it.
  EXPECT_EQ(other.materialSetAt(u"n"), nullptr);
  other.materialSetRemoveAt(u"n");
  EXPECT_EQ(other.materialSetCount(), 2);
  EXPECT_EQ(other.materialSetAt(u"N"), nullptr);
  other.materialSetRemoveAt(0);
  EXPECT_EQ(other.materialSetAt(0)->name(), u"N (2)");
}

TEST_F(EarthworkCompute, SectionListKeepsNoDuplicatesAndAppendsToTheCallersArray) {
  AcDbDatabase db;
  RvDbVolumeComputeMaterials object;
  AcDbObjectId ids[3];
  for (AcDbObjectId& id : ids) {
    auto* dummy = new RvDbVolumeMaterialSet;
    ASSERT_EQ(db.addAcDbObject(id, dummy), Acad::eOk);
    dummy->close();
  }
  object.volumeSectionAppend(ids[0]);
  object.volumeSectionAppend(ids[1]);
  object.volumeSectionAppend(ids[0]);
  object.volumeSectionAppend(ids[2]);
  EXPECT_EQ(object.volumeSectionCount(), 3);
  object.volumeSectionRemove(ids[1]);
  object.volumeSectionRemove(ids[1]);
  AcDbObjectIdArray out;
  out.append(ids[1]);
  object.getVolumeSections(out);
  ASSERT_EQ(out.length(), 3);
  EXPECT_EQ(out[0], ids[1]);
  EXPECT_EQ(out[1], ids[0]);
  EXPECT_EQ(out[2], ids[2]);
  // A removed id comes back at the end; a copy and a record read back keep refusing listed ids.
  object.volumeSectionAppend(ids[1]);
  RvDbVolumeComputeMaterials copy(object);
  RvDbVolumeComputeMaterials read;
  ASSERT_EQ(readRecord(read, recordBytes(object, &db), &db), Acad::eOk);
  for (RvDbVolumeComputeMaterials* each : {&object, &copy, &read}) {
    each->volumeSectionAppend(ids[2]);
    each->volumeSectionAppend(ids[1]);
    AcDbObjectIdArray listed;
    each->getVolumeSections(listed);
    ASSERT_EQ(listed.length(), 3);
    EXPECT_EQ(listed[0], ids[0]);
    EXPECT_EQ(listed[1], ids[2]);
    EXPECT_EQ(listed[2], ids[1]);
  }
}

// The style-object part of an empty object's record and records of the older and the newer versions
// made of it: version 1 stops after the lists, version 4 is refused.
TEST_F(EarthworkCompute, OlderRecordsTakeDefaultsAndNewerOnesAreRefused) {
  RvDbVolumeComputeMaterials empty;
  AcDbBinaryDwgFiler own(AcDb::kFileFiler, nullptr);
  own.writeUInt32(3);
  own.writeHardPointerId(AcDbObjectId::kNull);
  own.writeInt32(0);
  own.writeUInt32(0);
  own.writeHardPointerId(AcDbObjectId::kNull);
  own.writeUInt32(0);
  const std::string all = recordBytes(empty);
  const std::string base = all.substr(0, all.size() - own.size());
  const auto record = [&](Adesk::UInt32 version) {
    AcDbBinaryDwgFiler tail(AcDb::kFileFiler, nullptr);
    tail.writeUInt32(version);
    tail.writeHardPointerId(AcDbObjectId::kNull);
    tail.writeInt32(1);
    tail.writeUInt32(0);
    return base + std::string(reinterpret_cast<const char*>(tail.data()), tail.size());
  };
  RvDbVolumeComputeMaterials read;
  read.setCalculationMode(RvVl::kCalculationAverage);
  ASSERT_EQ(readRecord(read, record(1)), Acad::eOk);
  EXPECT_EQ(read.calculationMode(), RvVl::kCalculationPrismoidal);
  EXPECT_TRUE(read.sampleGroupId().isNull());
  EXPECT_EQ(read.volumeSectionCount(), 0);
  EXPECT_EQ(readRecord(read, record(4)), Acad::eMakeMeProxy);
  EXPECT_EQ(read.calculationMode(), RvVl::kCalculationPrismoidal);
}

class EarthworkComputeDrawing : public rvvltest::EarthworkLineTest {};

double firstArea(const AcDbObjectId& sectionId, bool weighted, double* second = nullptr) {
  AcDbObjectPointer<RvDbVolumeMaterialSection> section(sectionId, AcDb::kForRead);
  EXPECT_EQ(section.openStatus(), Acad::eOk);
  if (section.openStatus() != Acad::eOk) return -1;
  double first = 0, other = 0;
  section->getArea(first, other, weighted);
  if (second != nullptr) *second = other;
  return first;
}

// Ground from (-10, 101) to (10, 99) in the first group, design level at 100 in the second: the ground
// lies below the design right of the axis, a triangle of 10 x 1 / 2 = 5; the region above is dropped
// for type 0. The cut coefficient weighs it, also after reopening.
TEST_F(EarthworkComputeDrawing, TypeZeroGivesTheTriangleBelowTheDesignWeightedByTheCutCoefficient) {
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut, 1.3);
  const AcDbObjectIdArray sections = sectionsOfLine(lineId);
  ASSERT_EQ(sections.length(), 1);
  {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(sections[0], AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    EXPECT_EQ(section->materialDataId(), id);
    EXPECT_EQ(section->sampleLineId(), lineId);
    EXPECT_EQ(section->name(), u"Грунт");
    EXPECT_EQ(section->materialName(), u"Грунт");
    EXPECT_EQ(section->materialSetName(), u"Насыпь");
    ASSERT_EQ(section->firstShapes().length(), 1);
    EXPECT_EQ(section->secondShapes().length(), 0);
    const auto& triangle = section->firstShapes()[0];
    ASSERT_EQ(triangle.length(), 4);
    EXPECT_TRUE(triangle[0].isEqualTo(AcGePoint2d(0, 100)));
    EXPECT_TRUE(triangle[1].isEqualTo(AcGePoint2d(10, 100)));
    EXPECT_TRUE(triangle[2].isEqualTo(AcGePoint2d(10, 99)));
    EXPECT_TRUE(triangle[3].isEqualTo(AcGePoint2d(0, 100)));
  }
  EXPECT_NEAR(firstArea(sections[0], true), 6.5, 1e-9);
  EXPECT_NEAR(firstArea(sections[0], false), 5.0, 1e-9);
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForRead);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    EXPECT_EQ(object->volumeSectionCount(), 1);
    EXPECT_EQ(object->sampleGroupId(), groupId);
  }
  AcDbDatabase back(false, true);
  const AcDbObjectId reopened = rvvltest::saveAndReopen(*db, back, sections[0]);
  ASSERT_FALSE(reopened.isNull());
  EXPECT_NEAR(firstArea(reopened, true), 6.5, 1e-9);
  AcDbObjectPointer<RvDbVolumeComputeMaterials> object(rvvltest::sameIn(back, id), AcDb::kForRead);
  ASSERT_EQ(object.openStatus(), Acad::eOk);
  EXPECT_EQ(object->alignmentId(), rvvltest::sameIn(back, alignmentId));
  EXPECT_EQ(object->sampleGroupId(), rvvltest::sameIn(back, groupId));
  EXPECT_EQ(object->name(), u"Объемы");
  ASSERT_EQ(object->materialSetCount(), 1);
  EXPECT_EQ(object->materialSetAt(0)->materialAt(0)->coeffCut(), 1.3);
  AcDbObjectIdArray listed;
  object->getVolumeSections(listed);
  ASSERT_EQ(listed.length(), 1);
  EXPECT_EQ(listed[0], reopened);
}

// Type 3 keeps both regions: the ground above the design left of the axis weighs by the slope
// coefficient.
TEST_F(EarthworkComputeDrawing, TypeThreeKeepsTheRegionAboveWeightedByTheSlopeCoefficient) {
  addComputation(RvVl::kCriteriaSurfaces, 2.0, 0.5);
  const AcDbObjectIdArray sections = sectionsOfLine(lineId);
  ASSERT_EQ(sections.length(), 1);
  double second = 0;
  EXPECT_NEAR(firstArea(sections[0], true, &second), 10.0, 1e-9);
  EXPECT_NEAR(second, 2.5, 1e-9);
  EXPECT_NEAR(firstArea(sections[0], false, &second), 5.0, 1e-9);
  EXPECT_NEAR(second, 5.0, 1e-9);
}

TEST_F(EarthworkComputeDrawing, IdenticalSurfacesGiveNothing) {
  const AcDbObjectId otherLine = addLine(80.0);
  addSection(groundId, otherLine, {{-10, 100}, {0, 101}, {10, 100}});
  addSection(designId, otherLine, {{-10, 100}, {0, 101}, {10, 100}});
  addComputation(RvVl::kCriteriaSurfaces);
  const AcDbObjectIdArray sections = sectionsOfLine(otherLine);
  ASSERT_EQ(sections.length(), 1);
  AcDbObjectPointer<RvDbVolumeMaterialSection> section(sections[0], AcDb::kForRead);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  EXPECT_EQ(section->firstShapes().length(), 0);
  EXPECT_EQ(section->secondShapes().length(), 0);
}

// A second create erases every section of the first, also those another computation object made on
// the alignment's lines, and leaves only its new sections on the lines and in its list.
TEST_F(EarthworkComputeDrawing, ASecondCreateLeavesOnlyItsNewSections) {
  const AcDbObjectId secondLine = addLine(80.0);
  const AcDbObjectId other = addComputation(RvVl::kCriteriaCut);
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut);
  const AcDbObjectIdArray before = sectionsOfLine(lineId);
  ASSERT_EQ(before.length(), 1);
  AcDbObjectIdArray made;
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForWrite);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    object->create(groupId);
    object->getVolumeSections(made);
  }
  EXPECT_EQ(made.length(), 2);
  EXPECT_TRUE(rvvltest::isErased(before[0]));
  const AcDbObjectIdArray first = sectionsOfLine(lineId);
  const AcDbObjectIdArray second = sectionsOfLine(secondLine);
  ASSERT_EQ(first.length(), 1);
  ASSERT_EQ(second.length(), 1);
  EXPECT_TRUE(made.contains(first[0]));
  EXPECT_TRUE(made.contains(second[0]));
  AcDbObjectPointer<RvDbVolumeComputeMaterials> otherObject(other, AcDb::kForRead);
  ASSERT_EQ(otherObject.openStatus(), Acad::eOk);
  EXPECT_EQ(otherObject->volumeSectionCount(), 0);
}

TEST_F(EarthworkComputeDrawing, CreateWithAnAlignmentThatDoesNotOpenOnlyStoresTheGroup) {
  auto* object = new RvDbVolumeComputeMaterials;
  object->materialSetAppend(namedSet(u"N"));
  const AcDbObjectId id = rvvlObjectManager()->rvdbAppendComputeMaterial(object, AcDbObjectId::kNull, db);
  ASSERT_FALSE(id.isNull());
  AcDbObjectPointer<RvDbVolumeComputeMaterials> opened(id, AcDb::kForWrite);
  ASSERT_EQ(opened.openStatus(), Acad::eOk);
  opened->create(groupId);
  EXPECT_EQ(opened->sampleGroupId(), groupId);
  EXPECT_EQ(opened->volumeSectionCount(), 0);
  EXPECT_EQ(sectionsOfLine(lineId).length(), 0);
}

// The object goes into the drawing it is given, not the current one; it is recorded on its alignment
// and in the registry node under a free name.
TEST_F(EarthworkComputeDrawing, AppendGoesToTheGivenDrawingAndIsRegistered) {
  const AcDbObjectId first = addComputation(RvVl::kCriteriaCut);
  const AcDbObjectId second = addComputation(RvVl::kCriteriaCut);
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(second, AcDb::kForRead);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    EXPECT_EQ(object->name(), u"Объемы (1)");
  }
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    ASSERT_EQ(alignment.openStatus(), Acad::eOk);
    EXPECT_EQ(alignment->materialDataId(), second);
  }
  AcDbObjectIdArray registered;
  EXPECT_TRUE(rvvlObjectManager()->getObjectArray(RvVl::kObjectComputeMaterials, registered, db));
  ASSERT_EQ(registered.length(), 2);
  EXPECT_EQ(registered[0], first);
  EXPECT_EQ(registered[1], second);
  AcDbObjectIdArray sections;
  EXPECT_TRUE(rvvlObjectManager()->getObjectArray(RvVl::kObjectMaterialSection, sections, db));
  EXPECT_EQ(sections.length(), 1);

  // Another drawing, not current, with its registry: the object lands there.
  AcDbDatabase other;
  rvvlObjectManager()->createDatabase(&other);
  auto* object = new RvDbVolumeComputeMaterials;
  const AcDbObjectId there = rvvlObjectManager()->rvdbAppendComputeMaterial(object, AcDbObjectId::kNull, &other);
  ASSERT_FALSE(there.isNull());
  EXPECT_EQ(there.database(), &other);
  // A drawing without the registry takes nothing: the object stays the caller's.
  AcDbDatabase bare;
  auto* refused = new RvDbVolumeComputeMaterials;
  EXPECT_TRUE(rvvlObjectManager()->rvdbAppendComputeMaterial(refused, AcDbObjectId::kNull, &bare).isNull());
  delete refused;
}

// Erasing takes the sections along and clears the alignment's link; unerasing brings both back.
TEST_F(EarthworkComputeDrawing, EraseTakesTheSectionsAndUneraseSetsTheLinkBack) {
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut);
  const AcDbObjectIdArray sections = sectionsOfLine(lineId);
  ASSERT_EQ(sections.length(), 1);
  const auto materialLink = [&] {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    return alignment.openStatus() == Acad::eOk ? alignment->materialDataId() : AcDbObjectId::kNull;
  };
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForWrite);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    EXPECT_EQ(object->erase(true), Acad::eOk);
  }
  EXPECT_TRUE(rvvltest::isErased(sections[0]));
  EXPECT_TRUE(materialLink().isNull());
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForWrite, true);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    EXPECT_EQ(object->erase(false), Acad::eOk);
    // The sections were erased by their own computation object: its list keeps them.
    EXPECT_EQ(object->volumeSectionCount(), 1);
  }
  EXPECT_FALSE(rvvltest::isErased(sections[0]));
  EXPECT_EQ(materialLink(), id);
}

// A section erased on its own leaves its computation object's list and its line.
TEST_F(EarthworkComputeDrawing, AnErasedSectionLeavesItsObjectAndItsLine) {
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut);
  const AcDbObjectIdArray sections = sectionsOfLine(lineId);
  ASSERT_EQ(sections.length(), 1);
  {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(sections[0], AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    EXPECT_EQ(section->erase(true), Acad::eOk);
  }
  EXPECT_EQ(sectionsOfLine(lineId).length(), 0);
  AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForRead);
  ASSERT_EQ(object.openStatus(), Acad::eOk);
  EXPECT_EQ(object->volumeSectionCount(), 0);
}

// A section calculated again in place finds its list by name (letter case significant) and its material
// (letter case ignored) through its computation object.
TEST_F(EarthworkComputeDrawing, UpdateFindsItsMaterialAgainThroughTheComputationObject) {
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut, 1.3);
  const AcDbObjectId sectionId = sectionsOfLine(lineId)[0];
  const auto setCut = [&](const CString& setName, const CString& materialName, double cut) {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForWrite);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    RvDbVolumeMaterialSet* set = object->materialSetAt(0);
    set->setName(setName);
    set->materialAt(0)->setCoeffCut(cut);
    set->materialAt(0)->setName(materialName);
  };
  const auto updated = [&] {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(sectionId, AcDb::kForWrite);
    EXPECT_EQ(section.openStatus(), Acad::eOk);
    section->update();
  };
  setCut(u"Насыпь", u"ГРУНТ", 2.0);
  updated();
  EXPECT_NEAR(firstArea(sectionId, true), 10.0, 1e-9);
  setCut(u"НАСЫПЬ", u"ГРУНТ", 3.0);
  updated();
  EXPECT_NEAR(firstArea(sectionId, true), 10.0, 1e-9);
}

// The computation object with its clearing open to the test.
class EwClearingComputation : public RvDbVolumeComputeMaterials {
public:
  using RvDbVolumeComputeMaterials::clearMaterials;
};

// Clearing the lines of the middle of the group erases their sections and takes them off the list; the
// others stay in their order, and an id taken off may be listed again, at the end.
TEST_F(EarthworkComputeDrawing, ClearingSomeLinesKeepsTheOrderOfTheOtherSections) {
  const AcDbObjectId lines[] = {lineId, addLine(80.0), addLine(120.0), addLine(160.0)};
  auto* object = new EwClearingComputation;
  object->setAlignmentId(alignmentId);
  auto* set = new RvDbVolumeMaterialSet;
  set->setName(u"Насыпь");
  set->materialAppend(u"Грунт");
  object->materialSetAppend(set);
  const AcDbObjectId id = rvvlObjectManager()->rvdbAppendComputeMaterial(object, groupId, db);
  ASSERT_FALSE(id.isNull());
  AcDbObjectIdArray made;
  for (const AcDbObjectId& line : lines) made.append(sectionsOfLine(line));
  ASSERT_EQ(made.length(), 4);
  AcDbObjectPointer<RvDbVolumeComputeMaterials> opened(id, AcDb::kForWrite);
  ASSERT_EQ(opened.openStatus(), Acad::eOk);
  AcDbObjectIdArray middle;
  middle.append(lines[1]);
  middle.append(lines[2]);
  static_cast<EwClearingComputation*>(opened.object())->clearMaterials(middle);
  AcDbObjectIdArray listed;
  opened->getVolumeSections(listed);
  ASSERT_EQ(listed.length(), 2);
  EXPECT_EQ(listed[0], made[0]);
  EXPECT_EQ(listed[1], made[3]);
  EXPECT_TRUE(rvvltest::isErased(made[1]));
  EXPECT_TRUE(rvvltest::isErased(made[2]));
  EXPECT_EQ(sectionsOfLine(lines[1]).length(), 0);
  EXPECT_EQ(sectionsOfLine(lines[3]).length(), 1);
  opened->volumeSectionAppend(made[1]);
  opened->volumeSectionAppend(made[0]);
  listed.setLogicalLength(0);
  opened->getVolumeSections(listed);
  ASSERT_EQ(listed.length(), 3);
  EXPECT_EQ(listed[2], made[1]);
}

}  // namespace

// The alignment holds its computation as owned: the DXF written of the drawing and its drawing file
// name the alignment as the computation's owner, and each opens with nothing found. A DXF whose
// computation names no owner though the alignment holds it opens with that reported and the owner set.
TEST_F(EarthworkComputeDrawing, TheComputationIsWrittenWithTheAlignmentThatHoldsItAsOwner) {
  const AcDbObjectId id = addComputation(RvVl::kCriteriaCut);
  ASSERT_FALSE(id.isNull());
  {
    // Owned by the alignment from its making on, not only once a writer has given it its holder.
    AcDbObjectPointer<RvDbVolumeComputeMaterials> made(id, AcDb::kForRead);
    ASSERT_EQ(made.openStatus(), Acad::eOk);
    EXPECT_EQ(made->ownerId(), alignmentId);
  }
  std::string text;
  ASSERT_EQ(db->dxfOutToText(text, 16), Acad::eOk);
  // The computation's object: its handle (5), then its owner (330) among the groups of its base.
  const auto hex = [](const AcDbObjectId& of) {
    ACHAR digits[20] = {};
    of.handle().getIntoAsciiBuffer(digits, 20);
    return rv::toUtf8(digits);
  };
  const size_t start = text.find("\nRVDBCOMPUTEMATERIALS\n  5\n" + hex(id) + "\n");
  ASSERT_NE(start, std::string::npos);
  const size_t owner = text.find("\n330\n", start);
  ASSERT_NE(owner, std::string::npos);
  const size_t value = owner + 5, end = text.find('\n', value);
  EXPECT_EQ(text.substr(value, end - value), hex(alignmentId));

  AcDbDatabase fromDxf(false, true);
  ASSERT_EQ(fromDxf.dxfInFromText(text.data(), text.size()), Acad::eOk);
  EXPECT_TRUE(rvdbOpenReport(&fromDxf).findings.empty()) << rv::toUtf8(rvdbOpenReport(&fromDxf).findings[0]);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db->writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase fromFile(false, true);
  ASSERT_EQ(fromFile.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  EXPECT_TRUE(rvdbOpenReport(&fromFile).findings.empty()) << rv::toUtf8(rvdbOpenReport(&fromFile).findings[0]);
  for (AcDbDatabase* read : {&fromDxf, &fromFile}) {
    AcDbObjectId again;
    ASSERT_EQ(read->getAcDbObjectId(again, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<RvDbVolumeComputeMaterials> object(again, AcDb::kForRead);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    EXPECT_EQ(object->ownerId().handle(), alignmentId.handle());
  }

  std::string ownerless = text;
  ownerless.replace(value, end - value, "0");
  AcDbDatabase damaged(false, true);
  ASSERT_EQ(damaged.dxfInFromText(ownerless.data(), ownerless.size()), Acad::eOk);
  const std::vector<std::u16string>& findings = rvdbOpenReport(&damaged).findings;
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(rv::toUtf8(findings[0]).find("has no owner; owner set to"), std::string::npos) << rv::toUtf8(findings[0]);
}
