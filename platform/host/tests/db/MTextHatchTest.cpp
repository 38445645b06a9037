#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dbents.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvgifont.h"
#include "rvtext.h"

namespace {
constexpr double kMTextHatchPi = 3.14159265358979323846;

AcGePoint2dArray square(double x0, double y0, double side) {
  AcGePoint2dArray pts;
  pts.append(AcGePoint2d(x0, y0));
  pts.append(AcGePoint2d(x0 + side, y0));
  pts.append(AcGePoint2d(x0 + side, y0 + side));
  pts.append(AcGePoint2d(x0, y0 + side));
  return pts;
}

template <class T>
T* reload(AcDbDatabase& db, T* ent, AcDbDatabase& back) {
  AcDbBlockTableRecord* ms = nullptr;
  EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(ms->appendAcDbEntity(id, ent), Acad::eOk);
  ent->close();
  ms->close();
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  EXPECT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id2;
  back.getAcDbObjectId(id2, false, id.handle());
  T* out = nullptr;
  EXPECT_EQ(acdbOpenObject(out, id2, AcDb::kForRead), Acad::eOk);
  return out;
}
}  // namespace

TEST(AcDbHatch, AreaOfLoopsWithHolesAndBulges) {
  AcDbHatch hatch;
  AcGeDoubleArray none;
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square(0, 0, 10), none), Acad::eOk);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kPolyline, square(2, 2, 3), none), Acad::eOk);
  // A circle of radius 1 as two half-circle bulges, inside the hole's island rule: depth 1 -> taken away.
  AcGePoint2dArray circle;
  circle.append(AcGePoint2d(8, 7));
  circle.append(AcGePoint2d(6, 7));
  AcGeDoubleArray halves;
  halves.append(1.0);
  halves.append(1.0);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kPolyline, circle, halves), Acad::eOk);
  double area;
  ASSERT_EQ(hatch.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100 - 9 - kMTextHatchPi, 1e-9);
  AcGeDoubleArray wrong;
  wrong.append(0.5);
  EXPECT_EQ(hatch.appendLoop(AcDbHatch::kPolyline, square(0, 0, 1), wrong), Acad::eInvalidInput);
  EXPECT_EQ(hatch.numLoops(), 3);
  EXPECT_EQ(hatch.removeLoopAt(5), Acad::eInvalidIndex);
}

// ANSI31 lays lines at 45 degrees 3.175 apart at scale 1; explode gives them as lines of the hatch's colour.
TEST(AcDbHatch, ExplodeGivesThePatternLines) {
  AcDbHatch hatch;
  AcGeDoubleArray none;
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square(0, 0, 40), none), Acad::eOk);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(hatch.explode(pieces), Acad::eNotApplicable);  // SOLID
  hatch.setPatternScale(2.0);
  ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, u"ANSI31"), Acad::eOk);
  hatch.setColorIndex(3);
  ASSERT_EQ(hatch.explode(pieces), Acad::eOk);
  ASSERT_GT(pieces.length(), 5);
  std::vector<double> across;
  for (void* piece : pieces) {
    auto* line = AcDbLine::cast(static_cast<AcRxObject*>(piece));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->colorIndex(), 3);
    const AcGeVector3d along = line->endPoint() - line->startPoint();
    EXPECT_NEAR(std::fabs(along.x), std::fabs(along.y), 1e-9);
    across.push_back((line->startPoint().y - line->startPoint().x) / std::sqrt(2.0));
    delete line;
  }
  std::sort(across.begin(), across.end());
  EXPECT_NEAR(across[1] - across[0], 6.35, 1e-9);
}

TEST(AcDbHatch, SaveAndReload) {
  AcDbDatabase db, back(false, true);
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, u"ANSI31");
  hatch->setPatternAngle(0.25);
  hatch->setPatternScale(2.0);
  hatch->setElevation(3.0);
  AcGeDoubleArray bulges;
  for (int i = 0; i < 4; ++i) bulges.append(i == 2 ? 0.5 : 0.0);
  hatch->appendLoop(AcDbHatch::kExternal, square(1, 1, 4), bulges);
  AcDbHatch* h = reload(db, hatch, back);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(std::u16string(h->patternName()), u"ANSI31");
  EXPECT_EQ(h->patternType(), AcDbHatch::kPreDefined);
  EXPECT_EQ(h->patternAngle(), 0.25);
  EXPECT_EQ(h->patternScale(), 2.0);
  EXPECT_EQ(h->elevation(), 3.0);
  ASSERT_EQ(h->numLoops(), 1);
  Adesk::Int32 type;
  AcGePoint2dArray pts;
  AcGeDoubleArray b;
  ASSERT_EQ(h->getLoopAt(0, type, pts, b), Acad::eOk);
  EXPECT_TRUE(type & AcDbHatch::kExternal);
  ASSERT_EQ(pts.length(), 4);
  EXPECT_EQ(pts[2].x, 5);
  EXPECT_EQ(b[2], 0.5);
  h->close();
}

TEST(AcDbMText, ContentsBoxAndFiling) {
  AcDbDatabase db, back(false, true);
  auto* m = new AcDbMText;
  m->setLocation(AcGePoint3d(10, 20, 0));
  m->setTextHeight(2.0);
  m->setAttachment(AcDbMText::kMiddleCenter);
  m->setContents(u"{\\fArial|b1;ПК}\\P1+00\\~м");
  m->setRotation(kMTextHatchPi / 2);
  m->setBackgroundFill(true);
  EXPECT_EQ(m->text(), u"ПК\r\n1+00 м");
  EXPECT_EQ(m->setAttachment(AcDbMText::AttachmentPoint(10)), Acad::eInvalidInput);
  AcDbMText* r = reload(db, m, back);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(std::u16string(r->contentsConst()), u"{\\fArial|b1;ПК}\\P1+00\\~м");
  EXPECT_EQ(r->attachment(), AcDbMText::kMiddleCenter);
  EXPECT_EQ(r->textHeight(), 2.0);
  EXPECT_NEAR(r->rotation(), kMTextHatchPi / 2, 1e-12);
  EXPECT_TRUE(r->backgroundFillOn());
  // Two lines: one height plus one line pitch (5/3 heights).
  EXPECT_NEAR(r->actualHeight(), 2.0 + 2.0 * 5.0 / 3.0, 1e-12);
  r->close();
}

// A hatch far from its pattern's origin, where a step of the pattern is below the precision of the
// coordinates (a drawing's numbers damaged, or a pattern on a large grid): it draws a bounded number of
// pattern lines, or its boundary only, and never stalls. Horizontal lines 3.175 apart over a square of
// 20 at y = 1e17 are 7 lines at most (fewer where the lines' places round alike); dashes of 3.175 along a line at x =
// 1e17 do not move on (its precision there is 16): the boundary alone is drawn.
TEST(AcDbHatch, FarFromItsOriginAHatchDrawsBoundedLinesOrItsBoundary) {
  const struct {
    const char* name;
    const ACHAR* pattern;
    double x, y;
    size_t mostLines;  // 0: the pattern is refused, the boundary drawn
  } cases[] = {{"LINE", u"LINE", 0.0, 1e17, 7}, {"DASH", u"DASH", 1e17, 0.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbHatch hatch;
    AcGeDoubleArray none;
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square(c.x, c.y, 20), none), Acad::eOk);
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, c.pattern), Acad::eOk);
    AcDbVoidPtrArray pieces;
    const Acad::ErrorStatus exploded = hatch.explode(pieces);
    for (void* piece : pieces) delete static_cast<AcRxObject*>(piece);
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    ctx.draw(&hatch);
    if (c.mostLines == 0) {
      EXPECT_EQ(exploded, Acad::eNotApplicable);
      // The square's four sides.
      size_t sides = 0;
      for (const RvGiPrimitive& p : list.primitives())
        sides += p.kind == RvGiPrimitive::kPolyline ? p.points.size() - 1 : 0;
      EXPECT_EQ(sides, 4u);
      continue;
    }
    ASSERT_EQ(exploded, Acad::eOk);
    EXPECT_LE(static_cast<size_t>(pieces.length()), c.mostLines);
    EXPECT_LE(list.size(), c.mostLines);
  }
}

namespace {

// The lines of a text `height` high wrapped at `width`, as its explosion gives them.
std::vector<std::string> mtextLinesAt(const std::u16string& contents, double height, double width) {
  AcDbMText text;
  text.setContents(contents.c_str());
  text.setTextHeight(height);
  text.setWidth(width);
  AcDbVoidPtrArray parts;
  std::vector<std::string> lines;
  if (text.explode(parts) != Acad::eOk) return lines;
  for (int i = 0; i < parts.length(); ++i) {
    auto* line = static_cast<AcDbText*>(parts[i]);
    lines.push_back(rv::toUtf8(line->textStringConst()));
    delete line;
  }
  return lines;
}

}  // namespace

// Lines break at the last space that keeps them within the width (the space dropped), a word wider
// than the width standing alone: worked by the widths of the words. Two words of four letters to a
// line; a word wider than two short ones on a line of its own between them; a bold word (its width
// 1.1 times) and a plain one on the first line, two plain ones on the second.
TEST(AcDbMText, WrappedLinesBreakAtTheLastSpaceWithinTheWidth) {
  const double h = 2.5, tiny = 1 + 1e-9;
  struct Case {
    std::u16string contents;
    double width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {u"aaaa aaaa aaaa aaaa aaaa aaaa aaaa",
       rvgiTextWidth(u"aaaa aaaa", h) * tiny,
       {"aaaa aaaa", "aaaa aaaa", "aaaa aaaa", "aaaa"}},
      {u"a bbbbbbbbbbbb a a", rvgiTextWidth(u"a a", h) * tiny, {"a", "bbbbbbbbbbbb", "a a"}},
      {u"{\\fArial|b1;aaaa} aaaa aaaa aaaa",
       (rvgiTextWidth(u"aaaa", h) * 1.1 + rvgiTextWidth(u" aaaa", h)) * tiny,
       {"aaaa aaaa", "aaaa aaaa"}},
      // Two spaces: the line breaks at the second, the first kept on it.
      {u"aaaa  aaaa aaaa", rvgiTextWidth(u"aaaa aaaa", h) * tiny, {"aaaa ", "aaaa aaaa"}},
  };
  for (const Case& c : cases) EXPECT_EQ(mtextLinesAt(c.contents, h, c.width), c.lines) << rv::toUtf8(c.contents);
}

// A paragraph of a million characters, words of five letters, wraps into lines of as many words as fit
// the width (measured by the words' widths), one below the other five thirds of its height apart.
TEST(AcDbMText, AParagraphOfAMillionCharactersLaysOut) {
  const double h = 2.5, width = 100;
  const std::u16string word = u"слово";
  std::u16string contents;
  size_t words = 0;
  while (contents.size() < 1000000) { contents += (words++ ? u" " : u"") + word; }
  // The most words that fit a line.
  size_t perLine = 1;
  std::u16string line = word;
  while (rvgiTextWidth(line + u" " + word, h) <= width) {
    line += u" " + word;
    ++perLine;
  }
  const size_t lines = (words + perLine - 1) / perLine;
  AcDbMText text;
  text.setContents(contents.c_str());
  text.setTextHeight(h);
  text.setWidth(width);
  EXPECT_NEAR(text.actualHeight(), h + double(lines - 1) * h * 5.0 / 3.0, 1e-6 * double(lines) * h);
  EXPECT_LE(text.actualWidth(), width);
}
