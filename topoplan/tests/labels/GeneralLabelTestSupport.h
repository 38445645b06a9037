#pragma once
// What the tests of the general labels, the settings and the managers share: a working drawing with the
// product's storage roots, the nodes of the module's style kinds made as the module makes them, label
// styles of text components placed in those nodes, entities in model space, and the answers of value
// callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TopoplanTestSupport.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbmain.h"
#include "RvStFeatureData.h"

class AcDbEntity;
class RvDbTableData;
class RvStValue;

namespace rvtclabeltest {

// A text component of a test label style: its contents (field templates welcome) at an anchor of the
// labelled object.
struct TextSpec {
  CString contents;
  unsigned int anchor = 0;
  // Across the label's direction, in drawing units.
  double offsetY = 0.0;
};

// The drawing's node of a style kind, made with its parents (captions and sorting of the module's kinds)
// when missing; the drawing must hold the product's storage roots.
AcDbObjectId makeStyleNode(AcDbDatabase* db, int kind);
// A label style of the texts (height 1, drawing units, layer 0) under the name in the kind's node.
AcDbObjectId addLabelStyle(AcDbDatabase* db, int kind, const CString& name, const std::vector<TextSpec>& texts);
// Appends the entity to model space and closes it; its id.
AcDbObjectId appendEntity(AcDbDatabase* db, AcDbEntity* entity);
// A field template "<[name(P<decimals>)]>" of a value of the kind, so that pictures show plain numbers.
CString fieldText(int kind, const ACHAR* name, int decimals);

// Writes the drawing's version record (made when missing; -1 removes it); the drawing holds the product's
// dictionary.
void setDrawingVersion(AcDbDatabase* db, int version);

// What a value callback answered.
struct Answer {
  int result = 0;
  COleVariant value;
  double number() const;
  std::u16string text() const;
};
// A plain callback or one bound to its context ({function, context}).
Answer ask(const RvStFeatureData::ValueCallback& callback, const CString& name);
// Makes the row the table writes, as writing it does (-1: none).
void setCurrentRow(const RvDbTableData& table, int row);

// The module's classes and the presentation module's curve station-offset converter registered once.
void registerLabelTestClasses();

// The module's classes registered, a fresh working drawing with the product's storage roots.
class GeneralLabelTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  AcDbDatabase* db() { return drawing.db(); }

  rvtctest::WorkingDrawing drawing;
};

}  // namespace rvtclabeltest
