// The colour dialog answered from the input queue: colour texts confirm, everything else cancels and
// leaves the colour alone.
#include "EditorFixture.h"
#include "accmnames.h"
#include "dbcolor.h"

namespace {

class ColorDialog : public EditorFixture {
protected:
  AcCmColor start() {
    AcCmColor c;
    c.setColorIndex(5);
    return c;
  }
};

TEST_F(ColorDialog, ColourTextsConfirmThatColour) {
  rvcmAddColorBookColor(u"RAL CLASSIC", u"RAL 3020", 204, 6, 5);
  struct Case {
    const char16_t* answer;
    bool allowMeta;
    Adesk::UInt32 packed;
  };
  // Packed colours: method byte (0xC3 index, 0xC2 RGB, 0xC0 ByLayer, 0xC1 ByBlock), then red, green, blue.
  const Case cases[] = {{u"3", false, 0xC3000003u},
                        {u"200,100,50", false, 0xC2C86432u},
                        {u"RAL CLASSIC|RAL 3020", false, 0xC2CC0605u},
                        {u"256", true, 0xC0000100u},
                        {u"ПоБлоку", true, 0xC1000000u}};
  for (const Case& c : cases) {
    rvedClearInput();
    type({c.answer});
    AcCmColor color = start();
    EXPECT_TRUE(acedSetColorDialogTrueColor(color, c.allowMeta, AcCmColor())) << rv::toUtf8(c.answer);
    EXPECT_EQ(color.getRGBM(), c.packed) << rv::toUtf8(c.answer);
  }
  rvcmClearColorBooks();
}

TEST_F(ColorDialog, CancelEnterOtherTextsAndForbiddenMetaColoursLeaveTheColour) {
  const char16_t* answers[] = {u"", u"не цвет", u"300", u"RAL CLASSIC|нет такого", u"256", u"0"};
  for (const char16_t* answer : answers) {
    rvedClearInput();
    type({answer});
    AcCmColor color = start();
    EXPECT_FALSE(acedSetColorDialogTrueColor(color, false, AcCmColor())) << rv::toUtf8(answer);
    EXPECT_EQ(color.colorIndex(), 5) << rv::toUtf8(answer);
  }
  rvedClearInput();
  rvedQueueCancel();
  AcCmColor color = start();
  EXPECT_FALSE(acedSetColorDialogTrueColor(color, true, AcCmColor()));
  EXPECT_FALSE(acedSetColorDialogTrueColor(color, true, AcCmColor()));  // the queue ran dry
  EXPECT_EQ(color.colorIndex(), 5);
}

}  // namespace
