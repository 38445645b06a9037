#pragma once
// What the site-plan module's tests share: the classes registered, a document made current for a test
// with the presentation module's storage (and, when asked, prepared by the site-plan module), records as
// bytes, the nodes of the style tree, and the settings store and marked hatches the lists read.
#include <gtest/gtest.h>

#include <string>

#include "RvCvTypes.h"
#include "acdocman.h"
#include "afxdisp.h"
#include "dbmain.h"

class RvDbSettingsCivil;

namespace rvcvtest {

// The presentation module's classes and the site-plan module's, registered once.
void registerSitePlanClasses();

// A new document, current and working for the test's life, with the drawing storage of the presentation
// module (its Styles and Objects roots); prepared by the site-plan module's drawing load when `prepared`.
class SitePlanDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override { openDocument(true); }
  void TearDown() override;
  // Closes the test's document (if any) and makes a new one.
  void openDocument(bool prepared);
  AcDbDatabase* db() { return document->database(); }
  AcApDocument* document = nullptr;
};

// Saves the drawing to a file of the test's process and opens it as a new current document (the
// drawing-load steps of the modules not run); null when the save or the open fails. The caller closes it.
AcApDocument* saveAndReopen(AcDbDatabase* db, const std::string& name);

// DWG bytes of an object through a file filer of the drawing, and their reading.
std::string recordBytes(const AcDbObject& object, AcDbDatabase* db);
Acad::ErrorStatus readRecord(AcDbObject& object, const std::string& bytes, AcDbDatabase* db);
// The bytes with the last 32-bit item (a class version filed last) set to the value.
std::string withLastVersion(std::string bytes, Adesk::UInt32 version);

// The entry of a key of a tree node; null when the node does not open or lacks it.
AcDbObjectId nodeEntry(const AcDbObjectId& node, const ACHAR* key);
// The keys of a node's entries in their order.
std::vector<std::u16string> nodeKeys(const AcDbObjectId& node);

// Writes the texts and integers (a text starting with "#" is stored as the integer after it) into the
// section "\VESTREL\Genplan\Blagoystroistvo\<key>" of the working drawing's settings store.
void writeRowsSection(const ACHAR* key, std::initializer_list<std::pair<const ACHAR*, const ACHAR*>> values);

// A closed rectangular hatch of the size at the corner, with the marker data items given (null: none) under
// "RVCV_PLOSCHADKA" (registered in the drawing); its id.
AcDbObjectId addMarkedHatch(AcDbDatabase* db, double x, double y, double width, double height, const resbuf* items);

// The text of a text variant; "<not a text>" for a variant of another type.
std::u16string textOf(const COleVariant& value);

// The cell texts of a table document's host tables, row by row.
std::vector<std::vector<std::u16string>> hostCells(const AcDbObjectId& table);

}  // namespace rvcvtest
