// Damaged records of the general labels and of both settings objects: every cut is refused with a status,
// every changed byte is refused or read as the format allows (what was read files again and reads back
// the same), a refused record leaves the object's own values, and the valid record reads whole afterwards.
#include <functional>
#include <string>

#include "GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvTcKinds.h"
#include "dbents.h"
#include "rvdamage.h"

namespace {

using Entity = RvDbGeneralLabelEntity;
using Note = RvDbGeneralLabelNote;
using TwoPoints = RvDbGeneralLabelTwoPoints;

// The fuzz target's seeds start with the reader they are for.
enum LabelFuzzReader : char {
  // The value itself is the byte written to the seed, so a new reader goes at the end; renumbering
  // would make seeds already written select a different reader.
  kFuzzEntityLabel = 0,
  kFuzzNoteLabel = 1,
  kFuzzTwoPointsLabel = 2,
  kFuzzGeneralSettings = 3,
  kFuzzTopoplanSettings = 4,
};

void writeLabelSeed(const char* name, LabelFuzzReader reader, const std::string& bytes) {
  // The count-and-character constructor keeps the prefix one byte long even for kFuzzEntityLabel,
  // whose value is 0; building it from a C string would end at that zero and drop the byte.
  rvdamage::writeSeed("topoplan_labels", name, std::string(1, reader) + bytes);
}

// One template drives every kind of object, so a test supplies only a filled object, its seed name
// and the comparisons. Records are written and read against the same drawing, which keeps the
// style ids comparable.
class GeneralLabelDamage : public rvtclabeltest::GeneralLabelTest {
protected:
  // Runs the cuts and changes of the valid record of a kind of object: `same` compares two objects field
  // by field, `marked` gives an object own values that a refused record must leave (`sameOwn` compares
  // them; the label base may have been read whole before the own part failed).
  template <class T>
  void damage(const T& original, const char* seed, LabelFuzzReader reader,
              const std::function<void(const T&, const T&)>& same, const std::function<void(T&)>& marked,
              const std::function<void(const T&, const T&)>& sameOwn) {
    // These bytes are the baseline for all that follows: the seed, the cuts, the single-byte
    // changes and the last whole read.
    const std::string valid = rvtctest::dwgBytes(original, db());
    writeLabelSeed(seed, reader, valid);
    // Both objects get the same marks, but only this one goes through the refused reads; the other
    // is never read into and shows what must remain.
    T kept;
    marked(kept);
    T reference;
    marked(reference);
    // The same object takes every cut in turn, so a value leaked by any one of them is still there
    // to be found after the loop.
    rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
      EXPECT_NE(rvtctest::readDwg(kept, prefix, db()), Acad::eOk) << prefix.size();
    });
    {
      SCOPED_TRACE("kept");
      sameOwn(kept, reference);
    }
    // Each change gets a fresh object, so nothing read from one damaged record can carry over into
    // the next.
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      T read;
      // Refusal is a good outcome here. A change that is accepted may well have altered a value,
      // so the second reading is compared with the first and not with the original.
      if (rvtctest::readDwg(read, changed, db()) != Acad::eOk) return;
      T again;
      // A failed assertion leaves only this lambda, so it ends the check of one change and not the
      // whole run.
      ASSERT_EQ(rvtctest::readDwg(again, rvtctest::dwgBytes(read, db()), db()), Acad::eOk);
      SCOPED_TRACE("again");
      same(again, read);
    });
    // Read last and into a new object, to show that the many refused reads left nothing behind
    // that disturbs a valid one.
    T back;
    ASSERT_EQ(rvtctest::readDwg(back, valid, db()), Acad::eOk);
    same(back, original);
  }
};

// Leaves out the placement, which samePlacement compares where a case needs it.
void sameEntity(const Entity& a, const Entity& b) {
  EXPECT_EQ(a.type(), b.type());
  EXPECT_EQ(a.styleTangentId(), b.styleTangentId());
  EXPECT_EQ(a.styleCurveId(), b.styleCurveId());
  // Equality is exact because a filed double must come back unchanged. A NaN never equals itself,
  // so a changed byte that produced one here would fail the test unless the reader refused the
  // record.
  EXPECT_EQ(a.elevationRed(), b.elevationRed());
  EXPECT_EQ(a.elevationBlack(), b.elevationBlack());
  EXPECT_EQ(a.surfaceNameRed(), b.surfaceNameRed());
  EXPECT_EQ(a.surfaceNameBlack(), b.surfaceNameBlack());
  EXPECT_EQ(a.isAutoUpdateElevationRed(), b.isAutoUpdateElevationRed());
  EXPECT_EQ(a.isAutoUpdateElevationBlack(), b.isAutoUpdateElevationBlack());
}

void sameNote(const Note& a, const Note& b) {
  EXPECT_EQ(a.elevationRed(), b.elevationRed());
  EXPECT_EQ(a.elevationBlack(), b.elevationBlack());
  EXPECT_EQ(a.surfaceNameRed(), b.surfaceNameRed());
  EXPECT_EQ(a.surfaceNameBlack(), b.surfaceNameBlack());
  EXPECT_EQ(a.isAutoUpdateElevationRed(), b.isAutoUpdateElevationRed());
  EXPECT_EQ(a.isAutoUpdateElevationBlack(), b.isAutoUpdateElevationBlack());
  EXPECT_EQ(a.gradeRed(), b.gradeRed());
  EXPECT_EQ(a.gradeBlack(), b.gradeBlack());
  EXPECT_EQ(a.typeRotateByGrade(), b.typeRotateByGrade());
  EXPECT_EQ(a.gradeAngle(), b.gradeAngle());
  EXPECT_EQ(a.isAutoUpdateGradeRed(), b.isAutoUpdateGradeRed());
  EXPECT_EQ(a.isAutoUpdateGradeBlack(), b.isAutoUpdateGradeBlack());
}

// Field by field, whatever the type (the placement's own comparison tells apart only known types).
void samePlacement(const RvDbLabel& a, const RvDbLabel& b) {
  // Taking the label base lets the attached label and the two-point label share this comparison.
  const RvStPlacement& p = a.placement();
  const RvStPlacement& q = b.placement();
  EXPECT_EQ(p.placementType(), q.placementType());
  EXPECT_EQ(p.param(), q.param());
  EXPECT_EQ(p.coordinate(), q.coordinate());
  EXPECT_EQ(p.station(), q.station());
  EXPECT_EQ(p.offset(), q.offset());
  EXPECT_EQ(p.elevation(), q.elevation());
  EXPECT_EQ(p.startPoint(), q.startPoint());
  EXPECT_EQ(p.endPoint(), q.endPoint());
  EXPECT_EQ(p.startElevation(), q.startElevation());
  EXPECT_EQ(p.endElevation(), q.endElevation());
}

void sameGeneral(const RvDbSettingsGeneral& a, const RvDbSettingsGeneral& b) {
  // The lists must keep the kinds the settings test relies on: layer 13 carries the mark on the
  // kept object, and style 48 is set by hand. Without 13 an overwritten mark would go unnoticed.
  for (int kind : {11, 12, 13, 20, 24, 27, 29, 40}) EXPECT_EQ(a.layerName(kind), b.layerName(kind)) << kind;
  for (int kind : {21, 31, 36, 41, 48, 73, 74, 81}) EXPECT_EQ(a.styleId(kind), b.styleId(kind)) << kind;
  EXPECT_EQ(a.generalMarkerStyleEntitySO(), b.generalMarkerStyleEntitySO());
  EXPECT_EQ(a.useStationFormatForDistance(), b.useStationFormatForDistance());
  EXPECT_EQ(a.savedSettingsVersion(), b.savedSettingsVersion());
}

void sameTopoplan(const RvDbSettingsTopoplan& a, const RvDbSettingsTopoplan& b) {
  // Layer 30 is the one marked on the kept object, and style 120 the one the test checks after
  // createDefault.
  EXPECT_EQ(a.layerName(30), b.layerName(30));
  EXPECT_EQ(a.styleId(120), b.styleId(120));
  EXPECT_EQ(a.savedSettingsVersion(), b.savedSettingsVersion());
}

TEST_F(GeneralLabelDamage, DamagedAttachedLabelRecordsAreRefusedOrReadWhole) {
  // Two separate styles, so that a reader swapping the tangent and curve ids would be caught.
  const AcDbObjectId tangent = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"П", {});
  const AcDbObjectId curve = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelCurve, u"К", {});
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)));
  Entity original(tangent, curve, 0.5, line);
  original.setElevationRed(3.5);
  original.setSurfaceNameBlack(u"Р");
  // A newly constructed label has this flag on, so only a value really read from the record can
  // turn it off.
  original.setAutoUpdateElevationBlack(false);
  damage<Entity>(
      original, "entity", kFuzzEntityLabel, sameEntity,
      [&](Entity& label) {
        // The marks go on fields the original does not set, the other elevation and the other
        // surface name, so a partly applied record would overwrite them visibly.
        label.setElevationBlack(-7.0);
        label.setSurfaceNameRed(u"Своя");
      },
      sameEntity);
  // The numbers agree with each other: on a line running east, offsets are positive to the right,
  // so station 4 with offset -1 is the point (4, 1). The kept object is still compared without its
  // placement, since that belongs to the label base, which a cut may leave already read.
  const Entity station(tangent, AcDbObjectId::kNull, 4.0, -1.0, AcGePoint2d(4, 1), line);
  damage<Entity>(
      station, "entity-station-offset", kFuzzEntityLabel,
      [](const Entity& a, const Entity& b) {
        sameEntity(a, b);
        samePlacement(a, b);
      },
      [](Entity& label) { label.setElevationRed(1.0); }, sameEntity);
}

TEST_F(GeneralLabelDamage, DamagedNoteAndTwoPointRecordsAreRefusedOrReadWhole) {
  Note note(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint3d(1, 2, 3));
  note.setElevationRed(105.3);
  note.setSurfaceNameRed(u"К");
  note.setGradeBlack(-0.01);
  note.setTypeRotateByGrade(1);
  note.setGradeAngle(0.25);
  damage<Note>(
      note, "note", kFuzzNoteLabel, sameNote, [](Note& kept) { kept.setGradeRed(0.5); }, sameNote);
  const TwoPoints two(AcDbObjectId::kNull, AcGePoint3d(0, 0, 5), AcGePoint3d(3, 4, 6));
  // Nothing is marked and the last comparison is empty: what is compared for this label is its
  // placement, held by the base, which a refused record may already have changed. The cuts still
  // have to be refused.
  damage<TwoPoints>(
      two, "two-points", kFuzzTwoPointsLabel, samePlacement, [](TwoPoints&) {},
      [](const TwoPoints&, const TwoPoints&) {});
}

TEST_F(GeneralLabelDamage, DamagedSettingsRecordsAreRefusedOrReadWhole) {
  const AcDbObjectId note = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelNote, u"Стандартный", {});
  // The style must be in the drawing before createDefault runs, which is what gives kind 120 its
  // id below.
  const AcDbObjectId slope = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleSlope2dStyles, u"Стандартный", {});
  RvDbSettingsGeneral general;
  general.createDefault(db());
  general.setUseStationFormatForDistance(1);
  general.setStyleId(48, note);
  // Makes sure the record holds a real style id before it is damaged; null ids on both sides would
  // compare equal and prove little.
  ASSERT_EQ(general.styleId(31), note);
  damage<RvDbSettingsGeneral>(
      general, "settings-general", kFuzzGeneralSettings, sameGeneral,
      [](RvDbSettingsGeneral& kept) { kept.setLayerName(13, u"Свой"); }, sameGeneral);
  RvDbSettingsTopoplan topoplan;
  topoplan.createDefault(db());
  ASSERT_EQ(topoplan.styleId(120), slope);
  damage<RvDbSettingsTopoplan>(
      topoplan, "settings-topoplan", kFuzzTopoplanSettings, sameTopoplan,
      [](RvDbSettingsTopoplan& kept) { kept.setLayerName(30, u"Свой"); }, sameTopoplan);
}

}  // namespace
