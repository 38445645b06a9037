// Filing of the storage map and the station data set: save and reload, refused versions and counts,
// the bucket table, and damaged records.
#include <string>
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvDbStationDataSet.h"
#include "RvDbStorageMap.h"
#include "dbents.h"
#include "rvdamage.h"


namespace {
// Runs every filing test in memory against the database of the base fixture. fileOut or the
// hand-built mapRecord makes the bytes of a record and fileIn reads them into another object, so
// what the object holds afterwards shows what the reader kept, replaced or refused.
class StorageRecordsTest : public PresentationTest {
protected:
  // This hides the base function of the same name, so the base set-up has to be called by hand.
  // Both rxInit calls must come before acrxBuildClassHierarchy, which links the newly registered
  // classes into the runtime class tree.
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvDbStationDataSet::rxInit();
    RvDbStorageMap::rxInit();
    acrxBuildClassHierarchy();
  }
  // Each call appends another line, so two calls give two different ids and a swapped or replaced
  // value shows up in a comparison.
  AcDbObjectId lineId() { return appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0))); }
};

// Pairs come in the order of the table's own walk and are not sorted, so a comparison with several
// pairs depends on that order as well as on the content. An empty map has a null start position
// and gives an empty vector.
std::vector<std::pair<int, AcDbObjectId>> pairsOf(const RvDbStorageMap& map) {
  std::vector<std::pair<int, AcDbObjectId>> pairs;
  POSITION position = map.mMap.GetStartPosition();
  while (position) {
    int key = 0;
    AcDbObjectId id;
    map.mMap.GetNextAssoc(position, key, id);
    pairs.emplace_back(key, id);
  }
  return pairs;
}

// A storage map record written by hand: the object's own fields, the version, then the count and
// the pairs as given.
std::vector<Adesk::UInt8> mapRecord(AcDbDatabase* db, Adesk::UInt32 version, Adesk::Int32 count,
                                    const std::vector<std::pair<int, AcDbObjectId>>& pairs) {
  RvDbStorageMap source;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The qualified call writes only the base object's part. The virtual one would add the map's
  // current version and pairs, leaving no room for the version under test.
  source.AcDbObject::dwgOutFields(&filer);
  filer.writeUInt32(version);
  // A version 0 record ends with the version number, so count and pairs are ignored for it.
  if (version != 0) {
    // The count is written as given and not taken from pairs.size(), which lets a test store a
    // count of -1 with no pairs behind it.
    filer.writeInt32(count);
    for (const auto& [key, id] : pairs) {
      filer.writeInt32(key);
      filer.writeSoftPointerId(AcDbSoftPointerId(id));
    }
  }
  return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
}

TEST_F(StorageRecordsTest, NewMapHas5000Buckets) {
  RvDbStorageMap map;
  EXPECT_GE(map.mMap.GetHashTableSize(), 5000u);
  EXPECT_EQ(map.mMap.GetCount(), 0);
}

TEST_F(StorageRecordsTest, MapSavedAndReloadedKeepsEveryPairWithBucketsForItsCount) {
  const AcDbObjectId a = lineId(), b = lineId();
  RvDbStorageMap source;
  source.mMap.SetAt(1, a);
  source.mMap.SetAt(7, b);
  const auto bytes = fileOut(&source, &db);
  RvDbStorageMap loaded;
  loaded.mMap.SetAt(99, a);  // replaced by what is read
  ASSERT_EQ(fileIn(&loaded, bytes, &db), Acad::eOk);
  EXPECT_EQ(pairsOf(loaded), (std::vector<std::pair<int, AcDbObjectId>>{{1, a}, {7, b}}));
  EXPECT_GE(loaded.mMap.GetHashTableSize(), 2u);  // at least 1.2 x 2, truncated
  rvdamage::writeSeed("frame_records", "storage-map", std::string(bytes.begin(), bytes.end()));
}

// Versions 0, 2 and 44 are read, while 1 and 45 are turned into a proxy. A negative count under
// the accepted version 44 is reported as an improperly read object instead.
TEST_F(StorageRecordsTest, StoredVersionsAndCounts) {
  const AcDbObjectId a = lineId();
  struct Case {
    Adesk::UInt32 version;
    Adesk::Int32 count;
    int pairs;
    Acad::ErrorStatus status;
    int loadedPairs;  // -1: the map keeps what it held
  } cases[] = {
      {0, 0, 0, Acad::eOk, 0},
      {44, 0, 0, Acad::eOk, 0},
      {2, 1, 1, Acad::eOk, 1},
      {1, 1, 1, Acad::eMakeMeProxy, -1},
      {45, 1, 1, Acad::eMakeMeProxy, -1},
      {44, -1, 0, Acad::eDwgObjectImproperlyRead, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " count " << c.count);
    std::vector<std::pair<int, AcDbObjectId>> pairs;
    // With one pair the key is 3, which differs from the 5 already in the map and the 11 added
    // later, so no count is hidden by a key collision.
    for (int i = 0; i < c.pairs; ++i) pairs.emplace_back(i + 3, a);
    RvDbStorageMap loaded;
    // This pair tells the two outcomes apart: a refused record must leave it in place, while an
    // accepted one must drop it, even a version 0 record that brings no pairs.
    loaded.mMap.SetAt(5, a);
    EXPECT_EQ(fileIn(&loaded, mapRecord(&db, c.version, c.count, pairs), &db), c.status);
    if (c.loadedPairs < 0) {
      EXPECT_EQ(pairsOf(loaded), (std::vector<std::pair<int, AcDbObjectId>>{{5, a}}));
    } else {
      EXPECT_EQ(static_cast<int>(loaded.mMap.GetCount()), c.loadedPairs);
      // An empty table read from the drawing still takes pairs: it has at least one bucket.
      EXPECT_GE(loaded.mMap.GetHashTableSize(), 1u);
      // A stored count of 0 times 1.2 gives 0 buckets, so the size needs a floor of one before a
      // key can be placed. Key 11 is new in each accepted case, so the count must grow by exactly
      // one.
      loaded.mMap.SetAt(11, a);
      EXPECT_EQ(static_cast<int>(loaded.mMap.GetCount()), c.loadedPairs + 1);
    }
  }
}

TEST_F(StorageRecordsTest, LaterPairWithTheSameKeyReplacesTheEarlier) {
  const AcDbObjectId a = lineId(), b = lineId();
  RvDbStorageMap loaded;
  // The stored count is the number of pairs written, not of distinct keys: 2 is read here and one
  // entry remains.
  ASSERT_EQ(fileIn(&loaded, mapRecord(&db, 44, 2, {{4, a}, {4, b}}), &db), Acad::eOk);
  EXPECT_EQ(pairsOf(loaded), (std::vector<std::pair<int, AcDbObjectId>>{{4, b}}));
}

TEST_F(StorageRecordsTest, DamagedMapRecordsAreRefusedOrReadWithoutHarm) {
  const AcDbObjectId a = lineId(), b = lineId();
  RvDbStorageMap source;
  source.mMap.SetAt(1, a);
  source.mMap.SetAt(7, b);
  const auto bytes = fileOut(&source, &db);
  const std::string valid(bytes.begin(), bytes.end());
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbStorageMap loaded;
    loaded.mMap.SetAt(5, a);
    // A prefix cut inside the second pair already holds a complete first one, yet the map must
    // still show only key 5. The reader therefore has to finish the whole record before it touches
    // the map.
    EXPECT_NE(fileIn(&loaded, std::vector<Adesk::UInt8>(prefix.begin(), prefix.end()), &db), Acad::eOk);
    EXPECT_EQ(pairsOf(loaded), (std::vector<std::pair<int, AcDbObjectId>>{{5, a}}));
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbStorageMap loaded;
    // The status is not checked, because a changed byte may still give a readable record, for
    // instance one with another key. The step only requires that reading returns.
    fileIn(&loaded, std::vector<Adesk::UInt8>(changed.begin(), changed.end()), &db);
  });
}

TEST_F(StorageRecordsTest, StationDataSetKeepsNameAndDescriptionAndRefusesNewerVersions) {
  RvDbStationDataSet source;
  source.setName(u"Пикеты трассы");
  source.setDescription(u"основной набор");
  const auto bytes = fileOut(&source, &db);
  RvDbStationDataSet loaded;
  ASSERT_EQ(fileIn(&loaded, bytes, &db), Acad::eOk);
  EXPECT_EQ(loaded.name(), CString(u"Пикеты трассы"));
  EXPECT_EQ(loaded.description(), CString(u"основной набор"));
  rvdamage::writeSeed("frame_records", "station-data-set", std::string(bytes.begin(), bytes.end()));

  for (Adesk::UInt32 version : {0u, 2u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    // Only the style object's part is written here, so the data set's own version number can be
    // chosen. Version 0 is accepted with nothing after it, and version 2 is refused.
    source.RvDbStyleObject::dwgOutFields(&filer);
    filer.writeUInt32(version);
    RvDbStationDataSet again;
    EXPECT_EQ(fileIn(&again, std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size()), &db),
              version == 0 ? Acad::eOk : Acad::eMakeMeProxy);
  }
  const std::string valid(bytes.begin(), bytes.end());
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbStationDataSet damaged;
    EXPECT_NE(fileIn(&damaged, std::vector<Adesk::UInt8>(prefix.begin(), prefix.end()), &db), Acad::eOk);
  });
}

TEST_F(StorageRecordsTest, StationDataSetCopiesTheStyledFields) {
  RvDbStationDataSet source;
  source.setName(u"Набор");
  source.setDescription(u"описание");
  RvDbStationDataSet copy(source);
  EXPECT_EQ(copy.name(), CString(u"Набор"));
  EXPECT_EQ(copy.description(), CString(u"описание"));
  RvDbStationDataSet assigned;
  // The object is built empty first, so its description can only have come through the assignment
  // operator, a separate path from the copy constructor above.
  assigned = source;
  EXPECT_EQ(assigned.description(), CString(u"описание"));
}
}  // namespace
