// The extension line: the shelf and its texts by the frame (automatic under the UCS, fixed and turned by
// transformations and the shelf-end grip), symbol widths, grips and snaps, and its DWG and DXF records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbExtensionLine.h"
#include "aced.h"
#include "acdocman.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbpl.h"
#include "RvGiWorldDraw.h"
#include "dbsymtb.h"
#include "gemat3d.h"
#include "gitextstyle.h"
#include "rvtestfont.h"
#include "rvtext.h"

namespace {

// Text height 2.6, space height 1; texts as wide as the font measures them, so "12+50" is kExtL long.
constexpr double kExtH = 2.6;
constexpr double kExtD = 1.0;
const double kExtL = rvTestFontWidth(u"12+50", kExtH);

struct ExtPicture {
  std::vector<AcGePoint3d> line;   // the leader and shelf: base, cross, shelf end
  std::vector<AcGePoint3d> texts;  // text positions in drawing order
  std::vector<CString> strings;
  std::vector<double> angles;
  int circles = 0;
};

// Draws the line itself, as the host does (a drawing may take the frame).
void extDraw(RvDbExtensionLine& ext) {
  RvGiWorldDraw collector;
  ext.worldDraw(&collector);
  AcArray<void*> entities;
  collector.entityArray(entities);
  for (int i = 0; i < entities.length(); ++i) delete static_cast<AcDbEntity*>(entities[i]);
}

ExtPicture extPicture(const RvDbExtensionLine& ext) {
  ExtPicture picture;
  AcDbVoidPtrArray entities;
  EXPECT_EQ(ext.explode(entities), Acad::eOk);
  for (int i = 0; i < entities.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(entities[i]);
    if (AcDbPolyline* pl = AcDbPolyline::cast(entity); pl != nullptr && pl->numVerts() == 3) {
      for (unsigned int k = 0; k < 3; ++k) {
        AcGePoint3d p;
        pl->getPointAt(k, p);
        picture.line.push_back(p);
      }
    } else if (AcDbText* text = AcDbText::cast(entity)) {
      picture.texts.push_back(text->position());
      picture.strings.push_back(text->textStringConst());
      picture.angles.push_back(text->rotation());
    } else if (AcDbCircle::cast(entity) != nullptr) {
      ++picture.circles;
    }
    delete entity;
  }
  return picture;
}

void extExpectPoint(const AcGePoint3d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}

class ExtensionLine : public rvnttest::PipingDrawingTest {
protected:
  void TearDown() override {
    if (document != nullptr) {
      acDocManager->closeDocument(document);
      if (previous != nullptr) acDocManager->setCurDocument(previous);
    }
    rvnttest::PipingDrawingTest::TearDown();
  }
  // A current document of its own, whose UCS the drawings take.
  void useDocument() {
    previous = acDocManager->curDocument();
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  }
  AcApDocument* document = nullptr;
  AcApDocument* previous = nullptr;
  std::unique_ptr<RvDbExtensionLine> make(const AcGePoint3d& base, const AcGePoint3d& cross, bool vertical,
                                          bool automatic, const ACHAR* first = u"12+50", const ACHAR* second = u"В1") {
    return std::make_unique<RvDbExtensionLine>(base, cross, first, second, vertical, u"Standard", automatic, kExtH,
                                               kExtD);
  }
};

TEST_F(ExtensionLine, TheShelfFollowsTheLongerTextAwayFromTheBase) {
  // Base left of the cross point: the shelf runs right, first text above, second below.
  auto right = make({0, 0, 0}, {10, 5, 0}, false, true);
  ExtPicture picture = extPicture(*right);
  ASSERT_EQ(picture.line.size(), 3u);
  extExpectPoint(picture.line[2], 10 + kExtL, 5);
  ASSERT_EQ(picture.texts.size(), 2u);
  extExpectPoint(picture.texts[0], 10, 5 + kExtD);
  extExpectPoint(picture.texts[1], 10, 5 - kExtH - kExtD);
  // Base right of the cross point: the shelf runs left and the texts start at its left end, reading
  // left to right->
  auto left = make({20, 0, 0}, {10, 5, 0}, false, true);
  picture = extPicture(*left);
  extExpectPoint(picture.line[2], 10 - kExtL, 5);
  extExpectPoint(picture.texts[0], 10 - kExtL, 5 + kExtD);
  EXPECT_NEAR(picture.angles[0], 0.0, 1e-9);
  // Vertical with the base above: the shelf runs down, the texts start at its lower end, reading
  // upwards, the first on the left->
  auto down = make({0, 20, 0}, {0, 10, 0}, true, true);
  picture = extPicture(*down);
  extExpectPoint(picture.line[2], 0, 10 - kExtL);
  extExpectPoint(picture.texts[0], -kExtD, 10 - kExtL);
  extExpectPoint(picture.texts[1], kExtD + kExtH, 10 - kExtL);
  EXPECT_NEAR(picture.angles[0], M_PI / 2, 1e-9);
  // Without texts only the leader and a shelf of 2g (0 here) are drawn.
  auto bare = make({0, 0, 0}, {10, 5, 0}, false, true, u"", u"");
  picture = extPicture(*bare);
  extExpectPoint(picture.line[2], 10, 5);
  EXPECT_TRUE(picture.texts.empty());
}

TEST_F(ExtensionLine, SymbolsMeasureTheHeightAndAreDrawnAsFigures) {
  RvDbExtensionLine ext;
  AcGiTextStyle style;
  style.setTextSize(kExtH);
  EXPECT_NEAR(ext.GetTextWidth(u"$25", kExtH, 0.0, style, nullptr), kExtH + rvTestFontWidth(u"25", kExtH), 1e-9);
  EXPECT_NEAR(ext.GetTextWidth(u"90@", kExtH, 0.0, style, nullptr), rvTestFontWidth(u"90", kExtH) + kExtH, 1e-9);
  // A leading space measures as an "x".
  EXPECT_NEAR(ext.GetTextWidth(u" 5", kExtH, 0.0, style, nullptr), rvTestFontWidth(u"x5", kExtH), 1e-9);
  auto diameter = make({0, 0, 0}, {10, 5, 0}, false, true, u"$25", u"");
  const ExtPicture picture = extPicture(*diameter);
  extExpectPoint(picture.line[2], 10 + kExtH + rvTestFontWidth(u"25", kExtH), 5);
  EXPECT_EQ(picture.circles, 1);
  ASSERT_EQ(picture.strings.size(), 1u);
  EXPECT_EQ(picture.strings[0], u"25");
  // The digits follow the sign.
  extExpectPoint(picture.texts[0], 10 + kExtH, 5 + kExtD);
}

TEST_F(ExtensionLine, AFixedFrameIsTakenOnceAndTurnedByTransformations) {
  auto ext = make({0, 0, 0}, {10, 0, 0}, false, false);
  EXPECT_FALSE(ext->axesValid());
  // Drawn under a UCS turned by 90 degrees, the frame is that UCS's.
  useDocument();
  AcGeMatrix3d turned;
  turned.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(turned), Acad::eOk);
  extDraw(*ext);
  ASSERT_TRUE(ext->axesValid());
  EXPECT_TRUE(ext->xAxis().isEqualTo(AcGeVector3d::kYAxis));
  // Back in the world UCS the frame stays.
  acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
  extDraw(*ext);
  EXPECT_TRUE(ext->xAxis().isEqualTo(AcGeVector3d::kYAxis));
  // A turn of the line turns its frame.
  ext->transformBy(AcGeMatrix3d::rotation(-M_PI / 2, AcGeVector3d::kZAxis));
  EXPECT_TRUE(ext->xAxis().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(ext->yAxis().isEqualTo(AcGeVector3d::kYAxis));
  extExpectPoint(ext->GetCrossPoint(), 0, -10);
  // Switching automatic inclination on and off again re-takes the frame at the next drawing.
  ext->SetAutoInclination(true);
  ext->SetAutoInclination(false);
  EXPECT_FALSE(ext->axesValid());
}

TEST_F(ExtensionLine, GripsMoveThePointsAndTurnTheFixedFrame) {
  auto ext = make({0, 0, 0}, {10, 0, 0}, false, false);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(ext->getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  extExpectPoint(grips[2], 10 + kExtL, 0);
  // Grip 2 dragged up to (10, kExtL): the frame turns by 90 degrees.
  AcDbIntArray two;
  two.append(2);
  ext->dragStatus(AcDb::kDragStart);
  ASSERT_EQ(ext->moveGripPointsAt(two, AcGeVector3d(-kExtL, kExtL, 0)), Acad::eOk);
  EXPECT_TRUE(ext->xAxis().isEqualTo(AcGeVector3d::kYAxis, AcGeTol()));
  EXPECT_TRUE(ext->yAxis().isEqualTo(-AcGeVector3d::kXAxis, AcGeTol()));
  EXPECT_TRUE(ext->isDragging());
  ext->dragStatus(AcDb::kDragEnd);
  EXPECT_FALSE(ext->isDragging());
  AcDbIntArray zero;
  zero.append(0);
  ext->moveGripPointsAt(zero, AcGeVector3d(1, 1, 0));
  extExpectPoint(ext->GetBasePoint(), 1, 1);
  extExpectPoint(ext->GetCrossPoint(), 11, 1);
  // With automatic inclination there is no shelf-end grip.
  auto automatic = make({0, 0, 0}, {10, 0, 0}, false, true);
  grips.setLogicalLength(0);
  automatic->getGripPoints(grips, modes, ids);
  EXPECT_EQ(grips.length(), 2);
  AcGePoint3dArray snaps;
  automatic->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 1);
  extExpectPoint(snaps[0], 0, 0);
}

TEST_F(ExtensionLine, ValuesAndDefaults) {
  RvDbExtensionLine ext(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0), nullptr, nullptr, false, u"", true, 0.0, 0.5);
  EXPECT_EQ(ext.GetTextStyle(), u"Standard");
  EXPECT_EQ(ext.GetFirstText(), u"");
  ext.SetBasePoint(AcGePoint3d(0, 0, 0));
  extExpectPoint(ext.GetCrossPoint(), 2, 2);
  // Height 0: the text style's own height.
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbTextStyleTableRecord();
  record->setName(u"Высокий");
  record->setTextSize(3.5);
  AcDbObjectId styleId;
  ASSERT_EQ(table->add(styleId, record), Acad::eOk);
  record->close();
  table->close();
  ext.SetTextStyle(u"Высокий");
  EXPECT_DOUBLE_EQ(ext.GetTextHeight(), 3.5);
  ext.SetTextHeight(2.0);
  EXPECT_DOUBLE_EQ(ext.GetTextHeight(), 2.0);
  CLSID id{};
  ASSERT_EQ(ext.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xF65ADBF6u);
  EXPECT_EQ(id.Data4[7], 0x15);
}

// ---- filing ----

std::unique_ptr<RvDbExtensionLine> extSample(bool automatic) {
  auto ext = std::make_unique<RvDbExtensionLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), u"$100", u"i=0.005@", true,
                                                 u"Standard", automatic, 2.6, 1.5);
  ext->setTemplate(u"<[Пикет]>");
  ext->dragStatus(AcDb::kDragStart);
  return ext;
}

void extExpectSame(const RvDbExtensionLine& a, const RvDbExtensionLine& b, bool withTemplate) {
  EXPECT_TRUE(a.GetBasePoint().isEqualTo(b.GetBasePoint()));
  EXPECT_TRUE(a.GetCrossPoint().isEqualTo(b.GetCrossPoint()));
  EXPECT_EQ(a.GetAutoInclination(), b.GetAutoInclination());
  EXPECT_TRUE(a.xAxis().isEqualTo(b.xAxis()));
  EXPECT_TRUE(a.yAxis().isEqualTo(b.yAxis()));
  EXPECT_EQ(a.GetVertical(), b.GetVertical());
  EXPECT_EQ(a.GetTextStyle(), b.GetTextStyle());
  EXPECT_DOUBLE_EQ(a.GetTextHeight(), b.GetTextHeight());
  EXPECT_DOUBLE_EQ(a.GetSpaceHeight(), b.GetSpaceHeight());
  EXPECT_EQ(a.GetFirstText(), b.GetFirstText());
  EXPECT_EQ(a.GetSecondText(), b.GetSecondText());
  EXPECT_EQ(a.isDragging(), b.isDragging());
  if (withTemplate) { EXPECT_EQ(a.getTemplate(), b.getTemplate()); }
}

TEST_F(ExtensionLine, DwgAndDxfRecordsComeBackFieldForField) {
  for (bool automatic : {false, true}) {
    SCOPED_TRACE(automatic);
    const auto written = extSample(automatic);
    RvDbExtensionLine read;
    ASSERT_EQ(rvnttest::readRecord(read, rvnttest::recordBytes(*written, &db), &db), Acad::eOk);
    extExpectSame(*written, read, true);
    EXPECT_EQ(read.axesValid(), !automatic);
    AcDbDxfFiler out(&db);
    ASSERT_EQ(written->dxfOutFields(&out), Acad::eOk);
    const std::u16string text = out.text();
    AcDbDxfFiler in(text.c_str(), &db);
    RvDbExtensionLine fromDxf;
    ASSERT_EQ(fromDxf.dxfInFields(&in), Acad::eOk) << rv::toUtf8(in.errorMessage());
    extExpectSame(*written, fromDxf, false);
    EXPECT_EQ(fromDxf.getTemplate(), u"");
  }
}

TEST_F(ExtensionLine, AVersion1RecordHasNoTemplateAndANewerOneIsRefused) {
  const auto written = extSample(false);
  AcDbBinaryDwgFiler version1(AcDb::kFileFiler, &db);
  static_cast<const RvDbEntity&>(*written).RvDbEntity::dwgOutFields(&version1);
  version1.writeInt16(1);
  version1.writePoint3d(written->GetBasePoint());
  version1.writePoint3d(written->GetCrossPoint());
  version1.writeBool(false);
  version1.writeVector3d(written->xAxis());
  version1.writeVector3d(written->yAxis());
  version1.writeBool(true);
  version1.writeString(u"Standard");
  version1.writeDouble(2.6);
  version1.writeDouble(1.5);
  version1.writeString(u"$100");
  version1.writeString(u"i=0.005@");
  version1.writeInt16(0);
  version1.writeBool(true);
  RvDbExtensionLine read;
  read.setTemplate(u"прежний");
  ASSERT_EQ(rvnttest::readRecord(read, rvnttest::filedBytes(version1), &db), Acad::eOk);
  extExpectSame(*written, read, false);
  EXPECT_EQ(read.getTemplate(), u"");
  // Version 3 is refused right after the version, the fields kept.
  AcDbBinaryDwgFiler version3(AcDb::kFileFiler, &db);
  static_cast<const RvDbEntity&>(*written).RvDbEntity::dwgOutFields(&version3);
  version3.writeInt16(3);
  version3.writeString(u"что-то новое");
  const std::string newer = rvnttest::filedBytes(version3);
  auto kept = extSample(true);
  EXPECT_EQ(rvnttest::readRecord(*kept, newer, &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(kept->GetAutoInclination());
}

TEST_F(ExtensionLine, AReorderedDxfRecordIsRefusedByItsGroupCodes) {
  const auto written = extSample(true);
  AcDbDxfFiler out(&db);
  ASSERT_EQ(written->dxfOutFields(&out), Acad::eOk);
  std::u16string text = out.text();
  // The text style (group 1) and the text height (group 40) swapped.
  const size_t style = text.find(u"  1\nStandard\n");
  ASSERT_NE(style, std::u16string::npos);
  const size_t height = text.find(u" 40\n", style);
  const size_t heightEnd = text.find(u"\n", height + 4) + 1;
  const std::u16string styleItem = text.substr(style, height - style);
  const std::u16string heightItem = text.substr(height, heightEnd - height);
  text.replace(style, heightEnd - style, heightItem + styleItem);
  AcDbDxfFiler in(text.c_str(), &db);
  auto read = extSample(false);
  EXPECT_EQ(read->dxfInFields(&in), Acad::eInvalidDxfCode);
  EXPECT_NE(std::u16string(in.errorMessage()).find(u"expected group code 1"), std::u16string::npos);
  EXPECT_FALSE(read->GetAutoInclination());
}

}  // namespace
