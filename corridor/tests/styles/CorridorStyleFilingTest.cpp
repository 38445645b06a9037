// Filing of the corridor styles: every field saved and reopened, the readings of earlier versions (the
// assembly style's title settings and component, the slope style's boundary component, the surface
// style's contour type and last options), newer versions refused, and copies.
#include <vector>

#include "../CorridorTestSupport.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "dbsymtb.h"
#include "dbsymutl.h"

namespace {

using rvcrtest::CorridorDrawingTest;
using rvcrtest::readRecord;
using rvcrtest::recordBytes;
using rvcrtest::withVersion;

// Styles of the earlier layouts, with their lists as those held them.
struct OlderAssemblyStyle : RvDbCorridorAssemblyStyle {
  // The base constructor has already filled both lists with five components. Dropping the last,
  // the title's, leaves the four of the earlier layout; the 2D and 3D lists have to shrink
  // together, since the reader is expected to complete both.
  OlderAssemblyStyle() {
    mDisplayStyles2d.pop_back();
    mDisplayStyles3d.pop_back();
  }
};
// Leaves the two stroke components of three by dropping the last one, the boundaries at index 2,
// from both lists.
struct OlderSlopeStyle : RvDbCorridorSlopeStyle {
  OlderSlopeStyle() {
    mDisplayStyles2d.pop_back();
    mDisplayStyles3d.pop_back();
  }
};

// The bytes of the object style part of a style.
template <class Style>
std::string objectStyleBytes(const Style& style, AcDbDatabase* db) {
  // The qualified call below bypasses virtual dispatch, so only the base class part is filed. Its
  // size is the offset at which the style's own version number starts, which is what withVersion
  // needs to find that number.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  style.RvDbObjectStyle::dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// The length is passed explicitly because a record holds zero bytes, at which a plain C string
// would end.
std::string filerBytes(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// Adds to the drawing fixture the table records that styles refer to. An id has to belong to db to
// be filed and read back as the same id, so the tests create real records instead of making ids
// up.
class CorridorStyleFiling : public CorridorDrawingTest {
protected:
  // Opens the table for writing, adds one named record and closes both before returning the id, so
  // that later code can open them again.
  AcDbObjectId addTextStyle(const CString& name) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(name);
    AcDbObjectId id;
    // From here on the database owns the record, which is why it is closed and not deleted.
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  // Works as addTextStyle does, on the block table. The block stays empty, because the filing
  // tests compare only its id and draw nothing.
  AcDbObjectId addBlock(const CString& name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
};

// Gives every marker field a value of its own, so that a field lost or swapped in filing shows up;
// the scale 2, 3, 4 tells the three axes apart. An ASSERT that fails here leaves only this helper,
// and the calling test runs on.
void setMarker(RvCrMarkerStyle& style, const AcDbObjectId& block) {
  style.setMarkerType(RvCr::kMarkerStroke);
  style.setAdditionalMarkerType(RvCr::kAdditionalSquare);
  style.setMarkerRotationType(RvCr::kRotationCurrentUcs);
  style.setMarkerRotation(0.25);
  style.setUseIndividualMarkerRotation(true);
  style.setMarkerSizeType(RvCr::kSizeScaled);
  ASSERT_TRUE(style.setMarkerSize(1.75));
  style.setMarkerScale(2, 3, 4);
  style.setMarkerForm(RvCr::kFormBlock);
  ASSERT_TRUE(style.setMarkerBlock(block));
}

// Takes the marker base class, so one helper serves both the assembly and the point style. Doubles
// are compared exactly, because filing is expected to keep their value without rounding.
void expectSameMarker(const RvCrMarkerStyle& a, const RvCrMarkerStyle& b) {
  EXPECT_EQ(a.markerType(), b.markerType());
  EXPECT_EQ(a.additionalMarkerType(), b.additionalMarkerType());
  EXPECT_EQ(a.markerRotationType(), b.markerRotationType());
  EXPECT_EQ(a.markerRotation(), b.markerRotation());
  EXPECT_EQ(a.useIndividualMarkerRotation(), b.useIndividualMarkerRotation());
  EXPECT_EQ(a.markerSizeType(), b.markerSizeType());
  EXPECT_EQ(a.markerSize(), b.markerSize());
  EXPECT_EQ(a.markerScale().sx, b.markerScale().sx);
  EXPECT_EQ(a.markerScale().sy, b.markerScale().sy);
  EXPECT_EQ(a.markerScale().sz, b.markerScale().sz);
  EXPECT_EQ(a.markerForm(), b.markerForm());
  EXPECT_EQ(a.markerBlock(), b.markerBlock());
}

// Sets the fields, files the style, reads the bytes into a new one and compares field by field,
// then files again and compares bytes. The same bytes then serve to check copyFrom and clone.
TEST_F(CorridorStyleFiling, AssemblyStyleRoundTripsEveryField) {
  RvDbCorridorAssemblyStyle style;
  setMarker(style, addBlock(u"Знак"));
  style.setTitleTextStyle(addTextStyle(u"Заголовки"));
  style.setTitleTextHeight(2.5);
  style.setTitleContent(u"<[Описание констуркции(CP)]>");
  style.setTitleLocation(static_cast<RvSt::AnchorLocationType>(3));
  style.setTitleAttachment(RvSt::kTextTopLeft);
  style.setTitleOffsetX(-1.25);
  style.setTitleOffsetY(4.0);
  style.setTitleUseForRedSection(true);
  // Hides one 2D component out of five, so the component list is shown to be filed with its
  // contents and not rebuilt from defaults.
  style.displayStyle2dAt(2)->setVisible(false);
  style.setName(u"Конструкция");

  const std::string bytes = recordBytes(style, &db);
  RvDbCorridorAssemblyStyle back;
  ASSERT_EQ(readRecord(back, bytes, &db), Acad::eOk);
  expectSameMarker(back, style);
  EXPECT_EQ(back.titleTextStyle(), style.titleTextStyle());
  EXPECT_EQ(back.titleTextHeight(), 2.5);
  EXPECT_EQ(back.titleContent(), style.titleContent());
  EXPECT_EQ(back.titleLocation(), style.titleLocation());
  EXPECT_EQ(back.titleAttachment(), RvSt::kTextTopLeft);
  EXPECT_EQ(back.titleOffsetX(), -1.25);
  EXPECT_EQ(back.titleOffsetY(), 4.0);
  EXPECT_TRUE(back.titleUseForRedSection());
  EXPECT_EQ(back.name(), CString(u"Конструкция"));
  EXPECT_FALSE(back.display2dMarker(2)->visible());
  EXPECT_EQ(back.displayStyle2dCount(), 5);
  // Filing the result again also covers what the accessor checks above leave out, such as the 3D
  // components.
  EXPECT_EQ(recordBytes(back, &db), bytes);

  RvDbCorridorAssemblyStyle copy;
  ASSERT_EQ(copy.copyFrom(&style), Acad::eOk);
  EXPECT_EQ(recordBytes(copy, &db), bytes);
  // The clone belongs to the caller and is in no database, hence the delete below.
  auto* clone = static_cast<RvDbCorridorAssemblyStyle*>(style.clone());
  EXPECT_EQ(recordBytes(*clone, &db), bytes);
  EXPECT_NE(clone->displayStyle2dAt(0), style.displayStyle2dAt(0));  // deep copies
  delete clone;
  EXPECT_EQ(copy.copyFrom(nullptr), Acad::eNullObjectPointer);
  // Assembly and point styles share the marker base, yet neither is a kind of the other, so
  // copying is refused in both directions.
  RvDbCorridorPointStyle point;
  EXPECT_EQ(copy.copyFrom(&point), Acad::eNotThatKindOfClass);
  EXPECT_EQ(point.copyFrom(&copy), Acad::eNotThatKindOfClass);
  // Copying a style onto itself is accepted and reports success.
  EXPECT_EQ(copy.copyFrom(&copy), Acad::eOk);
}

// Fixes the values a new style starts with. Other tests depend on them: they preset something
// different from the default to tell a value that was kept from one that was reset.
TEST_F(CorridorStyleFiling, NewAssemblyStyleDefaults) {
  RvDbCorridorAssemblyStyle style;
  EXPECT_EQ(style.markerType(), RvCr::kMarkerDiagonalCross);
  EXPECT_EQ(style.additionalMarkerType(), RvCr::kAdditionalCircle);
  EXPECT_EQ(style.markerSizeType(), RvCr::kSizeDrawingUnits);
  EXPECT_EQ(style.markerSize(), 0.5);
  EXPECT_EQ(style.markerForm(), RvCr::kFormDrawn);
  // The constructor is given no database, so this also requires the default to be found in the
  // fixture's db.
  EXPECT_EQ(style.titleTextStyle(), acdbSymUtil()->textStyleStandardId(&db));
  EXPECT_EQ(style.titleTextHeight(), 0.3);
  EXPECT_EQ(style.titleContent(), CString(u"<[Название констуркции(Cp)]>"));
  EXPECT_EQ(style.titleAttachment(), RvSt::kTextBottomCenter);
  EXPECT_EQ(style.titleOffsetY(), 1.5);
  EXPECT_FALSE(style.titleUseForRedSection());
  // The order is part of the format, since components are addressed by index: the title's is last,
  // at index 4, and is the one an older list of four lacks. Names and colours run in parallel, and
  // colour index 0 means by block.
  const char16_t* names[] = {u"Точка вставки", u"Базовая линия", u"Точка смещения", u"Смещение", u"Заголовок"};
  const int colors[] = {1, 1, 5, 5, 0};
  ASSERT_EQ(style.displayStyle2dCount(), 5);
  ASSERT_EQ(style.displayStyle3dCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(style.display2dMarker(i)->name(), CString(names[i]));
    EXPECT_EQ(style.display3dMarker(i)->name(), CString(names[i]));
    EXPECT_EQ(style.display2dMarker(i)->color().colorIndex(), colors[i]) << i;
    EXPECT_TRUE(style.display2dMarker(i)->visible());
  }
}

// Version 0 held the marker only, version 1 the title settings without text style and height; both keep
// what the style was made with, and a list of four components gains the title's.
TEST_F(CorridorStyleFiling, AssemblyStylesOfEarlierVersions) {
  // Builds a version 0 record by hand and a version 1 record by cutting a current one, reads both
  // into styles with preset values, and finally offers a version that is too new.
  const AcDbObjectId block = addBlock(u"Знак");
  OlderAssemblyStyle older;
  AcDbBinaryDwgFiler v0(AcDb::kFileFiler, &db);
  // The older object supplies the base part with four components; the version number and the
  // marker fields follow it. The order and width of the writes below are the version 0 layout and
  // must not follow later changes of the current writer.
  older.RvDbObjectStyle::dwgOutFields(&v0);
  v0.writeUInt32(0);
  v0.writeUInt8(RvCr::kMarkerCross);
  v0.writeUInt8(RvCr::kAdditionalSquare);
  v0.writeUInt8(RvCr::kRotationWorld);
  v0.writeDouble(0.5);
  v0.writeBool(false);
  v0.writeUInt8(RvCr::kSizeDrawingUnits);
  v0.writeDouble(2.0);
  v0.writeScale3d(AcGeScale3d(1, 1, 1));
  v0.writeUInt8(RvCr::kFormDrawn);
  v0.writeHardPointerId(AcDbHardPointerId(block));
  const std::string version0 = filerBytes(v0);

  RvDbCorridorAssemblyStyle read;
  // Version 0 holds no title settings. Presetting 9.0, where the default is 1.5, shows that the
  // reader leaves the field alone instead of resetting it.
  read.setTitleOffsetY(9.0);
  ASSERT_EQ(readRecord(read, version0, &db), Acad::eOk);
  EXPECT_EQ(read.markerType(), RvCr::kMarkerCross);
  EXPECT_EQ(read.markerSize(), 2.0);
  EXPECT_EQ(read.markerBlock(), block);
  EXPECT_EQ(read.titleOffsetY(), 9.0);
  // Four components were filed in each list; the fifth is added on reading.
  ASSERT_EQ(read.displayStyle2dCount(), 5);
  ASSERT_EQ(read.displayStyle3dCount(), 5);
  EXPECT_EQ(read.display2dMarker(4)->name(), CString(u"Заголовок"));
  EXPECT_EQ(read.display3dMarker(4)->color().colorIndex(), 0);
  EXPECT_TRUE(read.display3dMarker(4)->visible());

  AcDbBinaryDwgFiler v1(AcDb::kFileFiler, &db);
  RvDbCorridorAssemblyStyle current;
  current.RvDbObjectStyle::dwgOutFields(&v1);
  // Taken before the version number is written, so base.size() is the offset of that number; the
  // refusal check at the end uses it.
  const std::string base = filerBytes(v1);
  v1.writeUInt32(1);
  // Skips the base part and the version number of a current record and keeps the fields after
  // them. This works because the number takes the same room whether it is 1 or 2.
  const std::string marker = recordBytes(current, &db).substr(filerBytes(v1).size());
  std::string version1 = filerBytes(v1) + marker;
  // Version 1 ends after the design-section flag: the text style and height of version 2 are cut off.
  AcDbBinaryDwgFiler tail(AcDb::kFileFiler, &db);
  // These two fields are filed on their own only to measure them; the size of this filer is the
  // number of bytes cut from the end. They have to be the last two fields of the current record,
  // in this order.
  tail.writeHardPointerId(AcDbHardPointerId(current.titleTextStyle()));
  tail.writeDouble(current.titleTextHeight());
  version1.resize(version1.size() - filerBytes(tail).size());
  RvDbCorridorAssemblyStyle fromV1;
  // A text style other than the default, and a height of 7.0 where the default is 0.3, so values
  // that were kept cannot be mistaken for defaults.
  const AcDbObjectId own = addTextStyle(u"Своя");
  fromV1.setTitleTextStyle(own);
  fromV1.setTitleTextHeight(7.0);
  ASSERT_EQ(readRecord(fromV1, version1, &db), Acad::eOk);
  EXPECT_EQ(fromV1.titleTextStyle(), own);
  EXPECT_EQ(fromV1.titleTextHeight(), 7.0);
  EXPECT_EQ(fromV1.titleContent(), current.titleContent());

  RvDbCorridorAssemblyStyle refused;
  refused.setTitleOffsetX(3.0);
  // Changes the version from 2 to 3 at its offset. The reader answers eMakeMeProxy, and the preset
  // offset of 3.0 must survive the refusal.
  EXPECT_EQ(readRecord(refused, withVersion(recordBytes(current, &db), 2, 3, base.size()), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(refused.titleOffsetX(), 3.0);
}

// Runs the same steps for three styles: change something, file, read into a new style, compare the
// field and then the whole record. The refusals of a newer version come last and reuse the changed
// styles.
TEST_F(CorridorStyleFiling, PointLinkAndShapeStylesRoundTrip) {
  RvDbCorridorPointStyle point;
  setMarker(point, addBlock(u"Знак точки"));
  point.displayStyle3dAt(0)->setVisible(false);
  RvDbCorridorPointStyle pointBack;
  ASSERT_EQ(readRecord(pointBack, recordBytes(point, &db), &db), Acad::eOk);
  expectSameMarker(pointBack, point);
  // Called without an index, the accessor reaches the component that was hidden above as number 0.
  EXPECT_FALSE(pointBack.display3dMarker()->visible());
  EXPECT_EQ(recordBytes(pointBack, &db), recordBytes(point, &db));
  // Besides checking the defaults, this style is the target of the refused read below: its dot
  // marker differs from the stroke marker in the record.
  RvDbCorridorPointStyle fresh;
  EXPECT_EQ(fresh.markerType(), RvCr::kMarkerDot);
  EXPECT_EQ(fresh.markerSizeType(), RvCr::kSizeOutputScale);
  EXPECT_EQ(fresh.markerSize(), 0.02);

  RvDbCorridorLinkStyle link;
  link.setDescription(u"Покрытие");
  RvDbCorridorLinkStyle linkBack;
  ASSERT_EQ(readRecord(linkBack, recordBytes(link, &db), &db), Acad::eOk);
  EXPECT_EQ(linkBack.description(), CString(u"Покрытие"));
  EXPECT_EQ(recordBytes(linkBack, &db), recordBytes(link, &db));

  RvDbCorridorShapeStyle shape;
  shape.displayHatchStyle2dAt(0)->setHatchName(u"ANSI31");
  shape.displayHatchStyle2dAt(0)->setScale(4.0);
  RvDbCorridorShapeStyle shapeBack;
  ASSERT_EQ(readRecord(shapeBack, recordBytes(shape, &db), &db), Acad::eOk);
  EXPECT_EQ(shapeBack.displayHatchStyle2dAt(0)->hatchName(), CString(u"ANSI31"));
  EXPECT_EQ(shapeBack.displayHatchStyle2dAt(0)->scale(), 4.0);
  EXPECT_EQ(recordBytes(shapeBack, &db), recordBytes(shape, &db));

  // Each refuses a version above 0 and stays as it was.
  const size_t base = objectStyleBytes(point, &db).size();
  EXPECT_EQ(readRecord(fresh, withVersion(recordBytes(point, &db), 0, 1, base), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(fresh.markerType(), RvCr::kMarkerDot);
  RvDbCorridorLinkStyle linkRefused;
  EXPECT_EQ(readRecord(linkRefused, withVersion(recordBytes(link, &db), 0, 1, objectStyleBytes(link, &db).size()), &db),
            Acad::eMakeMeProxy);
  // The record held a description, so an empty one shows that nothing was taken from it, not even
  // from the base part that precedes the version number.
  EXPECT_EQ(linkRefused.description(), CString());
  RvDbCorridorShapeStyle shapeRefused;
  EXPECT_EQ(
      readRecord(shapeRefused, withVersion(recordBytes(shape, &db), 0, 1, objectStyleBytes(shape, &db).size()), &db),
      Acad::eMakeMeProxy);
  // The default scale; the refused record held 4.0.
  EXPECT_EQ(shapeRefused.displayHatchStyle2dAt(0)->scale(), 1.0);
}

// Checks the defaults, a round trip of changed settings, the upgrade of a version 0 record with
// two components, and the refusal of version 2.
TEST_F(CorridorStyleFiling, SlopeStyleSettingsAndTheirUpgrade) {
  RvDbCorridorSlopeStyle style;
  EXPECT_EQ(style.longLinesLengthType(), RvCr::kSlopeLinesPercent);
  EXPECT_EQ(style.longLinesLength(), 10.0);
  EXPECT_EQ(style.longLinesPercent(), 0.95);
  EXPECT_EQ(style.shortLinesLength(), 2.0);
  EXPECT_EQ(style.shortLinesPercent(), 0.33);
  EXPECT_EQ(style.clearLayer(), 1);
  EXPECT_EQ(style.layerNamePrefix(), CString(u"_Откос"));
  EXPECT_EQ(style.createIn2DMode(), 0);
  EXPECT_EQ(style.displayBoundaries()->name(), CString(u"Границы откоса"));
  EXPECT_EQ(style.displayShortLines()->name(), CString(u"Короткие штрихи"));
  EXPECT_EQ(style.displayLongLines()->name(), CString(u"Длинные штрихи"));

  style.setLongLinesLengthType(RvCr::kSlopeLinesLength);
  style.setLongLinesLength(12.5);
  style.setLongLinesPercent(0.8);
  // The cast puts in a plain number, which has to come back as 4: neither the setter nor the filer
  // folds it into another value.
  style.setShortLinesLengthType(static_cast<RvCr::SlopeLinesLengthType>(4));
  style.setShortLinesLength(3.0);
  style.setShortLinesPercent(0.5);
  style.setSlopeDirectionType(static_cast<RvCr::SlopeDirectionType>(2));
  style.setClearLayer(0);
  style.setLayerNamePrefix(u"_Бровка");
  style.setCreateIn2DMode(0);
  EXPECT_EQ(style.createIn2DMode(), 0);
  // Flags are kept as 0 or 1, so 5 becomes 1; the calls before this one show that 0 stays 0.
  style.setCreateIn2DMode(5);
  EXPECT_EQ(style.createIn2DMode(), 1);
  RvDbCorridorSlopeStyle back;
  // The target holds 1 before the read while the record holds 0, so the 0 checked below can only
  // come from the record.
  back.setClearLayer(5);
  EXPECT_EQ(back.clearLayer(), 1);
  ASSERT_EQ(readRecord(back, recordBytes(style, &db), &db), Acad::eOk);
  EXPECT_EQ(back.longLinesLengthType(), RvCr::kSlopeLinesLength);
  EXPECT_EQ(back.longLinesLength(), 12.5);
  EXPECT_EQ(back.longLinesPercent(), 0.8);
  EXPECT_EQ(back.shortLinesLengthType(), 4);
  EXPECT_EQ(back.shortLinesLength(), 3.0);
  EXPECT_EQ(back.shortLinesPercent(), 0.5);
  EXPECT_EQ(back.slopeDirectionType(), 2);
  EXPECT_EQ(back.clearLayer(), 0);
  EXPECT_EQ(back.layerNamePrefix(), CString(u"_Бровка"));
  EXPECT_EQ(back.createIn2DMode(), 1);
  EXPECT_EQ(back.displayStyle2dCount(), 3);
  EXPECT_EQ(recordBytes(back, &db), recordBytes(style, &db));

  // A style of the earlier layout, version 0 with the two stroke components, gains the boundaries.
  OlderSlopeStyle older;
  const size_t base = objectStyleBytes(older, &db).size();
  // The older object still files version 1, and withVersion turns that number into 0. Nothing
  // after the number is altered, so the test takes the fields that follow to be laid out alike in
  // both versions; only the component lists are shorter.
  const std::string version0 = withVersion(recordBytes(older, &db), 1, 0, base);
  RvDbCorridorSlopeStyle upgraded;
  ASSERT_EQ(readRecord(upgraded, version0, &db), Acad::eOk);
  // Two components were filed and three are expected: the boundaries are appended at index 2 of
  // both lists, behind the strokes.
  ASSERT_EQ(upgraded.displayStyle2dCount(), 3);
  ASSERT_EQ(upgraded.displayStyle3dCount(), 3);
  EXPECT_EQ(upgraded.displayBoundaries()->name(), CString(u"Границы откоса"));
  EXPECT_EQ(upgraded.displayStyle3dAt(2)->name(), CString(u"Границы откоса"));

  RvDbCorridorSlopeStyle refused;
  EXPECT_EQ(readRecord(refused, withVersion(recordBytes(style, &db), 1, 2, objectStyleBytes(style, &db).size()), &db),
            Acad::eMakeMeProxy);
  // The default prefix is still in place, although the refused record held another one.
  EXPECT_EQ(refused.layerNamePrefix(), CString(u"_Откос"));
}

// Changes all the options from one place, for both the current and the version 1 test. Some
// arguments are deliberately out of range, so the value kept differs from the one passed;
// comparisons therefore go through the getters of the style and not through these numbers.
void setEverySurfaceOption(RvDbCorridorSurfaceDescStyle& s) {
  s.setZoomAfterBuid(0);
  s.setDrawAfterBuid(0);
  s.setSaveAfterBuid(0);
  s.setDrawType(4);
  s.setSurfaceColorIndex(0x10003);  // the low 16 bits: 3
  s.setLayerPrefix(u"П_*_");
  s.setLayerView(u"ВИД");
  s.setLayerBoundaries(u"ГР");
  s.setLayerBreaklines(u"СТР");
  s.setLayerBorders(u"КР");
  s.setLayerRedPrefix(u"ПР_*_");
  s.setLayerRedContours(u"ГОР");
  s.setLayerRedContoursMinor(u"ГОР-Д");
  s.setLayerRedContoursMajor(u"ГОР-О");
  s.setDrawContours(0);
  s.setCountourStepMin(0.25);
  s.setCountourStepMaj(1.25);
  // The minor colour is set through a colour object and the major one by index, so both kinds of
  // setter are exercised.
  RvCmColor minor;
  minor.setColorIndex(8);
  s.setCountourColorMin(minor);
  s.setCountourColorMajIndex(9);
  // Only the low byte is kept: 300 - 256 = 44, the value the tests expect.
  s.setCountourType(300);
  s.setCountourPolySmoothingType(2);
  // A flag, so 3 is kept as 1.
  s.setCountourPolyDesegmentation(3);
  s.setCountourPolyDesegmentationAngle(0.1);
  s.setCountourPolyFix(1);
  s.setCountourPolyGeneralization(1);
  s.setCountourPolySmoothSegLen(0.75);
  s.setCountourPolyGeneralizationDiam(4.5);
  s.setCountourPolySplineFactor(5);
  s.setCountourPolyWidthMin(0.1);
  s.setCountourPolyWidthMaj(0.6);
  s.setBuildSurface(0);
  s.setClearBreaklinesLayer(0);
  // The top bit is set, so the value lies beyond the signed 32-bit range and would not survive a
  // narrower field.
  s.setBreaklinesColor(0xC2FF0000u);
  s.setBreaklinesWidth(AcDb::kLnWt050);
}

// Compares through the getters alone. With lastFour false it leaves out the options version 1
// lacks and also the contour type, which that version reduces to a Bool: 44 would come back as 1.
void expectSameSurfaceOptions(const RvDbCorridorSurfaceDescStyle& a, const RvDbCorridorSurfaceDescStyle& b,
                              bool lastFour = true) {
  EXPECT_EQ(a.zoomAfterBuild(), b.zoomAfterBuild());
  EXPECT_EQ(a.drawAfterBuild(), b.drawAfterBuild());
  EXPECT_EQ(a.saveAfterBuild(), b.saveAfterBuild());
  EXPECT_EQ(a.drawType(), b.drawType());
  EXPECT_EQ(a.surfaceColor().colorIndex(), b.surfaceColor().colorIndex());
  // The loop deduces one type from the braces, so all the getters listed must share one signature;
  // a getter returning another type needs a line of its own.
  for (auto get :
       {&RvDbCorridorSurfaceDescStyle::layerPrefix, &RvDbCorridorSurfaceDescStyle::layerView,
        &RvDbCorridorSurfaceDescStyle::layerBoundaries, &RvDbCorridorSurfaceDescStyle::layerBreaklines,
        &RvDbCorridorSurfaceDescStyle::layerBorders, &RvDbCorridorSurfaceDescStyle::layerRedPrefix,
        &RvDbCorridorSurfaceDescStyle::layerRedContours, &RvDbCorridorSurfaceDescStyle::layerRedContoursMinor,
        &RvDbCorridorSurfaceDescStyle::layerRedContoursMajor})
    EXPECT_EQ((a.*get)(), (b.*get)());
  EXPECT_EQ(a.drawContours(), b.drawContours());
  EXPECT_EQ(a.countourStepMin(), b.countourStepMin());
  EXPECT_EQ(a.countourStepMaj(), b.countourStepMaj());
  EXPECT_EQ(a.countourColorMin().colorIndex(), b.countourColorMin().colorIndex());
  EXPECT_EQ(a.countourColorMaj().colorIndex(), b.countourColorMaj().colorIndex());
  EXPECT_EQ(a.countourPolySmoothingType(), b.countourPolySmoothingType());
  EXPECT_EQ(a.countourPolyDesegmentation(), b.countourPolyDesegmentation());
  EXPECT_EQ(a.countourPolyDesegmentationAngle(), b.countourPolyDesegmentationAngle());
  EXPECT_EQ(a.countourPolyFix(), b.countourPolyFix());
  EXPECT_EQ(a.countourPolyGeneralization(), b.countourPolyGeneralization());
  EXPECT_EQ(a.countourPolySmoothSegLen(), b.countourPolySmoothSegLen());
  EXPECT_EQ(a.countourPolyGeneralizationDiam(), b.countourPolyGeneralizationDiam());
  EXPECT_EQ(a.countourPolySplineFactor(), b.countourPolySplineFactor());
  EXPECT_EQ(a.countourPolyWidthMin(), b.countourPolyWidthMin());
  EXPECT_EQ(a.countourPolyWidthMaj(), b.countourPolyWidthMaj());
  if (!lastFour) return;
  EXPECT_EQ(a.countourType(), b.countourType());
  EXPECT_EQ(a.buildSurface(), b.buildSurface());
  EXPECT_EQ(a.clearBreaklinesLayer(), b.clearBreaklinesLayer());
  EXPECT_EQ(a.breaklinesColor(), b.breaklinesColor());
  EXPECT_EQ(a.breaklinesWidth(), b.breaklinesWidth());
}

// Checks the defaults, the narrowing done by the setters, a round trip, a copy, and that refused
// copies and reads change nothing.
TEST_F(CorridorStyleFiling, SurfaceDescriptionStyleKeepsAllItsOptions) {
  // Also the reference for the refused read at the end, so it must keep its defaults throughout;
  // the copies attempted on it are meant to fail.
  RvDbCorridorSurfaceDescStyle fresh;
  EXPECT_EQ(fresh.zoomAfterBuild(), 1);
  EXPECT_EQ(fresh.drawType(), 1);
  EXPECT_EQ(fresh.surfaceColor().colorIndex(), 1);
  EXPECT_EQ(fresh.layerPrefix(), CString(u"R_*_"));
  EXPECT_EQ(fresh.layerRedContours(), CString(u"OPOR-CNT"));
  EXPECT_EQ(fresh.layerRedContoursMajor(), CString(u"RED-CNT-MAJ"));
  EXPECT_EQ(fresh.countourColorMin().colorIndex(), 44);
  EXPECT_EQ(fresh.countourColorMaj().colorIndex(), 42);
  // Three degrees in radians, about 0.05236. EXPECT_DOUBLE_EQ tolerates the last bits, which
  // depend on the order of the multiplication and division.
  EXPECT_DOUBLE_EQ(fresh.countourPolyDesegmentationAngle(), 3.0 * 3.141592653589793 / 180.0);
  EXPECT_EQ(fresh.countourPolySplineFactor(), 2);
  EXPECT_EQ(fresh.countourPolyWidthMaj(), 0.3);
  EXPECT_EQ(fresh.breaklinesWidth(), AcDb::kLnWt000);
  // This style has no display components, unlike the other five.
  EXPECT_EQ(fresh.displayStyle2dCount(), 0);

  RvDbCorridorSurfaceDescStyle style;
  setEverySurfaceOption(style);
  EXPECT_EQ(style.countourType(), 44);
  EXPECT_EQ(style.surfaceColor().colorIndex(), 3);
  EXPECT_EQ(style.countourPolyDesegmentation(), 1);
  // Turns the 0 set by the helper into 1, again from a value above 1, so the record filed below
  // has this flag on.
  style.setDrawContours(5);
  EXPECT_EQ(style.drawContours(), 1);
  RvDbCorridorSurfaceDescStyle back;
  ASSERT_EQ(readRecord(back, recordBytes(style, &db), &db), Acad::eOk);
  expectSameSurfaceOptions(back, style);
  EXPECT_EQ(back.countourType(), 44);

  RvDbCorridorSurfaceDescStyle copy;
  ASSERT_EQ(copy.copyFrom(&style), Acad::eOk);
  expectSameSurfaceOptions(copy, style);
  RvDbCorridorShapeStyle other;
  EXPECT_EQ(fresh.copyFrom(&other), Acad::eNotThatKindOfClass);
  EXPECT_EQ(fresh.copyFrom(nullptr), Acad::eNullObjectPointer);
  // Two refused copies later, the draw type is still the default 1 and not something half copied.
  EXPECT_EQ(fresh.drawType(), 1);

  RvDbCorridorSurfaceDescStyle refused;
  EXPECT_EQ(readRecord(refused, withVersion(recordBytes(style, &db), 3, 4, objectStyleBytes(style, &db).size()), &db),
            Acad::eMakeMeProxy);
  // The refused record differed from the defaults in many options, so equality with the untouched
  // style shows that none was taken before the version was rejected.
  expectSameSurfaceOptions(refused, fresh);
}

// Version 1 kept the contour type as a Bool and had none of the last four options.
TEST_F(CorridorStyleFiling, SurfaceDescriptionStyleOfVersionOne) {
  // Writes the version 1 layout field by field, since the current writer cannot produce it. The
  // order and width of each write are the format: one missing or misplaced field would shift
  // everything after it.
  RvDbCorridorSurfaceDescStyle style;
  setEverySurfaceOption(style);
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
  style.RvDbObjectStyle::dwgOutFields(&f);
  f.writeUInt32(1);
  // The three flags after building, which the helper set to 0; they are filed as literals.
  f.writeBool(false);
  f.writeBool(false);
  f.writeBool(false);
  f.writeInt32(style.drawType());
  // Colours are filed as a 16-bit index, here 3.
  f.writeUInt16(style.surfaceColor().colorIndex());
  // The nine layer names go out in the order the reader expects. The text carries no labels, so
  // swapping two of them would still read without an error but land in the wrong options.
  for (const CString& layer :
       {style.layerPrefix(), style.layerView(), style.layerBoundaries(), style.layerBreaklines(), style.layerBorders(),
        style.layerRedPrefix(), style.layerRedContours(), style.layerRedContoursMinor(), style.layerRedContoursMajor()})
    f.writeString(layer.GetString());
  f.writeBool(false);
  f.writeDouble(style.countourStepMin());
  f.writeDouble(style.countourStepMaj());
  f.writeUInt16(style.countourColorMin().colorIndex());
  f.writeUInt16(style.countourColorMaj().colorIndex());
  f.writeBool(true);  // the contour type
  f.writeInt32(style.countourPolySmoothingType());
  // The desegmentation flag, passed as 3 by the helper and kept as 1.
  f.writeBool(true);
  f.writeDouble(style.countourPolyDesegmentationAngle());
  f.writeBool(true);
  f.writeBool(true);
  f.writeDouble(style.countourPolySmoothSegLen());
  f.writeDouble(style.countourPolyGeneralizationDiam());
  f.writeInt32(style.countourPolySplineFactor());
  f.writeDouble(style.countourPolyWidthMin());
  // The record ends here, so the reader has to stop by the version number and must not look for
  // the options added later.
  f.writeDouble(style.countourPolyWidthMaj());

  RvDbCorridorSurfaceDescStyle read;
  // Preset values for options the record lacks; the colour and the width differ from those of the
  // written style. The option for clearing the breaklines layer is left at its default of 1, while
  // the written style has 0.
  read.setBuildSurface(0);
  read.setBreaklinesColor(77);
  read.setBreaklinesWidth(AcDb::kLnWt100);
  ASSERT_EQ(readRecord(read, filerBytes(f), &db), Acad::eOk);
  expectSameSurfaceOptions(read, style, false);
  // The contour type was filed as true, and true reads back as the number 1.
  EXPECT_EQ(read.countourType(), 1);
  EXPECT_EQ(read.buildSurface(), 0);
  EXPECT_EQ(read.clearBreaklinesLayer(), 1);
  EXPECT_EQ(read.breaklinesColor(), 77u);
  EXPECT_EQ(read.breaklinesWidth(), AcDb::kLnWt100);
}

}  // namespace

namespace {

// The six styles in a drawing saved and reopened: each comes back of its class with the same record.
TEST_F(CorridorStyleFiling, StylesSaveAndReopenInADrawing) {
  // Adds the six styles to the drawing, notes the class and record of each, saves to memory,
  // reopens in a second database and compares. Four styles carry a changed setting, so a style
  // rebuilt from defaults would not match.
  auto* assembly = new RvDbCorridorAssemblyStyle;
  assembly->setTitleTextHeight(1.25);
  auto* point = new RvDbCorridorPointStyle;
  point->setMarkerType(RvCr::kMarkerCross);
  auto* slope = new RvDbCorridorSlopeStyle;
  slope->setLayerNamePrefix(u"_Бровка");
  auto* surface = new RvDbCorridorSurfaceDescStyle;
  surface->setCountourType(7);
  RvDbObjectStyle* styles[] = {assembly, point, new RvDbCorridorLinkStyle, new RvDbCorridorShapeStyle, slope, surface};
  std::vector<AcDbObjectId> ids;
  std::vector<std::string> records;
  std::vector<AcRxClass*> classes;
  for (RvDbObjectStyle* style : styles) {
    classes.push_back(style->isA());
    AcDbObjectId id;
    // The database owns the style once this succeeds, so the test closes it and never deletes it.
    ASSERT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    // The record has to be taken while the style is still open; after close() the pointer must not
    // be used.
    records.push_back(recordBytes(*style, &db));
    style->close();
    ids.push_back(id);
  }
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db.writeToBuffer(file), Acad::eOk);
  AcDbDatabase back;
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
  for (size_t i = 0; i < ids.size(); ++i) {
    AcDbObjectId backId;
    // Object ids are valid only within one database, while handles are saved with the drawing, so
    // each style is looked up by its handle. With false, a missing handle is an error and no new
    // id is made for it.
    ASSERT_EQ(back.getAcDbObjectId(backId, false, ids[i].handle()), Acad::eOk);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, backId, AcDb::kForRead), Acad::eOk);
    // The exact class is compared, so a style that came back as a proxy would fail here, before
    // the cast below.
    EXPECT_EQ(object->isA(), classes[i]);
    // Filed against the reopened database, the bytes must still match, including the reference of
    // the assembly style to its text style.
    EXPECT_EQ(recordBytes(*static_cast<RvDbObjectStyle*>(object), &back), records[i]) << i;
    object->close();
  }
}

}  // namespace
