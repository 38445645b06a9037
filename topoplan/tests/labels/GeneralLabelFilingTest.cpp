// The three general labels and both settings objects saved and opened again with every field; records of
// older versions (a note without grades, an attached label of version 0) and of newer ones.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvDbMarkerStyle.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbSlope2dStyle.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvTcKinds.h"
#include "RvTcStyleManager.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvtestfolder.h"

namespace {

using Entity = RvDbGeneralLabelEntity;
using Note = RvDbGeneralLabelNote;
using TwoPoints = RvDbGeneralLabelTwoPoints;

// The object of the same handle in the other drawing, open for read.
template <class T>
AcDbObjectPointer<T> sameObject(AcDbDatabase* db, const AcDbObjectId& original) {
  // Object ids belong to one database, while a handle is written to the file and read back
  // unchanged, so the handle is what links the two drawings. The false argument forbids creating
  // an id for an unknown handle. If the lookup fails, the returned pointer holds no open object,
  // which is why callers assert openStatus() before they dereference it.
  AcDbObjectId id;
  EXPECT_EQ(db->getAcDbObjectId(id, false, original.handle()), Acad::eOk);
  return AcDbObjectPointer<T>(id, AcDb::kForRead);
}

// Makes references comparable across drawings. A null id becomes a zero handle, so a reference
// that was empty before saving must still be empty afterwards to compare equal.
AcDbHandle handleOf(const AcDbObjectId& id) { return id.isNull() ? AcDbHandle() : id.handle(); }

// Compares what every label class files through its RvDbLabel part. References go through
// handleOf, because the ids of the two drawings differ even for the same object. Numbers are
// compared exactly, without a tolerance, so any rounding on the way through the file fails the
// test.
void expectSameLabelBase(const RvDbLabel& back, const RvDbLabel& original) {
  EXPECT_EQ(back.name(), original.name());
  EXPECT_EQ(back.description(), original.description());
  EXPECT_EQ(handleOf(back.styleId()), handleOf(original.styleId()));
  EXPECT_EQ(handleOf(back.labeledObject()), handleOf(original.labeledObject()));
  EXPECT_EQ(back.textAngle(), original.textAngle());
  EXPECT_EQ(back.placement().placementType(), original.placement().placementType());
  EXPECT_EQ(back.placement().param(), original.placement().param());
  EXPECT_EQ(back.placement().coordinate(), original.placement().coordinate());
  EXPECT_EQ(back.placement().elevation(), original.placement().elevation());
  EXPECT_EQ(back.placement().station(), original.placement().station());
  EXPECT_EQ(back.placement().offset(), original.placement().offset());
}

// Checks the base part first, then the fields the attached label files itself. A field newly filed
// by the class needs a line here, or its loss would go unnoticed.
void expectSameEntityLabel(const Entity& back, const Entity& original) {
  expectSameLabelBase(back, original);
  EXPECT_EQ(back.type(), original.type());
  EXPECT_EQ(handleOf(back.styleTangentId()), handleOf(original.styleTangentId()));
  EXPECT_EQ(handleOf(back.styleCurveId()), handleOf(original.styleCurveId()));
  EXPECT_EQ(back.elevationRed(), original.elevationRed());
  EXPECT_EQ(back.elevationBlack(), original.elevationBlack());
  EXPECT_EQ(back.surfaceNameRed(), original.surfaceNameRed());
  EXPECT_EQ(back.surfaceNameBlack(), original.surfaceNameBlack());
  EXPECT_EQ(back.isAutoUpdateElevationRed(), original.isAutoUpdateElevationRed());
  EXPECT_EQ(back.isAutoUpdateElevationBlack(), original.isAutoUpdateElevationBlack());
}

// The counterpart of expectSameEntityLabel for notes. It also covers the grade fields, which
// records of version 1 do not hold, so together with the version 1 test both forms of the record
// are exercised.
void expectSameNote(const Note& back, const Note& original) {
  expectSameLabelBase(back, original);
  EXPECT_EQ(back.position(), original.position());
  EXPECT_EQ(back.elevationRed(), original.elevationRed());
  EXPECT_EQ(back.elevationBlack(), original.elevationBlack());
  EXPECT_EQ(back.surfaceNameRed(), original.surfaceNameRed());
  EXPECT_EQ(back.surfaceNameBlack(), original.surfaceNameBlack());
  EXPECT_EQ(back.isAutoUpdateElevationRed(), original.isAutoUpdateElevationRed());
  EXPECT_EQ(back.isAutoUpdateElevationBlack(), original.isAutoUpdateElevationBlack());
  EXPECT_EQ(back.gradeRed(), original.gradeRed());
  EXPECT_EQ(back.gradeBlack(), original.gradeBlack());
  EXPECT_EQ(back.typeRotateByGrade(), original.typeRotateByGrade());
  EXPECT_EQ(back.gradeAngle(), original.gradeAngle());
  EXPECT_EQ(back.isAutoUpdateGradeRed(), original.isAutoUpdateGradeRed());
  EXPECT_EQ(back.isAutoUpdateGradeBlack(), original.isAutoUpdateGradeBlack());
}

void expectSameGeneralSettings(const RvDbSettingsGeneral& back, const RvDbSettingsGeneral& original) {
  // Layers and styles are asked for by kind number, and kind 21 stands in both lists because it
  // has a layer as well as a style. The number streamed after each check tells which kind failed,
  // since the loop would otherwise report the same line for all of them.
  for (int kind : {11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 40})
    EXPECT_EQ(back.layerName(kind), original.layerName(kind)) << kind;
  for (int kind : {21, 31, 32, 33, 34, 35, 36, 41, 42, 43, 44, 45, 46, 47, 48, 73, 74, 81})
    EXPECT_EQ(handleOf(back.styleId(kind)), handleOf(original.styleId(kind))) << kind;
  // These four styles are read through accessors of their own instead of a kind number, so they
  // are compared one by one.
  EXPECT_EQ(handleOf(back.generalLabelStyleEntitySOFixed()), handleOf(original.generalLabelStyleEntitySOFixed()));
  EXPECT_EQ(handleOf(back.generalMarkerStyleEntitySO()), handleOf(original.generalMarkerStyleEntitySO()));
  EXPECT_EQ(handleOf(back.generalMarkerStyleEntitySOFixed()), handleOf(original.generalMarkerStyleEntitySOFixed()));
  EXPECT_EQ(handleOf(back.generalMarkerStyleEntityPointOn()), handleOf(original.generalMarkerStyleEntityPointOn()));
  EXPECT_EQ(back.useStationFormatForDistance(), original.useStationFormatForDistance());
  EXPECT_EQ(back.savedSettingsVersion(), original.savedSettingsVersion());
}

// Adds filing helpers to the shared fixture, whose db() is the drawing the tests fill. The round
// trip uses a real file, while the version tests build records in memory with a filer.
class GeneralLabelFilingTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // Saves the fixture's drawing and opens the file again.
  std::unique_ptr<AcDbDatabase> saveAndReopen() {
    const rvtest::TestFolder ownFolder("topoplan-general-labels");
    const std::filesystem::path file = ownFolder / "topoplan-general-labels.dwg";
    EXPECT_EQ(db()->saveAs(file.u16string().c_str()), Acad::eOk);
    // The first argument keeps the new database empty instead of filling it with a default
    // drawing, as readDwgFile requires. The second leaves it unattached to a document.
    auto reopened = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(reopened->readDwgFile(file.u16string().c_str()), Acad::eOk);
    std::filesystem::remove(file);
    return reopened;
  }
  // Hands a new object to the drawing and files it under the key in the node of the kind. The
  // object is closed here, so it must be fully set up before the call and its pointer not used
  // afterwards. An ASSERT in this helper leaves only the helper, and the calling test goes on.
  void putInNode(int kind, const ACHAR* key, AcDbObject* object) {
    AcDbObjectId id;
    ASSERT_EQ(db()->addAcDbObject(id, object), Acad::eOk);
    object->close();
    AcDbObjectPointer<RvDbTreeNode> node(rvtclabeltest::makeStyleNode(db(), kind), AcDb::kForWrite);
    node->setAt(key, id, true);
  }
  static std::string bytesOf(const AcDbBinaryDwgFiler& filer) {
    // The size is passed explicitly because the record is binary: a string built from the pointer
    // alone would end at the first zero byte.
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }
};

TEST_F(GeneralLabelFilingTest, LabelsAndSettingsSurviveSaveAndReopen) {
  // Five styles share one name without clashing, as each is entered in the node of its own kind.
  // They have no texts, since here only the references to them matter.
  const AcDbObjectId tangent = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"Стандартный", {});
  const AcDbObjectId curve = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelCurve, u"Стандартный", {});
  const AcDbObjectId so = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelSO, u"Стандартный", {});
  const AcDbObjectId noteStyle = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelNote, u"Стандартный", {});
  const AcDbObjectId twoStyle =
      rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTwoPoints, u"Стандартный", {});
  // The line runs 80 east and 60 north, so it is 100 long in plan with direction (0.8, 0.6). The
  // station-offset label below is placed by these numbers.
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 1), AcGePoint3d(80, 60, 3)));

  // Red and black fields get different values, such as 12.5 and -3.25, so a mix-up of the two in
  // reading or writing would show. All setters run before appendEntity, which closes the entity.
  auto* segment = new Entity(tangent, curve, 0.25, line);
  segment->setName(u"Сегмент 1");
  segment->setDescription(u"Первый");
  segment->setElevationRed(12.5);
  segment->setElevationBlack(-3.25);
  segment->setSurfaceNameRed(u"Проект");
  segment->setSurfaceNameBlack(u"Рельеф");
  segment->setAutoUpdateElevationRed(false);
  const AcDbObjectId segmentId = rvtclabeltest::appendEntity(db(), segment);
  // The point agrees with the numbers beside it: 33.5 * 0.8 + 22 * 0.6 = 40 along the line, and
  // 33.5 * 0.6 - 22 * 0.8 = 2.5 to its right, passed as -2.5.
  const AcDbObjectId stationId =
      rvtclabeltest::appendEntity(db(), new Entity(so, AcDbObjectId::kNull, 40.0, -2.5, AcGePoint2d(33.5, 22), line));

  // Values are chosen apart from those a new note has, for instance a rotation type of 3 and a
  // grade angle of 0.2 where a new note has 0. A field dropped in filing would therefore come back
  // as its default and fail.
  auto* note = new Note(noteStyle, AcDbObjectId::kNull, AcGePoint3d(7, 8, 9.5));
  note->setElevationRed(105.3);
  note->setElevationBlack(104.8);
  note->setSurfaceNameRed(u"Красная");
  note->setSurfaceNameBlack(u"Чёрная");
  note->setAutoUpdateElevationBlack(false);
  note->setGradeRed(0.012);
  note->setGradeBlack(-0.004);
  note->setTypeRotateByGrade(3);
  note->setGradeAngle(0.2);
  note->setAutoUpdateGradeRed(false);
  const AcDbObjectId noteId = rvtclabeltest::appendEntity(db(), note);
  const AcDbObjectId twoId =
      rvtclabeltest::appendEntity(db(), new TwoPoints(twoStyle, AcGePoint3d(0, 0, 5), AcGePoint3d(3, 4, 6)));

  // Styles of the classes the settings keep: a table style, a marker style and a slope style.
  const auto added = [this](AcDbObject* object) {
    // Unlike putInNode, this enters the object in no node; the settings object refers to it by the
    // returned id alone.
    AcDbObjectId id;
    EXPECT_EQ(db()->addAcDbObject(id, object), Acad::eOk);
    object->close();
    return id;
  };
  auto* general = new RvDbSettingsGeneral(db());
  // Defaults come first so that the values set next replace them and not the other way round.
  // Kinds 12 and 48 are both in the lists that expectSameGeneralSettings walks, so the changed
  // entries are compared too.
  general->createDefault(db());
  general->setLayerName(12, u"Две точки");
  general->setStyleId(48, added(new RvDbTableStyle));
  general->setGeneralMarkerStyleEntityPointOn(added(new RvDbMarkerStyle));
  general->setUseStationFormatForDistance(1);
  putInNode(RvTc::kStyleGeneral, RvTcStyleManager::kNodeKey_General_Settings, general);
  auto* topoplan = new RvDbSettingsTopoplan(db());
  topoplan->createDefault(db());
  topoplan->setLayerName(30, u"Откосы");
  topoplan->setStyleId(120, added(new RvDbSlope2dStyle));
  putInNode(RvTc::kStyleTopoplan, RvTcStyleManager::kNodeKey_Topoplan_Settings, topoplan);
  // The ids are taken from the style manager, not from the helper that stored the objects, so the
  // settings must be reachable under the node and key the manager looks in.
  const RvTcStyleManager styles;
  const AcDbObjectId generalId = styles.settingsGeneral(db());
  const AcDbObjectId topoplanId = styles.settingsTopoplan(db());
  ASSERT_FALSE(generalId.isNull());

  // The fixture's drawing stays open beside the reopened one, so each block below can hold both
  // objects at once. A block closes its objects at its end, before the reopened database is
  // destroyed.
  const std::unique_ptr<AcDbDatabase> reopened = saveAndReopen();
  {
    AcDbObjectPointer<Entity> original(segmentId, AcDb::kForRead);
    AcDbObjectPointer<Entity> back = sameObject<Entity>(reopened.get(), segmentId);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    expectSameEntityLabel(*back, *original);
    // A literal is checked as well as the original, because comparing two objects alone would also
    // pass if the setter had lost the value before saving.
    EXPECT_EQ(back->surfaceNameBlack(), CString(u"Рельеф"));
  }
  {
    AcDbObjectPointer<Entity> original(stationId, AcDb::kForRead);
    AcDbObjectPointer<Entity> back = sameObject<Entity>(reopened.get(), stationId);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    expectSameEntityLabel(*back, *original);
    // The kind was never set by hand: it follows from the constructor that takes a station, an
    // offset and a point.
    EXPECT_EQ(back->type(), Entity::kTypeStationOffset);
  }
  {
    AcDbObjectPointer<Note> original(noteId, AcDb::kForRead);
    AcDbObjectPointer<Note> back = sameObject<Note>(reopened.get(), noteId);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    expectSameNote(*back, *original);
    EXPECT_EQ(back->gradeAngle(), 0.2);
  }
  {
    AcDbObjectPointer<TwoPoints> original(twoId, AcDb::kForRead);
    AcDbObjectPointer<TwoPoints> back = sameObject<TwoPoints>(reopened.get(), twoId);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    expectSameLabelBase(*back, *original);
    EXPECT_EQ(back->startPoint(), AcGePoint3d(0, 0, 5));
    EXPECT_EQ(back->endPoint(), AcGePoint3d(3, 4, 6));
  }
  {
    AcDbObjectPointer<RvDbSettingsGeneral> original(generalId, AcDb::kForRead);
    AcDbObjectPointer<RvDbSettingsGeneral> back = sameObject<RvDbSettingsGeneral>(reopened.get(), generalId);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    expectSameGeneralSettings(*back, *original);
    // Finding the object by handle does not prove that its node entry survived, so the manager
    // must also lead to it in the reopened drawing.
    EXPECT_EQ(styles.settingsGeneral(reopened.get()), back->objectId());
  }
  {
    AcDbObjectPointer<RvDbSettingsTopoplan> original(topoplanId, AcDb::kForRead);
    AcDbObjectPointer<RvDbSettingsTopoplan> back = sameObject<RvDbSettingsTopoplan>(reopened.get(), topoplanId);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    EXPECT_EQ(back->layerName(30), original->layerName(30));
    EXPECT_EQ(handleOf(back->styleId(120)), handleOf(original->styleId(120)));
    EXPECT_EQ(back->savedSettingsVersion(), 1);
  }
}

// A note of version 1 has no grades: they stay as a new note has them.
TEST_F(GeneralLabelFilingTest, ANoteOfVersionOneKeepsNoGrades) {
  Note written(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint3d(1, 2, 3));
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db());
  // The qualified call bypasses the note's own override and writes only the RvDbLabel part. The
  // rest of the record is then written by hand, which is how an old layout can be produced by the
  // present class.
  ASSERT_EQ(written.RvDbLabel::dwgOutFields(&filer), Acad::eOk);
  // The order of these calls is the record layout: version, red and black elevation, red and black
  // surface name, then the red and black update flags. Moving one would make the reader take a
  // value for another field.
  filer.writeUInt32(1);
  filer.writeDouble(105.3);
  filer.writeDouble(104.8);
  filer.writeString(u"Красная");
  filer.writeString(u"Чёрная");
  filer.writeBool(false);
  filer.writeBool(true);
  Note read;
  ASSERT_EQ(rvtctest::readDwg(read, bytesOf(filer), db()), Acad::eOk);
  EXPECT_EQ(read.elevationRed(), 105.3);
  EXPECT_EQ(read.elevationBlack(), 104.8);
  EXPECT_EQ(read.surfaceNameBlack(), CString(u"Чёрная"));
  EXPECT_FALSE(read.isAutoUpdateElevationRed());
  // Nothing in the record supplies the values from here to the update flags, so they show what a
  // newly constructed note holds.
  EXPECT_EQ(read.gradeRed(), 0.0);
  EXPECT_EQ(read.gradeBlack(), 0.0);
  EXPECT_EQ(read.typeRotateByGrade(), 0);
  EXPECT_EQ(read.gradeAngle(), 0.0);
  EXPECT_TRUE(read.isAutoUpdateGradeRed());
  EXPECT_TRUE(read.isAutoUpdateGradeBlack());
  // No point was written after the version number, so the position can only have come from the
  // RvDbLabel part.
  EXPECT_EQ(read.position(), AcGePoint3d(1, 2, 3));
}

// An attached label of version 0 carries nothing of its own: the object read into keeps kind 255 and no
// styles.
TEST_F(GeneralLabelFilingTest, AnAttachedLabelOfVersionZeroKeepsKind255) {
  const Entity written(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(5, 5), AcDbObjectId::kNull);
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db());
  ASSERT_EQ(written.RvDbLabel::dwgOutFields(&filer), Acad::eOk);
  // The record ends with the version number. A reader that tried to fetch a kind or style ids for
  // version 0 would run past the end of the data.
  filer.writeUInt32(0);
  Entity read;
  ASSERT_EQ(rvtctest::readDwg(read, bytesOf(filer), db()), Acad::eOk);
  EXPECT_EQ(read.type(), Entity::kTypeNone);
  EXPECT_TRUE(read.styleTangentId().isNull());
  EXPECT_TRUE(read.styleCurveId().isNull());
  // The coordinate belongs to the placement in the base part, which is read whatever the version
  // of the derived part.
  EXPECT_EQ(read.placement().coordinate(), AcGePoint2d(5, 5));
}

// A record of a newer class version is refused with 301, the object as it was.
TEST_F(GeneralLabelFilingTest, NewerVersionsAreRefused) {
  // Builds a record with a valid base part, a chosen version number and one further byte. The base
  // part is written from the very label that later reads it, so reading it again brings in no
  // different values before the version is refused.
  const auto newer = [&](const RvDbLabel& label, Adesk::UInt32 version) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db());
    EXPECT_EQ(label.RvDbLabel::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(version);
    filer.writeUInt8(1);
    return bytesOf(filer);
  };
  Entity entity(AcDbObjectId::kNull, AcDbObjectId::kNull, Entity::PointOnParam{0.5}, AcDbObjectId::kNull);
  entity.setElevationRed(4.0);
  // Each class counts its versions separately: 2 is already too new for the attached and two-point
  // labels, while the note is tried with 3.
  EXPECT_EQ(rvtctest::readDwg(entity, newer(entity, 2), db()), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  // Kind and elevation differ from those of an empty label, so the checks would notice if a
  // refused record had reset the object.
  EXPECT_EQ(entity.type(), Entity::kTypePointOn);
  EXPECT_EQ(entity.elevationRed(), 4.0);
  Note note;
  EXPECT_EQ(rvtctest::readDwg(note, newer(note, 3), db()), Acad::eMakeMeProxy);
  TwoPoints two;
  EXPECT_EQ(rvtctest::readDwg(two, newer(two, 2), db()), Acad::eMakeMeProxy);
}

}  // namespace
