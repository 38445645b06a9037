// The layer combo box: the layers of the working drawing, the "0" default, and the check of a typed name.
#include <gtest/gtest.h>

#include "RvUiLayerComboBox.h"
#include "UiTestSupport.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvmessagebox.h"

namespace layercombo_test {

class LayerCombos : public ::testing::Test {
protected:
  void SetUp() override {
    rvMessageBoxes::reset();
    // Init is given no database, so the combo finds its layers through the working one, which must
    // be set first.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    addLayer(u"Оси");
    addLayer(u"Стены");
    AcDbObjectId gone = addLayer(u"Временный");
    AcDbObject* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, gone, AcDb::kForWrite), Acad::eOk);
    // Erasing marks the record but leaves it in the table, which gives the listing something to
    // skip.
    record->erase();
    record->close();
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 160, 200), &holder, 1003));
  }
  void TearDown() override {
    // Done before the members are destroyed, so the host does not keep a pointer to a dead
    // database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    rvMessageBoxes::reset();
  }
  // Once added, the record belongs to the table and is closed, not deleted. The table is closed
  // too, so that the next call can open it for writing. A null id is returned if the table cannot
  // be opened.
  AcDbObjectId addLayer(const char16_t* name) {
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (db.getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    table->add(id, record);
    record->close();
    table->close();
    return id;
  }
  CString text() {
    CString t;
    combo.GetWindowText(t);
    return t;
  }

  AcDbDatabase db;
  rvui_test::Holder holder;
  CRvUiLayerComboBox combo;
};

TEST_F(LayerCombos, InitListsTheLayersOfTheDrawingAndShowsTheName) {
  combo.Init(u"Стены");
  std::vector<CString> names;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString name;
    combo.GetLBText(i, name);
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<CString>{u"0", u"Оси", u"Стены"}));  // the erased layer is left out
  EXPECT_EQ(text(), CString(u"Стены"));
  combo.Init(u"");
  EXPECT_EQ(text(), CString(u"0"));
}

TEST_F(LayerCombos, AnEmptyNameReadsAsZero) {
  // Here an empty text stands for layer "0"; GetLayerNameWithCheck refuses the same text.
  combo.SetWindowText(u"");
  EXPECT_EQ(combo.GetLayerName(), CString(u"0"));
  combo.SetLayerName(u"Оси");
  EXPECT_EQ(combo.GetLayerName(), CString(u"Оси"));
}

TEST_F(LayerCombos, TypedNamesAreCheckedAgainstTheSymbolRules) {
  CString layer(u"прежний");
  // No such layer exists in the drawing, so the check concerns the characters and not whether the
  // layer is there. A blank is allowed.
  combo.SetWindowText(u"Ось 2");
  EXPECT_TRUE(combo.GetLayerNameWithCheck(layer, TRUE));
  EXPECT_EQ(layer, CString(u"Ось 2"));
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  struct Case {
    const char16_t* typed;
    BOOL message;
  };
  // All three names are refused alike: the caller's string is untouched and the focus goes to the
  // combo. The flag decides only whether a message box is shown, so "a<b" fails silently.
  for (const Case& c : {Case{u"Ось*", TRUE}, Case{u"a<b", FALSE}, Case{u"", FALSE}}) {
    rvMessageBoxes::reset();
    // Puts the focus elsewhere, so that finding it in the combo afterwards is the work of this
    // call.
    holder.SetFocus();
    layer = u"прежний";
    combo.SetWindowText(c.typed);
    EXPECT_FALSE(combo.GetLayerNameWithCheck(layer, c.message));
    EXPECT_EQ(layer, CString(u"прежний"));
    EXPECT_EQ(::GetFocus(), combo.m_hWnd);
    ASSERT_EQ(rvMessageBoxes::records().size(), c.message ? 1U : 0U);
    if (!c.message) continue;
    EXPECT_EQ(rvMessageBoxes::records()[0].text,
              u"Неправильный символ в имени слоя.\n\nСледующие символы являются недопустимыми:\n <>/\\\":?*|=`");
    // The icon values share bits, so the whole icon field is masked out before comparing.
    EXPECT_EQ(rvMessageBoxes::records()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
  }
}

}  // namespace layercombo_test
