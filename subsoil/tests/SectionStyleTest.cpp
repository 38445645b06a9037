// The geological section style: its components and hatches, its settings, copying and the reading of
// older, newer and upgraded styles.
#include <memory>

#include "GeologyTestSupport.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionStyle.h"

namespace {

using GeologySectionStyleTest = rvgotest::GeologyDrawingTest;
using SectionStyle = RvDbGeologySectionStyle;

// A style in the older form: no right column label component in the 2D list, the 3D list as asked.
class RvGoTestOlderSectionStyle : public RvDbGeologySectionStyle {
public:
  // The older layout is made by editing a freshly built current style, so everything not touched
  // here keeps today's defaults. The reading test needs that: it compares the result with a new
  // style.
  explicit RvGoTestOlderSectionStyle(bool keep3d) {
    // The list is indexed by the component constants. Erasing entry 14 leaves 21 entries and moves
    // each later one down by one, so constants above this one no longer match positions in this
    // object.
    mDisplayStyles2d.erase(mDisplayStyles2d.begin() + kBoreholeRightElementLabel);
    // The reading test compares every component name with a current style's, this one included, so
    // whatever is filed here has to come back as the current name.
    mDisplayStyles2d[kBoreholeLeftElementLabel]->setName(u"Выработка - подпись столбца литологии");
    if (keep3d) {
      mDisplayStyles3d.erase(mDisplayStyles3d.begin() + kBoreholeRightElementLabel);
    } else {
      // An empty 3D list is a separate case from a short one: the reading test expects it to stay
      // empty, with no label inserted into it.
      mDisplayStyles3d.clear();
    }
  }
};

// The style's record of the version: its lists, the version, then the settings that version files
// (the ids null, every real 7.25, every flag the given value).
std::string sectionStyleBytes(const RvDbGeologySectionStyle& style, Adesk::UInt32 version, bool flags) {
  // The record is written by hand because the style's own filing gives no choice of version or
  // values here. Order and types must follow what the reader takes, since a value out of place
  // would shift all that follow it.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler);
  // The qualified call bypasses virtual dispatch, so only the base part with the lists is written.
  // The derived override would add its own version and settings.
  style.RvDbObjectStyle::dwgOutFields(&filer);
  filer.writeUInt32(version);
  // The version blocks are cumulative: 0 ends after the number, 2 holds this block plus three
  // flags, and 4 gets the same fields as 3 and differs only in the number.
  if (version >= 1) {
    for (int i = 0; i < 6; ++i) filer.writeHardPointerId(AcDbObjectId::kNull);
    filer.writeBool(flags);
    for (int i = 0; i < 6; ++i) filer.writeDouble(7.25);
    filer.writeBool(flags);
    filer.writeBool(flags);
    filer.writeDouble(7.25);
    filer.writeDouble(7.25);
  }
  if (version >= 2) {
    for (int i = 0; i < 3; ++i) filer.writeBool(flags);
  }
  // The seventh id is filed last, not beside the other six, so records of versions 1 and 2 remain
  // a prefix of this layout apart from the version number.
  if (version >= 3) filer.writeHardPointerId(AcDbObjectId::kNull);
  // The length is passed explicitly because the record contains zero bytes, at which a plain C
  // string would be cut off.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

}  // namespace

TEST_F(GeologySectionStyleTest, NewStyleComponentsHatchesAndDefaults) {
  const SectionStyle style;
  ASSERT_EQ(style.displayStyle2dCount(), 22);
  ASSERT_EQ(style.displayStyle3dCount(), 22);
  for (int i = 0; i < 22; ++i) {
    // Components 0 to 17 start switched on in 2D and 18 to 21 switched off, while in 3D all start
    // off. Being switched off is distinct from isHidden, which is false for the whole 2D list.
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), i <= 17) << i;
    EXPECT_FALSE(style.displayStyle3dAt(i)->visible()) << i;
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), style.displayStyle3dAt(i)->name()) << i;
    EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  }
  EXPECT_EQ(style.display2dSectionTopBorder()->name(), CString(u"Разрез - верхняя граница"));
  EXPECT_EQ(style.display2dBoreholeRightElementLabel()->name(),
            CString(u"Выработка - подпись правого столбца литологии"));
  EXPECT_EQ(style.display3dBoreholeRightElementHatch(nullptr)->name(),
            CString(u"Выработка - штриховка правой колонки литологии"));
  // This compares pointers, not names: the accessor must return the very object held at index 18.
  EXPECT_EQ(style.display2dBoreholeElementBorder(nullptr), style.displayStyle2dAt(18));
  ASSERT_EQ(style.displayHatchStyle2dCount(), 8);
  ASSERT_EQ(style.displayHatchStyle3dCount(), 8);
  for (int i = 0; i < 8; ++i) {
    for (RvRsDisplayHatchStyle* hatch : {style.displayHatchStyle2dAt(i), style.displayHatchStyle3dAt(i)}) {
      EXPECT_EQ(hatch->hatchName(), CString(u"SOLID")) << i;
      EXPECT_EQ(hatch->type(), RvRsDisplayHatchStyle::kPredefined) << i;
      EXPECT_EQ(hatch->angle(), 0.0) << i;
      EXPECT_EQ(hatch->scale(), 1.0) << i;
    }
  }
  EXPECT_TRUE(style.boreholeLabelStyle().isNull());
  EXPECT_TRUE(style.rightElementLabelStyle().isNull());
  EXPECT_TRUE(style.useElementColor());
  EXPECT_EQ(style.leftElementColumnWidth(), 3.0);
  EXPECT_EQ(style.rightElementColumnWidth(), 3.0);
  EXPECT_EQ(style.consistencyColumnWidth(), 1.0);
  EXPECT_EQ(style.probeSignOffsetX(), 0.5);
  EXPECT_EQ(style.probeSignOffsetY(), 0.5);
  EXPECT_EQ(style.probeSignSize(), 1.0);
  EXPECT_FALSE(style.extrapolateLeftSide());
  EXPECT_FALSE(style.extrapolateRightSide());
  EXPECT_EQ(style.sectionLeftSideWidth(), 0.5);
  EXPECT_EQ(style.sectionRightSideWidth(), 0.5);
  EXPECT_FALSE(style.showGripBoreholeElement());
  EXPECT_TRUE(style.showGripThinning());
  EXPECT_TRUE(style.showGripThinningLens());
}

// Kinds -1..6 pick hatches 0..7 by index; anything else (7, the unset byte 255) none.
TEST_F(GeologySectionStyleTest, ConsistencyHatches) {
  const SectionStyle style;
  struct Case {
    int kind;
    const ACHAR* name;
  };
  // The index is the kind plus one: -1 gives 0 and 6 gives 7. Kind 7 would give 8, just past the
  // eight hatches, and -2 would give -1, so both ends of the range are tried.
  const Case cases[] = {{-1, u"Неизвестно"},
                        {0, u"Твердая (маловлажная)"},
                        {3, u"Пластичная (влажная)"},
                        {6, u"Текучая (насыщенная водой)"},
                        {7, nullptr},
                        {255, nullptr},
                        {-2, nullptr}};
  for (const Case& c : cases) {
    RvRsDisplayHatchStyle* hatch = style.displayHatchConsistency(static_cast<RvGo::ConsistencyType>(c.kind), nullptr);
    if (c.name == nullptr) {
      EXPECT_EQ(hatch, nullptr) << c.kind;
    } else {
      ASSERT_NE(hatch, nullptr) << c.kind;
      EXPECT_EQ(hatch->name(), CString(c.name)) << c.kind;
    }
  }
  EXPECT_EQ(style.displayHatchConsistencyRun(nullptr)->name(), CString(u"Текучая (насыщенная водой)"));
  EXPECT_EQ(style.displayHatchConsistencyHalfsolid(nullptr)->name(), CString(u"Полутвердая"));
}

// Every setting and every component files and reads back; copies are deep and other kinds refused.
TEST_F(GeologySectionStyleTest, FilingAndCopying) {
  // The ids only have to be distinct and valid in this drawing; a site and boreholes stand in for
  // label styles. Below, no two consecutive id settings get the same one, so a swap of neighbours
  // would show.
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId a = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = rvgotest::addBorehole(db, site, u"2", AcGePoint3d(1, 0, 0));
  SectionStyle source;
  source.setBoreholeLabelStyle(a);
  source.setUpperBoundaryLabelStyle(b);
  source.setBottomBoundaryLabelStyle(site);
  source.setLeftElementLabelStyle(b);
  source.setRightElementLabelStyle(a);
  source.setProbeLabelStyle(site);
  source.setAquiferLabelStyle(a);
  // Each value from here on differs from the default of a new style, so a setting left out of
  // filing or cloning fails its check instead of passing by chance.
  source.setUseElementColor(false);
  source.setLeftElementColumnWidth(4.5);
  source.setRightElementColumnWidth(5.5);
  source.setConsistencyColumnWidth(1.5);
  source.setProbeSignOffsetX(0.25);
  source.setProbeSignOffsetY(-0.75);
  source.setProbeSignSize(2.0);
  source.setExtrapolateLeftSide(true);
  source.setExtrapolateRightSide(true);
  source.setSectionLeftSideWidth(12.0);
  source.setSectionRightSideWidth(13.0);
  source.setShowGripBoreholeElement(true);
  source.setShowGripThinning(false);
  source.setShowGripThinningLens(false);
  source.displayStyle3dAt(20)->setVisible(true);
  // Only the 2D hatch is changed. The 3D hatch at the same index must still be SOLID afterwards,
  // which shows that the two lists are not mixed up.
  source.displayHatchStyle2dAt(5)->setHatchName(u"ANSI31");
  SectionStyle back;
  ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(source, &db), &db), Acad::eOk);
  // The clone belongs to the caller, and the smart pointer frees it even when an ASSERT leaves the
  // test early.
  const std::unique_ptr<SectionStyle> cloned(static_cast<SectionStyle*>(source.clone()));
  for (const SectionStyle* style :
       {static_cast<const SectionStyle*>(&back), static_cast<const SectionStyle*>(cloned.get())}) {
    EXPECT_EQ(style->boreholeLabelStyle(), a);
    EXPECT_EQ(style->upperBoundaryLabelStyle(), b);
    EXPECT_EQ(style->bottomBoundaryLabelStyle(), site);
    EXPECT_EQ(style->leftElementLabelStyle(), b);
    EXPECT_EQ(style->rightElementLabelStyle(), a);
    EXPECT_EQ(style->probeLabelStyle(), site);
    EXPECT_EQ(style->aquiferLabelStyle(), a);
    EXPECT_FALSE(style->useElementColor());
    EXPECT_EQ(style->leftElementColumnWidth(), 4.5);
    EXPECT_EQ(style->rightElementColumnWidth(), 5.5);
    EXPECT_EQ(style->consistencyColumnWidth(), 1.5);
    EXPECT_EQ(style->probeSignOffsetX(), 0.25);
    EXPECT_EQ(style->probeSignOffsetY(), -0.75);
    EXPECT_EQ(style->probeSignSize(), 2.0);
    EXPECT_TRUE(style->extrapolateLeftSide());
    EXPECT_TRUE(style->extrapolateRightSide());
    EXPECT_EQ(style->sectionLeftSideWidth(), 12.0);
    EXPECT_EQ(style->sectionRightSideWidth(), 13.0);
    EXPECT_TRUE(style->showGripBoreholeElement());
    EXPECT_FALSE(style->showGripThinning());
    EXPECT_FALSE(style->showGripThinningLens());
    ASSERT_EQ(style->displayStyle2dCount(), 22);
    ASSERT_EQ(style->displayStyle3dCount(), 22);
    EXPECT_TRUE(style->displayStyle3dAt(20)->visible());
    EXPECT_FALSE(style->displayStyle3dAt(19)->visible());
    // Different addresses show that the components were duplicated. For the clone this matters
    // most, since sharing them would let a change in one style appear in the other.
    EXPECT_NE(style->displayStyle2dAt(0), source.displayStyle2dAt(0));
    EXPECT_EQ(style->displayHatchStyle2dAt(5)->hatchName(), CString(u"ANSI31"));
    EXPECT_EQ(style->displayHatchStyle3dAt(5)->hatchName(), CString(u"SOLID"));
  }
  SectionStyle target;
  EXPECT_EQ(static_cast<int>(target.copyFrom(nullptr)), 15);
  RvDbGeologySampleLineStyle other;
  EXPECT_EQ(static_cast<int>(target.copyFrom(&other)), 46);
  // The default is still in place after both refusals, so the later copy from the source starts
  // from an unaltered target.
  EXPECT_TRUE(target.useElementColor());
  EXPECT_EQ(target.copyFrom(&target), Acad::eOk);
  EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
  EXPECT_EQ(target.sectionRightSideWidth(), 13.0);
  // Nothing refers to a style outside a drawing's references: its update changes nothing.
  target.referenceUpdate();
  EXPECT_EQ(target.sectionRightSideWidth(), 13.0);
}

// A 21-component 2D list gains the right column label at 14 for every version; version 1 leaves the
// grip flags and the right label at their defaults, version 2 the right label; a newer one is refused.
TEST_F(GeologySectionStyleTest, ReadingOlderAndNewerStyles) {
  const SectionStyle current;
  for (bool keep3d : {true, false}) {
    for (Adesk::UInt32 version : {0u, 1u, 2u, 3u}) {
      const RvGoTestOlderSectionStyle older(keep3d);
      ASSERT_EQ(older.displayStyle2dCount(), 21);
      SectionStyle read;
      // The flags are filed as false because useElementColor and the two thinning grips default to
      // true, so a value that was read can be told from one left alone.
      ASSERT_EQ(rvgotest::readRecord(read, sectionStyleBytes(older, version, false)), Acad::eOk) << version;
      ASSERT_EQ(read.displayStyle2dCount(), 22) << version;
      for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(read.displayStyle2dAt(i)->name(), current.displayStyle2dAt(i)->name()) << version << " " << i;
        // The inserted label at 14 must be visible for this to hold. The older entries 14 to 16
        // move up to 15 to 17 and stay on, and the older 17, which is off, lands on 18.
        EXPECT_EQ(read.displayStyle2dAt(i)->visible(), i <= 17) << i;
      }
      if (keep3d) {
        ASSERT_EQ(read.displayStyle3dCount(), 22);
        EXPECT_EQ(read.displayStyle3dAt(14)->name(), current.displayStyle3dAt(14)->name());
        EXPECT_FALSE(read.displayStyle3dAt(14)->visible());
        // The last component was filed at 20 and is found at 21, so the insertion moved the tail
        // up without overwriting anything. Unlike in 2D, the inserted 3D label is off.
        EXPECT_EQ(read.displayStyle3dAt(21)->name(), current.displayStyle3dAt(21)->name());
      } else {
        EXPECT_EQ(read.displayStyle3dCount(), 0);
      }
      // A version 0 record carries no settings, so the width stays at the default 3.0; from
      // version 1 on, the filed 7.25 replaces it.
      EXPECT_EQ(read.leftElementColumnWidth(), version == 0 ? 3.0 : 7.25) << version;
      EXPECT_EQ(read.useElementColor(), version == 0) << version;
      EXPECT_EQ(read.showGripBoreholeElement(), false) << version;
      EXPECT_EQ(read.showGripThinning(), version < 2) << version;
      EXPECT_EQ(read.showGripThinningLens(), version < 2) << version;
      EXPECT_TRUE(read.rightElementLabelStyle().isNull());
    }
  }
  SectionStyle newer;
  // The value differs from both the default 1.0 and the filed 7.25, so finding 9.0 after the
  // refusal shows that the size was neither read nor reset.
  newer.setProbeSignSize(9.0);
  EXPECT_EQ(static_cast<int>(rvgotest::readRecord(newer, sectionStyleBytes(RvGoTestOlderSectionStyle(true), 4, true))),
            301);
  EXPECT_EQ(newer.displayStyle2dCount(), 22);
  EXPECT_EQ(newer.probeSignSize(), 9.0);
  // A current stream of 22 components reads unchanged.
  SectionStyle same;
  // True is filed this time because showGripBoreholeElement defaults to false, so the last check
  // proves the flag was read. The count of 22 shows that no second right label is inserted into a
  // complete list.
  ASSERT_EQ(rvgotest::readRecord(same, sectionStyleBytes(current, 3, true)), Acad::eOk);
  EXPECT_EQ(same.displayStyle2dCount(), 22);
  EXPECT_TRUE(same.showGripBoreholeElement());
}
