#include "SitePlanTestSupport.h"

#include <unistd.h>

#include <filesystem>

#include "RvBsSettingsDictionary.h"
#include "RvCvObjectsApp.h"
#include "RvCvRegistration.h"
#include "RvDbTableData.h"
#include "RvDbTreeNode.h"
#include "RvPresentationApp.h"
#include "RvStDrawingStorage.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbhatch.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "rvtext.h"

namespace rvcvtest {

void registerSitePlanClasses() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvSitePlanInitClasses();
    return true;
  }();
  (void)registered;
}

void SitePlanDrawingTest::SetUpTestSuite() {
  registerSitePlanClasses();
  rvstStylesApp()->OnkInitAppMsg();
}

void SitePlanDrawingTest::TearDownTestSuite() { rvstStylesApp()->OnkUnloadAppMsg(); }

void SitePlanDrawingTest::openDocument(bool prepared) {
  if (document != nullptr) acDocManager->closeDocument(document);
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  rvstCheckDrawingStorage(document->database());
  if (prepared) { ASSERT_EQ(rvcvObjectsApp()->OnkLoadDwgMsg(), AcRx::kRetOK); }
}

void SitePlanDrawingTest::TearDown() {
  if (document != nullptr) acDocManager->closeDocument(document);
  document = nullptr;
}

AcApDocument* saveAndReopen(AcDbDatabase* db, const std::string& name) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rv_siteplan_" + std::to_string(::getpid()) + "_" + name + ".dwg");
  const std::u16string path = rv::fromUtf8(file.string());
  if (db->saveAs(path.c_str()) != Acad::eOk) return nullptr;
  AcApDocument* reopened = nullptr;
  const Acad::ErrorStatus es = acDocManager->openDocument(path.c_str(), reopened);
  std::filesystem::remove(file);
  return es == Acad::eOk ? reopened : nullptr;
}

std::string recordBytes(const AcDbObject& object, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

Acad::ErrorStatus readRecord(AcDbObject& object, const std::string& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return object.dwgInFields(&filer);
}

std::string withLastVersion(std::string bytes, Adesk::UInt32 version) {
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>((version >> (8 * i)) & 0xFF);
  return bytes;
}

AcDbObjectId nodeEntry(const AcDbObjectId& node, const ACHAR* key) {
  AcDbObjectPointer<RvDbTreeNode> open(node, AcDb::kForRead);
  return open.openStatus() == Acad::eOk ? open->at(key) : AcDbObjectId::kNull;
}

std::vector<std::u16string> nodeKeys(const AcDbObjectId& node) {
  std::vector<std::u16string> keys;
  AcDbObjectPointer<RvDbTreeNode> open(node, AcDb::kForRead);
  if (open.openStatus() != Acad::eOk) return keys;
  for (int i = 0; i < open->count(); ++i) {
    CString key;
    AcDbObjectId id;
    open->at(i, key, id);
    keys.emplace_back(key.GetString());
  }
  return keys;
}

void writeRowsSection(const ACHAR* key, std::initializer_list<std::pair<const ACHAR*, const ACHAR*>> values) {
  RvBsSettingsDictionary store;
  const CString path = CString(u"\\VESTREL\\Genplan\\Blagoystroistvo\\") + key;
  ASSERT_EQ(store.setSection(path, true), Acad::eOk);
  for (const auto& [name, text] : values) {
    if (text[0] == u'#') {
      EXPECT_TRUE(store.write(name, _wtoi(text + 1)));
    } else {
      EXPECT_TRUE(store.write(name, CString(text)));
    }
  }
}

AcDbObjectId addMarkedHatch(AcDbDatabase* db, double x, double y, double width, double height, const resbuf* items) {
  AcDbRegAppTable* apps = nullptr;
  EXPECT_EQ(db->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
  if (!apps->has(u"RVCV_PLOSCHADKA")) {
    auto* app = new AcDbRegAppTableRecord;
    app->setName(u"RVCV_PLOSCHADKA");
    AcDbObjectId appId;
    EXPECT_EQ(apps->add(appId, app), Acad::eOk);
    app->close();
  }
  apps->close();
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults(db);
  hatch->setPattern(AcDbHatch::kPreDefined, u"SOLID");
  AcGePoint2dArray corners;
  for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}})
    corners.append(AcGePoint2d(x + dx, y + dy));
  AcGeDoubleArray bulges;
  for (int i = 0; i < corners.length(); ++i) bulges.append(0.0);
  EXPECT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges), Acad::eOk);
  if (items != nullptr) {
    resbuf* marker = acutBuildList(AcDb::kDxfRegAppName, u"RVCV_PLOSCHADKA", 0);
    marker->rbnext = acutCopyRb(items);
    EXPECT_EQ(hatch->setXData(marker), Acad::eOk);
    acutRelRb(marker);
  }
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, hatch), Acad::eOk);
  hatch->close();
  space->close();
  return id;
}

std::u16string textOf(const COleVariant& value) {
  if (value.vt != VT_BSTR) return u"<not a text>";
  return value.bstrVal != nullptr ? std::u16string(value.bstrVal) : std::u16string();
}

std::vector<std::vector<std::u16string>> hostCells(const AcDbObjectId& table) {
  AcDbObjectIdArray hosts;
  {
    AcDbObjectPointer<RvDbTableData> document(table, AcDb::kForRead);
    if (document.openStatus() == Acad::eOk) hosts = document->acadTableIdArray();
  }
  std::vector<std::vector<std::u16string>> cells;
  for (const AcDbObjectId& hostId : hosts) {
    AcDbObjectPointer<AcDbTable> host(hostId, AcDb::kForRead);
    if (host.openStatus() != Acad::eOk) continue;
    for (int r = 0; r < int(host->numRows()); ++r) {
      cells.emplace_back();
      for (int c = 0; c < int(host->numColumns()); ++c) {
        ACHAR* text = host->textString(r, c);
        cells.back().push_back(text != nullptr ? text : u"");
        acutDelString(text);
      }
    }
  }
  return cells;
}

}  // namespace rvcvtest
