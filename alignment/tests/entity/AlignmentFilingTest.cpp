// Filing of the alignment: the current record survives save and reopen field for field, hand-built
// records of older versions read as their layout says, newer and unknown versions are refused, every
// cut and changed record is refused or read without harm, and failing embedded records stop the read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../AlignmentTestSupport.h"
#include "dbsymtb.h"
#include "geplane.h"
#include "rvdamage.h"
#include "rvdbtest.h"

namespace {
using rvagtest::Bytes;

// The status for content the reader refuses. Data that runs out gives the filer's own error
// instead, as the oversized count shows.
constexpr Acad::ErrorStatus kReadError = Acad::eDwgObjectImproperlyRead;
// The one description that differs from the generated marker %def%, which makes a shifted or
// regenerated list visible.
constexpr const ACHAR* kOwnText = u"Своя";
constexpr const ACHAR* kFormat = u"ПК <[Пикет]>";

// Supplies the database and the two linked ids, profile and other. Neighbouring id fields mostly
// take different ones, so that a swap in the record shows up.
class AlignmentFiling : public rvagtest::TwoLinkedObjectsTest {};

// The vertices of the plan filed in hand-built records: start, three PIs and end.
void threePIPlan(RvRsAlignmentPlan& plan) {
  // Five vertices make four tangents, so plan().count() is 4 while the per-PI lists have five
  // entries.
  rvagtest::setPolylinePlan(
      plan, {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(200, 50), AcGePoint2d(300, 0), AcGePoint2d(400, 0)});
}

// Must stay equal to the vertices in threePIPlan: records from version 11 store these points,
// older ones are expected to yield the same points from the plan.
const AcGePoint2d kPIPoints[] = {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(200, 50), AcGePoint2d(300, 0),
                                 AcGePoint2d(400, 0)};

void writeProjectionSet(AcDbDwgFiler& f, const CString& name) {
  // The description is the same in each set; the name tells the sets apart when they are read
  // back.
  RvRsProjectionSourceSet set;
  set.setName(name);
  set.setDescription(u"описание");
  set.dwgOutFields(&f);
}

// Embedded records written newer than their readers accept.
struct NewerRecords {
  // The cases of the embedded record test fill these flags by position, so {false, false, true}
  // means projectionSet. Keep the order, and add new flags at the end.
  bool stationPlan = false;
  bool superElevation = false;
  bool projectionSet = false;
  bool labelSet = false;
};

// The label set of drawings as old as alignment version 2: generators and one stored label record.
void writeOldLabelSet(AcDbDwgFiler& f, const AcDbObjectId& profile, const AcDbObjectId& other) {
  // The common label set part comes first, then the version of the alignment's own part, here 1,
  // and the number of generators.
  RvDbLabelSet().dwgOutFields(&f);
  f.writeUInt32(1);
  f.writeInt32(2);
  for (auto type : {RvRsAlignmentGenerator::kStation, RvRsAlignmentGenerator::kStationMinor}) {
    RvRsAlignmentGenerator g;
    g.setGeneratorType(type);
    // The same styles as in the current layout written by writeLabelSet, so one set of checks
    // serves old and new records.
    g.setStyleId(type == RvRsAlignmentGenerator::kStation ? other : profile);
    g.dwgOutFields(&f);
  }
  f.writeInt32(1);
  // The 3 is the PI index that the older version test reads back from the stored label.
  RvRsAlignmentLabel(other, 3, AcDbObjectId()).dwgOutFields(&f);
}

// The embedded label set of the hand-built records: a station generator with one minor generator and
// a profile alias.
void writeLabelSet(AcDbDwgFiler& f, Adesk::UInt32 alignmentVersion, const AcDbObjectId& profile,
                   const AcDbObjectId& other, bool newer) {
  if (newer) {
    RvDbLabelSet().dwgOutFields(&f);
    // Nothing follows the raised version: the reader has to stop at it, before any content.
    f.writeUInt32(RvDbAlignmentLabelSet::kCurrentVersionNumber + 1);
    return;
  }
  // Alignment versions 1 and 2 carry the old label set, with a stored label record and no aliases.
  if (alignmentVersion <= 2) {
    writeOldLabelSet(f, profile, other);
    return;
  }
  RvDbAlignmentLabelSet set;
  set.append(RvRsAlignmentGenerator::kStation, other);
  // Appended after a station generator, the minor one becomes its child, which the reading tests
  // check through parentGenerator().
  set.append(RvRsAlignmentGenerator::kStationMinor, profile);
  set.aliasAppend(u"Проектный", profile);
  set.dwgOutFields(&f);
}

// A record of the stored version written field by field as that version lays it out.
Bytes handBuilt(Adesk::UInt32 version, AcDbDatabase* db, const AcDbObjectId& profile, const AcDbObjectId& other,
                NewerRecords newer = {}) {
  RvDbAlignment base;
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  // The qualified call writes only the base part. A plain dwgOutFields would write the whole
  // current record, whatever version was asked for.
  base.RvDbStyleCurve::dwgOutFields(&f);
  f.writeUInt32(version);
  f.writeBool(true);                  // compound
  if (version >= 2) f.writeInt32(7);  // number of the first PI
  f.writeDouble(1000.0);              // start station
  // A single byte; 1 reads back as the decreasing order, and values above 1 are refused.
  f.writeUInt8(1);                    // decreasing
  f.writeBool(true);                  // equations used
  if (version >= 4) {
    f.writeBool(true);  // index form
    f.writeDouble(25.0);
  }
  if (version >= 8) f.writeString(u"минус");
  f.writeBool(false);  // no station alignment
  if (newer.stationPlan) {
    // Only a version number one too high is written in place of the plan. The rest of the record
    // still follows, so a reader that failed to stop would run into fields that do not fit.
    f.writeUInt32(RvRsAlignmentPlan::kVersion + 1);
  } else {
    // The plan and its equations are present even though the flag before them says that no station
    // alignment is used; the layout does not depend on that flag.
    RvRsAlignmentPlan().dwgOutFields(&f);
  }
  RvStStationEquations().dwgOutFields(&f);
  if (version >= 4) {
    f.writeBool(true);
    f.writeDouble(30.0);
  }
  RvRsAlignmentPlan plan;
  threePIPlan(plan);
  plan.dwgOutFields(&f);
  RvStStationEquations().dwgOutFields(&f);
  writeLabelSet(f, version, profile, other, newer.labelSet);
  f.writeInt32(1);
  f.writeHardPointerId(profile);
  f.writeInt32(1);
  f.writeHardPointerId(other);
  // Before version 13 another list of ids stands here, and a reader must consume it to reach the
  // tooltip flag.
  if (version < 13) {
    f.writeInt32(2);
    f.writeHardPointerId(other);
    f.writeHardPointerId(profile);
  }
  f.writeBool(false);  // no tooltip
  if (version >= 3) {
    f.writeBool(true);
    f.writeSoftPointerId(profile);
    f.writeBool(true);
    f.writeSoftPointerId(other);
    f.writeBool(true);
  }
  if (version >= 5) {
    f.writeBool(true);
    f.writeHardPointerId(other);    // check style
    f.writeSoftPointerId(profile);  // error profile
    f.writeHardPointerId(other);    // survey object
    // One text per vertex, with the own text at index 1. From version 5 on, that position tells
    // stored descriptions from generated ones.
    f.writeInt32(5);
    for (const ACHAR* text : {u"%def%", kOwnText, u"%def%", u"%def%", u"%def%"}) f.writeString(text);
  }
  if (version >= 6) f.writeSoftPointerId(other);
  // Present from version 7 until 13 dropped it. The older version test reads it back as
  // idCorridorSurfaceDescTree().
  if (version >= 7 && version < 13) f.writeSoftOwnershipId(AcDbSoftOwnershipId(profile));
  if (version >= 9) f.writeSoftPointerId(profile);
  // Either the real record or a bare raised version, never both, so a failing read stops exactly
  // here.
  if (version >= 10 && newer.superElevation) f.writeUInt32(RvRsSuperElevation::kVersion + 1);
  if (version >= 10 && !newer.superElevation) RvRsSuperElevation().dwgOutFields(&f);
  if (version >= 11) {
    f.writeHardOwnershipId(AcDbHardOwnershipId(other));
    f.writeInt32(5);
    for (const AcGePoint2d& p : kPIPoints) f.writePoint2d(p);
    f.writeString(u"Начало");
    f.writeString(u"Конец");
    f.writeString(kFormat);
    f.writeBool(false);
  }
  if (version >= 13) {
    f.writeHardPointerId(other);  // sections
    f.writeInt32(2);
    writeProjectionSet(f, u"Первый");
    // The first set is always valid, so the failure comes in the middle of the list, after one set
    // has been read.
    if (newer.projectionSet) {
      f.writeUInt32(RvRsProjectionSourceSet::kVersion + 1);
    } else {
      writeProjectionSet(f, u"Второй");
    }
    f.writeHardPointerId(profile);  // corridor data
  }
  // Copies the bytes out, because the filer and its buffer end with this function.
  return Bytes(f.data(), f.data() + f.size());
}

TEST_F(AlignmentFiling, ANewAlignmentReadsBackWithEveryDefault) {
  RvDbAlignment fresh;
  const Bytes bytes = rvagtest::fileOut(fresh, &db);
  RvDbAlignment back;
  // The target starts away from the defaults, so each default expected for these fields must have
  // come from the record and cannot simply have been left in place.
  back.setStartNumberPI(9);
  back.setStationIndex(1.0);
  back.setNegativeSymbol(u"x");
  back.setShowTooltip(false);
  back.setSkipPIRedefinedDescIndexing(false);
  back.setDescriptionPIFormatString(u"другой");
  ASSERT_EQ(rvagtest::fileIn(back, bytes, &db), Acad::eOk);
  EXPECT_FALSE(back.isCompound());
  EXPECT_EQ(back.startNumberPI(), 1);
  EXPECT_EQ(back.startInternalStation(), 0.0);
  EXPECT_EQ(back.stationOrder(), RvSt::kStationOrderIncreasing);
  EXPECT_EQ(back.stationIndex(), 20.0);
  EXPECT_EQ(back.stationAlignmentStationIndex(), 20.0);
  EXPECT_EQ(back.negativeSymbol(), CString(u"-"));
  EXPECT_TRUE(back.showTooltip());
  EXPECT_TRUE(back.skipPIRedefinedDescIndexing());
  EXPECT_EQ(back.descriptionPIFormatString(), CString(u"ВУ <[Следующий счетчик(Sn)]>"));
  EXPECT_EQ(back.profileCount(), 0);
  EXPECT_EQ(back.projectionSourceSetCount(), 0);
  EXPECT_TRUE(back.descriptionPI().isEmpty());
  EXPECT_EQ(back.plan().count(), 0);
}

// Every field of two alignments, ids by handle.
void expectSameFields(const RvDbAlignment& a, const RvDbAlignment& b) {
  // Numbers are compared exactly, since filing copies doubles bit for bit. Ids are compared by
  // handle because the same object has different ids in two databases, while its handle survives
  // the save.
  EXPECT_EQ(a.isCompound(), b.isCompound());
  EXPECT_EQ(a.startNumberPI(), b.startNumberPI());
  EXPECT_EQ(a.startInternalStation(), b.startInternalStation());
  EXPECT_EQ(a.stationOrder(), b.stationOrder());
  EXPECT_EQ(a.useEquations(), b.useEquations());
  EXPECT_EQ(a.useStationIndex(), b.useStationIndex());
  EXPECT_EQ(a.stationIndex(), b.stationIndex());
  EXPECT_EQ(a.negativeSymbol(), b.negativeSymbol());
  EXPECT_EQ(a.useStationAlignment(), b.useStationAlignment());
  EXPECT_EQ(a.stationAlignmentPlan().count(), b.stationAlignmentPlan().count());
  EXPECT_EQ(a.stationAlignmentPlan().length(), b.stationAlignmentPlan().length());
  EXPECT_EQ(a.stationAlignmentEquations().startStation(), b.stationAlignmentEquations().startStation());
  EXPECT_EQ(a.stationAlignmentUseStationIndex(), b.stationAlignmentUseStationIndex());
  EXPECT_EQ(a.stationAlignmentStationIndex(), b.stationAlignmentStationIndex());
  EXPECT_EQ(a.plan().count(), b.plan().count());
  EXPECT_EQ(a.plan().length(), b.plan().length());
  // Counts are asserted before each loop, so a shorter list ends the comparison instead of being
  // read past its end. The ASSERT returns from this function only, not from the test.
  ASSERT_EQ(a.profileCount(), b.profileCount());
  for (int i = 0; i < a.profileCount(); ++i) EXPECT_EQ(a.profileAt(i).handle(), b.profileAt(i).handle());
  ASSERT_EQ(a.viewCount(), b.viewCount());
  for (int i = 0; i < a.viewCount(); ++i) EXPECT_EQ(a.viewAt(i).handle(), b.viewAt(i).handle());
  EXPECT_EQ(a.showTooltip(), b.showTooltip());
  EXPECT_EQ(a.showTooltipProfile1(), b.showTooltipProfile1());
  EXPECT_EQ(a.tooltipProfile1().handle(), b.tooltipProfile1().handle());
  EXPECT_EQ(a.showTooltipProfile2(), b.showTooltipProfile2());
  EXPECT_EQ(a.tooltipProfile2().handle(), b.tooltipProfile2().handle());
  EXPECT_EQ(a.showTooltipProfileDifference(), b.showTooltipProfileDifference());
  EXPECT_EQ(a.checkError(), b.checkError());
  EXPECT_EQ(a.errorStyleId().handle(), b.errorStyleId().handle());
  EXPECT_EQ(a.errorProfileId().handle(), b.errorProfileId().handle());
  EXPECT_EQ(a.surveyObejctId().handle(), b.surveyObejctId().handle());
  ASSERT_EQ(a.descriptionPI().length(), b.descriptionPI().length());
  for (int i = 0; i < a.descriptionPI().length(); ++i) EXPECT_EQ(a.descriptionPI().at(i), b.descriptionPI().at(i));
  EXPECT_EQ(a.geologyExtendedDataId().handle(), b.geologyExtendedDataId().handle());
  EXPECT_EQ(a.currentProfile().handle(), b.currentProfile().handle());
  EXPECT_EQ(a.materialDataId().handle(), b.materialDataId().handle());
  ASSERT_EQ(a.coordinatesPI().length(), b.coordinatesPI().length());
  for (int i = 0; i < a.coordinatesPI().length(); ++i) {
    EXPECT_EQ(a.coordinatesPI().at(i).x, b.coordinatesPI().at(i).x);
    EXPECT_EQ(a.coordinatesPI().at(i).y, b.coordinatesPI().at(i).y);
  }
  EXPECT_EQ(a.descriptionPIStart(), b.descriptionPIStart());
  EXPECT_EQ(a.descriptionPIEnd(), b.descriptionPIEnd());
  EXPECT_EQ(a.descriptionPIFormatString(), b.descriptionPIFormatString());
  EXPECT_EQ(a.skipPIRedefinedDescIndexing(), b.skipPIRedefinedDescIndexing());
  EXPECT_EQ(a.sectionsId().handle(), b.sectionsId().handle());
  ASSERT_EQ(a.projectionSourceSetCount(), b.projectionSourceSetCount());
  for (int i = 0; i < a.projectionSourceSetCount(); ++i) {
    EXPECT_EQ(a.projectionSourceSetAt(i)->name(), b.projectionSourceSetAt(i)->name());
    EXPECT_EQ(a.projectionSourceSetAt(i)->description(), b.projectionSourceSetAt(i)->description());
  }
  EXPECT_EQ(a.corridorDataId().handle(), b.corridorDataId().handle());
  const RvDbAlignmentLabelSet& sa = a.labelSet();
  const RvDbAlignmentLabelSet& sb = b.labelSet();
  ASSERT_EQ(sa.count(), sb.count());
  for (int i = 0; i < sa.count(); ++i) {
    EXPECT_EQ(sa.at(i)->generatorType(), sb.at(i)->generatorType());
    EXPECT_EQ(sa.at(i)->styleId().handle(), sb.at(i)->styleId().handle());
    EXPECT_EQ(sa.at(i)->minorCount(), sb.at(i)->minorCount());
    // The generators must point to their own alignment and label set; a pointer still leading to
    // the source would outlive it.
    EXPECT_EQ(sb.at(i)->ownerDbObject(), &b);
    EXPECT_EQ(sb.at(i)->ownerLabelSet(), &sb);
  }
  ASSERT_EQ(sa.labelCount(), sb.labelCount());
  for (int i = 0; i < sa.labelCount(); ++i) EXPECT_EQ(sa.labelAt(i).handle(), sb.labelAt(i).handle());
  ASSERT_EQ(sa.aliasCount(), sb.aliasCount());
  for (int i = 0; i < sa.aliasCount(); ++i) EXPECT_EQ(sa.aliasNameAt(i), sb.aliasNameAt(i));
}

// An alignment with every member away from its default.
// The label generators take `labelStyle`.
void fillEveryField(RvDbAlignment& a, const AcDbObjectId& profile, const AcDbObjectId& other,
                    const AcDbObjectId& labelStyle) {
  // When a member is added to the alignment, give it a value here and a check in expectSameFields,
  // otherwise the round trip does not cover it.
  a.setName(u"Трасса 1");
  a.setIsCompound(true);
  a.setStartNumberPI(3);
  a.setStartInternalStation(1000.0);
  a.setStationOrder(RvSt::kStationOrderDecreasing);
  a.setUseEquations(true);
  a.setUseStationIndex(true);
  a.setStationIndex(25.0);
  a.setNegativeSymbol(u"минус");
  a.setUseStationAlignment(true);
  rvagtest::setPolylinePlan(a.stationAlignmentPlan(), {AcGePoint2d(0, 5), AcGePoint2d(500, 5)});
  a.stationAlignmentEquations().set(200.0, RvSt::kStationOrderIncreasing, 500.0, 0);
  a.setStationAlignmentUseStationIndex(true);
  a.setStationAlignmentStationIndex(30.0);
  // The plan comes before updateInfoPI and setDescriptionPI further down, because the per-PI lists
  // follow its vertices and index 2 has to exist by then.
  threePIPlan(a.plan());
  a.profileAppend(profile);
  a.profileAppend(other);
  a.viewAppend(other);
  a.setShowTooltip(false);
  a.setShowTooltipProfile1(true);
  a.setTooltipProfile1(profile);
  a.setShowTooltipProfile2(true);
  a.setTooltipProfile2(other);
  a.setShowTooltipProfileDifference(true);
  a.setCheckError(true);
  a.setErrorStyleId(other);
  a.setErrorProfileId(profile);
  a.setSurveyObjectId(other);
  a.updateInfoPI(false);
  a.setDescriptionPI(2, kOwnText);
  a.setGeologyExtendedDataId(other);
  a.setCurrentProfile(profile);
  a.setDescriptionPIStart(u"Начало");
  a.setDescriptionPIEnd(u"Конец");
  a.setDescriptionPIFormatString(kFormat);
  a.setSkipPIRedefinedDescIndexing(false);
  a.setSectionsId(other);
  a.projectionSourceSetAppend(u"Набор", u"первый");
  // The same name again on purpose: the second set is stored as "Набор (1)", which the reopen test
  // checks.
  a.projectionSourceSetAppend(u"Набор", u"второй");
  a.setCorridorDataId(profile);
  RvDbAlignmentLabelSet& labels = a.labelSet();
  RvRsAlignmentGenerator* station = labels.append(RvRsAlignmentGenerator::kStation, labelStyle);
  // The station generator takes over the new minor one, so it is not deleted here.
  station->minorAppend(new RvRsAlignmentGenerator());
  // Attaches to the station generator appended before it, so the PI generator that follows is the
  // third entry and has no part in that pair.
  labels.append(RvRsAlignmentGenerator::kStationMinor, labelStyle);
  labels.append(RvRsAlignmentGenerator::kPI, labelStyle);
  labels.labelAppend(other);
  labels.aliasAppend(u"Проектный", profile);
}

using rvdbtest::appendToModelSpace;

TEST_F(AlignmentFiling, SaveAndReopenKeepsEveryField) {
  auto* alignment = new RvDbAlignment();
  fillEveryField(*alignment, profile, other, rvagtest::addLabelStyle(db, u"Пикеты"));
  // The fields that keep objects of the module's own classes name such objects.
  alignment->setErrorStyleId(rvagtest::addErrorStyle(db, u"Нормы"));
  // fillEveryField put in a plain linked object as label; it is exchanged for a real label before
  // the save.
  alignment->labelSet().labelRemove(other);
  alignment->labelSet().labelAppend(rvagtest::addAlignmentLabel(db, u"Подпись"));
  const AcDbObjectId id = appendToModelSpace(db, alignment);
  // Created without the default drawing, because its content is read from the saved file.
  AcDbDatabase back(false);
  const AcDbObjectId backId = rvagtest::saveAndReopen(db, back, id);
  ASSERT_FALSE(backId.isNull());
  RvDbAlignment* original = nullptr;
  RvDbAlignment* reopened = nullptr;
  ASSERT_EQ(acdbOpenObject(original, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(reopened, backId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(reopened->name(), CString(u"Трасса 1"));
  expectSameFields(*original, *reopened);
  // The edited description comes back as stored, not regenerated from the plan.
  EXPECT_EQ(reopened->descriptionPI().at(2), CString(kOwnText));
  EXPECT_EQ(reopened->projectionSourceSetAt(1)->name(), CString(u"Набор (1)"));
  // Owner pointers are not part of the file; reading has to set them again for sets, generators
  // and minor generators.
  EXPECT_EQ(reopened->projectionSourceSetAt(1)->ownerDbObject(), reopened);
  ASSERT_EQ(reopened->labelSet().count(), 3);
  EXPECT_EQ(reopened->labelSet().at(1)->parentGenerator(), reopened->labelSet().at(0));
  EXPECT_EQ(reopened->labelSet().at(0)->minorAt(0)->ownerDbObject(), reopened);
  EXPECT_EQ(reopened->labelSet().aliasProfileAt(u"Проектный").handle(), profile.handle());
  original->close();
  reopened->close();
}

// What each hand-built older version reads, from the layout of its record.
TEST_F(AlignmentFiling, OlderVersionsReadTheirFieldsAndKeepDefaultsForTheRest) {
  // These versions lie on both sides of most layout changes: the first PI number from 2, tooltip
  // profiles from 3, checks from 5, the tree id from 7 and the PI coordinates from 11.
  for (Adesk::UInt32 version : {1u, 2u, 5u, 7u, 11u}) {
    SCOPED_TRACE("version " + std::to_string(version));
    RvDbAlignment a;
    ASSERT_EQ(rvagtest::fileIn(a, handBuilt(version, &db, profile, other), &db), Acad::eOk);
    EXPECT_TRUE(a.isCompound());
    // A field younger than the record keeps its default, here 1 instead of the stored 7. The
    // conditional expectations below follow the same pattern.
    EXPECT_EQ(a.startNumberPI(), version >= 2 ? 7 : 1);
    EXPECT_EQ(a.startInternalStation(), 1000.0);
    EXPECT_EQ(a.stationOrder(), RvSt::kStationOrderDecreasing);
    EXPECT_EQ(a.useStationIndex(), version >= 4);
    EXPECT_EQ(a.stationIndex(), version >= 4 ? 25.0 : 20.0);
    EXPECT_EQ(a.stationAlignmentStationIndex(), version >= 4 ? 30.0 : 20.0);
    EXPECT_EQ(a.negativeSymbol(), CString(version >= 8 ? u"минус" : u"-"));
    EXPECT_EQ(a.plan().count(), 4);
    ASSERT_EQ(a.profileCount(), 1);
    EXPECT_EQ(a.profileAt(0), profile);
    ASSERT_EQ(a.viewCount(), 1);
    EXPECT_EQ(a.viewAt(0), other);
    EXPECT_FALSE(a.showTooltip());
    EXPECT_EQ(a.showTooltipProfile1(), version >= 3);
    EXPECT_EQ(a.tooltipProfile1(), version >= 3 ? profile : AcDbObjectId());
    EXPECT_EQ(a.checkError(), version >= 5);
    EXPECT_EQ(a.isSurveyAlignment(), version >= 5);
    EXPECT_EQ(a.geologyExtendedDataId(), version >= 6 ? other : AcDbObjectId());
    EXPECT_EQ(a.idCorridorSurfaceDescTree(), version >= 7 ? profile : AcDbObjectId());
    EXPECT_EQ(a.currentProfile(), version >= 9 ? profile : AcDbObjectId());
    EXPECT_EQ(a.materialDataId(), version >= 11 ? other : AcDbObjectId());
    EXPECT_EQ(a.descriptionPIStart(), CString(version >= 11 ? u"Начало" : u""));
    // Stored as false from version 11 on; before that the default true remains.
    EXPECT_EQ(a.skipPIRedefinedDescIndexing(), version < 11);
    // One description per PI record: stored ones from version 5, generated markers before.
    ASSERT_EQ(a.descriptionPI().length(), 5);
    EXPECT_EQ(a.descriptionPI().at(1), CString(version >= 5 ? kOwnText : u"%def%"));
    ASSERT_EQ(a.coordinatesPI().length(), 5);
    EXPECT_EQ(a.coordinatesPI().at(2), kPIPoints[2]);
    // Every version carries the label set right after the equations.
    ASSERT_EQ(a.labelSet().count(), 2);
    EXPECT_EQ(a.labelSet().at(0)->styleId(), other);
    EXPECT_EQ(a.labelSet().at(1)->parentGenerator(), a.labelSet().at(0));
    EXPECT_EQ(a.labelSet().at(1)->ownerDbObject(), &a);
    if (version <= 2) {
      EXPECT_EQ(a.labelSet().aliasCount(), 0);
      ASSERT_EQ(a.labelSet().oldLabelCount(), 1);
      EXPECT_EQ(a.labelSet().oldLabelAt(0)->indexPI(), 3);
      EXPECT_EQ(a.labelSet().oldLabelAt(0)->ownerDbObject(), &a);
      // Old label sets have no aliases, so the alias check below applies only from version 3 on.
      continue;
    }
    EXPECT_EQ(a.labelSet().oldLabelCount(), 0);
    EXPECT_EQ(a.labelSet().aliasProfileAt(0), profile);
  }
}

TEST_F(AlignmentFiling, AVersion7To11TreeIdIsDroppedWhenWrittenAgain) {
  RvDbAlignment a;
  ASSERT_EQ(rvagtest::fileIn(a, handBuilt(11, &db, profile, other), &db), Acad::eOk);
  // Makes sure that the id was really read; otherwise its absence after rewriting would prove
  // nothing.
  ASSERT_EQ(a.idCorridorSurfaceDescTree(), profile);
  RvDbAlignment rewritten;
  // Writing uses the current layout, which has no place for this id. The remaining fields must
  // come through unchanged.
  ASSERT_EQ(rvagtest::fileIn(rewritten, rvagtest::fileOut(a, &db), &db), Acad::eOk);
  EXPECT_TRUE(rewritten.idCorridorSurfaceDescTree().isNull());
  expectSameFields(a, rewritten);
}

TEST_F(AlignmentFiling, TheCurrentRecordIsWrittenAsLaidOutByHand) {
  const Bytes record = handBuilt(13, &db, profile, other);
  RvDbAlignment a;
  ASSERT_EQ(rvagtest::fileIn(a, record, &db), Acad::eOk);
  EXPECT_EQ(a.sectionsId(), other);
  EXPECT_EQ(a.corridorDataId(), profile);
  ASSERT_EQ(a.projectionSourceSetCount(), 2);
  EXPECT_EQ(a.projectionSourceSetAt(1)->name(), CString(u"Второй"));
  EXPECT_EQ(a.projectionSourceSetAt(1)->ownerDbObject(), &a);
  // Byte for byte equality ties the writer to the hand-built layout. A reader and a writer that
  // had the same two fields exchanged would pass a plain round trip but fail here.
  EXPECT_EQ(rvagtest::fileOut(a, &db), record);
  // Keeps the valid record as a seed under the name version13.
  rvdamage::writeSeed("alignment_records", "version13", std::string(record.begin(), record.end()));
}

// Replaces the stored version (the first UInt32 after the base part) of a hand-built record.
Bytes withVersion(Bytes record, size_t versionAt, Adesk::UInt32 version) {
  // A tag byte precedes the stored value, hence the + 1. The record is taken by value, so the
  // caller's copy keeps its version.
  std::memcpy(record.data() + versionAt + 1, &version, sizeof version);
  return record;
}

// The base part stands alone in front, so its size is the offset of the version's tag. It must be
// written exactly as in handBuilt for the offset to fit.
size_t versionOffset(AcDbDatabase* db) {
  RvDbAlignment base;
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  base.RvDbStyleCurve::dwgOutFields(&f);
  return f.size();
}

TEST_F(AlignmentFiling, NewerUnknownAndEmptyVersionsAreRefused) {
  const size_t at = versionOffset(&db);
  const Bytes record = handBuilt(13, &db, profile, other);
  const struct {
    Adesk::UInt32 version;
    Acad::ErrorStatus status;
  } cases[] = {{14, Acad::eMakeMeProxy}, {1000, Acad::eMakeMeProxy}, {12, kReadError}, {0, kReadError}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    RvDbAlignment a;
    EXPECT_EQ(rvagtest::fileIn(a, withVersion(record, at, c.version), &db), c.status);
    // The record holds 7 and true here, so the defaults show that the version is judged before any
    // field is taken over.
    EXPECT_EQ(a.startNumberPI(), 1);
    EXPECT_FALSE(a.isCompound());
  }
}

TEST_F(AlignmentFiling, AStationOrderOutsideItsTwoValuesIsRefused) {
  Bytes record = handBuilt(13, &db, profile, other);
  // The probe finds the order byte by walking the tagged items, so the test does not rely on their
  // sizes.
  AcDbBinaryDwgFiler probe(record.data(), record.size(), AcDb::kFileFiler, &db);
  ASSERT_EQ(probe.seek(Adesk::Int64(versionOffset(&db)), 0), Acad::eOk);
  // Version, compound flag, first PI number and start station come before the order byte.
  for (int item = 0; item < 4; ++item) ASSERT_TRUE(probe.skipItem());
  ASSERT_EQ(probe.peekTag(), AcDbBinaryDwgFiler::kTagInt8);
  // The position is that of the tag, and the value follows it. 2 is the first number past the two
  // known orders.
  record[probe.position() + 1] = 2;
  RvDbAlignment a;
  EXPECT_EQ(rvagtest::fileIn(a, record, &db), kReadError);
}

TEST_F(AlignmentFiling, EveryCutRecordIsRefusedAndChangedBytesDoNoHarm) {
  const Bytes record = handBuilt(13, &db, profile, other);
  const std::string valid(record.begin(), record.end());
  // No cut may pass as a shorter valid record, wherever it falls.
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbAlignment a;
    EXPECT_NE(rvagtest::fileIn(a, Bytes(cut.begin(), cut.end()), &db), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbAlignment a;
    // A changed byte can still give a valid record, for instance another station, so success is
    // allowed. The two per-PI lists must then still be equally long, and writing the result must
    // not fail badly.
    if (rvagtest::fileIn(a, Bytes(changed.begin(), changed.end()), &db) != Acad::eOk) return;
    EXPECT_EQ(a.descriptionPI().length(), a.coordinatesPI().length());
    rvagtest::fileOut(a, &db);
  });
}

// A record whose lists are given by the caller after the plan and equations (version 13 layout).
Bytes withListCounts(AcDbDatabase* db, Adesk::Int32 profiles, Adesk::Int32 views) {
  // The record ends with the two counts and no ids follow, so any positive profile count reaches
  // past the data that is there.
  RvDbAlignment base;
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  base.RvDbStyleCurve::dwgOutFields(&f);
  f.writeUInt32(13);
  f.writeBool(false);
  f.writeInt32(1);
  f.writeDouble(0.0);
  f.writeUInt8(0);
  f.writeBool(false);
  f.writeBool(false);
  f.writeDouble(20.0);
  f.writeString(u"-");
  f.writeBool(false);
  RvRsAlignmentPlan().dwgOutFields(&f);
  RvStStationEquations().dwgOutFields(&f);
  f.writeBool(false);
  f.writeDouble(20.0);
  RvRsAlignmentPlan().dwgOutFields(&f);
  RvStStationEquations().dwgOutFields(&f);
  RvDbAlignmentLabelSet().dwgOutFields(&f);
  f.writeInt32(profiles);
  f.writeInt32(views);
  return Bytes(f.data(), f.data() + f.size());
}

TEST_F(AlignmentFiling, NegativeAndOversizedCountsAreRefused) {
  // A negative count is the read error; a count beyond the record fails at the first missing item
  // with the filer's error.
  const struct {
    Adesk::Int32 profiles;
    Adesk::Int32 views;
    Acad::ErrorStatus status;
  } cases[] = {
      {-1, 0, kReadError}, {0, -5, kReadError}, {-2147483647 - 1, 0, kReadError}, {0x7FFFFFFF, 0, Acad::eFilerError}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.profiles) + " " + std::to_string(c.views));
    RvDbAlignment a;
    EXPECT_EQ(rvagtest::fileIn(a, withListCounts(&db, c.profiles, c.views), &db), c.status);
    EXPECT_EQ(a.profileCount(), 0);
  }
}

TEST_F(AlignmentFiling, AFailingEmbeddedRecordStopsTheReadWithItsStatus) {
  const struct {
    const char* what;
    NewerRecords newer;
  } cases[] = {{"station plan", {true, false, false}},
               {"superelevation", {false, true, false}},
               {"projection set", {false, false, true}},
               {"label set", {false, false, false, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RvDbAlignment a;
    // The status of the embedded reader is passed on unchanged, so the whole alignment becomes a
    // proxy, not merely a damaged object.
    EXPECT_EQ(rvagtest::fileIn(a, handBuilt(13, &db, profile, other, c.newer), &db), Acad::eMakeMeProxy);
    // The read stopped before the corridor data; the PI coordinates come late in the record.
    EXPECT_TRUE(a.corridorDataId().isNull());
    // The projection sets come after the PI coordinates, so in that one case the coordinates have
    // already been read.
    if (!c.newer.projectionSet) { EXPECT_TRUE(a.coordinatesPI().isEmpty()); }
    // The label set comes before the link lists.
    if (c.newer.labelSet) { EXPECT_EQ(a.profileCount(), 0); }
  }
}

TEST_F(AlignmentFiling, AssignmentDeepCopiesSetsAndKeepsRecordsWithTheTarget) {
  RvDbAlignment source;
  for (const ACHAR* name : {u"а", u"б", u"в"}) source.projectionSourceSetAppend(name, u"");
  RvDbAlignment target;
  // Five old sets against three new ones: an assignment that appended would give eight, and one
  // that only overwrote would leave two old ones behind.
  for (int i = 0; i < 5; ++i) target.projectionSourceSetAppend(u"старый", u"");
  target = source;
  ASSERT_EQ(target.projectionSourceSetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(target.projectionSourceSetAt(i)->ownerDbObject(), &target);
    // Same names but different objects, so the source and the target can each delete their own
    // sets.
    EXPECT_NE(target.projectionSourceSetAt(i), source.projectionSourceSetAt(i));
    EXPECT_EQ(target.projectionSourceSetAt(i)->name(), source.projectionSourceSetAt(i)->name());
  }
  EXPECT_EQ(source.projectionSourceSetCount(), 3);
  // Embedded records point back to the alignment that holds them. The assignment must not take
  // over the source's pointers, which would dangle once the source is gone.
  EXPECT_EQ(target.superElevation().alignment(), &target);
  EXPECT_EQ(target.superElevation().ownerDbObject(), &target);
  EXPECT_EQ(target.plan().ownerDbObject(), &target);
  // The copy constructor has to meet the same rules as the assignment.
  RvDbAlignment copied(source);
  EXPECT_EQ(copied.superElevation().alignment(), &copied);
  EXPECT_EQ(copied.projectionSourceSetCount(), 3);
}

TEST_F(AlignmentFiling, CurveAnswersThatDoNotDependOnThePlan) {
  RvDbAlignment a;
  EXPECT_FALSE(a.isClosed());
  EXPECT_FALSE(a.isPeriodic());
  EXPECT_TRUE(a.isPlanar());
  AcGeVector3d v;
  EXPECT_EQ(a.getSecondDeriv(0.5, v), Acad::eNotImplementedYet);
  EXPECT_EQ(a.getSecondDeriv(AcGePoint3d(1, 2, 0), v), Acad::eNotImplementedYet);
  AcDbCurve* curve = nullptr;
  EXPECT_EQ(a.getOrthoProjectedCurve(AcGePlane::kXYPlane, curve), Acad::eNotImplementedYet);
  // The refused projection leaves the pointer null, so there is nothing to delete before it is
  // used again.
  EXPECT_EQ(curve, nullptr);
  double area = 0;
  EXPECT_EQ(a.getArea(area), Acad::eNotImplementedYet);
  EXPECT_EQ(a.extend(2.0), Acad::eNotImplementedYet);
  EXPECT_EQ(a.extend(true, AcGePoint3d(1, 1, 0)), Acad::eNotImplementedYet);
  AcGePoint3d out;
  // The status is compared as a plain number.
  EXPECT_EQ(int(a.getClosestPointTo(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 0), out)), 551);
  a.setStartInternalStation(123.0);
  // The projected curve is a new alignment that keeps the start station. It belongs to the caller,
  // who deletes it.
  ASSERT_EQ(a.getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d(0, 1, 0), curve), Acad::eOk);
  ASSERT_NE(RvDbAlignment::cast(curve), nullptr);
  EXPECT_EQ(RvDbAlignment::cast(curve)->startInternalStation(), 123.0);
  delete curve;
  EXPECT_EQ(a.objectTypeName(), CString(u"Трасса"));
  EXPECT_EQ(a.typeString(), CString(u"Трасса"));
  EXPECT_EQ(int(a.entityType()), 509);
  EXPECT_FALSE(a.isDrawingOnlyObject());
  CLSID id{};
  ASSERT_EQ(a.subGetClassID(&id), Acad::eOk);
  // Only the first and the last part of the class id are compared.
  EXPECT_EQ(id.Data1, 0x859A2C57u);
  EXPECT_EQ(id.Data4[7], 0xB2);
}

}  // namespace
