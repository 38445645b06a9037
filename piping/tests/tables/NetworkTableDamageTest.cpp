// Filing of the network tables: each reopens equal field by field with its drawing, a newer version is
// refused with 301, a network reference at an object of another class is reported and set to null, and
// damaged records (every cut, every changed byte) are refused or read as the format allows, never leaving
// a half-read table. The valid records are the seeds of network_tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../fuzz/NetworkTablesExercise.h"
#include "NetworkTablesSupport.h"
#include "dbobjptr.h"
#include "rvdamage.h"
#include "rvdbtest.h"

namespace {

using Entity = RvDbTableDataNetworkEntity;
using Crossings = RvDbTableDataNetworkIntersectionPoints;
using Wells = RvDbTableDataNetworkWell;

class NetworkTableFiling : public rvnttest::PipingDrawingTest {
protected:
  static AcArray<CString> names() {
    AcArray<CString> list;
    list.append(u"К1");
    list.append(u"Л1");
    return list;
  }
  Entity* entity() {
    auto* table = new Entity();
    table->setNetType(u"Канализация");
    table->setSelectAllNet(0);
    table->setSelectedNets(names());
    return table;
  }
  Crossings* crossings() {
    auto* table = new Crossings();
    table->setNetName(u"К1");
    table->setIntersTypeNets(0);
    table->setIntersTypeUser(0);
    return table;
  }
  Wells* wells() {
    auto* table = new Wells();
    table->setNetType(u"Водопровод");
    table->setSelectAllNet(0);
    table->setSelectedNets(names());
    return table;
  }
  // The record of a table with a version other than 1 in place of its own.
  template <class Table>
  std::string withVersion(const Table& table, Adesk::UInt32 version) {
    AcDbBinaryDwgFiler base(AcDb::kFileFiler, &db);
    table.RvDbTableData::dwgOutFields(&base);
    std::string bytes = rvnttest::filedBytes(base);
    AcDbBinaryDwgFiler tail(AcDb::kFileFiler, &db);
    tail.writeUInt32(version);
    return bytes + rvnttest::filedBytes(tail);
  }
};

TEST_F(NetworkTableFiling, TheThreeTablesReopenEqualFieldByField) {
  const rvnttabletest::TwoNetworks nets = rvnttabletest::addTwoNetworks(db);
  Entity* element = entity();
  element->setNetworkId(nets.sewer);
  // Select-all on, unlike a new table.
  element->setSelectAllNet(1);
  Wells* well = wells();
  well->setSelectAllNet(1);
  const AcDbObjectId elementId = rvnttabletest::appendTable(db, element, AcDbObjectId::kNull);
  const AcDbObjectId crossingId = rvnttabletest::appendTable(db, crossings(), AcDbObjectId::kNull);
  const AcDbObjectId wellId = rvnttabletest::appendTable(db, well, AcDbObjectId::kNull);
  AcDbDatabase back(false, true);
  std::vector<Adesk::UInt8> file;
  const AcDbObjectId elementBack = rvnttest::reopenedObjectId(db, elementId, back, file);
  AcDbObjectId crossingBack, wellBack, sewerBack;
  ASSERT_EQ(back.getAcDbObjectId(crossingBack, false, crossingId.handle()), Acad::eOk);
  ASSERT_EQ(back.getAcDbObjectId(wellBack, false, wellId.handle()), Acad::eOk);
  ASSERT_EQ(back.getAcDbObjectId(sewerBack, false, nets.sewer.handle()), Acad::eOk);
  {
    AcDbObjectPointer<Entity> table(elementBack, AcDb::kForRead);
    ASSERT_EQ(table.openStatus(), Acad::eOk);
    EXPECT_EQ(table->name(), u"Таблица элементов сети");
    EXPECT_EQ(table->netType(), u"Канализация");
    EXPECT_TRUE(table->selectAllNets());
    EXPECT_EQ(table->selectedNets(), names());
    EXPECT_EQ(table->networkId(), sewerBack);
  }
  {
    AcDbObjectPointer<Crossings> table(crossingBack, AcDb::kForRead);
    ASSERT_EQ(table.openStatus(), Acad::eOk);
    EXPECT_EQ(table->netName(), u"К1");
    EXPECT_FALSE(table->intersTypeNets());
    EXPECT_TRUE(table->intersTypeTopo());
    EXPECT_FALSE(table->intersTypeUser());
  }
  {
    AcDbObjectPointer<Wells> table(wellBack, AcDb::kForRead);
    ASSERT_EQ(table.openStatus(), Acad::eOk);
    EXPECT_EQ(table->netType(), u"Водопровод");
    EXPECT_TRUE(table->selectAllNets());
    EXPECT_EQ(table->selectedNets(), names());
  }
}

// A layer is no network: the drawing opens with the audit's report of the reference, which is then null.
// The getter answers a network only, whatever the record holds: the report says the id was set to null.
TEST_F(NetworkTableFiling, ANetworkReferenceAtAnotherClassIsReportedAndSetToNull) {
  Entity* element = entity();
  element->setNetworkId(db.layerZero());
  const AcDbObjectId table = rvnttabletest::appendTable(db, element, AcDbObjectId::kNull);
  rvdbtest::expectReopenedWithWrongClassNull<Entity>(db, table, db.layerZero(), "RvDbNet",
                                                     [](const Entity& t) { return t.networkId(); });
}

TEST_F(NetworkTableFiling, ANewerVersionIsRefusedWith301) {
  std::unique_ptr<Entity> element(entity());
  std::unique_ptr<Crossings> crossing(crossings());
  std::unique_ptr<Wells> well(wells());
  Entity e;
  EXPECT_EQ(rvnttest::readRecord(e, withVersion(*element, 2), &db), Acad::eMakeMeProxy);
  Crossings c;
  EXPECT_EQ(rvnttest::readRecord(c, withVersion(*crossing, 2), &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(c.intersTypeNets());
  Wells w;
  EXPECT_EQ(rvnttest::readRecord(w, withVersion(*well, 2), &db), Acad::eMakeMeProxy);
  // Version 0 carries no own fields.
  EXPECT_EQ(rvnttest::readRecord(e, withVersion(*element, 0), &db), Acad::eOk);
  EXPECT_EQ(e.netType(), u"");
}

// Every cut of the record is refused; every changed byte is refused or read, and a taken table is
// exercised.
template <class Table>
void expectDamageHandled(const std::string& valid, AcDbDatabase* db, const char* seed, char kind) {
  rvdamage::writeSeed("network_tables", seed, std::string(1, kind) + valid);
  Table whole;
  ASSERT_EQ(rvnttest::readRecord(whole, valid, db), Acad::eOk);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    Table table;
    EXPECT_NE(rvnttest::readRecord(table, cut, db), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    rvnttables::readNetworkTable<Table>(reinterpret_cast<const uint8_t*>(changed.data()), changed.size(), db);
  });
}

TEST_F(NetworkTableFiling, DamagedRecordsAreRefusedOrRead) {
  std::unique_ptr<Entity> element(entity());
  std::unique_ptr<Crossings> crossing(crossings());
  std::unique_ptr<Wells> well(wells());
  expectDamageHandled<Entity>(rvnttest::recordBytes(*element, &db), &db, "elements", 'e');
  expectDamageHandled<Crossings>(rvnttest::recordBytes(*crossing, &db), &db, "crossings", 'c');
  expectDamageHandled<Wells>(rvnttest::recordBytes(*well, &db), &db, "wells", 'w');
}

TEST_F(NetworkTableFiling, ACutInTheOwnFieldsLeavesTheFieldsAsTheyWere) {
  std::unique_ptr<Wells> well(wells());
  const std::string valid = rvnttest::recordBytes(*well, &db);
  const std::string base = [&] {
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    well->RvDbTableData::dwgOutFields(&f);
    return rvnttest::filedBytes(f);
  }();
  for (size_t cut = base.size() + 4; cut < valid.size(); ++cut) {
    Wells table;
    table.setNetType(u"Прежний");
    EXPECT_NE(rvnttest::readRecord(table, valid.substr(0, cut), &db), Acad::eOk) << cut;
    EXPECT_EQ(table.netType(), u"Прежний") << cut;
  }
  // A name count beyond the bytes left is refused, and no name is taken.
  Wells table;
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
  well->RvDbTableData::dwgOutFields(&f);
  f.writeUInt32(1);
  f.writeString(u"Т");
  f.writeBool(false);
  f.writeInt32(0x7FFFFFFF);
  EXPECT_NE(rvnttest::readRecord(table, rvnttest::filedBytes(f), &db), Acad::eOk);
  EXPECT_TRUE(table.selectedNets().isEmpty());
}

}  // namespace
