// A rule line's pattern along a chain: dashes and gaps carried across vertices, indents, lines without
// signs, stretching elements sharing a segment, symbols with their borders and the vertex border, and
// patterns that would advance nothing. Expected pieces are worked out by hand from the sign lengths.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "CTpDataRuleLine.h"
#include "CTpDataTrait.h"
#include "RvTcRulePattern.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gearc3d.h"
#include "gelnsg3d.h"

namespace {

constexpr double kPatternTestTol = 1e-9;

// A symbol trait with a rectangle border from x = left to x = right.
CTpDataTrait patternTestTrait(double left, double right) {
  CTpDataTrait trait;
  trait.SetName(u"Знак");
  trait.AddCommand(CTpDataTrait::kCmdBorderRectangle, AcGeDoubleArray{left, -1.0, right, 1.0});
  return trait;
}

class RulePatternTest : public ::testing::Test {
protected:
  // Signs: a number is a fixed element of that length, 'S' a stretching element, 'T' a symbol of the
  // trait `symbolTrait`.
  void addFixed(double length) { addSign(new CTpDataRuleSign(length, CTpDataRuleSign::kTypeFixed)); }
  void addStretch() { addSign(new CTpDataRuleSign(1.0, CTpDataRuleSign::kTypeStretching)); }
  void addSymbol(double scale = 1.0) {
    auto* sign = new CTpDataRuleSign(u"Знак", scale, 0.0, 0.0, 0.0, 0);
    sign->SetID(symbolId);
    addSign(sign);
  }
  void addSign(CTpDataRuleSign* sign) { ASSERT_EQ(line.AddSubObject(sign), 1); }

  RvTcPatternSettings settings(double scale = 1.0, double border = 0.0) {
    RvTcPatternSettings s;
    s.scale = scale;
    s.vertexBorder = border;
    s.trait = [this](const AcDbObjectId& id) -> const CTpDataTrait* {
      auto found = traits.find(id);
      return found != traits.end() ? &found->second : nullptr;
    };
    return s;
  }

  // Lays the line along straight segments of the lengths on the x axis; the pieces of each segment as
  // [from, to] along it, and the symbols' x positions (measured along the chain).
  struct Laid {
    std::vector<std::vector<std::pair<double, double>>> pieces;
    std::vector<double> symbols;
  };
  Laid layAlong(RvTcRulePattern& pattern, std::initializer_list<double> lengths) {
    Laid laid;
    double x = 0.0;
    for (double length : lengths) {
      AcGeLineSeg3d segment(AcGePoint3d(x, 0, 0), AcGePoint3d(x + length, 0, 0));
      std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
      std::vector<std::unique_ptr<RvTpGiTrait>> symbols;
      EXPECT_EQ(pattern.layOutSegment(segment, pieces, symbols), RvTcRulePattern::kLaid);
      auto& out = laid.pieces.emplace_back();
      for (const auto& piece : pieces) {
        const auto& seg = static_cast<const AcGeLineSeg3d&>(*piece);
        EXPECT_NEAR(seg.startPoint().y, 0.0, kPatternTestTol);
        out.emplace_back(seg.startPoint().x - x, seg.endPoint().x - x);
      }
      for (const auto& symbol : symbols) laid.symbols.push_back(symbol->insertionPoint.x);
      x += length;
    }
    return laid;
  }

  static void expectPieces(const std::vector<std::pair<double, double>>& actual,
                           std::initializer_list<std::pair<double, double>> expected) {
    ASSERT_EQ(actual.size(), expected.size());
    size_t i = 0;
    for (const auto& [from, to] : expected) {
      EXPECT_NEAR(actual[i].first, from, kPatternTestTol) << i;
      EXPECT_NEAR(actual[i].second, to, kPatternTestTol) << i;
      ++i;
    }
  }

  CTpDataRuleLine line;
  // Any id serves as the trait's: the layout asks the lookup, not the drawing.
  AcDbDatabase ids;
  AcDbObjectId symbolId = ids.layerTableId();
  std::map<AcDbObjectId, CTpDataTrait> traits{{symbolId, patternTestTrait(-1.0, 1.0)}};
};

// [2, -1] on 2.5 then 3: [0, 2] and a blank 0.5 on the first; the blank's other 0.5, then [0.5, 2.5] and
// a cut gap on the second, which leaves 0.5 of blank for a third segment.
TEST_F(RulePatternTest, DashesAndGapsRunOnAcrossVertices) {
  addFixed(2.0);
  addFixed(-1.0);
  RvTcRulePattern pattern(line, settings());
  const Laid laid = layAlong(pattern, {2.5, 3.0});
  expectPieces(laid.pieces[0], {{0.0, 2.0}});
  expectPieces(laid.pieces[1], {{0.5, 2.5}});
  EXPECT_NEAR(pattern.carry(), 0.5, kPatternTestTol);
  EXPECT_EQ(pattern.carryKind(), -1);
  EXPECT_EQ(pattern.signIndex(), 2);
  const Laid third = layAlong(pattern, {3.0});
  expectPieces(third.pieces[0], {{0.5, 2.5}});
}

// The scale multiplies every length: [1, -0.5] at scale 2 is the pattern above.
TEST_F(RulePatternTest, TheScaleMultipliesTheLengths) {
  addFixed(1.0);
  addFixed(-0.5);
  RvTcRulePattern pattern(line, settings(2.0));
  const Laid laid = layAlong(pattern, {2.5, 3.0});
  expectPieces(laid.pieces[0], {{0.0, 2.0}});
  expectPieces(laid.pieces[1], {{0.5, 2.5}});
}

// An indent of 1 with the single sign -1 draws the first unit of the chain and nothing else; a negative
// indent starts blank.
TEST_F(RulePatternTest, TheIndentStartsTheChain) {
  addFixed(-1.0);
  line.SetIndent(1.0);
  RvTcRulePattern pattern(line, settings());
  const Laid laid = layAlong(pattern, {0.4, 5.0});
  expectPieces(laid.pieces[0], {{0.0, 0.4}});
  expectPieces(laid.pieces[1], {{0.0, 0.6}});
  CTpDataRuleLine blankFirst;
  CTpDataRuleSign* dash = new CTpDataRuleSign(1.0, CTpDataRuleSign::kTypeFixed);
  blankFirst.AddSubObject(dash);
  blankFirst.SetIndent(-1.5);
  RvTcRulePattern blank(blankFirst, settings());
  expectPieces(layAlong(blank, {4.0}).pieces[0], {{1.5, 4.0}});
}

// A line without signs gets a dash of 1 and draws each segment as one run.
TEST_F(RulePatternTest, ALineWithoutSignsDrawsContinuously) {
  RvTcRulePattern pattern(line, settings());
  ASSERT_EQ(line.GetCountSubObject(), 1);
  EXPECT_EQ(line.GetSubObject(0)->GetType(), CTpDataRuleSign::kTypeFixed);
  EXPECT_EQ(line.GetSubObject(0)->GetLength(), 1.0);
  const Laid laid = layAlong(pattern, {2.5, 0.25, 3.0});
  expectPieces(laid.pieces[0], {{0.0, 2.5}});
  expectPieces(laid.pieces[1], {{0.0, 0.25}});
  expectPieces(laid.pieces[2], {{0.0, 3.0}});
}

// [stretch, symbol of border x -1 .. 1, stretch] centres the symbol on every segment: at 5 on 10 with
// [0, 4] and [6, 10] drawn, at 3 on 6.
TEST_F(RulePatternTest, StretchingElementsShareTheSegmentAndCentreTheSymbol) {
  addStretch();
  addSymbol();
  addStretch();
  RvTcRulePattern pattern(line, settings());
  const Laid laid = layAlong(pattern, {10.0, 6.0});
  expectPieces(laid.pieces[0], {{0.0, 4.0}, {6.0, 10.0}});
  expectPieces(laid.pieces[1], {{0.0, 2.0}, {4.0, 6.0}});
  ASSERT_EQ(laid.symbols.size(), 2u);
  EXPECT_NEAR(laid.symbols[0], 5.0, kPatternTestTol);
  EXPECT_NEAR(laid.symbols[1], 10.0 + 3.0, kPatternTestTol);
}

// A fixed part longer than a segment with stretching elements gives that segment one piece of the
// stretching kind; the next segment's stretching elements share all of its length.
TEST_F(RulePatternTest, AFixedPartTooLongForAStretchingSegmentGivesOnePiece) {
  addStretch();
  addFixed(-6.0);
  addStretch();
  RvTcRulePattern pattern(line, settings());
  const Laid laid = layAlong(pattern, {5.0, 10.0});
  expectPieces(laid.pieces[0], {{0.0, 5.0}});
  expectPieces(laid.pieces[1], {{0.0, 10.0}});
  EXPECT_EQ(pattern.carry(), 0.0);
}

// A symbol wider than every segment is never placed: each segment is filled with the current kind.
TEST_F(RulePatternTest, ASymbolThatFitsNowhereIsNeverPlaced) {
  traits[symbolId] = patternTestTrait(-5.0, 5.0);
  addFixed(1.0);
  addSymbol();
  RvTcRulePattern pattern(line, settings());
  const Laid laid = layAlong(pattern, {3.0, 3.0});
  expectPieces(laid.pieces[0], {{0.0, 3.0}});
  expectPieces(laid.pieces[1], {{0.0, 3.0}});
  EXPECT_TRUE(laid.symbols.empty());
  EXPECT_EQ(pattern.signIndex(), 1);
}

// With a vertex border of 0.1 a symbol of width 0.2 laid from the segment's start needs 0.1 + 0.2 + 0.1:
// it stands at 0.2 on a segment of 0.4 and does not fit one of 0.35. A blank indent shorter than the
// border does not shorten what the symbol needs (0.37 is too short after a blank of 0.05). The caller
// scales the border.
TEST_F(RulePatternTest, TheVertexBorderKeepsSymbolsFromTheSegmentEnds) {
  traits[symbolId] = patternTestTrait(-0.1, 0.1);
  addSymbol();
  addFixed(-1.0);
  const struct {
    double indent, length;
    bool placed;
  } cases[] = {{0.0, 0.4, true}, {0.0, 0.35, false}, {-0.05, 0.4, true}, {-0.05, 0.37, false}};
  for (const auto& c : cases) {
    CTpDataRuleLine copy(line);
    copy.SetIndent(c.indent);
    RvTcRulePattern pattern(copy, settings(1.0, 0.1));
    const Laid laid = layAlong(pattern, {c.length});
    ASSERT_EQ(laid.symbols.size(), c.placed ? 1u : 0u) << c.indent << " " << c.length;
    if (c.placed) { EXPECT_NEAR(laid.symbols[0], 0.2, kPatternTestTol); }
  }
}

// A symbol placed on an arc stands on the arc, turned along its direction of travel where it stands (after
// the stretching moved it there).
TEST_F(RulePatternTest, SymbolsOnArcsStandOnTheArcAlongItsTravel) {
  addStretch();
  addSymbol();
  addStretch();
  RvTcRulePattern pattern(line, settings());
  // A half circle of radius 5 turning clockwise from (-5,0) over (0,5) to (5,0): the symbol at its middle.
  AcGeCircArc3d arc(AcGePoint3d(-5, 0, 0), AcGePoint3d(0, 5, 0), AcGePoint3d(5, 0, 0));
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
  std::vector<std::unique_ptr<RvTpGiTrait>> symbols;
  ASSERT_EQ(pattern.layOutSegment(arc, pieces, symbols), RvTcRulePattern::kLaid);
  ASSERT_EQ(symbols.size(), 1u);
  EXPECT_NEAR(symbols[0]->insertionPoint.x, 0.0, kPatternTestTol);
  EXPECT_NEAR(symbols[0]->insertionPoint.y, 5.0, kPatternTestTol);
  EXPECT_NEAR(symbols[0]->directionAngle, 0.0, kPatternTestTol);
  ASSERT_EQ(pieces.size(), 2u);
  ASSERT_EQ(pieces[0]->type(), AcGe::kCircArc3d);
  const auto& first = static_cast<const AcGeCircArc3d&>(*pieces[0]);
  EXPECT_NEAR(first.radius(), 5.0, kPatternTestTol);
  // The drawn part is the arc's length less the symbol's 2, halved.
  EXPECT_NEAR(first.length(), (5.0 * 3.141592653589793 - 2.0) / 2.0, 1e-9);
}

// A missing trait fails the segment; patterns that advance nothing (only elements of no length, a sign
// of a type the readers may deliver but the layout does not know) end with the segment filled.
TEST_F(RulePatternTest, MissingTraitsFailAndPatternsWithoutProgressEnd) {
  addSymbol();
  traits.clear();
  {
    RvTcRulePattern pattern(line, settings());
    AcGeLineSeg3d segment(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
    std::vector<std::unique_ptr<RvTpGiTrait>> symbols;
    EXPECT_EQ(pattern.layOutSegment(segment, pieces, symbols), RvTcRulePattern::kTraitMissing);
  }
  CTpDataRuleLine zero;
  CTpDataRuleSign* nothing = new CTpDataRuleSign(0.0, CTpDataRuleSign::kTypeFixed);
  zero.AddSubObject(nothing);
  RvTcRulePattern zeroPattern(zero, settings());
  expectPieces(layAlong(zeroPattern, {5.0}).pieces[0], {{0.0, 5.0}});
  // A sign of type 7, as a reader delivers it, is passed over: the segment takes the kind the indent left.
  for (const double indent : {-0.5, 0.0}) {
    AcDbBinaryDwgFiler bytes;
    bytes.writeInt16(7);
    bytes.rewind();
    CTpDataRuleSign* unknown = new CTpDataRuleSign(1.0, CTpDataRuleSign::kTypeFixed);
    ASSERT_EQ(unknown->dwgInFields(&bytes), Acad::eOk);
    ASSERT_EQ(unknown->GetType(), 7);
    CTpDataRuleLine strange;
    ASSERT_EQ(strange.AddSubObject(unknown), 1);
    strange.SetIndent(indent);
    RvTcRulePattern strangePattern(strange, settings());
    const Laid laid = layAlong(strangePattern, {5.0, 2.0});
    if (indent < 0) {
      expectPieces(laid.pieces[0], {});
      expectPieces(laid.pieces[1], {});
    } else {
      expectPieces(laid.pieces[0], {{0.0, 5.0}});
      expectPieces(laid.pieces[1], {{0.0, 2.0}});
    }
  }
}

// A pattern far too fine for its chain gives up at the bound of its work, appending nothing: dashes of
// 0.01 along 10, and a line of gaps only along a million.
TEST_F(RulePatternTest, APatternTooFineForItsChainGivesUp) {
  addFixed(0.01);
  addFixed(-0.01);
  RvTcPatternSettings bounded = settings();
  bounded.mostEntries = 100;
  RvTcRulePattern fine(line, bounded);
  AcGeLineSeg3d segment(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
  std::vector<std::unique_ptr<RvTpGiTrait>> symbols;
  EXPECT_EQ(fine.layOutSegment(segment, pieces, symbols), RvTcRulePattern::kTooFine);
  EXPECT_TRUE(pieces.empty());
  CTpDataRuleLine gaps;
  CTpDataRuleSign* gap = new CTpDataRuleSign(-1.0, CTpDataRuleSign::kTypeFixed);
  gaps.AddSubObject(gap);
  RvTcRulePattern blank(gaps, settings());
  AcGeLineSeg3d far(AcGePoint3d(0, 0, 0), AcGePoint3d(1e6, 0, 0));
  EXPECT_EQ(blank.layOutSegment(far, pieces, symbols), RvTcRulePattern::kTooFine);
  EXPECT_TRUE(pieces.empty());
}

}  // namespace
