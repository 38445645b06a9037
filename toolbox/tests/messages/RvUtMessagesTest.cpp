// Messages and resources: the product's caption, the toolbox's strings, automation error texts, layer-name
// validation and the names of the common entity properties.
#include <gtest/gtest.h>

#include <sstream>

#include "acutads.h"
#include "afxres.h"
#include "rvbsServices.h"
#include "rvmessagebox.h"
#include "rvtext.h"
#include "rvutMessages.h"
#include "rvtesttext.h"

namespace {

// Checks the texts the toolbox shows or returns: message boxes, resource strings, automation
// errors, layer-name warnings and property names. Message boxes are not shown but recorded by
// rvMessageBoxes, which also hands back answers queued beforehand. This warning text is the link
// between several tests: it is loaded by id, formatted, printed and finally expected in the box
// for an invalid layer name.
const char16_t* const kLayerWarning =
    u"Неправильный символ в имени слоя.\n\nСледующие символы являются недопустимыми:\n <>/\\\":?*|=`";

class Messages : public ::testing::Test {
protected:
  // Records and queued answers are global, so they are cleared on both sides of a test; otherwise
  // a leftover answer or box would change the counts in the next one.
  void SetUp() override { rvMessageBoxes::reset(); }
  void TearDown() override { rvMessageBoxes::reset(); }
};

TEST_F(Messages, BoxHasTheProductsCaptionUnlessGiven) {
  // The answer must be queued before the box is requested, because the call returns it at once.
  rvMessageBoxes::pushAnswer(IDYES);
  EXPECT_EQ(rvutMessage(u"Продолжить?", MB_YESNO, nullptr, nullptr), IDYES);
  rvutMessage(u"Готово", MB_OK, nullptr, u"Свой заголовок");
  const auto records = rvMessageBoxes::records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].caption, std::u16string(rvbsGetProductNameShort().GetString()));
  EXPECT_EQ(records[0].text, u"Продолжить?");
  EXPECT_EQ(records[1].caption, u"Свой заголовок");
  // The call marks a modal state around the box; zero shows that entering and leaving were
  // balanced for both boxes.
  EXPECT_EQ(rvbsModalStateCount(), 0);
}

TEST_F(Messages, ToolboxStringsWhateverTheCurrentResourceModule) {
  const HINSTANCE before = AfxGetResourceHandle();
  EXPECT_EQ(rvutLoadString(RVUT_IDS_INVALID_LAYER_NAME), CString(kLayerWarning));
  // The toolbox reads from its own module, and the caller's current resource module must be in
  // force again afterwards.
  EXPECT_EQ(AfxGetResourceHandle(), before);
  EXPECT_EQ(rvutLoadString(99999), CString());
}

TEST_F(Messages, FormattedAndPrintedStrings) {
  // The warning has no percent sign, so it passes through the formatting unchanged even though it
  // is used as the format.
  EXPECT_EQ(rvutFormatString(RVUT_IDS_INVALID_LAYER_NAME), CString(kLayerWarning));
  std::ostringstream out;
  acutSetPrintStream(&out);
  rvutPrintf(RVUT_IDS_INVALID_LAYER_NAME);
  // The stream is a local of this test, so printing must be detached from it before it goes out of
  // scope.
  acutSetPrintStream(nullptr);
  EXPECT_EQ(out.str(), rv::toUtf8(kLayerWarning));
}

TEST_F(Messages, LayerNameValidation) {
  EXPECT_TRUE(rvedIsLayerNameValid(u"Дороги 1", true, nullptr));
  EXPECT_TRUE(rvutLoadString(RVUT_IDS_INVALID_LAYER_NAME).GetLength() > 0);
  // With the second argument false the name is refused silently; with true the refusal also shows
  // the warning. That is why only one record exists at the end.
  EXPECT_FALSE(rvedIsLayerNameValid(u"bad|name", false, nullptr));
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  EXPECT_FALSE(rvedIsLayerNameValid(u"bad*name", true, nullptr));
  const auto records = rvMessageBoxes::records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, kLayerWarning);
  EXPECT_EQ(records[0].type, UINT(MB_ICONWARNING));
  EXPECT_EQ(records[0].caption, std::u16string(rvbsGetProductNameShort().GetString()));
}

TEST_F(Messages, AutomationErrorText) {
  const _com_error described(E_FAIL, _bstr_t(u"Нет связи"), _bstr_t(u"Excel"));
  EXPECT_EQ(rvutPrintComError(described),
            CString(u"Ошибка\n\tКод = 80004005\n\tЗначение кода = Unspecified error\n\tИсточник = Excel\n"
                    u"\tОписание = Нет связи\n"));
  const CString bare = rvutPrintComError(_com_error(E_FAIL));
  // The first line, "Ошибка" and its line break, takes 7 characters, so the code line starts at
  // index 7. The source line has to follow it even when the error carries no description.
  EXPECT_EQ(bare.Find(u"\tКод = 80004005\n"), 7);
  EXPECT_GT(bare.Find(u"\tИсточник = "), 7);
}

TEST_F(Messages, CommonPropertyNames) {
  const struct {
    DISPID id;
    const char16_t* text;
  } cases[] = {{1280, u"Цвет"},
               {1302, u"Цвет"},
               {1281, u"Слой"},
               {1282, u"Тип линии"},
               {1283, u"Масштаб типа линий"},
               {1299, u"Стиль печати"},
               {1300, u"Вес линий"},
               {1301, u"Гиперссылка"},
               {1399, u"Материал"},
               {1400, u"Визуальный стиль"}};
  for (const auto& c : cases) {
    BSTR text = nullptr;
    ASSERT_TRUE(rvutGetCommonEntityPropertiesDisplayName(c.id, &text));
    EXPECT_EQ(std::u16string(text), c.text);
    // The caller owns the returned string and frees it.
    SysFreeString(text);
  }
  BSTR none = nullptr;
  EXPECT_FALSE(rvutGetCommonEntityPropertiesDisplayName(1284, &none));
  // An unknown id leaves the output untouched, so there is nothing to free after a false return.
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(rvutProcessPaintMessages(), 0);
}

}  // namespace
