// The create-layer dialog run by a scripted user: the layer it creates and the names it refuses.
#include <gtest/gtest.h>

#include <string>

#include "RvBsDlgGetLayer.h"
#include "RvUiPropKinds.h"
#include "UiTestSupport.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvmessagebox.h"

namespace layerdialog_test {

class LayerDialog : public ::testing::Test {
protected:
  void SetUp() override {
    rvUi::clear();
    rvMessageBoxes::reset();
    // The new document comes first, so that the working database read next is that document's.
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    dialog.m_pDatabase = db;
  }
  void TearDown() override {
    acDocManager->closeDocument(doc);
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  // The value cell of a row of the dialog's grid.
  static CRvUiProp* cell(CWnd* d, RvBsDlgGetLayer::Row row) {
    auto* self = static_cast<RvBsDlgGetLayer*>(d);
    // The grid's first property holds the rows as sub-properties, indexed by the Row values, and
    // sub-value 0 of a row is its editable cell. A change to the grid's nesting or to the order of
    // Row has to be matched here.
    return self->m_grid.GetProperty(0)->GetSubProp(int(row))->GetSubValue(0);
  }
  static rvUi::Step setName(const char16_t* name) {
    // The name is set from a step because the grid has its rows only while the dialog is running.
    return rvUi::run("name", [name](CWnd* d) { cell(d, RvBsDlgGetLayer::RowName)->SetValue(_variant_t(name)); });
  }
  // The layer record of a name, read back.
  struct Read {
    // The found flag tells a missing layer from one whose properties happen to equal these
    // defaults.
    bool found = false, off = false, locked = false, frozen = false, plottable = false;
    int weight = 0, colorIndex = 0;
    AcDbObjectId lineType;
  };
  // Reads the layer from the drawing's table, not from the dialog, so the test sees what was
  // really stored. The record is closed only if getAt opened it; the table is closed either way.
  Read readLayer(const char16_t* name) {
    Read r;
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return r;
    AcDbLayerTableRecord* record = nullptr;
    if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
      r.found = true;
      r.off = record->isOff();
      r.locked = record->isLocked();
      r.frozen = record->isFrozen();
      r.plottable = record->isPlottable();
      r.weight = int(record->lineWeight());
      r.colorIndex = record->color().colorIndex();
      r.lineType = record->linetypeObjectId();
      record->close();
    }
    table->close();
    return r;
  }
  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
  RvBsDlgGetLayer dialog;
};

TEST_F(LayerDialog, CreatesTheLayerWithTheRowsValues) {
  CString plotStyleShown;
  // Starts as TRUE so that the final check fails unless the step has read the cell.
  BOOL plotStyleEnabled = TRUE;
  rvUi::push(setName(u"Оси"));
  rvUi::push(rvUi::run("switch off and lock", [&](CWnd* d) {
    cell(d, RvBsDlgGetLayer::RowOn)->SetValue(_variant_t(false));
    cell(d, RvBsDlgGetLayer::RowLocked)->SetValue(_variant_t(true));
    // Sampled while the dialog is open, then compared after DoModal has returned.
    plotStyleShown = cell(d, RvBsDlgGetLayer::RowPlotStyle)->FormatProperty();
    plotStyleEnabled = cell(d, RvBsDlgGetLayer::RowPlotStyle)->IsEnabled();
    auto* self = static_cast<RvBsDlgGetLayer*>(d);
    rvui_test::writeWindowPicture(self->m_grid, "create_layer_grid.png");
  }));
  rvUi::push(rvUi::command(IDOK));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(rvMessageBoxes::records().size(), 0u);
  EXPECT_FALSE(dialog.m_idCreatedLayer.isNull());
  const Read r = readLayer(u"Оси");
  ASSERT_TRUE(r.found);
  EXPECT_TRUE(r.off);
  EXPECT_TRUE(r.locked);
  // Rows the script did not touch give the layer their initial values: not frozen, plotted, weight
  // -3 and colour 7.
  EXPECT_FALSE(r.frozen);
  EXPECT_TRUE(r.plottable);
  EXPECT_EQ(r.weight, -3);
  EXPECT_EQ(r.colorIndex, 7);
  EXPECT_TRUE(dialog.m_strPlotStyle.IsEmpty());  // the disabled row's caption is not taken
  EXPECT_TRUE(plotStyleShown.IsEmpty());
  EXPECT_FALSE(plotStyleEnabled);
}

TEST_F(LayerDialog, ForbiddenCharactersAndTakenNamesKeepTheDialogOpen) {
  const struct {
    const char16_t* name;
    const char16_t* firstLine;
  } cases[] = {{u"a;b", u"Недопустимые символы в имени слоя."}, {u"0", u"Недопустимое имя слоя."}};
  // "a;b" fails on its character, while "0" is well formed but already taken, since a drawing has
  // that layer from the start.
  for (const auto& c : cases) {
    rvMessageBoxes::clearRecords();
    RvBsDlgGetLayer run;
    run.m_pDatabase = db;
    rvUi::push(setName(c.name));
    rvUi::push(rvUi::command(IDOK));
    // A refused OK leaves the dialog running, so the script needs this step to end it. Had OK been
    // accepted, DoModal would have returned IDOK and the check below would fail.
    rvUi::push(rvUi::command(IDCANCEL));
    EXPECT_EQ(run.DoModal(), IDCANCEL);
    const auto records = rvMessageBoxes::records();
    ASSERT_EQ(records.size(), 1u) << CString(c.name).ToUtf8();
    // Only the opening line is compared here, as the rest of the text differs between the two
    // refusals.
    EXPECT_EQ(records[0].text.substr(0, std::u16string(c.firstLine).size()), std::u16string(c.firstLine));
    EXPECT_NE(records[0].type & MB_ICONWARNING, 0u);
    EXPECT_TRUE(run.m_idCreatedLayer.isNull());
  }
  // Relies on "0" being the last case: the records are cleared at the start of each pass, so only
  // its message is left.
  EXPECT_EQ(
      rvMessageBoxes::records()[0].text,
      std::u16string(u"Недопустимое имя слоя.\n\nИмя слоя должно быть уникальным в данном сеансе редактирования."));
}

TEST_F(LayerDialog, ADrawingWithoutALayerTableIsReportedAndNothingIsCreated) {
  dialog.m_pDatabase = nullptr;
  // With no database OK must show one message and leave the dialog open; the queued Cancel then
  // closes it with the created id still null.
  rvUi::push(rvUi::command(IDOK));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // not closed as accepted
  ASSERT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_TRUE(dialog.m_idCreatedLayer.isNull());
}

}  // namespace layerdialog_test
