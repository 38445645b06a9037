// The older network format (versions 1 to 4), written by hand: the properties from arrays or fields,
// wells with their diameters, new vertex ids, and the segment and well records of the extension
// dictionary (pipe diameters in millimetres, materials, ring types), which goes after reading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "gedwgio.h"

namespace {

using rvnttest::readRecord;

// The fields of an older record; the arrays of versions 1 and 2 come from the texts and lists, the
// fields of versions 3 and 4 from the rest.
struct OldNetwork {
  Adesk::Int16 version = 2;
  std::vector<AcGePoint3d> points{{0, 0, 5}, {10, 0, 5}, {20, 0, 5}, {30, 0, 5}};
  std::vector<int> wells{1, 2};
  std::vector<double> wellDiameters{1.5, 2.5};
  std::vector<double> inscriptions{0.5, 2.5};
  std::u16string name = u"Канализация-001";  // 15 characters
  std::vector<double> shaftDiamDefault, pipeLineWidth{0.7}, pipeDiamDefault{0.25}, nameTextHeight{2.2};
  AcGePoint2d direction{1.9, 0.0};
  std::u16string description = u"Описание";
  // Versions 3 and 4.
  double shaftDiam = 1.25, lineWidth = 0.6, shaftLineWidth = 0.35, pipeDiam = 0.4, textHeight = 2.5;
  bool forward = false;
};

template <class T>
AcArray<T> oldArray(const std::vector<T>& values) {
  AcArray<T> array;
  for (const T& value : values) array.append(value);
  return array;
}

AcGeIntArray oldCharacters(const std::u16string& text) {
  AcGeIntArray characters;
  for (char16_t unit : text) characters.append(unit);
  return characters;
}

// The record: the host entity's fields of the network (with its extension dictionary), the version and
// the fields of that version.
std::string oldNetworkBytes(const RvDbNet& base, const OldNetwork& r, AcDbDatabase* db) {
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  base.RvDbCurve::dwgOutFields(&f);
  f.writeInt16(r.version);
  AcGeDwgIO::outFields(&f, oldArray(r.points));
  AcGeDwgIO::outFields(&f, oldArray(r.wells));
  AcGeDwgIO::outFields(&f, oldArray(r.wellDiameters));
  AcGeDwgIO::outFields(&f, oldArray(r.inscriptions));
  if (r.version <= 2) {
    AcGeDwgIO::outFields(&f, oldCharacters(r.name));
    AcGeDwgIO::outFields(&f, oldArray(r.shaftDiamDefault));
    AcGeDwgIO::outFields(&f, r.direction);
    AcGeDwgIO::outFields(&f, oldArray(r.pipeLineWidth));
    if (r.version == 2) {
      AcGeDwgIO::outFields(&f, oldArray(r.pipeDiamDefault));
      AcGeDwgIO::outFields(&f, oldArray(r.nameTextHeight));
      AcGeDwgIO::outFields(&f, oldCharacters(r.description));
    }
  } else {
    f.writeString(r.name.c_str());
    f.writeDouble(r.shaftDiam);
    f.writeBoolean(r.forward);
    f.writeDouble(r.lineWidth);
    f.writeDouble(r.shaftLineWidth);
    f.writeDouble(r.pipeDiam);
    f.writeDouble(r.textHeight);
    f.writeString(r.description.c_str());
    if (r.version == 4) AcGeDwgIO::outFields(&f, oldArray(std::vector<int>{7, 8, 9}));
  }
  return rvnttest::filedBytes(f);
}

using OldPairs = std::vector<std::pair<const ACHAR*, const ACHAR*>>;

// A text record of the extension dictionary: the pairs, and a last name without a value when given.
void addOldRecord(AcDbDictionary* dictionary, const ACHAR* key, const OldPairs& pairs,
                  const ACHAR* lastName = nullptr) {
  resbuf* chain = nullptr;
  resbuf** tail = &chain;
  auto append = [&](const ACHAR* text) {
    *tail = acutBuildList(AcDb::kDxfText, text, 0);
    tail = &(*tail)->rbnext;
  };
  for (const auto& [name, value] : pairs) {
    append(name);
    append(value);
  }
  if (lastName != nullptr) append(lastName);
  auto* record = new AcDbXrecord;
  AcDbObjectId id;
  ASSERT_EQ(dictionary->setAt(key, record, id), Acad::eOk);
  record->setFromRbChain(*chain);
  record->close();
  acutRelRb(chain);
}

// The pipe diameter a record holds (older records name no pipe, whose diameter the getter hides).
double storedDiameter(RvDbSegmentInfo* record) {
  record->setTypePipe(u"Труба");
  return record->pipeDiam();
}

class NetworkOldFormat : public rvnttest::PipingDrawingTest {
protected:
  // New vertex ids start at 100.
  rvnttest::VertexIdCounter counter{99};
};

// Version 2 with the records of segments 0 and 1 and of the first well: the name cut to 11 characters,
// the pipe diameters in metres, the third segment and the second well without a record keeping what
// they were made with.
TEST_F(NetworkOldFormat, AVersion2NetworkTakesItsDictionaryRecords) {
  const AcDbObjectId id = rvnttest::appendNet(db, new RvDbNet);
  AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
  ASSERT_EQ(net.openStatus(), Acad::eOk);
  ASSERT_EQ(net->createExtensionDictionary(), Acad::eOk);
  {
    AcDbObjectPointer<AcDbDictionary> dictionary(net->extensionDictionary(), AcDb::kForWrite);
    ASSERT_EQ(dictionary.openStatus(), Acad::eOk);
    addOldRecord(dictionary.object(), u"s0", {{u"диаметр трубы, мм", u"150"}, {u"материал трубы", u"Сталь"}});
    addOldRecord(dictionary.object(), u"s1", {{u"ДИАМЕТР ТРУБЫ, ММ", u"200"}, {u"длина", u"10"}}, u"материал трубы");
    addOldRecord(dictionary.object(), u"1", {{u"номер колодца", u"7"}, {u"кольцо", u"КЦ-10"}});
  }
  const OldNetwork old;
  const std::string bytes = oldNetworkBytes(*net, old, &db);
  ASSERT_EQ(readRecord(*net, bytes, &db), Acad::eOk);
  EXPECT_EQ(net->versionRvDbNet(), 2);
  ASSERT_EQ(net->numVerts(), 4);
  EXPECT_EQ(net->typeNet(), u"Канализация");
  EXPECT_EQ(net->description(), u"Описание");
  EXPECT_DOUBLE_EQ(net->shaftDiamDefault(), 1.0);
  EXPECT_DOUBLE_EQ(net->pipeLineWidth(), 0.7);
  EXPECT_DOUBLE_EQ(net->pipeDiamDefault(), 0.25);
  EXPECT_DOUBLE_EQ(net->nameTextHeight(), 2.2);
  EXPECT_DOUBLE_EQ(net->shaftLineWidth(), 0.3);
  EXPECT_TRUE(net->direction());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(net->vertex(i)->id(), 100 + i) << i;
    AcGePoint2d p;
    net->getPointAt(i, p);
    EXPECT_EQ(p, AcGePoint2d(10 * i, 0)) << i;
  }
  EXPECT_EQ(net->vertex(0)->typeVertex(), RvDbVertex::kVertex);
  auto* first = dynamic_cast<RvDbShaft*>(net->vertex(1));
  auto* second = dynamic_cast<RvDbShaft*>(net->vertex(2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(first->shaftDiameter(), 1.5);
  EXPECT_DOUBLE_EQ(second->shaftDiameter(), 2.5);
  EXPECT_EQ(first->typeRing(), u"КЦ-10");
  EXPECT_EQ(second->typeRing(), u"");
  EXPECT_DOUBLE_EQ(storedDiameter(net->segmentInfo(0)), 0.15);
  EXPECT_EQ(net->segmentInfo(0)->materialPipe(), u"Сталь");
  EXPECT_DOUBLE_EQ(storedDiameter(net->segmentInfo(1)), 0.2);
  EXPECT_EQ(net->segmentInfo(1)->materialPipe(), u"");
  EXPECT_DOUBLE_EQ(storedDiameter(net->segmentInfo(2)), 0.25);
  AcGeDoubleArray inscriptions;
  net->getInscriptions(inscriptions);
  EXPECT_TRUE(inscriptions == oldArray(old.inscriptions));
  // The records have been taken over: the dictionary goes.
  EXPECT_TRUE(net->extensionDictionary().isNull());
}

// Versions 1 to 4 without a dictionary: missing arrays give 1.0, 0.5, 0.15 and 1.8; every segment gets
// the default pipe diameter.
TEST_F(NetworkOldFormat, EachVersionTakesItsOwnFields) {
  const struct {
    Adesk::Int16 version;
    const char16_t* typeNet;
    double shaftDiam, lineWidth, pipeDiam, textHeight, shaftLineWidth;
    bool direction;
    const char16_t* description;
  } cases[] = {
      {1, u"Канализация", 2.0, 0.5, 0.15, 1.8, 0.3, false, u""},
      {2, u"Канализация", 1.0, 0.5, 0.15, 1.8, 0.3, true, u"Описание"},
      {3, u"Канализация-001", 1.25, 0.6, 0.4, 2.5, 0.35, false, u"Описание"},
      {4, u"Канализация-001", 1.25, 0.6, 0.4, 2.5, 0.35, false, u"Описание"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    OldNetwork old;
    old.version = c.version;
    old.shaftDiamDefault = c.version == 1 ? std::vector<double>{2.0} : std::vector<double>{};
    old.pipeLineWidth.clear();
    old.pipeDiamDefault.clear();
    old.nameTextHeight.clear();
    old.direction = c.version == 1 ? AcGePoint2d(0.4, 0) : AcGePoint2d(-1.2, 0);
    RvDbNet net;
    ASSERT_EQ(readRecord(net, oldNetworkBytes(net, old, &db), &db), Acad::eOk);
    EXPECT_EQ(net.versionRvDbNet(), c.version);
    EXPECT_EQ(net.typeNet(), c.typeNet);
    EXPECT_DOUBLE_EQ(net.shaftDiamDefault(), c.shaftDiam);
    EXPECT_DOUBLE_EQ(net.pipeLineWidth(), c.lineWidth);
    EXPECT_DOUBLE_EQ(net.pipeDiamDefault(), c.pipeDiam);
    EXPECT_DOUBLE_EQ(net.nameTextHeight(), c.textHeight);
    EXPECT_DOUBLE_EQ(net.shaftLineWidth(), c.shaftLineWidth);
    EXPECT_EQ(net.direction(), c.direction);
    EXPECT_EQ(net.description(), c.description);
    ASSERT_EQ(net.numSegments(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(storedDiameter(net.segmentInfo(k)), c.pipeDiam) << k;
    EXPECT_EQ(net.numShafts(), 2);
  }
}

// An older network is taken as it is: one of fewer than two vertices read from a file stays, and a
// version 0 record holds nothing.
TEST_F(NetworkOldFormat, OlderNetworksAreNotErased) {
  for (Adesk::Int16 version : {0, 3}) {
    SCOPED_TRACE(version);
    const AcDbObjectId id = rvnttest::appendNet(db, new RvDbNet);
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    OldNetwork old;
    old.version = version;
    old.points = {{4, 5, 0}};
    old.wells = {0};
    old.wellDiameters = {-1.0};
    ASSERT_EQ(readRecord(*net, oldNetworkBytes(*net, old, &db), &db), Acad::eOk);
    EXPECT_FALSE(net->isErased());
    EXPECT_EQ(net->numVerts(), version == 0 ? 0 : 1);
    if (version == 3) {
      // A negative diameter leaves the well's own.
      auto* well = dynamic_cast<RvDbShaft*>(net->vertex(0));
      ASSERT_NE(well, nullptr);
      EXPECT_DOUBLE_EQ(well->shaftDiameter(), 1.0);
    }
  }
}

// One diameter per well, and points that are measures: other records are damaged.
TEST_F(NetworkOldFormat, DamagedArraysAreRefused) {
  OldNetwork fewer;
  fewer.wellDiameters = {1.5};
  OldNetwork notANumber;
  notANumber.points[1].x = std::nan("");
  OldNetwork beyondMeasure;
  beyondMeasure.points[1].y = -2e15;
  for (const OldNetwork& old : {fewer, notANumber, beyondMeasure}) {
    RvDbNet net;
    EXPECT_EQ(readRecord(net, oldNetworkBytes(net, old, &db), &db), Acad::eDwgObjectImproperlyRead);
  }
}

}  // namespace
