#pragma once
// Helpers of the geology module's tests: the classes registered, a fixture with its own working drawing,
// the geology branch of the style tree built by hand, sites, elements, boreholes and aquifers made and
// registered as a command would, and records filed to bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologySite.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gepnt3d.h"
#include "rvtesttext.h"

namespace rvgotest {

// Registers the presentation, alignment, profile, piping, section and geology classes (repeated calls do nothing).
void registerClasses();

// The geology branch laid out as the style manager lays it: "Geology" under the styles root, the folders
// of every style type the settings name (with an element style "Стандартный" in the element folder and
// plain stand-in styles "Стандартный" in the others), and, when asked, the settings filled by their
// defaults under "Geology_Settings". The working drawing must be `db`.
struct GeologyBranch {
  std::map<int, AcDbObjectId> folders;
  std::map<int, AcDbObjectId> standards;
  AcDbObjectId settings;
};
GeologyBranch addGeologyBranch(AcDbDatabase& db, bool withSettings = true);
// A new object added to the drawing and entered in the folder under the key as an owned entry; its id.
AcDbObjectId addOwnedEntry(AcDbDatabase& db, const AcDbObjectId& folderId, const CString& key, AcDbObject* object);

// A site in the named objects dictionary under the key; its id.
AcDbObjectId addSite(AcDbDatabase& db, const CString& key = u"Площадка");
// An element of the name listed by the site (through updateReferences); its id.
AcDbObjectId addElement(AcDbDatabase& db, const AcDbObjectId& siteId, const CString& name,
                        const AcDbObjectId& styleId = AcDbObjectId::kNull);
// A borehole of the name at the mouth with the layers (element, power), in model space and listed by the
// site; its id.
AcDbObjectId addBorehole(AcDbDatabase& db, const AcDbObjectId& siteId, const CString& name, const AcGePoint3d& mouth,
                         const std::vector<std::pair<AcDbObjectId, double>>& layers = {});
// A column window of the name in model space, showing no borehole; its id.
AcDbObjectId addColumnWindow(AcDbDatabase& db, const CString& name);
// An aquifer of the name owned and listed by the site; its id.
AcDbObjectId addAquifer(AcDbDatabase& db, const AcDbObjectId& siteId, const CString& name);

// Whether the object is erased (opened with erased objects); false when it does not open.
bool isErased(const AcDbObjectId& id);

// The bytes an object or record files, and a record read from bytes (ids resolved in the drawing).
template <class Record>
std::string recordBytes(const Record& record, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readRecord(Record& record, const std::string& bytes, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

// Saves the drawing to bytes and reads them into `back`; false when the save or the read failed.
bool saveAndReopen(AcDbDatabase& db, AcDbDatabase& back);
// The object in `back` with the handle of `id` in the first drawing.
AcDbObjectId sameIn(AcDbDatabase& back, const AcDbObjectId& id);

// Where a drawing point lands in a picture drawn at a scale (pixels per unit) with a margin around the
// extents lo-hi, written as the picture writes coordinates ("x,y", at most three decimals).
struct PictureFrame {
  AcGePoint3d lo, hi;
  double scale, margin;
  std::string at(double x, double y) const {
    return number(margin + (x - lo.x) * scale) + ',' + number(margin + (hi.y - y) * scale);
  }
  static std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
  }
};

// A fixture with the classes registered and its own drawing as the working drawing.
class GeologyDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

}  // namespace rvgotest
