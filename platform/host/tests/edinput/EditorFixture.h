#pragma once
// A new drawing as the current document with an empty input queue and empty editor records; the text
// window's output is kept in `window`.
#include <gtest/gtest.h>

#include <sstream>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "gemat3d.h"
#include "rvedinput.h"
#include "rvtext.h"

class EditorFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = doc->database();
    acutSetPrintStream(&window);
    rvedClearInput();
    rvedClearPromptLog();
    rvedClearGraphicsLog();
    rvedClearTooltipLog();
    rvedClearHostCommandLog();
    acedClearSentStrings();
  }
  void TearDown() override {
    rvedClearInput();
    acutSetPrintStream(nullptr);
    acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
    acDocManager->closeDocument(doc);
  }

  // Types the lines, each ended with Enter.
  static void type(std::initializer_list<const char16_t*> lines) {
    for (const char16_t* line : lines) rvedQueueText(line);
  }

  // A layer made on first use.
  AcDbObjectId layer(const ACHAR* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    if (table->getAt(name, id) != Acad::eOk) {
      auto* record = new AcDbLayerTableRecord();
      record->setName(name);
      EXPECT_EQ(table->add(id, record), Acad::eOk);
      record->close();
    }
    table->close();
    return id;
  }

  // Adds an entity to model space on a layer (made when missing) with a colour index.
  AcDbObjectId add(AcDbEntity* entity, const ACHAR* layerName = u"0", Adesk::UInt16 color = 256) {
    layer(layerName);
    entity->setDatabaseDefaults(db);
    EXPECT_EQ(entity->setLayer(layerName), Acad::eOk);
    entity->setColorIndex(color);
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
  }

  AcDbObjectId addLine(double x0, double y0, double x1, double y1, const ACHAR* layerName = u"0",
                       Adesk::UInt16 color = 256) {
    return add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), layerName, color);
  }

  static AcDbObjectId idOf(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
  }

  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
  std::ostringstream window;
};
