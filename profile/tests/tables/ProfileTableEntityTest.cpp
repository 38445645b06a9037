// The elements table: one row per tangent and vertical curve inside the station range, its values
// through two row kinds, and its filing.
#include <vector>

#include "ProfileTableTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSettingsProfile.h"
#include "RvMtProfile.h"
#include "RvRsProfileGenerator.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "RvPfStyleManager.h"
#include "dbfiler.h"
#include "rvdamage.h"

namespace {
using namespace rvpftabletest;

// A row as the test expects it: the PVI's index and whether it is the curve row.
struct EntityTestRow {
  // On a tangent row this is the index of the PVI the tangent runs up to, so {1, false} is the
  // tangent from PVI 0 to PVI 1 and {1, true} the curve at PVI 1.
  int pvi;
  bool curve;
  bool operator==(const EntityTestRow&) const = default;
};

// Tests share one straight alignment of 400 from station 0. The helpers pass object ids rather
// than open pointers, so a test opens an object itself when it needs one and closes it again.
class ProfileTableEntity : public ProfileTableDrawing {
protected:
  void SetUp() override {
    ProfileTableDrawing::SetUp();
    alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(400, 0)});
  }
  // PVIs (0, 100), (100, 102), (200, 100) with a parabola of 40 at the middle one.
  AcDbObjectId addCrestProfile() {
    // The rise of 2 over 100 and the equal fall give grades 0.02 and -0.02, so the middle PVI is a
    // crest. The three PVIs make two tangents and one curve.
    return addProfileOf(alignment, {AcGePoint2d(0, 100), AcGePoint2d(100, 102), AcGePoint2d(200, 100)},
                        [](RvDbProfile& p) {
                          // The curve is set before calculate() so that the calculated geometry
                          // has it. Its length of 40 is split evenly about station 100, which
                          // gives 80 to 120. A failed ASSERT here leaves only this lambda, and the
                          // test goes on.
                          ASSERT_TRUE(p.pviAt(1)->setCurveParabolic(0, 40.0, 0.0));
                          ASSERT_TRUE(p.calculate());
                        });
  }
  AcDbObjectId addEntityTable(const AcDbObjectId& profile,
                              const std::function<void(RvDbTableDataProfileEntity&)>& adjust = {}) {
    auto* table = new RvDbTableDataProfileEntity();
    table->setAlignmentId(alignment);
    table->setProfileId(profile);
    // The adjustment runs while the table is still outside the drawing, so the caller can set it
    // through the plain reference without opening it.
    if (adjust) adjust(*table);
    return addTable(table);
  }
  // Runs a whole build and reduces its rows to PVI index and kind, which two tests can compare as
  // one vector. It also expects the build to succeed, so an empty result means a built table
  // without rows, not a refused build.
  std::vector<EntityTestRow> rowsOf(const AcDbObjectId& tableId) {
    std::vector<EntityTestRow> rows;
    EXPECT_TRUE(buildRows<RvDbTableDataProfileEntity>(tableId, [&](int row) {
      const auto& item = written<RvDbTableDataProfileEntity>()->tableItems()[row];
      // The callback's row is a zero-based index into tableItems(), while rowNumber is the printed
      // number from 1.
      EXPECT_EQ(item.rowNumber, row + 1);
      rows.push_back({item.pvi->index(), item.isCurve});
    }));
    return rows;
  }
  AcDbObjectId alignment;
};

TEST_F(ProfileTableEntity, ACrestGivesTangentCurveTangentWithTheirMeasures) {
  const AcDbObjectId id = addEntityTable(addCrestProfile());
  // Expected by hand: the curve of 40 from 80 to 120 between grades 0.02 and -0.02; its radius
  // L / |g2 - g1| = 1000; its length along the parabola y = x/50 - x^2/2000 over 0..40 is
  // 40.0026665 (the integral of sqrt(1 + (0.02 - x/1000)^2)).
  const struct {
    bool curve;
    double length;
    // Compared on curve rows only. The -1e20 of the tangent rows never reaches a check, because
    // those rows must give no radius at all.
    double radius;
    double start;
    double end;
  } expected[] = {{false, 80, -1e20, 0, 80}, {true, 40.0026665, 1000, 80, 120}, {false, 80, -1e20, 120, 200}};
  // Counted because the checks sit in a callback: if it ran for too few rows, nothing inside it
  // would fail.
  int rows = 0;
  ASSERT_TRUE(buildRows<RvDbTableDataProfileEntity>(id, [&](int row) {
    // Guards expected[row] below against a fourth row. An ASSERT here ends only this call of the
    // callback, so later rows are still visited.
    ASSERT_LT(row, 3);
    const auto& e = expected[row];
    const auto get = rowValues<RvDbTableDataProfileEntity>();
    // Starts at a value that is no row kind, so a call that leaves it alone fails the comparison
    // with 0 or 1.
    int kind = -1;
    ASSERT_EQ(
        RvDbTableDataProfileEntity::layout_FeatureGetMultiTypeFeatureIndex(written<RvDbTableDataProfileEntity>(), kind),
        1);
    EXPECT_EQ(kind, e.curve ? 1 : 0);
    COleVariant value;
    // The two kinds measure differently. A tangent gives its horizontal projection, 80 here, where
    // the length along the 0.02 grade would be about 80.016. A curve gives the length along the
    // parabola, slightly more than its 40 of stations.
    ASSERT_TRUE(profileTableValue(get, e.curve ? u"Полная длина кривой" : u"Длина горизонтальной проекции", value));
    EXPECT_NEAR(profileTableNumber(value), e.length, 1e-6) << row;
    // The returned flag is what is tested: a tangent row must report that it has no radius, not
    // hand out a number for one.
    EXPECT_EQ(profileTableValue(get, u"Радиус кривой", value), e.curve) << row;
    if (e.curve) { EXPECT_NEAR(profileTableNumber(value), e.radius, 1e-6); }
    const auto& item = written<RvDbTableDataProfileEntity>()->tableItems()[row];
    if (e.curve) {
      EXPECT_NEAR(item.pvi->curveStartStation(), e.start, 1e-9);
      EXPECT_NEAR(item.pvi->curveEndStation(), e.end, 1e-9);
    } else {
      // The tangent belongs to the PVI after it, so the last row reaches 120 to 200 through PVI 2.
      // The expected ends are where the curve starts and ends, not the PVI at station 100.
      const AcGeLineSeg2d tangent = item.pvi->tangentBefore(false);
      EXPECT_NEAR(tangent.startPoint().x, e.start, 1e-9);
      EXPECT_NEAR(tangent.endPoint().x, e.end, 1e-9);
    }
    ASSERT_TRUE(profileTableValue(get, e.curve ? u"Пикет начала кривой" : u"Пикет начала", value));
    // Only the presence of a text is checked, so this test does not depend on how stations are
    // written.
    EXPECT_FALSE(profileTableText(value).empty());
    // A field of the other row kind, or one the table does not know, has no value.
    EXPECT_FALSE(profileTableValue(get, e.curve ? u"Пикет начала" : u"Пикет начала кривой", value));
    EXPECT_FALSE(profileTableValue(get, u"Неизвестное поле", value));
    ++rows;
  }));
  EXPECT_EQ(rows, 3);
}

TEST_F(ProfileTableEntity, AFixedRangeKeepsOnlyTheElementsInside) {
  const AcDbObjectId profile = addCrestProfile();
  const AcDbObjectId id = addEntityTable(profile, [](RvDbTableDataProfileEntity& t) {
    // Both automatic flags go off, so that the values 0 and 150 set here bound the table.
    t.setUseRangeAutoStart(false);
    t.setRangeStartValue(0.0);
    t.setUseRangeAutoEnd(false);
    t.setRangeEndValue(150.0);
  });
  // The last tangent runs from 120 to 200 and crosses the end at 150. It is dropped whole, not cut
  // to 120..150.
  EXPECT_EQ(rowsOf(id), (std::vector<EntityTestRow>{{1, false}, {1, true}}));
  RvDbTableDataProfileEntity* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, id, AcDb::kForRead), Acad::eOk);
  // The count respects the range as well: 2 here, not the 3 elements of the profile.
  EXPECT_EQ(table->approximateItemCount(), 2);
  table->close();
  // Automatic ends list every element.
  EXPECT_EQ(rowsOf(addEntityTable(profile)).size(), 3u);
}

TEST_F(ProfileTableEntity, AZeroLengthTangentGivesOnlyItsCurveRow) {
  // Curves of 100 at 100 (50..150) and at 200 (150..250): nothing is left between them.
  const AcDbObjectId profile = addProfileOf(
      alignment, {AcGePoint2d(0, 100), AcGePoint2d(100, 102), AcGePoint2d(200, 100), AcGePoint2d(300, 102)},
      [](RvDbProfile& p) {
        // Each curve reaches 50 to either side of its PVI, so the first ends and the second starts
        // at 150.
        ASSERT_TRUE(p.pviAt(1)->setCurveParabolic(0, 100.0, 0.0));
        ASSERT_TRUE(p.pviAt(2)->setCurveParabolic(0, 100.0, 0.0));
        ASSERT_TRUE(p.calculate());
      });
  // The row {2, false} is the one missing: the tangent before PVI 2 would run from 150 to 150. The
  // outer tangents 0..50 and 250..300 remain, and rowsOf() checks that the numbering closes up
  // over the gap.
  EXPECT_EQ(rowsOf(addEntityTable(profile)),
            (std::vector<EntityTestRow>{{1, false}, {1, true}, {2, true}, {3, false}}));
}

TEST_F(ProfileTableEntity, FewerThanTwoPVIsGiveNoRows) {
  // One PVI or none is not an error: rowsOf() expects the build to succeed and just finds no rows.
  // A missing profile, by contrast, makes the build fail.
  EXPECT_TRUE(rowsOf(addEntityTable(addProfileOf(alignment, {AcGePoint2d(0, 100)}))).empty());
  EXPECT_TRUE(rowsOf(addEntityTable(addProfileOf(alignment, {}))).empty());
}

TEST_F(ProfileTableEntity, RowCaptionsComeFromTheSettings) {
  AcDbObjectId settingsId = RvPfStyleManager().settings(&db);
  RvDbSettingsProfile* settings = nullptr;
  ASSERT_EQ(acdbOpenObject(settings, settingsId, AcDb::kForWrite), Acad::eOk);
  // The caption index is not the row kind: the parabola's caption is number 2, while its row kind
  // is 1. Mixing the two would show the wrong caption on curve rows.
  settings->setProfileEntityTypeCaption(0, u"Прямой участок");
  settings->setProfileEntityTypeCaption(2, u"Парабола");
  // Closed before the build, since an object open for write cannot be opened by anyone else.
  settings->close();
  const AcDbObjectId id = addEntityTable(addCrestProfile());
  const char16_t* expected[] = {u"Прямой участок", u"Парабола", u"Прямой участок"};
  ASSERT_TRUE(buildRows<RvDbTableDataProfileEntity>(id, [&](int row) {
    COleVariant value;
    ASSERT_TRUE(profileTableValue(rowValues<RvDbTableDataProfileEntity>(), u"Тип элемента", value));
    EXPECT_EQ(profileTableText(value), expected[row]);
  }));
}

TEST_F(ProfileTableEntity, WithoutSettingsTheCaptionsAreEmpty) {
  RvDbSettingsProfile* settings = nullptr;
  ASSERT_EQ(acdbOpenObject(settings, RvPfStyleManager().settings(&db), AcDb::kForWrite), Acad::eOk);
  // With the settings object erased the field still answers true but with an empty text, so a lost
  // settings object costs the captions and not the rows.
  ASSERT_EQ(settings->erase(), Acad::eOk);
  settings->close();
  int rows = 0;
  ASSERT_TRUE(buildRows<RvDbTableDataProfileEntity>(addEntityTable(addCrestProfile()), [&](int) {
    COleVariant value;
    ASSERT_TRUE(profileTableValue(rowValues<RvDbTableDataProfileEntity>(), u"Тип элемента", value));
    EXPECT_TRUE(profileTableText(value).empty());
    ++rows;
  }));
  EXPECT_EQ(rows, 3);
}

TEST_F(ProfileTableEntity, WithoutProfileOrItsAlignmentNothingIsBuilt) {
  EXPECT_FALSE(buildRows<RvDbTableDataProfileEntity>(addEntityTable(AcDbObjectId::kNull), [](int) {}));
  // A profile whose alignment is not one.
  const AcDbObjectId orphan = addProfileOf(idA(), {AcGePoint2d(0, 100), AcGePoint2d(100, 102)});
  // The table's own alignment id is good here. The build still fails, because the profile itself
  // lies on an object that is no alignment.
  EXPECT_FALSE(buildRows<RvDbTableDataProfileEntity>(addEntityTable(orphan), [](int) {}));
  // A table that was never added to a drawing and has no ids must still answer these queries.
  RvDbTableDataProfileEntity table;
  EXPECT_EQ(table.approximateItemCount(), 0);
  EXPECT_EQ(table.documentType(), RvSt::Profile_Table_Entity);
  EXPECT_EQ(table.name(), CString(u"Ведомость элементов профиля"));
}

TEST_F(ProfileTableEntity, TheDefaultStyleHasTwoContentVariants) {
  RvDbTableStyle style;
  RvDbTableDataProfileEntity::makeDefaultTableStyle(&style);
  EXPECT_TRUE(style.isMultiContent());
  // The order matters: variant 0 is the tangent and variant 1 the curve, the same numbers that the
  // row kind lookup returns.
  ASSERT_EQ(style.arrayMultiContentName().GetSize(), 2);
  EXPECT_EQ(style.arrayMultiContentName().GetAt(0), CString(u"Прямая"));
  EXPECT_EQ(style.arrayMultiContentName().GetAt(1), CString(u"Вертикальная кривая"));
  // The connected vocabulary: two values of its own and two row kinds.
  RvStFeatureData data;
  RvDbTableDataProfileEntity::connectToTableStyleData(data);
  EXPECT_EQ(data.multiTypeCount(), 2);
}

TEST_F(ProfileTableEntity, EachRowKindOffersTheLabelGeneratorsValuesOfThatKind) {
  using Gen = RvRsProfileGenerator;
  RvStFeatureData data;
  RvDbTableDataProfileEntity::connectToTableStyleData(data);
  ASSERT_EQ(data.valueCount(), 2);
  EXPECT_EQ(data.valueAt(0)->name(), CString(u"Номер строки"));
  EXPECT_EQ(data.valueAt(1)->name(), CString(u"Тип элемента"));
  // Each kind: the two row values, then exactly what a label of that kind declares, in its order.
  void (*const kinds[])(RvStFeatureData&, bool) = {&Gen::connectToLabelStyleDataTangent,
                                                   &Gen::connectToLabelStyleDataCurve};
  ASSERT_EQ(data.multiTypeCount(), 2);
  for (int kind = 0; kind < 2; ++kind) {
    const RvStFeatureData* sub = data.multiTypeAt(kind);
    RvStFeatureData label;
    kinds[kind](label, false);
    // An ASSERT, since the loop below reads sub at i + 2 and relies on this size.
    ASSERT_EQ(sub->valueCount(), label.valueCount() + 2) << kind;
    EXPECT_EQ(sub->valueAt(0)->name(), CString(u"Номер строки"));
    EXPECT_EQ(sub->valueAt(1)->name(), CString(u"Тип элемента"));
    for (int i = 0; i < label.valueCount(); ++i) {
      EXPECT_EQ(sub->valueAt(i + 2)->name(), label.valueAt(i)->name()) << kind << " " << i;
      EXPECT_EQ(sub->valueAt(i + 2)->valueType(), label.valueAt(i)->valueType()) << kind << " " << i;
      EXPECT_EQ(sub->valueUseInEditor(i + 2), label.valueUseInEditor(i)) << kind << " " << i;
    }
    // The table places its cells itself: no anchors.
    EXPECT_EQ(sub->locationCount(), 0) << kind;
  }
}

TEST_F(ProfileTableEntity, StationsAreWrittenAlongTheAlignmentTheProfileContextHolds) {
  // An outer pass holds another alignment in the profile context; the build takes the slot and gives
  // it back.
  const AcDbObjectId outerAlignment = addAlignment(1000.0, {AcGePoint2d(0, 50), AcGePoint2d(300, 50)});
  const AcDbObjectId outerProfile = addProfileOf(outerAlignment, {AcGePoint2d(1000, 10), AcGePoint2d(1100, 11)});
  RvDbProfile* outer = nullptr;
  ASSERT_EQ(acdbOpenObject(outer, outerProfile, AcDb::kForRead), Acad::eOk);
  // Plays the outer pass: from here the context holds outerAlignment. The profile can be closed
  // straight away, as the checks after the build look only at the alignment.
  ASSERT_EQ(RvMtProfile::openAlignmentProfile(outer), 1);
  outer->close();
  std::vector<CString> starts, ends;
  ASSERT_TRUE(buildRows<RvDbTableDataProfileEntity>(addEntityTable(addCrestProfile()), [&](int row) {
    ASSERT_NE(RvMtProfile::alignmentProfile(), nullptr);
    // While rows are being written the slot must hold the table's alignment and not the outer one.
    EXPECT_EQ(RvMtProfile::alignmentProfile()->objectId(), alignment);
    const bool curve = written<RvDbTableDataProfileEntity>()->tableItems()[row].isCurve;
    COleVariant value;
    const auto get = rowValues<RvDbTableDataProfileEntity>();
    ASSERT_TRUE(profileTableValue(get, curve ? u"Пикет начала кривой" : u"Пикет начала", value));
    starts.push_back(CString(profileTableText(value).c_str()));
    ASSERT_TRUE(profileTableValue(get, curve ? u"Пикет конца кривой" : u"Пикет конца", value));
    ends.push_back(CString(profileTableText(value).c_str()));
  }));
  // Each element starts where the one before it ends (80 and 120), written the same way.
  ASSERT_EQ(starts.size(), 3u);
  // The end of one row and the start of the next come from different fields and, here, different
  // row kinds. Equal texts show that both are written in the same way.
  EXPECT_EQ(starts[1], ends[0]);
  EXPECT_EQ(starts[2], ends[1]);
  // Rules out a constant text, which would satisfy the two comparisons above.
  EXPECT_NE(starts[0], starts[1]);
  ASSERT_NE(RvMtProfile::alignmentProfile(), nullptr);
  // After the build the slot holds the outer alignment again. It was opened by this test, so this
  // test also has to close it.
  EXPECT_EQ(RvMtProfile::alignmentProfile()->objectId(), outerAlignment);
  RvMtProfile::closeAlignmentProfile();
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
}

TEST_F(ProfileTableEntity, ATableGoingWithItsBuildOpenGivesTheContextBackAndClosesItsProfile) {
  const AcDbObjectId profile = addCrestProfile();
  {
    RvDbTableDataProfileEntity table;
    table.setAlignmentId(alignment);
    table.setProfileId(profile);
    // The build is started and deliberately not ended, so the clean-up is left to the table's
    // destructor at the end of this scope.
    ASSERT_TRUE(table.startCreateTable(nullptr));
    ASSERT_NE(RvMtProfile::alignmentProfile(), nullptr);
    EXPECT_EQ(table.tableItems().size(), 3u);
  }
  EXPECT_EQ(RvMtProfile::alignmentProfile(), nullptr);
  RvDbProfile* writing = nullptr;
  // Opening for write fails while any reader is left, so success shows that the table let go of
  // the profile.
  ASSERT_EQ(acdbOpenObject(writing, profile, AcDb::kForWrite), Acad::eOk);
  writing->close();
}

// ---- filing ----

using ProfileTableEntityFiling = ProfileTableDrawing;

TEST_F(ProfileTableEntityFiling, IdsSurviveSaveAndReloadAndNewerVersionsAreRefused) {
  RvDbTableDataProfileEntity written;
  written.setAlignmentId(idA());
  written.setProfileId(idB());
  const std::string bytes = rvpfviewtest::recordBytes(written, &db);
  RvDbTableDataProfileEntity read;
  ASSERT_EQ(rvpfviewtest::readRecord(read, bytes, &db), Acad::eOk);
  // Comparing the bytes of a second save covers all that the record files, without naming single
  // fields.
  EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), bytes);
  const std::string newer = rvpfviewtest::handBytes(&db, [](AcDbDwgFiler& f) {
    RvDbTableDataProfileEntity base;
    // The qualified call writes only the table base's part, so the number after it lands where
    // this class reads its own version.
    ASSERT_EQ(base.RvDbTableData::dwgOutFields(&f), Acad::eOk);
    f.writeUInt32(2);
  });
  RvDbTableDataProfileEntity refused;
  EXPECT_EQ(rvpfviewtest::readRecord(refused, newer, &db), Acad::eMakeMeProxy);
}

TEST_F(ProfileTableEntityFiling, DamagedRecordsNeverCrashAndCutOnesChangeNothing) {
  RvDbTableDataProfileEntity written;
  written.setAlignmentId(idA());
  written.setProfileId(idB());
  const std::string bytes = rvpfviewtest::recordBytes(written, &db);
  // The table base's own part of the record.
  const size_t base = rvpfviewtest::handBytes(&db, [](AcDbDwgFiler& f) {
                        RvDbTableDataProfileEntity plain;
                        ASSERT_EQ(plain.RvDbTableData::dwgOutFields(&f), Acad::eOk);
                      }).size();
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    RvDbTableDataProfileEntity read;
    const std::string before = rvpfviewtest::recordBytes(read, &db);
    const Acad::ErrorStatus es = rvpfviewtest::readRecord(read, bytes.substr(0, cut), &db);
    // A cut inside the base's part only has to be survived. The base may have taken some fields
    // already, so the unchanged state is required only from the class's own part on.
    if (cut < base) continue;
    EXPECT_NE(es, Acad::eOk) << cut;
    EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), before) << cut;
  }
  rvdamage::writeSeed("profile_tables", "entity", bytes);
  // No result is checked, because a changed byte can still give a readable record. The point is
  // that reading it, and saving whatever was read, both come to an end without a crash.
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvDbTableDataProfileEntity read;
    (void)rvpfviewtest::readRecord(read, changed, &db);
    (void)rvpfviewtest::recordBytes(read, &db);
  });
}
}  // namespace
