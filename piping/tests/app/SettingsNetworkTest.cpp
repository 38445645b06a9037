// The piping settings: the defaults of a prepared drawing (those of the drawing given, also a side one),
// the upgrade of settings saved by older versions, the accessors by table kind, style type and label
// operation, the write checks that let undo restore every change, and the filed form with all 24 values
// in registration order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RvDbLabelStyle.h"
#include "RvDbSettingsNetwork.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "StyleTreeSupport.h"
#include "dbobjptr.h"
#include "rvtext.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;
using M = RvNtStyleManager;
using Settings = RvDbSettingsNetwork;

// The ten layers as a new drawing's settings hold them: the label operations' layers by operation
// 0, 2, 4, 6, 8, 9, 10, then the tables' by kind 30, 31, 32.
const char16_t* const kNewLabelLayers[] = {u"GP_ПОДПИСИ_ТИП_СЕТИ", u"GP_ПОДПИСИ_ПИКЕТ",         u"GP_ПОДПИСИ_ВЕРШИНА",
                                           u"GP_ПОДПИСИ_УЧАСТОК",  u"GP_ПОДПИСИ_ТОЧКА_НА_СЕТИ", u"GP_ПОДПИСИ_ФУТЛЯР",
                                           u"GP_ПОДПИСИ_ПЕРЕСЕЧКА"};
// Runs parallel to kNewLabelLayers, so both must keep the same order: index 3 is operation 6 and
// the segment layer. The odd codes 1, 3, 5 and 7 are left out because each shares its value with
// the even code before it.
const int kLabelOperationOfLayer[] = {0, 2, 4, 6, 8, 9, 10};
// Index i stands for table kind 30 + i, so index 1 is the wells' layer of kind 31.
const char16_t* const kNewTableLayers[] = {u"GP_ВЕДОМОСТИ_ЭЛЕМЕНТОВ_СЕТИ", u"GP_ВЕДОМОСТИ_КОЛОДЦЕВ_СЕТИ",
                                           u"GP_ВЕДОМОСТИ_ПЕРЕСЕЧЕК_СЕТИ"};

// The cast lets loops compute an operation from its number and lets a test pass numbers that name
// none, such as 11 or 40.
RvNt::AddLabelNetworkOperationType ntSettingsOperation(int code) {
  return static_cast<RvNt::AddLabelNetworkOperationType>(code);
}
RvNt::ObjectType ntSettingsTableKind(int code) { return static_cast<RvNt::ObjectType>(code); }
RvNt::StyleType ntSettingsStyleType(int code) { return static_cast<RvNt::StyleType>(code); }

// The settings an older version saved: only the values it knew, under their names, and the class version.
class OlderNetworkSettings : public RvDbSettings {
public:
  // The two versions are independent. The settings version is an ordinary named value that decides
  // what the upgrade refills, while the class version goes into the record itself and decides
  // whether it can be read at all.
  explicit OlderNetworkSettings(int settingsVersion, Adesk::UInt32 classVersion = 1)
      : mVersion(settingsVersion), mClassVersion(classVersion) {
    // The names must match those Settings registers, since values are matched by name on reading.
    // Registration takes the member's address, so a value a test assigns after construction, as
    // with mWellStyle, is the one that gets written.
    registerValue(u"LayerNameNetworkLabelType", &mLayer);
    registerValue(u"NetworkTableStyleWell", &mWellStyle);
    registerValue(u"SavedSettingsVersion", &mVersion);
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    // Writes the class version given to the constructor, so (3, 2) files settings version 3 in a
    // record of class version 2, which Settings refuses.
    return writeNamedValuesAndVersion(filer, mClassVersion);
  }
  // Differs from the default layer of a new drawing, so a test can tell that an upgrade left the
  // stored label layer alone.
  CString mLayer = u"СТАРЫЙ_СЛОЙ";
  // Null unless a test sets it, and filed even then: reading such a record puts a null well style
  // into the settings.
  AcDbObjectId mWellStyle;

private:
  int mVersion;
  Adesk::UInt32 mClassVersion;
};

class NetworkSettings : public rvntstyletest::StyleDrawingTest {
protected:
  // The drawing's own settings, open for read.
  AcDbObjectPointer<Settings> drawingSettings(AcDbDatabase& drawing) {
    // The pointer closes the settings when it goes out of scope. Until then they stay open for
    // read, so code that wants to write must first let it go.
    return AcDbObjectPointer<Settings>(manager.settings(&drawing), AcDb::kForRead);
  }
  // Makes a label style that sits in the drawing but in no style folder. The tests need only its
  // id: valid, and different from every default style's.
  AcDbObjectId looseObject() {
    auto* object = new RvDbLabelStyle();
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
    // Once added, the object belongs to the drawing, so it is closed here and not deleted.
    object->close();
    return id;
  }
  // styleByName answers with the standard style when the folder lacks the name, so a match with
  // this id alone does not prove that the named style exists.
  AcDbObjectId pointOn(const CString& name, AcDbDatabase& drawing) {
    return manager.styleByName(RvNt::kStyleNetworkLabelPointOn, name, &drawing);
  }
  // Compares the settings with styles looked up in the same drawing. The ASSERT inside ends only
  // this helper, and the calling test goes on after it.
  void expectNewDrawingDefaults(AcDbDatabase& drawing) {
    AcDbObjectPointer<Settings> settings = drawingSettings(drawing);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(settings->labelLayerName(ntSettingsOperation(kLabelOperationOfLayer[i])), kNewLabelLayers[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(settings->layerName(ntSettingsTableKind(30 + i)), kNewTableLayers[i]) << i;
    EXPECT_EQ(settings->labelStyleId(RvNt::kAddLabelNetworkType), pointOn(M::s_strNameNetworkType, drawing));
    EXPECT_EQ(settings->labelStyleId(RvNt::kAddLabelStation), pointOn(M::s_strNameStationDouble, drawing));
    // The multi-station operation has three styles of its own besides the shared one: the
    // whole-number style for the stations and the start, the double one for the end.
    EXPECT_EQ(settings->networkLabelStyleStationMulti(), pointOn(M::s_strNameStationInteger, drawing));
    EXPECT_EQ(settings->networkLabelStyleStationMultiStart(), pointOn(M::s_strNameStationInteger, drawing));
    EXPECT_EQ(settings->networkLabelStyleStationMultiEnd(), pointOn(M::s_strNameStationDouble, drawing));
    // Guards the lookups above: if both names were missing, both would give the standard style and
    // the earlier comparisons would still pass.
    EXPECT_NE(pointOn(M::s_strNameStationInteger, drawing), pointOn(M::s_strNameStationDouble, drawing));
    // 31 to 35 are the label types and 51 to 53 the network table types. Each starts with the
    // standard style of its own folder.
    for (int type : {31, 32, 33, 34, 35, 51, 52, 53}) {
      const AcDbObjectId standard = manager.styleStandard(ntSettingsStyleType(type), &drawing);
      // Checked before the comparison, because two null ids would also be equal.
      EXPECT_FALSE(standard.isNull()) << type;
      EXPECT_EQ(settings->styleId(ntSettingsStyleType(type)), standard) << type;
    }
    EXPECT_EQ(settings->labelStyleId(RvNt::kAddLabelCase),
              manager.styleStandard(RvNt::kStyleNetworkLabelCase, &drawing));
    // A new drawing starts at the current version, so a later upgrade has nothing to refill.
    EXPECT_EQ(settings->savedSettingsVersion(), 3);
  }
};

TEST_F(NetworkSettings, ANewDrawingsSettings) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  expectNewDrawingDefaults(db);
}

TEST_F(NetworkSettings, ASideDrawingGetsItsOwnStyles) {
  // The fixture's drawing is the working one; the side drawing is prepared without becoming it.
  ASSERT_EQ(manager.createDatabase(&db), 1);
  // The second argument makes a database that belongs to no document, so it does not take the
  // place of the working drawing.
  AcDbDatabase side(true, true);
  rvstCheckDrawingStorage(&side);
  ASSERT_EQ(manager.createDatabase(&side), 1);
  // Object ids belong to one database. Had the defaults been taken from the working drawing, their
  // ids would not match the styles looked up in the side one.
  expectNewDrawingDefaults(side);
  // Defaults filled for the side drawing by a settings object in no drawing.
  Settings loose;
  // The object is in no database and cannot find a drawing through itself, so the argument alone
  // decides whose styles are used.
  loose.createDefault(&side);
  EXPECT_EQ(loose.styleId(RvNt::kStyleNetworkTableWell), manager.styleStandard(RvNt::kStyleNetworkTableWell, &side));
  EXPECT_EQ(loose.labelStyleId(RvNt::kAddLabelNetworkTypeMulti), pointOn(M::s_strNameNetworkType, side));
}

TEST_F(NetworkSettings, ADrawingWithoutPointOnStylesTakesTheStandardOne) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  {
    // The block closes the folder again before createDefault has to look into it. An open for
    // write would stand in the way of that lookup.
    AcDbObjectPointer<RvDbTreeNode> folder(manager.styleRoot(RvNt::kStyleNetworkLabelPointOn, &db), AcDb::kForWrite);
    ASSERT_EQ(folder.openStatus(), Acad::eOk);
    for (const ACHAR* name : {M::s_strNameNetworkType, M::s_strNameStationInteger, M::s_strNameStationDouble})
      folder->remove(name);
  }
  Settings settings;
  settings.createDefault(&db);
  const AcDbObjectId standard = manager.styleStandard(RvNt::kStyleNetworkLabelPointOn, &db);
  // With the named entries gone, each lookup by name falls back to the folder's standard style, so
  // these settings are never left null.
  EXPECT_EQ(settings.labelStyleId(RvNt::kAddLabelNetworkType), standard);
  EXPECT_EQ(settings.labelStyleId(RvNt::kAddLabelStationMulti), standard);
  EXPECT_EQ(settings.networkLabelStyleStationMultiStart(), standard);
  // A drawing without the style tree leaves the styles as they were and still fills the layers.
  AcDbDatabase bare(true, true);
  Settings unstyled;
  // A style set beforehand makes the difference visible: createDefault on a drawing without styles
  // must keep this id and not overwrite it with null.
  unstyled.setStyleId(RvNt::kStyleNetworkLabelVertex, standard);
  unstyled.createDefault(&bare);
  EXPECT_EQ(unstyled.styleId(RvNt::kStyleNetworkLabelVertex), standard);
  EXPECT_EQ(unstyled.layerName(RvNt::kObjectTableNetworkWell), u"GP_ВЕДОМОСТИ_КОЛОДЦЕВ_СЕТИ");
  // The version is raised even though no style could be filled, so a later upgrade of these
  // settings would not fill them either.
  EXPECT_EQ(unstyled.savedSettingsVersion(), 3);
}

TEST_F(NetworkSettings, OlderSettingsAreUpgradedOnLoad) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  // Stands for a well table style the user had chosen. It shows which versions keep the stored
  // value and which replace it.
  const AcDbObjectId keptWell = looseObject();
  // Each row gives a saved version and what its upgrade refills. Versions 0 and 1 get all three
  // tables, version 2 only the crossings table, and 3 or above nothing. Version 5 checks that a
  // number above the current one refills nothing.
  const struct {
    int savedVersion;
    bool entityAndWellTables;
    bool crossingsTable;
  } cases[] = {{0, true, true}, {1, true, true}, {2, false, true}, {3, false, false}, {5, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savedVersion);
    OlderNetworkSettings older(c.savedVersion);
    older.mWellStyle = keptWell;
    auto* settings = new Settings();
    ASSERT_EQ(readRecord(*settings, recordBytes(older, &db), &db), Acad::eOk);
    // Reading only restores the saved number. Nothing is refilled until upgradeDefault is called,
    // so the two steps can be checked apart.
    EXPECT_EQ(settings->savedSettingsVersion(), c.savedVersion);
    settings->upgradeDefault(&db);
    // The version is set to 3 in every case, which also brings the saved 5 down to 3.
    EXPECT_EQ(settings->savedSettingsVersion(), 3);
    // The upgrade touches the table values alone; a label layer from the record survives it
    // whatever the saved version.
    EXPECT_EQ(settings->labelLayerName(RvNt::kAddLabelNetworkType), u"СТАРЫЙ_СЛОЙ");
    EXPECT_EQ(settings->layerName(RvNt::kObjectTableNetworkEntity),
              c.entityAndWellTables ? u"GP_ВЕДОМОСТИ_ЭЛЕМЕНТОВ_СЕТИ" : u"");
    EXPECT_EQ(settings->layerName(RvNt::kObjectTableNetworkWell),
              c.entityAndWellTables ? u"GP_ВЕДОМОСТИ_КОЛОДЦЕВ_СЕТИ" : u"");
    EXPECT_EQ(settings->styleId(RvNt::kStyleNetworkTableEntity),
              c.entityAndWellTables ? manager.styleStandard(RvNt::kStyleNetworkTableEntity, &db) : AcDbObjectId::kNull);
    // For versions 0 and 1 the standard style replaces even the well style held in the record.
    // From version 2 on, the stored keptWell stays.
    EXPECT_EQ(settings->styleId(RvNt::kStyleNetworkTableWell),
              c.entityAndWellTables ? manager.styleStandard(RvNt::kStyleNetworkTableWell, &db) : keptWell);
    EXPECT_EQ(settings->layerName(RvNt::kObjectTableNetworkIntersectionPoints),
              c.crossingsTable ? u"GP_ВЕДОМОСТИ_ПЕРЕСЕЧЕК_СЕТИ" : u"");
    EXPECT_EQ(settings->styleId(RvNt::kStyleNetworkTableIntersectionPoints),
              c.crossingsTable ? manager.styleStandard(RvNt::kStyleNetworkTableIntersectionPoints, &db)
                               : AcDbObjectId::kNull);
    // These settings were never added to the drawing, so the test still owns them.
    delete settings;
  }
}

TEST_F(NetworkSettings, ThePreparationUpgradesTheDrawingsSettings) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  {
    AcDbObjectPointer<Settings> settings(manager.settings(&db), AcDb::kForWrite);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    // Reads an older record over the drawing's live settings, which turns their version back to 2.
    // Values the record does not name keep what the first preparation gave them.
    ASSERT_EQ(readRecord(*settings, recordBytes(OlderNetworkSettings(2), &db), &db), Acad::eOk);
    // The record has no crossings values, so those from the first preparation are still there.
    // They are cleared by hand; otherwise the checks below would pass without any upgrade.
    settings->setLayerName(RvNt::kObjectTableNetworkIntersectionPoints, u"");
    settings->setStyleId(RvNt::kStyleNetworkTableIntersectionPoints, AcDbObjectId::kNull);
  }
  // Preparing a drawing that already has settings must upgrade them in place. The block above has
  // closed them by now, so they can be opened for write again.
  ASSERT_EQ(manager.createDatabase(&db), 1);
  AcDbObjectPointer<Settings> settings = drawingSettings(db);
  EXPECT_EQ(settings->savedSettingsVersion(), 3);
  EXPECT_EQ(settings->layerName(RvNt::kObjectTableNetworkIntersectionPoints), u"GP_ВЕДОМОСТИ_ПЕРЕСЕЧЕК_СЕТИ");
  EXPECT_EQ(settings->styleId(RvNt::kStyleNetworkTableIntersectionPoints),
            manager.styleStandard(RvNt::kStyleNetworkTableIntersectionPoints, &db));
}

TEST_F(NetworkSettings, TheAccessorsByCode) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  Settings settings;
  settings.createDefault(&db);
  // Each pair of operations shares its layer and style; 8 to 10 have their own.
  const struct {
    // An operation without a partner is listed as a pair with itself, so one loop covers both
    // sorts.
    int first;
    int second;
    const char16_t* layer;
  } pairs[] = {{0, 1, u"GP_ПОДПИСИ_ТИП_СЕТИ"},   {2, 3, u"GP_ПОДПИСИ_ПИКЕТ"},         {4, 5, u"GP_ПОДПИСИ_ВЕРШИНА"},
               {6, 7, u"GP_ПОДПИСИ_УЧАСТОК"},    {8, 8, u"GP_ПОДПИСИ_ТОЧКА_НА_СЕТИ"}, {9, 9, u"GP_ПОДПИСИ_ФУТЛЯР"},
               {10, 10, u"GP_ПОДПИСИ_ПЕРЕСЕЧКА"}};
  for (const auto& p : pairs) {
    EXPECT_EQ(settings.labelLayerName(ntSettingsOperation(p.first)), p.layer) << p.first;
    EXPECT_EQ(settings.labelLayerName(ntSettingsOperation(p.second)), p.layer) << p.second;
    EXPECT_EQ(settings.labelStyleId(ntSettingsOperation(p.first)),
              settings.labelStyleId(ntSettingsOperation(p.second)));
  }
  const AcDbObjectId other = looseObject();
  // Written through the multi operation and read back through the single one: both reach one
  // stored value.
  settings.setLabelLayerName(RvNt::kAddLabelVertexMulti, u"ВЕРШИНЫ");
  settings.setLabelStyleId(RvNt::kAddLabelSegment, other);
  EXPECT_EQ(settings.labelLayerName(RvNt::kAddLabelVertex), u"ВЕРШИНЫ");
  EXPECT_EQ(settings.labelStyleId(RvNt::kAddLabelSegmentMulti), other);
  // The label operation and the style type are two ways to the same stored id, so a change made
  // through one shows through the other.
  EXPECT_EQ(settings.styleId(RvNt::kStyleNetworkLabelSegment), other);
  // Codes outside the tables.
  for (int code : {-1, 11, 40}) {
    // -1 lies below the first operation, 11 just past the last and 40 far beyond. Reads give a
    // neutral answer, and the writes that follow must simply return.
    EXPECT_EQ(settings.labelLayerName(ntSettingsOperation(code)), u"") << code;
    EXPECT_TRUE(settings.labelStyleId(ntSettingsOperation(code)).isNull()) << code;
    settings.setLabelLayerName(ntSettingsOperation(code), u"X");
    settings.setLabelStyleId(ntSettingsOperation(code), other);
  }
  for (int kind : {10, 20, 29, 33}) {
    // An unknown table kind answers layer 0, which exists in every drawing, unlike an unknown
    // label operation. 29 and 33 are the neighbours of the valid range 30 to 32.
    EXPECT_EQ(settings.layerName(ntSettingsTableKind(kind)), u"0") << kind;
    settings.setLayerName(ntSettingsTableKind(kind), u"X");
  }
  settings.setLayerName(RvNt::kObjectTableNetworkWell, u"КОЛОДЦЫ");
  EXPECT_EQ(settings.layerName(RvNt::kObjectTableNetworkWell), u"КОЛОДЦЫ");
  // The stored style of a label type even when null; the working drawing's standard style otherwise.
  settings.setStyleId(RvNt::kStyleNetworkLabelVertex, AcDbObjectId::kNull);
  // A null that was stored is returned as it is, with no fallback to the standard style.
  EXPECT_TRUE(settings.styleId(RvNt::kStyleNetworkLabelVertex).isNull());
  // The settings hold no value for trench tables. They ask the manager for the standard style
  // instead, and as this object is in no drawing, the working one is used.
  EXPECT_EQ(settings.styleId(RvNt::kStyleTrenchTableSegment),
            manager.styleStandard(RvNt::kStyleTrenchTableSegment, &db));
  // There is nothing to store a trench table style in, so the call has no effect and the next read
  // still gives the standard style.
  settings.setStyleId(RvNt::kStyleTrenchTableSegment, other);
  EXPECT_EQ(settings.styleId(RvNt::kStyleTrenchTableSegment),
            manager.styleStandard(RvNt::kStyleTrenchTableSegment, &db));
  EXPECT_TRUE(settings.styleId(ntSettingsStyleType(99)).isNull());
  EXPECT_EQ(settings.showTooltip(RvNt::kObjectNetwork), 0);
  // The tooltip setters change nothing here: both getters still answer 0 after a 1 was set.
  settings.setShowTooltip(RvNt::kObjectNetwork, 1);
  settings.setNewObjectTooltip(RvNt::kObjectNetwork, 1);
  EXPECT_EQ(settings.showTooltip(RvNt::kObjectNetwork), 0);
  EXPECT_EQ(settings.newObjectTooltip(RvNt::kObjectNetwork), 0);
}

TEST_F(NetworkSettings, EveryChangeIsUndoneWithItsOpen) {
  ASSERT_EQ(manager.createDatabase(&db), 1);
  const AcDbObjectId id = manager.settings(&db);
  // The lambda closes the settings before the loop opens them for write, and leaves a filed record
  // to compare every later state with.
  const std::string before = [&] {
    AcDbObjectPointer<Settings> settings(id, AcDb::kForRead);
    return recordBytes(*settings, &db);
  }();
  const AcDbObjectId other = looseObject();
  using Change = void (*)(Settings&, const AcDbObjectId&);
  // One setter per entry, each without captures so that it converts to a plain function pointer. A
  // new setter belongs here too, or its undo goes untested.
  const Change changes[] = {
      [](Settings& s, const AcDbObjectId&) { s.setLabelLayerName(RvNt::kAddLabelCase, u"ДРУГОЙ"); },
      [](Settings& s, const AcDbObjectId& o) { s.setLabelStyleId(RvNt::kAddLabelIntersection, o); },
      [](Settings& s, const AcDbObjectId& o) { s.setNetworkLabelStyleStationMulti(o); },
      [](Settings& s, const AcDbObjectId& o) { s.setNetworkLabelStyleStationMultiStart(o); },
      [](Settings& s, const AcDbObjectId& o) { s.setNetworkLabelStyleStationMultiEnd(o); },
      [](Settings& s, const AcDbObjectId&) { s.setLayerName(RvNt::kObjectTableNetworkEntity, u"ДРУГОЙ"); },
      [](Settings& s, const AcDbObjectId& o) { s.setStyleId(RvNt::kStyleNetworkTableWell, o); },
  };
  // cancel takes changes back through the undo record, so the loop means nothing with recording
  // off.
  ASSERT_TRUE(db.undoRecording());
  for (size_t i = 0; i < std::size(changes); ++i) {
    Settings* settings = nullptr;
    // A raw pointer is used because cancel closes the object itself.
    ASSERT_EQ(acdbOpenObject(settings, id, AcDb::kForWrite), Acad::eOk);
    changes[i](*settings, other);
    // Shows that the setter announced the write before changing the member. Without that
    // announcement no earlier state is recorded and cancel has nothing to restore.
    EXPECT_TRUE(settings->isModified()) << i;
    // Proves that the value really changed; a setter that did nothing would pass the comparison
    // after cancel.
    EXPECT_NE(recordBytes(*settings, &db), before) << i;
    ASSERT_EQ(settings->cancel(), Acad::eOk);
    AcDbObjectPointer<Settings> reopened(id, AcDb::kForRead);
    // Equal bytes mean all values are back, and also that the next change starts from the same
    // state.
    EXPECT_EQ(recordBytes(*reopened, &db), before) << i;
  }
}

TEST_F(NetworkSettings, AllValuesAreFiledByNameInRegistrationOrder) {
  Settings settings;
  // Positions matter, not just names: the type checks below rely on index 0 being a layer, 7 the
  // first style and 23 the version.
  const std::vector<std::string> order = {"LayerNameNetworkLabelType",
                                          "LayerNameNetworkLabelStation",
                                          "LayerNameNetworkLabelVertex",
                                          "LayerNameNetworkLabelSegment",
                                          "LayerNameNetworkLabelPointOn",
                                          "LayerNameNetworkLabelCase",
                                          "LayerNameNetworkLabelIntersection",
                                          "NetworkLabelStyleType",
                                          "NetworkLabelStyleStation",
                                          "NetworkLabelStyleVertex",
                                          "NetworkLabelStyleSegment",
                                          "NetworkLabelStylePointOn",
                                          "NetworkLabelStyleCase",
                                          "NetworkLabelStyleIntersection",
                                          "NetworkLabelStyleStationMulti",
                                          "NetworkLabelStyleStationMultiStart",
                                          "NetworkLabelStyleStationMultiEnd",
                                          "LayerNameNetworkTableEntity",
                                          "LayerNameNetworkTableWell",
                                          "NetworkTableStyleEntity",
                                          "NetworkTableStyleWell",
                                          "LayerNameNetworkTableIntersectionPoints",
                                          "NetworkTableStyleIntersectionPoints",
                                          "SavedSettingsVersion"};
  std::vector<std::string> registered;
  for (int i = 0; i < settings.registeredCount(); ++i)
    registered.push_back(rv::toUtf8(settings.registeredName(i).GetString()));
  EXPECT_EQ(registered, order);
  EXPECT_EQ(settings.registeredType(0), RvDbSettings::kString);
  EXPECT_EQ(settings.registeredType(7), RvDbSettings::kObjectId);
  EXPECT_EQ(settings.registeredType(23), RvDbSettings::kInteger);

  // Every value distinct: the label layers and styles by operation, the tables', the multi-station styles.
  std::vector<AcDbObjectId> ids;
  // Thirteen ids cover all stored styles: 0 to 6 for the label operations, 7 to 9 for the tables
  // and 10 to 12 for the multi-station styles. Being distinct, they reveal two values swapped in
  // filing.
  for (int i = 0; i < 13; ++i) ids.push_back(looseObject());
  const int operations[] = {0, 2, 4, 6, 8, 9, 10};
  for (int i = 0; i < 7; ++i) {
    settings.setLabelLayerName(ntSettingsOperation(operations[i]),
                               CString(u"СЛОЙ_") + CString(std::to_string(i).c_str()));
    settings.setLabelStyleId(ntSettingsOperation(operations[i]), ids[i]);
  }
  for (int i = 0; i < 3; ++i) {
    settings.setLayerName(ntSettingsTableKind(30 + i), CString(u"ТАБЛИЦА_") + CString(std::to_string(i).c_str()));
    // Table kind 30 + i and style type 51 + i belong to the same table, so i = 1 sets both the
    // layer and the style of the wells' table.
    settings.setStyleId(ntSettingsStyleType(51 + i), ids[7 + i]);
  }
  settings.setNetworkLabelStyleStationMulti(ids[10]);
  settings.setNetworkLabelStyleStationMultiStart(ids[11]);
  settings.setNetworkLabelStyleStationMultiEnd(ids[12]);
  // The upgrade also brings the version to the 3 expected after reading. The label values set
  // above are not touched by it.
  settings.upgradeDefault(&db);  // version 0 to 3: the table values are set again
  for (int i = 0; i < 3; ++i) {
    settings.setLayerName(ntSettingsTableKind(30 + i), CString(u"ТАБЛИЦА_") + CString(std::to_string(i).c_str()));
    settings.setStyleId(ntSettingsStyleType(51 + i), ids[7 + i]);
  }
  const std::string bytes = recordBytes(settings, &db);
  Settings read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(read.labelLayerName(ntSettingsOperation(operations[i])),
              settings.labelLayerName(ntSettingsOperation(operations[i])));
    EXPECT_EQ(read.labelStyleId(ntSettingsOperation(operations[i])), ids[i]) << i;
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(read.layerName(ntSettingsTableKind(30 + i)), CString(u"ТАБЛИЦА_") + CString(std::to_string(i).c_str()));
    EXPECT_EQ(read.styleId(ntSettingsStyleType(51 + i)), ids[7 + i]) << i;
  }
  EXPECT_EQ(read.networkLabelStyleStationMulti(), ids[10]);
  EXPECT_EQ(read.networkLabelStyleStationMultiStart(), ids[11]);
  EXPECT_EQ(read.networkLabelStyleStationMultiEnd(), ids[12]);
  EXPECT_EQ(read.savedSettingsVersion(), 3);
  // Filing the read object again must give the same bytes, which covers order and types as well as
  // the values checked one by one.
  EXPECT_EQ(recordBytes(read, &db), bytes);
  // Copies hold the same values.
  Settings copy(read);
  // Compared through the filed record, so a member left out of the copy would show without a check
  // of its own.
  EXPECT_EQ(recordBytes(copy, &db), bytes);
  Settings assigned;
  assigned = read;
  EXPECT_EQ(recordBytes(assigned, &db), bytes);
}

TEST_F(NetworkSettings, ANewerClassVersionIsRefused) {
  Settings settings;
  // A value the incoming records do not name, used at the end to show that an accepted record
  // leaves it alone.
  settings.setLabelLayerName(RvNt::kAddLabelCase, u"ФУТЛЯРЫ");
  const std::string before = recordBytes(settings, &db);
  // Class version 1 is the one accepted; 2 is the first above it and 7 one further off.
  for (Adesk::UInt32 version : {2u, 7u}) {
    OlderNetworkSettings newer(3, version);
    // eMakeMeProxy tells the database to keep the object as a proxy, so data of a newer class
    // survives instead of being half read.
    EXPECT_EQ(readRecord(settings, recordBytes(newer, &db), &db), Acad::eMakeMeProxy) << version;
    EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
    // The refused record carries a layer name and a version, so a refusal that came after some
    // values were read would change these bytes.
    EXPECT_EQ(recordBytes(settings, &db), before);
  }
  // The same contents under class version 1 are accepted, so it was the class version alone that
  // caused the refusals.
  OlderNetworkSettings current(3, 1);
  EXPECT_EQ(readRecord(settings, recordBytes(current, &db), &db), Acad::eOk);
  EXPECT_EQ(settings.labelLayerName(RvNt::kAddLabelNetworkType), u"СТАРЫЙ_СЛОЙ");
  EXPECT_EQ(settings.labelLayerName(RvNt::kAddLabelCase), u"ФУТЛЯРЫ");
}

}  // namespace
