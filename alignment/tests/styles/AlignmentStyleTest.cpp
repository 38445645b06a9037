// The alignment display style: its components and values, copying, filing of every version, the
// upgrade of seven-component styles and damaged records.
#include <iterator>
#include <memory>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "dbapserv.h"
#include "girecord.h"
#include "rvdamage.h"

namespace {

using rvagtest::readRecord;
using rvagtest::recordBytes;

// The tests take `db` from the base fixture and hand it to both recordBytes and readRecord, so a
// record is written and read back against the same drawing.
class AlignmentStyleTest : public rvagtest::WorkingDrawingTest {};

// A style whose lists lost their last component, as styles from before the solid line were filed.
class SevenComponentAlignmentStyle : public RvDbAlignmentStyle {
public:
  // A subclass is used to reach the two lists themselves, since the style's accessors only look
  // components up. Each list falls from 8 to 7 entries, so afterwards index 7, the solid line,
  // must not be asked for on this object.
  void dropLastComponents() {
    mDisplayStyles2d.pop_back();
    mDisplayStyles3d.pop_back();
  }
};

// The order is the index order of both component lists: entry 6 is the PI component and entry 7
// the solid line. Tests look captions up by component index, so a new component needs its caption
// at the same position.
const char16_t* const kAlignmentCaptions[] = {u"Прямая",
                                              u"Кривая",
                                              u"Клотоида",
                                              u"Излом",
                                              u"Стрелка направления",
                                              u"Продолжение прямых",
                                              u"Точка вершины угла",
                                              u"Цельная линия трассы"};

TEST_F(AlignmentStyleTest, NewStyleHoldsEightComponentsPerListAndTheDefaults) {
  RvDbAlignmentStyle style;
  // The counts are fatal checks because the loop below dereferences the components at 0 to 7.
  ASSERT_EQ(style.displayStyle2dCount(), 8);
  ASSERT_EQ(style.displayStyle3dCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(kAlignmentCaptions[i])) << i;
    EXPECT_EQ(style.displayStyle3dAt(i)->name(), CString(kAlignmentCaptions[i])) << i;
    // In plan, components 0 to 5 start visible while 6 (PI) and 7 (solid line) start off. In the
    // 3D list all eight start off.
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), i < 6) << i;
    EXPECT_FALSE(style.displayStyle3dAt(i)->visible()) << i;
    EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  }
  // These compare pointers, not contents: a named accessor must return the very element held in
  // the list, which also pins the component to its index.
  EXPECT_EQ(style.display2dSolidLine(), style.displayStyle2dAt(7));
  EXPECT_EQ(style.display3dPI(), style.displayStyle3dAt(6));
  // With the 2D count already known to be 8, this sum holds only if the style has no hatch
  // components.
  EXPECT_EQ(style.displayStyle2dCount() + style.displayHatchStyle2dCount(), 8);
  EXPECT_TRUE(style.gripPI() && style.gripTangentMid() && style.gripCurveMid() && style.gripCurveStartEnd());
  EXPECT_TRUE(style.gripPIOnTangent() && style.gripPIImplicit() && style.showDimRadius() && style.useSnapRadius());
  EXPECT_EQ(style.spiralSegmentCount(), 20u);
  EXPECT_EQ(style.snapRadius(), 10.0);
  EXPECT_TRUE(style.enableEntCountChanging());
  EXPECT_FALSE(style.useLeftTooltipOffset());
  EXPECT_FALSE(style.useRightTooltipOffset());
  EXPECT_EQ(style.leftTooltipOffset(), 100.0);
  EXPECT_EQ(style.rightTooltipOffset(), 100.0);
}

TEST_F(AlignmentStyleTest, ZeroSegmentCountIsStoredAndDrawnAsTwenty) {
  RvDbAlignmentStyle style;
  // Zero is kept as stored and the fallback to 20 is applied only when the count is asked for
  // drawing. The setter must not replace it, because a filed zero has to read back as zero. A
  // non-zero count such as 7 passes through unchanged.
  style.setSpiralSegmentCount(0);
  EXPECT_EQ(style.spiralSegmentCount(), 0u);
  EXPECT_EQ(style.spiralSegmentCountForDraw(), 20u);
  style.setSpiralSegmentCount(7);
  EXPECT_EQ(style.spiralSegmentCountForDraw(), 7u);
}

TEST_F(AlignmentStyleTest, ViewDependentComponentsFollowThePlanView) {
  RvDbAlignmentStyle style;
  RvGiDisplayList list;
  RvGiRecordingOptions shaded;
  // The regeneration type is set before the context is built from these options. With a hide or
  // shade command the style must answer with its 3D components.
  shaded.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext shadedContext(list, shaded);
  EXPECT_EQ(style.displayTangent(shadedContext.worldDraw()), style.display3dTangent());
  EXPECT_EQ(style.displaySolidLine(shadedContext.worldDraw()), style.display3dSolidLine());
  RvGiRecordingContext standard(list);
  AcGiWorldDraw* wd = standard.worldDraw();
  // The test does not fix which view a plain recording context stands for. It asks isView2D and
  // requires displayCurve to make the same choice, so the two cannot drift apart.
  const bool plan = RvDbObjectStyle::isView2D(wd);
  EXPECT_EQ(style.displayCurve(wd), plan ? style.display2dCurve() : style.display3dCurve());
}

// Every value set here differs from its default, for example 33 segments against 20 and a snap
// step of 2.5 against 10, so a field lost in copying or filing shows up as its default. A field
// added here needs its check in expectEveryAlignmentValue as well.
void setEveryAlignmentValue(RvDbAlignmentStyle& style) {
  style.setGripPI(false);
  style.setGripTangentMid(false);
  style.setGripCurveMid(false);
  style.setGripCurveStartEnd(false);
  style.setGripPIOnTangent(false);
  style.setGripPIImplicit(false);
  style.setSpiralSegmentCount(33);
  style.setShowDimRadius(false);
  style.setUseSnapRadius(false);
  style.setSnapRadius(2.5);
  style.setEnableEntCountChanging(false);
  style.setUseLeftTooltipOffset(true);
  style.setLeftTooltipOffset(12.5);
  style.setUseRightTooltipOffset(true);
  style.setRightTooltipOffset(-7.25);
  // One component of each list is changed, against its own default: a visible 2D one is hidden and
  // a hidden 3D one is shown. This proves that both lists travel with the style.
  style.display2dArrow()->setVisible(false);
  style.display3dBreak()->setVisible(true);
}

// The counterpart of setEveryAlignmentValue, shared by the filing and copying tests. The doubles
// 2.5, 12.5 and -7.25 have exact binary forms, so plain equality is enough.
void expectEveryAlignmentValue(const RvDbAlignmentStyle& style) {
  EXPECT_FALSE(style.gripPI() || style.gripTangentMid() || style.gripCurveMid() || style.gripCurveStartEnd());
  EXPECT_FALSE(style.gripPIOnTangent() || style.gripPIImplicit() || style.showDimRadius() || style.useSnapRadius());
  EXPECT_EQ(style.spiralSegmentCount(), 33u);
  EXPECT_EQ(style.snapRadius(), 2.5);
  EXPECT_FALSE(style.enableEntCountChanging());
  EXPECT_TRUE(style.useLeftTooltipOffset());
  EXPECT_EQ(style.leftTooltipOffset(), 12.5);
  EXPECT_TRUE(style.useRightTooltipOffset());
  EXPECT_EQ(style.rightTooltipOffset(), -7.25);
  EXPECT_FALSE(style.display2dArrow()->visible());
  EXPECT_TRUE(style.display3dBreak()->visible());
}

// Settings unlike both the defaults and those of setEveryAlignmentValue.
void setOwnAlignmentSettings(RvDbAlignmentStyle& style) {
  style.setName(u"Своя");
  style.setGripCurveMid(false);
  style.setGripPIImplicit(false);
  style.setSpiralSegmentCount(7);
  style.setSnapRadius(4.0);
  style.setUseRightTooltipOffset(true);
  style.setRightTooltipOffset(3.5);
  // Both lists are altered, and one component is also renamed, so that a refused record which
  // reset or replaced a list would be noticed by the comparison of names and visibility.
  style.display2dTangent()->setVisible(false);
  style.display3dPI()->setVisible(true);
  style.display3dPI()->setName(u"Вершины");
}

// Every value, then the name and visibility of every component of both lists.
void expectSameAlignmentStyle(const RvDbAlignmentStyle& a, const RvDbAlignmentStyle& b, size_t trace) {
  EXPECT_EQ(a.name(), b.name()) << trace;
  // The pairs sit in a table so that a failure prints the index of the flag: "flag 5" is
  // gripPIImplicit, for instance.
  const bool flags[][2] = {{a.gripPI(), b.gripPI()},
                           {a.gripTangentMid(), b.gripTangentMid()},
                           {a.gripCurveMid(), b.gripCurveMid()},
                           {a.gripCurveStartEnd(), b.gripCurveStartEnd()},
                           {a.gripPIOnTangent(), b.gripPIOnTangent()},
                           {a.gripPIImplicit(), b.gripPIImplicit()},
                           {a.showDimRadius(), b.showDimRadius()},
                           {a.useSnapRadius(), b.useSnapRadius()},
                           {a.enableEntCountChanging(), b.enableEntCountChanging()},
                           {a.useLeftTooltipOffset(), b.useLeftTooltipOffset()},
                           {a.useRightTooltipOffset(), b.useRightTooltipOffset()}};
  for (size_t i = 0; i < std::size(flags); ++i) EXPECT_EQ(flags[i][0], flags[i][1]) << trace << " flag " << i;
  EXPECT_EQ(a.spiralSegmentCount(), b.spiralSegmentCount()) << trace;
  EXPECT_EQ(a.snapRadius(), b.snapRadius()) << trace;
  EXPECT_EQ(a.leftTooltipOffset(), b.leftTooltipOffset()) << trace;
  EXPECT_EQ(a.rightTooltipOffset(), b.rightTooltipOffset()) << trace;
  // The counts must agree before the loops, which index `b` up to the count of `a`. A failed
  // ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.displayStyle2dCount(), b.displayStyle2dCount()) << trace;
  ASSERT_EQ(a.displayStyle3dCount(), b.displayStyle3dCount()) << trace;
  for (int i = 0; i < a.displayStyle2dCount(); ++i) {
    EXPECT_EQ(a.displayStyle2dAt(i)->name(), b.displayStyle2dAt(i)->name()) << trace << " 2d " << i;
    EXPECT_EQ(a.displayStyle2dAt(i)->visible(), b.displayStyle2dAt(i)->visible()) << trace << " 2d " << i;
  }
  for (int i = 0; i < a.displayStyle3dCount(); ++i) {
    EXPECT_EQ(a.displayStyle3dAt(i)->name(), b.displayStyle3dAt(i)->name()) << trace << " 3d " << i;
    EXPECT_EQ(a.displayStyle3dAt(i)->visible(), b.displayStyle3dAt(i)->visible()) << trace << " 3d " << i;
  }
}

TEST_F(AlignmentStyleTest, SaveAndReloadKeepsEveryField) {
  RvDbAlignmentStyle source;
  source.setName(u"Проектная");
  setEveryAlignmentValue(source);
  RvDbAlignmentStyle read;
  // The target is a fresh style, whose values all differ from those filed, so each match below
  // must have come from the record.
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.name(), CString(u"Проектная"));
  expectEveryAlignmentValue(read);
  ASSERT_EQ(read.displayStyle2dCount(), 8);
  ASSERT_EQ(read.displayStyle3dCount(), 8);
}

TEST_F(AlignmentStyleTest, CopiesAndClonesAreIndependent) {
  RvDbAlignmentStyle source;
  setEveryAlignmentValue(source);
  // clone() returns a base class pointer to an object that belongs to no drawing, so the
  // unique_ptr owns and deletes it.
  std::unique_ptr<RvDbAlignmentStyle> clone(static_cast<RvDbAlignmentStyle*>(source.clone()));
  ASSERT_NE(clone, nullptr);
  expectEveryAlignmentValue(*clone);
  // setEveryAlignmentValue leaves the 2D tangent visible, so hiding it in the clone would show in
  // the source if the two shared component objects.
  clone->display2dTangent()->setVisible(false);
  EXPECT_TRUE(source.display2dTangent()->visible());
  RvDbAlignmentStyle target;
  ASSERT_EQ(target.copyFrom(&source), Acad::eOk);
  expectEveryAlignmentValue(target);
  RvDbAlignmentErrorStyle other;
  // A style of another class is refused, and the check after it proves that the refusal comes
  // before any value of the target is touched.
  EXPECT_EQ(target.copyFrom(&other), Acad::eNotThatKindOfClass);
  expectEveryAlignmentValue(target);
}

// Writes the base of a default style, the version and the given raw fields.
template <class Write>
std::string alignmentStyleBytes(AcDbDatabase* db, Adesk::UInt32 version, Write&& fields) {
  RvDbAlignmentStyle base;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The qualified call bypasses virtual dispatch, so only the RvDbObjectStyle part is written. The
  // alignment style's own version and fields then follow by hand, in the order its reader expects:
  // base, version, fields.
  base.RvDbObjectStyle::dwgOutFields(&filer);
  filer.writeUInt32(version);
  fields(filer);
  return rvagtest::filedBytes(filer);
}

TEST_F(AlignmentStyleTest, OlderVersionsReadTheirFieldsAndKeepTheRestAtDefaults) {
  // Version 1: four grip flags, the segment count, two flags and the snap step.
  const std::string v1 = alignmentStyleBytes(&db, 1, [](AcDbDwgFiler& f) {
    // The values carry no tags and are told apart by position and width alone, so the order of
    // these writes is the format being tested. All of them differ from the defaults.
    for (int i = 0; i < 4; ++i) f.writeBool(false);
    f.writeUInt32(12);
    f.writeBool(false);
    f.writeBool(false);
    f.writeDouble(5.0);
  });
  RvDbAlignmentStyle one;
  ASSERT_EQ(readRecord(one, v1, &db), Acad::eOk);
  EXPECT_FALSE(one.gripPI() || one.gripCurveStartEnd() || one.showDimRadius() || one.useSnapRadius());
  EXPECT_EQ(one.spiralSegmentCount(), 12u);
  EXPECT_EQ(one.snapRadius(), 5.0);
  // A version 1 record holds none of these fields, so they must keep what the constructor gave
  // them.
  EXPECT_TRUE(one.gripPIOnTangent() && one.gripPIImplicit() && one.enableEntCountChanging());
  EXPECT_FALSE(one.useLeftTooltipOffset() || one.useRightTooltipOffset());
  EXPECT_EQ(one.leftTooltipOffset(), 100.0);

  // Version 2 adds the two PI grip flags after the four and the count switch after the step.
  const std::string v2 = alignmentStyleBytes(&db, 2, [](AcDbDwgFiler& f) {
    // The four older grip flags are true and the two new ones false, so a reader that expected the
    // pair elsewhere would get different values.
    for (int i = 0; i < 4; ++i) f.writeBool(true);
    f.writeBool(false);
    f.writeBool(false);
    // A filed zero must come back as zero, not as the 20 used for drawing.
    f.writeUInt32(0);
    f.writeBool(true);
    f.writeBool(true);
    f.writeDouble(1.0);
    f.writeBool(false);
  });
  RvDbAlignmentStyle two;
  ASSERT_EQ(readRecord(two, v2, &db), Acad::eOk);
  EXPECT_FALSE(two.gripPIOnTangent() || two.gripPIImplicit() || two.enableEntCountChanging());
  EXPECT_EQ(two.spiralSegmentCount(), 0u);
  EXPECT_EQ(two.snapRadius(), 1.0);
  EXPECT_EQ(two.rightTooltipOffset(), 100.0);

  // Version 0 holds no own fields; a newer version is refused.
  RvDbAlignmentStyle zero;
  // The base part and a version of 0 make a complete record, so an empty field writer still reads
  // as success.
  EXPECT_EQ(readRecord(zero, alignmentStyleBytes(&db, 0, [](AcDbDwgFiler&) {}), &db), Acad::eOk);
  EXPECT_EQ(zero.spiralSegmentCount(), 20u);
  RvDbAlignmentStyle newer;
  // The value 3.0 is not the default of 10, so the last check can tell an untouched object from
  // one that was reset.
  newer.setSnapRadius(3.0);
  // Version 4 is beyond what the reader accepts. It must answer eMakeMeProxy on the version alone
  // and leave the object as it was, whatever fields follow.
  EXPECT_EQ(readRecord(newer, alignmentStyleBytes(&db, 4, [](AcDbDwgFiler& f) { f.writeBool(false); }), &db),
            Acad::eMakeMeProxy);
  EXPECT_EQ(newer.snapRadius(), 3.0);
}

TEST_F(AlignmentStyleTest, SevenComponentStylesGetTheSolidLine) {
  SevenComponentAlignmentStyle old;
  old.dropLastComponents();
  // The arrow is hidden so that the test can tell a list that was read and extended from one that
  // was replaced by the defaults.
  old.display2dArrow()->setVisible(false);
  ASSERT_EQ(old.displayStyle2dCount(), 7);
  RvDbAlignmentStyle read;
  ASSERT_EQ(readRecord(read, recordBytes(old, &db), &db), Acad::eOk);
  ASSERT_EQ(read.displayStyle2dCount(), 8);
  ASSERT_EQ(read.displayStyle3dCount(), 8);
  // The missing eighth component is added at the end with its usual caption, and hidden in both
  // lists, so an old style looks the same as before.
  EXPECT_EQ(read.display2dSolidLine()->name(), CString(u"Цельная линия трассы"));
  EXPECT_FALSE(read.display2dSolidLine()->visible());
  EXPECT_FALSE(read.display3dSolidLine()->visible());
  EXPECT_FALSE(read.display2dArrow()->visible());

  // Eight stay eight.
  RvDbAlignmentStyle eight;
  // A visible solid line differs from the hidden one given to seven-component styles, so this
  // shows that the filed component is kept and not overwritten by the upgrade.
  eight.display2dSolidLine()->setVisible(true);
  RvDbAlignmentStyle again;
  ASSERT_EQ(readRecord(again, recordBytes(eight, &db), &db), Acad::eOk);
  EXPECT_EQ(again.displayStyle2dCount(), 8);
  EXPECT_TRUE(again.display2dSolidLine()->visible());
}

TEST_F(AlignmentStyleTest, DamagedRecordsNeverCrashAndLeaveTheValues) {
  RvDbAlignmentStyle source;
  setEveryAlignmentValue(source);
  const std::string valid = recordBytes(source, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvDbAlignmentStyle read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    // The record holds a snap step of 2.5, so finding the default 10 proves that a record cut
    // short after that field leaves nothing half read.
    EXPECT_EQ(read.snapRadius(), 10.0);
    EXPECT_EQ(read.displayStyle2dCount(), 8);
    EXPECT_EQ(read.displayStyle3dCount(), 8);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    RvDbAlignmentStyle read;
    // The status is ignored on purpose: a changed byte may still form a readable record. What must
    // hold either way is that neither list ends with fewer than eight components, since the named
    // accessors rely on them.
    readRecord(read, bytes, &db);
    EXPECT_GE(read.displayStyle2dCount(), 8);
    EXPECT_GE(read.displayStyle3dCount(), 8);
  });
  rvdamage::writeSeed("alignment_style_records", "alignment_style", valid);

  // One style made with settings of its own takes every prefix: a refused record leaves its name, its
  // values and both component lists exactly as they were made.
  RvDbAlignmentStyle style;
  setOwnAlignmentSettings(style);
  // The reference copy is made before the first read. The same `style` then goes through all the
  // prefixes, so a change left by one refused record would still be there at the next comparison.
  const RvDbAlignmentStyle made(style);
  const std::string madeRecord = recordBytes(made, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    EXPECT_NE(readRecord(style, bytes, &db), Acad::eOk) << bytes.size();
    expectSameAlignmentStyle(style, made, bytes.size());
    // Comparing the filed bytes also covers whatever the style writes that
    // expectSameAlignmentStyle does not compare by name.
    EXPECT_EQ(recordBytes(style, &db), madeRecord) << bytes.size();
  });
}

TEST_F(AlignmentStyleTest, RegisteredUnderItsDxfName) {
  AcRxClass* cls = RvDbAlignmentStyle::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVDBALIGNMENTSTYLE");
  EXPECT_EQ(cls->myParent(), RvDbObjectStyle::desc());
  EXPECT_NE(std::u16string(cls->appName()).find(u"Стиль трассы"), std::u16string::npos);
  // The object is made through the class descriptor, the way a drawing creates objects by class,
  // and must already have its eight components.
  std::unique_ptr<AcRxObject> made(cls->create());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(static_cast<RvDbAlignmentStyle*>(made.get())->displayStyle2dCount(), 8);
}

}  // namespace
