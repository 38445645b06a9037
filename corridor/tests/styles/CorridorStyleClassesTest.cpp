// The corridor styles' run-time classes: names, DXF names (the shape style's in mixed case), parent,
// versions, proxy flags and registration texts with their captions; a second registration changes
// nothing; the factories make default styles.
#include "../CorridorTestSupport.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvScRegistration.h"
#include "rxclass.h"

namespace {

// The test walks a table of expected texts, one row per style, and compares each row with the
// descriptor the class registered; row 3, the shape style, is used again after the loop.
TEST(CorridorStyleClasses, RegisteredAsObjectStylesWithTheirTexts) {
  // Must come before the table, which reads every desc() once, when the array is initialised.
  rvcrtest::registerClasses();
  struct Case {
    AcRxClass* desc;
    const char16_t* name;
    const char16_t* dxfName;
    const char16_t* caption;
  };
  // The trailing spaces in the last two captions belong to the registered text, so trimming them
  // would break the comparison.
  const Case cases[] = {
      {RvDbCorridorAssemblyStyle::desc(), u"RvDbCorridorAssemblyStyle", u"RVDBCORRIDORASSEMBLYSTYLE",
       u"Стиль конструкции"},
      {RvDbCorridorPointStyle::desc(), u"RvDbCorridorPointStyle", u"RVDBCORRIDORPOINTSTYLE", u"Стиль точки"},
      {RvDbCorridorLinkStyle::desc(), u"RvDbCorridorLinkStyle", u"RVDBCORRIDORLINKSTYLE", u"Стиль звена"},
      {RvDbCorridorShapeStyle::desc(), u"RvDbCorridorShapeStyle", u"RvDbCorridorShapeStyle", u"Стиль фигуры"},
      {RvDbCorridorSlopeStyle::desc(), u"RvDbCorridorSlopeStyle", u"RVDBCORRIDORSLOPESTYLE", u"Стиль откоса коридора "},
      {RvDbCorridorSurfaceDescStyle::desc(), u"RvDbCorridorSurfaceDescStyle", u"RVDBCORRIDORSURFACEDESCSTYLE",
       u"Стиль описания поверхности коридора "},
  };
  for (const Case& c : cases) {
    // ASSERT rather than EXPECT, because the lines below dereference the descriptor.
    ASSERT_NE(c.desc, nullptr) << rv::toUtf8(c.name);
    EXPECT_EQ(CString(c.desc->name()), CString(c.name));
    EXPECT_EQ(CString(c.desc->dxfName()), CString(c.dxfName));
    EXPECT_EQ(c.desc->myParent(), RvDbObjectStyle::desc());
    int dwgVersion = 0, maintenance = 0;
    c.desc->getClassVersion(dwgVersion, maintenance);
    EXPECT_EQ(dwgVersion, 33);
    EXPECT_EQ(maintenance, rvscClassMaintenanceRelease());
    EXPECT_EQ(c.desc->proxyFlags(), 0);
    // The host keeps the text without its enclosing quotes.
    const CString text = rvscRegistrationText(u"RvCorridor", c.caption, RvSc::kSeparatorLong);
    // Mid drops the first and the last character: of a text of 10 characters it keeps 8, starting
    // at index 1.
    EXPECT_EQ(CString(c.desc->appName()), text.Mid(1, text.GetLength() - 2));
    // The object made by the factory is in no database, so the test owns it and deletes it.
    AcRxObject* made = c.desc->create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), c.desc);
    delete made;
  }
  // cases[3] still holds the pointer taken before this second call, so equality shows that the
  // descriptor was not replaced.
  RvDbCorridorShapeStyle::rxInit();
  EXPECT_EQ(RvDbCorridorShapeStyle::desc(), cases[3].desc);
}

}  // namespace
