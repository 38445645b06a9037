// Host automation wrapper: point variants, screen corners, zooms on the view variables, insertion of
// texts, multiline texts and block references into the current space with colour, layer, style and
// rotation, refused properties reported, colour conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "RvUtAcadX.h"
#include "accmnames.h"
#include "acdocman.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "rvmessagebox.h"

namespace {

// Fixture that gives each test a new document, captured command-line output and an emptied list of
// message boxes. It also saves the view variables before a test and puts them back afterwards,
// because the tests change them freely.
class AcadX : public ::testing::Test {
protected:
  void SetUp() override {
    // The document has to exist first: db is taken from the host's working database on the next
    // line. A failed assertion here skips the test body.
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    acutSetPrintStream(&printed);
    rvMessageBoxes::reset();
    // Saved before SCREENSIZE is set below, so that TearDown restores the value from before the
    // test and not 1024 x 768.
    for (int i = 0; i < kAcadXSavedCount; ++i) saved[i] = get(kAcadXSaved[i]);
    // A 4:3 screen is the starting point of every test; the window zoom in ZoomsSetTheView counts
    // on this ratio.
    setPoint(u"SCREENSIZE", RTPOINT, 1024, 768, 0);
  }
  void TearDown() override {
    // The view variables belong to the process: other tests of the program see the ones they started with.
    for (int i = kAcadXSavedCount - 1; i >= 0; --i) acedSetVar(kAcadXSaved[i], &saved[i]);
    // The stream is a member of the fixture and dies with it, so printing must be detached from it
    // first.
    acutSetPrintStream(nullptr);
    acDocManager->closeDocument(doc);
  }
  // The assertions in these setters leave only the setter, not the calling test, which goes on
  // with the variable unchanged.
  static void setPoint(const ACHAR* name, short type, double x, double y, double z) {
    resbuf rb{};
    rb.restype = type;
    rb.resval.rpoint[0] = x;
    rb.resval.rpoint[1] = y;
    rb.resval.rpoint[2] = z;
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM);
  }
  static void setReal(const ACHAR* name, double value) {
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM);
  }
  static void setShort(const ACHAR* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM);
  }
  static constexpr int kAcadXSavedCount = 5;
  static constexpr const ACHAR* kAcadXSaved[kAcadXSavedCount] = {u"TILEMODE", u"CVPORT", u"SCREENSIZE", u"VIEWSIZE",
                                                                 u"VIEWCTR"};
  // Runs parallel to kAcadXSaved: the value at index i belongs to the name at index i.
  resbuf saved[kAcadXSavedCount]{};
  // Uses EXPECT because ASSERT needs a function returning void. After a failure the caller gets
  // whatever the zeroed buffer holds.
  static resbuf get(const ACHAR* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return rb;
  }
  // Adds a text style and returns its id. Once add succeeds the table owns the record, so the
  // record is closed and not deleted. Both are closed before returning, which leaves them free to
  // be opened by the wrapper under test.
  AcDbObjectId addStyle(const ACHAR* name, double oblique, double xScale) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord();
    record->setName(name);
    record->setObliquingAngle(oblique);
    record->setXScale(xScale);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  // The owner of an entity is the block table record it was appended to, so this id tells whether
  // it landed in model space or paper space.
  AcDbObjectId ownerOf(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId owner = e->ownerId();
    e->close();
    return owner;
  }

  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
  std::ostringstream printed;
};

// A 2D point still fills three elements: the array runs from index 0 to 2 and Z is 0. The start
// values -1 and 99 make sure that a call which writes nothing is noticed.
TEST_F(AcadX, PointVariantsHoldThreeDoubles) {
  VARIANT v;
  RvUtAcadX::CreateVARIANTpoint(AcGePoint2d(1.5, -2.0), v);
  EXPECT_EQ(v.vt, 0x2005);
  LONG lo = -1, hi = -1;
  SafeArrayGetLBound(v.parray, 1, &lo);
  SafeArrayGetUBound(v.parray, 1, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 2);
  const double expected[] = {1.5, -2.0, 0.0};
  for (LONG i = 0; i < 3; ++i) {
    double d = 99;
    SafeArrayGetElement(v.parray, &i, &d);
    EXPECT_EQ(d, expected[i]);
  }
  // The variant owns its array, and clearing it releases the array.
  VariantClear(&v);
}

// 1000 x 500 pixels, a view 50 high around (100, 200): half width 1000 * 50 / 500 / 2 = 50.
TEST_F(AcadX, ScreenCornersFromTheViewVariables) {
  setPoint(u"SCREENSIZE", RTPOINT, 1000, 500, 0);
  setReal(u"VIEWSIZE", 50);
  setPoint(u"VIEWCTR", RT3DPOINT, 100, 200, 0);
  RvUtAcadX x;
  AcGePoint3d a, b;
  ASSERT_EQ(x.getScreenCorners(a, b), 1);
  // The first corner is the upper left and the second the lower right. The half height is 50 / 2 =
  // 25, so Y runs from 200 + 25 = 225 down to 200 - 25 = 175.
  EXPECT_EQ(a, AcGePoint3d(50, 225, 0));
  EXPECT_EQ(b, AcGePoint3d(150, 175, 0));
}

TEST_F(AcadX, ZoomsSetTheView) {
  // Differs from the 12 and 30 set later, so each zoom has to change the value to pass.
  setReal(u"VIEWSIZE", 40);
  RvUtAcadX x;
  x.ZoomCenter(AcGePoint3d(5, 6, 0), 0.0);  // keeps the size
  EXPECT_EQ(get(u"VIEWSIZE").resval.rreal, 40.0);
  EXPECT_EQ(get(u"VIEWCTR").resval.rpoint[0], 5.0);
  x.ZoomCenter(AcGePoint3d(5, 6, 0), 12.0);
  EXPECT_EQ(get(u"VIEWSIZE").resval.rreal, 12.0);
  // A window 40 wide and 10 high on a 4:3 screen: the width decides, 40 / (4/3) = 30.
  x.ZoomWindow(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 10, 0));
  // The height of 10 alone would need a view only 10 high; the larger of 10 and 30 is taken so
  // that the whole window fits.
  EXPECT_DOUBLE_EQ(get(u"VIEWSIZE").resval.rreal, 30.0);
  // The view centre is the middle of the window: (0 + 40) / 2 = 20 and (0 + 10) / 2 = 5.
  EXPECT_EQ(get(u"VIEWCTR").resval.rpoint[0], 20.0);
  EXPECT_EQ(get(u"VIEWCTR").resval.rpoint[1], 5.0);
  // Only the difference counts, as earlier calls may already have raised the counter.
  const int regens = rvAcadRegenCount();
  x.Regen();
  EXPECT_EQ(rvAcadRegenCount(), regens + 1);
  // No viewport entities here: refused, shown in a box.
  EXPECT_EQ(x.ZoomCenterInPViewPort(12345, AcGePoint2d(0, 0), 1.0), 0);
  // SetUp emptied the records, so the one box found here comes from this test, and the zooms
  // before it showed none.
  EXPECT_EQ(rvMessageBoxes::records().size(), 1u);
}

TEST_F(AcadX, TextTakesColourLayerStyleAndRotation) {
  // Obliquing 0.25 and width factor 0.8 are not the defaults of a new text. Finding them on the
  // entity shows that they were copied from the style and not merely that the style was assigned.
  addStyle(u"Наклон", 0.25, 0.8);
  RvUtAcadX x;
  const AcDbObjectId id = x.InsertText(u"Текст", AcGePoint3d(1, 2, 0), 2.5, 0.5, CString(u"10,20,30"), u"0", u"Наклон");
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(ownerOf(id), db->modelSpaceId());
  AcDbText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(text->position(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(text->height(), 2.5);
  EXPECT_EQ(text->rotation(), 0.5);
  EXPECT_EQ(text->oblique(), 0.25);
  EXPECT_EQ(text->widthFactor(), 0.8);
  // Red and blue are checked because they would trade places if the channel order were reversed.
  EXPECT_EQ(text->color().red(), 10);
  EXPECT_EQ(text->color().blue(), 30);
  text->close();
  // With every property accepted nothing may be printed; the next test covers the opposite case.
  EXPECT_TRUE(printed.str().empty());
}

// "-1" and index -1 leave the colour; a refused layer is reported and the text is still made.
TEST_F(AcadX, UnchangedColoursAndReportedRefusals) {
  RvUtAcadX x;
  // The colour can be passed as text or as an index. Texts a and b cover "no change" in both
  // forms, and c shows that a real index is applied.
  const AcDbObjectId a = x.InsertText(u"a", AcGePoint3d(0, 0, 0), 1, 0, CString(u"-1"), u"", u"");
  const AcDbObjectId b = x.InsertText(u"b", AcGePoint3d(0, 0, 0), 1, 0, -1, u"Нет такого", u"");
  const AcDbObjectId c = x.InsertText(u"c", AcGePoint3d(0, 0, 0), 1, 0, 3, u"", u"");
  for (AcDbObjectId id : {a, b, c}) ASSERT_FALSE(id.isNull());
  AcDbText* text = nullptr;
  // One pointer serves all three texts in turn, and each text is closed before the next is opened.
  ASSERT_EQ(acdbOpenObject(text, a, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(text->color().isByLayer());
  text->close();
  ASSERT_EQ(acdbOpenObject(text, b, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(text->color().isByLayer());
  // The unknown layer name leaves the text on layer 0.
  EXPECT_EQ(text->layerId(), db->layerZero());
  text->close();
  ASSERT_EQ(acdbOpenObject(text, c, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(text->colorIndex(), 3);
  text->close();
  // Only a part of the message is looked for, so its remaining wording may change without breaking
  // the test.
  EXPECT_NE(printed.str().find("Ошибка"), std::string::npos);
}

TEST_F(AcadX, ColourBookColourOrNothing) {
  // Colour books are not tied to the document, so closing it does not remove them; the test clears
  // them itself at the end.
  rvcmAddColorBookColor(u"Книга", u"Синий", 0, 0, 200);
  RvUtAcadX x;
  const AcDbObjectId known = x.InsertText(u"a", AcGePoint3d(0, 0, 0), 1, 0, CString(u"Книга|Синий"), u"", u"");
  // The book exists but the colour does not: the text is still created and stays ByLayer.
  const AcDbObjectId unknown = x.InsertText(u"b", AcGePoint3d(0, 0, 0), 1, 0, CString(u"Книга|Нет"), u"", u"");
  AcDbText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, known, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(text->color().blue(), 200);
  text->close();
  ASSERT_EQ(acdbOpenObject(text, unknown, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(text->color().isByLayer());
  text->close();
  rvcmClearColorBooks();
}

TEST_F(AcadX, MTextHasBackgroundAndHeight) {
  RvUtAcadX x;
  // The escaped backslash leaves \P in the contents, the paragraph break of multiline text. The
  // colour text "2" is read as a colour index.
  const AcDbObjectId id = x.InsertMText(u"Много\\Pстрок", AcGePoint3d(3, 4, 0), 3.5, 0.0, CString(u"2"), u"", u"");
  AcDbMText* mtext = nullptr;
  ASSERT_EQ(acdbOpenObject(mtext, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(mtext->textHeight(), 3.5);
  EXPECT_TRUE(mtext->backgroundFillOn());
  double scale = 0;
  EXPECT_EQ(mtext->getBackgroundScaleFactor(scale), Acad::eOk);
  // A factor of 1.0 keeps the background to the size of the text, without a margin around it.
  EXPECT_EQ(scale, 1.0);
  EXPECT_EQ(mtext->colorIndex(), 2);
  mtext->close();
}

TEST_F(AcadX, BlocksAndTheCurrentSpace) {
  RvUtAcadX x;
  // An unknown block name gives a null id and no reference.
  EXPECT_TRUE(x.InsertBlock(u"НЕТ", AcGePoint3d(0, 0, 0), 0, AcGeScale3d(1, 1, 1), 1, u"", u"").isNull());
  AcDbBlockTable* table = nullptr;
  // An empty definition is enough to be referenced. The record and the table are closed before
  // InsertBlock has to look the name up.
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(u"Знак");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  block->close();
  table->close();
  const AcDbObjectId ref = x.InsertBlock(u"Знак", AcGePoint3d(7, 8, 0), 0.25, AcGeScale3d(2, 2, 2), 5, u"", u"");
  ASSERT_FALSE(ref.isNull());
  AcDbBlockReference* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, ref, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(r->blockTableRecord(), blockId);
  EXPECT_EQ(r->position(), AcGePoint3d(7, 8, 0));
  EXPECT_EQ(r->rotation(), 0.25);
  EXPECT_EQ(r->colorIndex(), 5);
  r->close();
  // Paper space without a model-space viewport: paper space; with one: model space.
  setShort(u"TILEMODE", 0);
  // CVPORT 1 stands for paper space itself; higher numbers stand for viewports. Together with
  // TILEMODE 0 this decides the space new entities go to.
  setShort(u"CVPORT", 1);
  const AcDbObjectId onPaper = x.InsertText(u"p", AcGePoint3d(0, 0, 0), 1, 0, -1, u"", u"");
  EXPECT_EQ(ownerOf(onPaper), db->paperSpaceId());
  setShort(u"CVPORT", 2);
  const AcDbObjectId inModel = x.InsertText(u"m", AcGePoint3d(0, 0, 0), 1, 0, -1, u"", u"");
  EXPECT_EQ(ownerOf(inModel), db->modelSpaceId());
  setShort(u"TILEMODE", 1);
}

TEST_F(AcadX, ColourConversionBothWays) {
  RvCmColor colour;
  colour.setRGB(1, 2, 3);
  IAcadAcCmColorPtr com;
  // Attach takes over the reference the new object starts with and adds none, so the smart
  // pointer's release frees it.
  com.Attach(new IAcadAcCmColor());
  RvUtAcadX::UpdateComColorByAcCmColor(colour, com);
  // The cast lets both sides be compared as the same unsigned bit pattern, which covers the colour
  // method as well as the RGB part.
  EXPECT_EQ(static_cast<unsigned int>(com->GetEntityColor()), colour.color());
  const RvCmColor back = RvUtAcadX::ConvertComColorToAcCmColor(com);
  EXPECT_EQ(back.color(), colour.color());
}

}  // namespace
