// The section module: the host program loads it after the modules it links against and unloads it; its
// classes are registered with their parents, DXF names, versions, proxy flags and registration texts;
// the reactor switches start on and keep what is set; the callback setters store what they are given.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "../../app/RvScModuleState.h"
#include "../SectionTestSupport.h"
#include "RvScExports.h"
#include "RvScRegistration.h"
#include "rvtext.h"
#include "rxclass.h"

namespace {

// Runs the host as a separate process with every module named on the command line, base modules
// first and RvSection last. The test then reads the exit status and the load and unload lines of
// the output.
TEST(SectionModuleLoad, LoadsAfterItsBaseModulesAndUnloads) {
  using hostprogram::kSfx;
  // The host is started from its own folder, so the modules can be named without a path; if the
  // change of folder fails, the host is not started.
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvAlignment", "RvProfile", "RvPiping", "RvSection"})
    command += std::string(" ") + name + kSfx + ".dbx";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  // The host's whole output is added to a failure, as it is the only account of what happened in
  // the other process.
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvSection" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvSection" + kSfx + ".dbx"), std::string::npos) << result.output;
}

TEST(SectionRegistration, TheRegistrationTexts) {
  // Checks one text in full: the separator without a blank is six tabs and a bar, repeated between
  // the parts, and quotes enclose the whole.
  EXPECT_EQ(rvscRegistrationText(u"RvSection", u"Линия сечения", RvSc::kSeparatorLongWithoutBlank),
            u"\"RvSection\t\t\t\t\t\t|Product Desc:     Линия сечения\t\t\t\t\t\t|Company:          ВЕСТРА\t\t\t\t\t\t|"
            u"WEB Address:      https://vestra.example\"");
  // Ten characters: the quote, A, six tabs, the blank and the bar. The blank is what sets this
  // separator apart from the one above.
  EXPECT_EQ(rvscRegistrationText(u"A", u"Б", RvSc::kSeparatorLong).Left(10), u"\"A\t\t\t\t\t\t |");
  // Five characters: the quote, A, a single tab, the bar and the first letter of the next part.
  EXPECT_EQ(rvscRegistrationText(u"A", u"Б", RvSc::kSeparatorShort).Left(5), u"\"A\t|P");
}

TEST(SectionRegistration, TheRootAndTheSampleLineAreRegistered) {
  rvsctest::registerClasses();
  const struct {
    const ACHAR* name;
    const ACHAR* dxf;
    const ACHAR* application;
    const ACHAR* caption;
    int proxyFlags;
  } classes[] = {
      {u"RvDbSampleLine", u"RVDBSAMPLELINE", u"RvSection", u"Линия сечения", 0},
      {u"RvDbSections", u"RVDBSECTIONS", u"RvPresentation", u"Группа линий сечения", 3071},
  };
  for (const auto& c : classes) {
    SCOPED_TRACE(rv::toUtf8(c.name));
    AcRxClass* cls = acrxFindClass(c.name);
    // Stops before the class is used; the checks below all go through this pointer.
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->myParent(), acrxFindClass(u"RvDbStyleEntity"));
    EXPECT_EQ(CString(cls->dxfName()), CString(c.dxf));
    EXPECT_EQ(cls->proxyFlags(), c.proxyFlags);
    // The host keeps a quoted registration text without its enclosing quotes.
    const CString quoted = rvscRegistrationText(c.application, c.caption, RvSc::kSeparatorLongWithoutBlank);
    EXPECT_EQ(CString(cls->appName()), quoted.Mid(1, quoted.GetLength() - 2));
    int dwgVersion = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
    EXPECT_EQ(dwgVersion, 33);
    EXPECT_EQ(maintenance, rv::hostFamily() == 19 ? 55 : 174);
    // The caller owns what create() returns, so the object is deleted at the end of each pass. A
    // null would mean that the class cannot make instances.
    std::unique_ptr<AcRxObject> made(cls->create());
    EXPECT_NE(made, nullptr);
  }
  // Registering again changes nothing.
  AcRxClass* before = acrxFindClass(u"RvDbSampleLine");
  // The same address before and after shows that the second call left the existing class alone
  // instead of making a new one.
  rvSectionInitClasses();
  EXPECT_EQ(acrxFindClass(u"RvDbSampleLine"), before);
}

// Each switch starts on, keeps what its setter stores, and the guard gives back the value it found.
TEST(SectionSwitches, StartOnKeepWhatIsSetAndTheGuardRestores) {
  // Pairs the reader and the writer of each switch; a pair that reached different switches would
  // fail at the first write.
  const struct {
    bool (*read)();
    void (*write)(bool);
  } switches[] = {
      {rvscIsSourceRactorActive, rvscSetSourceRactorActive},
      {rvscIsLineRactorActive, rvscSetLineRactorActive},
      {rvscIsGroupRactorActive, rvscSetGroupRactorActive},
      {rvscIsSectionRactorActive, rvscSetSectionRactorActive},
      {rvscIsRedSectionRactorActive, rvscSetRedSectionRactorActive},
      {rvscIsViewRactorActive, rvscSetViewRactorActive},
      {rvscIsVolumeSectionRactorActive, rvscSetVolumeSectionRactorActive},
      {rvscIsAlignmentRactorActive, rvscSetAlignmentRactorActive},
      {rvscIsSectionByLineRactorActive, rvscSetSectionByLineRactorActive},
  };
  for (const auto& s : switches) {
    // The switches are shared by the process, so this needs earlier tests to have left them on.
    // Each pass ends with its switch on again.
    EXPECT_TRUE(s.read());
    s.write(false);
    EXPECT_FALSE(s.read());
    {
      // The guard finds the switch already off, so its end must leave it off. It needs a name: an
      // unnamed guard would end at once, before the check in the block.
      const RvScSwitchOff off(s.read, s.write);
      EXPECT_FALSE(s.read());
    }
    EXPECT_FALSE(s.read());
    // The second round starts from on: the guard turns the switch off inside the block and back on
    // at its end.
    s.write(true);
    {
      const RvScSwitchOff off(s.read, s.write);
      EXPECT_FALSE(s.read());
    }
    EXPECT_TRUE(s.read());
  }
}

// Only its address matters: the setter test compares the stored pointer and never calls it.
int sectionTestObjectFunc(AcDbObject*) { return 7; }
int sectionTestSurfaceFunc(const CString&, const AcGePoint2d&, double& elevation) {
  elevation = 12.5;
  return 1;
}
// Fills the two points with different values, so the caller can see that they come back and in
// which order.
int sectionTestBoundFunc(const AcDbObjectId&, AcGePoint2d& lowest, AcGePoint2d& highest) {
  lowest.set(-1, 2);
  highest.set(3, 4);
  return 1;
}

// Every setter stores its pointer, null included; the design-section bounds answer false without one.
TEST(SectionCallbacks, SettersStoreWhatTheyAreGiven) {
  // A reference to the table the setters write to, so each change shows through it at once.
  RvScCallbacks& table = rvscCallbacks();
  // Pairs each setter with its slot through a pointer to member. A setter that wrote to a
  // different slot would leave its own null and fail the comparison.
  const struct {
    void (*set)(RvScObjectFunc);
    RvScObjectFunc RvScCallbacks::*slot;
  } objectSetters[] = {
      {rvscSetSectionsRactorAppendFunc, &RvScCallbacks::sectionsAppend},
      {rvscSetSourceRactorAppendFunc, &RvScCallbacks::sourceAppend},
      {rvscSetSourceRactorModifiedFunc, &RvScCallbacks::sourceModified},
      {rvscSetSourceRactorErasedFunc, &RvScCallbacks::sourceErased},
      {rvscSetSectionRactorAppendFunc, &RvScCallbacks::sectionAppend},
      {rvscSetSectionRactorModifiedFunc, &RvScCallbacks::sectionModified},
      {rvscSetSectionRactorErasedFunc, &RvScCallbacks::sectionErased},
      {rvscSetGroupRactorModifiedFunc, &RvScCallbacks::groupModified},
      {rvscSetGroupRactorErasedFunc, &RvScCallbacks::groupErased},
      {rvscSetLineRactorModifiedFunc, &RvScCallbacks::lineModified},
      {rvscSetLineRactorErasedFunc, &RvScCallbacks::lineErased},
      {rvscSetCreateInProjectSampleLineFunc, &RvScCallbacks::createInProjectSampleLine},
      {rvscSetCreateInProjectSectionSourceFunc, &RvScCallbacks::createInProjectSectionSource},
      {rvscSetCreateInProjectCrossSectionFunc, &RvScCallbacks::createInProjectCrossSection},
  };
  for (const auto& s : objectSetters) {
    // Needs every slot to be null at the start; the last step of each pass leaves it so again.
    EXPECT_EQ(table.*s.slot, nullptr);
    s.set(sectionTestObjectFunc);
    EXPECT_EQ(table.*s.slot, &sectionTestObjectFunc);
    s.set(nullptr);
    EXPECT_EQ(table.*s.slot, nullptr);
  }
  // These callbacks have signatures of their own, so they cannot go through the loop above.
  rvscSetReliefSurfaceElevationFunc(sectionTestSurfaceFunc);
  EXPECT_EQ(table.reliefSurfaceElevation, &sectionTestSurfaceFunc);
  rvscSetReliefSurfaceElevationFunc(nullptr);
  rvscSetSectionViewGetGeologySectionBorderFunc(sectionTestBoundFunc);
  EXPECT_EQ(table.geologySectionBorder, &sectionTestBoundFunc);
  rvscSetSectionViewGetGeologySectionBorderFunc(nullptr);

  AcGePoint2d lowest, highest;
  // Without a function the answer is false. The points are not checked in this case.
  EXPECT_FALSE(rvscRedSectionBound(AcDbObjectId::kNull, lowest, highest));
  rvscSetRedSectionBoundFunc(sectionTestBoundFunc);
  // The function's result of 1 becomes true. The null id will do because the test function ignores
  // it.
  EXPECT_TRUE(rvscRedSectionBound(AcDbObjectId::kNull, lowest, highest));
  // The value (3, 4) was set inside the callback, which shows that the caller's own point was
  // passed on.
  EXPECT_EQ(highest, AcGePoint2d(3, 4));
  rvscSetRedSectionBoundFunc(nullptr);
  EXPECT_EQ(table.redSectionBound, nullptr);
}

}  // namespace
