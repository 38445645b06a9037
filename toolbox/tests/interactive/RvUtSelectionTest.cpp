// Selection by layer or by entity on scripted input, the pickers, the pick-first set, the yes/no prompt
// and the entity-under-the-cursor monitor and filter.
#include <set>
#include <vector>

#include "InteractiveFixture.h"
#include "RvUtInputMonitor.h"
#include "acedinpt.h"
#include "afxdlgs.h"
#include "adscodes.h"
#include "rvutSelection.h"

namespace {

// Drives selection and picking with input queued in advance and checks the returned ids, the
// printed messages and the state left in the editor. type() queues points, keywords and Enter (an
// empty string), and rvedQueueCancel() queues a cancel; both must come before the call that
// consumes them. The drawing is four lines and a circle on three layers, so a result shows whether
// a whole layer, a filtered layer or one entity was taken. The default mode g_nSelectMode and the
// layer dialog callback are global and outlive a call, so tests that depend on them set them
// first.
const char* const kAlreadyAdded = "\nВыбраный слой уже добавлен.";
const char* const kNothing = "\nОбъекты не выбраны.";

class Selection : public InteractiveFixture {
protected:
  // The helpers that add entities belong to the base fixture, so its SetUp runs first. The lines
  // span x from 0 to 10 and lie 20 apart in y, so a pick at x = 5 on one of them touches no other,
  // and 500,500 touches nothing. ДОРОГИ holds a circle besides two lines, which lets a LINE filter
  // be told from no filter.
  void SetUp() override {
    InteractiveFixture::SetUp();
    road1 = addLine(0, 0, 10, 0, u"ДОРОГИ");
    road2 = addLine(0, 20, 10, 20, u"ДОРОГИ");
    roadCircle = add(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 1), u"ДОРОГИ");
    axis = addLine(0, 40, 10, 40, u"ОСИ");
    other = addLine(0, 60, 10, 60, u"0");
  }
  // The callback may hold references to locals of the test body, as in the caption-checking one
  // below, so it is removed before anything else can call it.
  void TearDown() override {
    rvutSetLayerDialog(nullptr);
    InteractiveFixture::TearDown();
  }

  // Converts to a std::set, so the comparisons don't depend on the order in which the selection
  // set holds its entities.
  static std::set<AcDbObjectId> members(const ads_name set) {
    AcDbObjectIdArray ids;
    rvdbAdsNameToObjectId(set, ids);
    return std::set<AcDbObjectId>(ids.begin(), ids.end());
  }

  // Reads the ERRNO variable, which tells a cancel (RTCAN) from the other endings when the
  // selection call itself returns only false.
  static int errnoValue() {
    resbuf rb{};
    acedGetVar(u"ERRNO", &rb);
    return rb.resval.rint;
  }

  // Counts occurrences in the whole output printed so far, so a number expected later in a test
  // includes the messages of its earlier calls.
  size_t count(const std::string& text) const {
    size_t n = 0;
    const std::string all = output();
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  }

  // Looks at all five entities of the drawing, since a selection may have highlighted more than
  // the entity picked.
  bool anyHighlighted() const {
    for (const AcDbObjectId& id : {road1, road2, roadCircle, axis, other}) {
      if (rvedIsHighlighted(id)) return true;
    }
    return false;
  }

  AcDbObjectId road1, road2, roadCircle, axis, other;
};

TEST_F(Selection, TheLayerListDialogOffersTheDrawingsLayers) {
  rvutSetLayerDialog(rvutRunLayerListDialog);
  CString title;
  rvUi::clear();
  // The actions are queued before the call and run in this order once the dialog opens; the title
  // has to be read before IDOK closes the window.
  rvUi::push(rvUi::run("read", [&](CWnd* dialog) { dialog->GetWindowText(title); }));
  rvUi::push(rvUi::command(4000));  // select all
  rvUi::push(rvUi::command(IDOK));
  g_nSelectMode = 1;
  type({u"", u"Д", u""});  // Enter takes "поСлою", then the dialog
  ads_name set;
  ASSERT_TRUE(rvdbSelectEntities(nullptr, set));
  rvUi::clear();
  EXPECT_EQ(title, CString(u"Список слоев"));
  // All layers were chosen and no filter was given, so the circle and the line on layer 0 come
  // back too.
  EXPECT_EQ(members(set), (std::set<AcDbObjectId>{road1, road2, roadCircle, axis, other}));
  acedSSFree(set);
}

TEST_F(Selection, LayersByPickAndDialogWithTheCallersTypeFilter) {
  std::vector<CString> offered;
  rvutSetLayerDialog([&](const CString& caption, const std::vector<CString>& layers, std::vector<CString>& chosen) {
    EXPECT_EQ(caption, CString(u"Список слоев"));
    offered = layers;
    chosen = {u"ОСИ", u"ДОРОГИ"};
    return true;
  });
  // The pointer is kept so that the checks at the end can show that the filter chain still holds
  // this very string, not an equal copy.
  ACHAR* lineType = acutNewString(u"LINE");
  // Group code 0 is the entity type, so the chain accepts lines only. The test owns it; acutRelRb
  // at the end releases the string as well.
  resbuf* filter = acutNewRb(0);
  filter->resval.rstring = lineType;

  g_nSelectMode = 1;
  // Enter takes "поСлою"; a pick on ДОРОГИ; the same layer again; the dialog (ОСИ new, ДОРОГИ again);
  // a miss; Enter ends.
  type({u"", u"5,0", u"5,20", u"Д", u"500,500", u""});
  ads_name set;
  ASSERT_TRUE(rvdbSelectEntities(filter, set));

  // The circle lies on ДОРОГИ but fails the LINE filter, so that layer gives two entities and ОСИ
  // one.
  EXPECT_EQ(members(set), (std::set<AcDbObjectId>{road1, road2, axis}));
  EXPECT_EQ(offered, (std::vector<CString>{u"0", u"ДОРОГИ", u"ОСИ"}));
  EXPECT_EQ(rvedPromptLog().front(), u"\nВыберите объекты [пРимитив/поСлою] <поСлою>: ");
  EXPECT_EQ(count("\nВыбраный слой: \"ДОРОГИ\""), 1u);
  EXPECT_EQ(count("\nВыбраный слой: \"ОСИ\""), 1u);
  // ДОРОГИ comes up again twice: once by the pick at 5,20 and once in the dialog's answer. Neither
  // adds entities or repeats the message naming the layer.
  EXPECT_EQ(count(kAlreadyAdded), 2u);
  // The second number is a running total: 2 lines from ДОРОГИ, then 1 from ОСИ, which makes 3.
  EXPECT_EQ(count("\nВыбрано со слоя - 2, всего выбрано - 2."), 1u);
  EXPECT_EQ(count("\nВыбрано со слоя - 1, всего выбрано - 3."), 1u);
  EXPECT_EQ(count(kNothing), 1u);
  EXPECT_FALSE(anyHighlighted());
  EXPECT_EQ(g_nSelectMode, 1);
  // The caller's chain is as it was; the filter of the prompt is gone.
  EXPECT_EQ(filter->restype, 0);
  EXPECT_EQ(filter->resval.rstring, lineType);
  EXPECT_EQ(std::u16string(filter->resval.rstring), u"LINE");
  EXPECT_EQ(filter->rbnext, nullptr);
  EXPECT_EQ(doc->inputPointManager()->currentPointFilter(), nullptr);
  EXPECT_EQ(doc->inputPointManager()->forcedPickCount(), 0);
  acutRelRb(filter);
  acedSSFree(set);
}

// The keyword is typed here instead of accepting the default with Enter. Without a filter the
// circle of the layer is taken along with its two lines.
TEST_F(Selection, LayerWithoutFilterTakesEveryEntityOfIt) {
  g_nSelectMode = 1;
  type({u"С", u"5,0", u""});
  ads_name set;
  ASSERT_TRUE(rvdbSelectEntities(nullptr, set));
  EXPECT_EQ(members(set), (std::set<AcDbObjectId>{road1, road2, roadCircle}));
  acedSSFree(set);
}

TEST_F(Selection, CancelAndEmptyEndingsOfTheLayerLoop) {
  g_nSelectMode = 1;
  // A layer has already been added when the cancel arrives, so this covers dropping a set that
  // isn't empty and removing its highlighting.
  type({u"", u"5,0"});
  rvedQueueCancel();
  ads_name set;
  EXPECT_FALSE(rvdbSelectEntities(nullptr, set));
  EXPECT_EQ(errnoValue(), RTCAN);
  EXPECT_FALSE(anyHighlighted());
  Adesk::Int32 n = 0;
  // After a false return the set is already released, so the caller must not free it; after a true
  // return the caller does, as the acedSSFree calls in this class show.
  EXPECT_NE(acedSSLength(set, &n), RTNORM);  // freed

  type({u"", u""});  // Enter at once: nothing chosen
  EXPECT_FALSE(rvdbSelectEntities(nullptr, set));
  EXPECT_NE(acedSSLength(set, &n), RTNORM);

  // The dialog cancelled (or not installed) adds nothing.
  rvutSetLayerDialog([](const CString&, const std::vector<CString>&, std::vector<CString>& chosen) {
    // The list is filled although the callback returns false: the return value decides, and the
    // layers left in the list are ignored.
    chosen = {u"ОСИ"};
    return false;
  });
  type({u"", u"Dialog", u""});
  EXPECT_FALSE(rvdbSelectEntities(nullptr, set));
}

TEST_F(Selection, SingleEntitiesChangeTheDefaultOfTheNextCall) {
  // Starting from layer mode makes the change visible. The typed keyword switches the mode to 0,
  // and that value survives the call.
  g_nSelectMode = 1;
  type({u"Р", u"5,0", u"5,40", u""});
  ads_name set;
  ASSERT_TRUE(rvdbSelectEntities(nullptr, set));
  EXPECT_EQ(members(set), (std::set<AcDbObjectId>{road1, axis}));
  EXPECT_EQ(g_nSelectMode, 0);
  acedSSFree(set);

  // Without clearing the log, front() would still be the prompt of the first call, which offered
  // поСлою.
  rvedClearPromptLog();
  rvedQueueCancel();
  EXPECT_FALSE(rvdbSelectEntities(nullptr, set));
  EXPECT_EQ(rvedPromptLog().front(), u"\nВыберите объекты [пРимитив/поСлою] <пРимитив>: ");
  EXPECT_EQ(errnoValue(), RTCAN);

  type({u"", u"5,60", u""});  // Enter now takes single entities
  ASSERT_TRUE(rvdbSelectEntities(nullptr, set));
  EXPECT_EQ(members(set), std::set<AcDbObjectId>{other});
  acedSSFree(set);
}

TEST_F(Selection, PickRetriesAfterAMissAndEndsOnEnter) {
  // The miss prints a message and asks again within the same call, so both entries are consumed by
  // one pick.
  type({u"500,500", u"5,0"});
  AcDbObjectId id;
  AcGePoint3d point;
  ASSERT_EQ(rvdbPickEntity(u"\nОбъект: ", id, &point, true, false), RTNORM);
  EXPECT_EQ(id, road1);
  EXPECT_EQ(point, AcGePoint3d(5, 0, 0));
  EXPECT_EQ(count(kNothing), 1u);
  // A monitor left registered would go on reacting to the cursor after the pick is over.
  EXPECT_EQ(doc->inputPointManager()->monitorCount(), 0);

  type({u""});
  // Enter gives RTERROR here, while the aperture picker in the last test gives RTNONE; callers
  // can't treat the two alike.
  EXPECT_EQ(rvdbPickEntity(u"\nОбъект: ", id, nullptr, false, false), RTERROR);
  rvedQueueCancel();
  EXPECT_EQ(rvdbPickEntity(u"\nОбъект: ", id, nullptr, false, false), RTCAN);

  type({u"500,500", u"Выход"});
  EXPECT_EQ(rvdbPickEntityWhisKwords(u"\nОбъект: ", u"Выход _Exit", id, nullptr, false), RTKWORD);
  ACHAR keyword[16];
  // The name after the underscore comes back, not the typed Выход, so callers compare with the
  // global name whatever the language of the prompt. The keyword has to be read before another
  // input call replaces it.
  ASSERT_EQ(acedGetInput(keyword, 16), RTNORM);
  EXPECT_EQ(std::u16string(keyword), u"Exit");
  type({u"5,40"});
  ASSERT_EQ(rvdbPickEntityWhisKwords(u"\nОбъект: ", u"Выход _Exit", id, nullptr, true), RTNORM);
  EXPECT_EQ(id, axis);
}

TEST_F(Selection, PickFirstSetIsTakenOnceAndCleared) {
  AcDbObjectIdArray two;
  two.append(road1);
  two.append(axis);
  rvdbSetPickFirstObjectIdArray(two);
  // A request for a single entity gives null when the set holds more than one, and still uses the
  // set up.
  EXPECT_TRUE(rvdbGetPickFirstObjectId(u"").isNull());        // two entities: none
  EXPECT_TRUE(rvdbGetPickFirstObjectIdArray(u"").isEmpty());  // cleared by the call before

  rvdbSetPickFirstObjectIdArray(two);
  const AcDbObjectIdArray taken = rvdbGetPickFirstObjectIdArray(u"LINE");
  EXPECT_EQ(std::set<AcDbObjectId>(taken.begin(), taken.end()), (std::set<AcDbObjectId>{road1, axis}));

  rvdbSetPickFirstObjectId(roadCircle);
  EXPECT_TRUE(rvdbGetPickFirstObjectId(u"LINE").isNull());  // of another type
  // The set is stored again because a get consumes it, so the call before can't be relied on to
  // have left anything.
  rvdbSetPickFirstObjectId(roadCircle);
  EXPECT_EQ(rvdbGetPickFirstObjectId(u"CIRCLE"), roadCircle);
  rvdbSetPickFirstObjectId(AcDbObjectId());  // nothing
  EXPECT_TRUE(rvdbGetPickFirstObjectId(u"").isNull());
}

TEST_F(Selection, YesNoAnswers) {
  struct Case {
    const char16_t* typed;
    bool defaultYes;
    bool answer;
  } cases[] = {
      {u"Да", false, true}, {u"N", true, false}, {u"", true, true}, {u"", false, false}, {u"Нет", true, false}};
  for (const Case& c : cases) {
    type({c.typed});
    // Starts as the opposite of the expected answer, so a call that leaves the variable alone
    // fails the check.
    bool answer = !c.answer;
    ASSERT_TRUE(rvutPromptYesNo(u"\nУдалить", answer, c.defaultYes)) << utf8(c.typed);
    EXPECT_EQ(answer, c.answer) << utf8(c.typed);
  }
  // The first case has a default of no, hence <Нет> in the first prompt logged.
  EXPECT_EQ(rvedPromptLog().front(), u"\nУдалить [Да/Нет] <Нет>: ");
  rvedQueueCancel();
  bool answer = false;
  EXPECT_FALSE(rvutPromptYesNo(u"\nУдалить", answer, true));
}

TEST_F(Selection, CursorTextHighlightAndStatusLineFollowTheFirstEntity) {
  // Copies the text before releasing it, because acedGetVar allocates the string and the caller
  // has to free it.
  auto modeMacro = [] {
    resbuf rb{};
    acedGetVar(u"MODEMACRO", &rb);
    std::u16string text = rb.restype == RTSTR && rb.resval.rstring != nullptr ? rb.resval.rstring : u"";
    if (rb.restype == RTSTR) acutDelString(rb.resval.rstring);
    return text;
  };
  // Calls the monitor directly with a chosen list of entities under the cursor, so the order of
  // that list is controlled by the test.
  auto at = [&](std::initializer_list<AcDbObjectId> picked, AcEdInputPointMonitorResult& result,
                RvUtInputMonitor& monitor) {
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : picked) ids.append(id);
    AcEdInputPoint input(doc, AcGePoint3d(5, 0, 0), AcGePoint3d(), ids, nullptr);
    return monitor.monitorInputPoint(input, result);
  };
  {
    // The inner block matters: the checks after it look at what the destructor undoes.
    RvUtInputMonitor monitor(1, 1);
    EXPECT_EQ(doc->inputPointManager()->monitorCount(), 1);
    EXPECT_EQ(doc->inputPointManager()->forcedPickCount(), 1);
    AcEdInputPointMonitorResult result;
    EXPECT_EQ(at({road1, axis}, result, monitor), Acad::eOk);
    EXPECT_EQ(std::u16string(result.additionalTooltipString()), u"ДОРОГИ");
    EXPECT_EQ(modeMacro(), u"ДОРОГИ");
    EXPECT_TRUE(rvedIsHighlighted(road1));
    EXPECT_FALSE(rvedIsHighlighted(axis));

    // Moving from one entity to another must take the highlight off the old one; only the first of
    // the list is ever lit.
    AcEdInputPointMonitorResult second;
    at({axis}, second, monitor);
    EXPECT_FALSE(rvedIsHighlighted(road1));
    EXPECT_TRUE(rvedIsHighlighted(axis));
    EXPECT_EQ(modeMacro(), u"ОСИ");

    AcEdInputPointMonitorResult none;
    at({}, none, monitor);
    EXPECT_FALSE(rvedIsHighlighted(axis));
    EXPECT_EQ(modeMacro(), u"");
    // Highlights once more, so that the destructor has a highlight and a status text to remove.
    at({axis}, second, monitor);
    EXPECT_TRUE(rvedIsHighlighted(axis));
  }
  EXPECT_FALSE(rvedIsHighlighted(axis));
  EXPECT_EQ(modeMacro(), u"");
  EXPECT_EQ(doc->inputPointManager()->monitorCount(), 0);
  EXPECT_EQ(doc->inputPointManager()->forcedPickCount(), 0);
}

// With the stand-in's view (VIEWSIZE 100 over SCREENSIZE 768 pixels high), APERTURE 10 and PICKBOX 3 are
// 1000/768 and 300/768 drawing units.
TEST_F(Selection, ApertureAndPickboxSquaresAndTheCrossingAroundAPoint) {
  // About 1.302 and 0.391 units. They are half sides: the squares reach that far from the centre
  // in each direction, so lower.x is about 3.698.
  const double aperture = 10 * 100.0 / 768, pickbox = 3 * 100.0 / 768;
  AcGePoint2d lower, upper;
  EXPECT_EQ(rvutGetAperture(AcGePoint2d(5, 5), lower, upper), 10);
  EXPECT_NEAR(lower.x, 5 - aperture, 1e-12);
  EXPECT_NEAR(upper.y, 5 + aperture, 1e-12);
  AcGePoint3d centre(1, 2, 3), low, high;
  EXPECT_EQ(rvutGetPickbox(centre, low, high), 3);
  EXPECT_EQ(centre, AcGePoint3d(1, 2, 3));  // the world is the user system here
  EXPECT_NEAR(low.z, 3 - pickbox, 1e-12);
  EXPECT_NEAR(high.x, 1 + pickbox, 1e-12);

  ads_name set;
  // The point lies 1.172 above road1, inside the half side of 1.302, so the crossing square
  // reaches the line; at 1.1 times the half side, 1.432, it falls short.
  const double near[3] = {5, aperture * 0.9, 0};
  ASSERT_TRUE(rvdbSelectEntitiesByCrossing(nullptr, set, near));
  EXPECT_EQ(members(set), std::set<AcDbObjectId>{road1});
  acedSSFree(set);
  const double far[3] = {5, aperture * 1.1, 0};
  EXPECT_FALSE(rvdbSelectEntitiesByCrossing(nullptr, set, far));
}

TEST_F(Selection, AperturePickerWithCurvesOnlySkipsATextOverTheLine) {
  // The text lies over the point picked on the line, so without the curves-only argument it could
  // be the entity found at 5,0.
  add(new AcDbText(AcGePoint3d(4.8, -0.2, 0), u"Т", AcDbObjectId::kNull, 1.0, 0.0), u"ОСИ");
  type({u"500,500", u"5,0"});
  ads_name name;
  ads_point point;
  ASSERT_EQ(rvedEntSel(u"\nКривая: ", name, point, true), RTNORM);
  EXPECT_EQ(idOf(name), road1);
  EXPECT_EQ(count(kNothing), 1u);
  type({u""});
  EXPECT_EQ(rvedEntSel(u"\nКривая: ", name, point, true), RTNONE);
  rvedQueueCancel();
  EXPECT_EQ(rvedEntSel(u"\nКривая: ", name, point, false), RTCAN);
}

}  // namespace
