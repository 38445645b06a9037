#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DbDxf.h"
#include "DbImpl.h"
#include "DbList.h"
#include "aced.h"
#include "acgi.h"
#include "acutads.h"
#include "dbents.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "gitextstyle.h"
#include "rvgifont.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbMText, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MTEXT, "AcDb")

namespace {
// Version 2 adds the columns and defined height of an outside file's text, 3 whether its file gave the
// background's groups; each is written only for a text that has what it adds.
constexpr Adesk::UInt32 kMTextVersion = 1, kMTextColumnsVersion = 2, kMTextDxfBackgroundVersion = 3;
// Distance between base lines at line spacing factor 1, in text heights.
constexpr double kLinePitch = 5.0 / 3.0;
// A bold text's characters are as much wider as a bold face's are, and drawn again this far along the
// line (in text heights), their strokes so the wider.
constexpr double kBoldWidth = 1.1, kBoldShift = 0.08;

// A piece of a paragraph in one colour, height and weight: the colour index that "\C" set for the
// group it stands in, or -1 for the text's own colour; its height as a multiple of the text's ("\H");
// whether its font is bold ("\f...|b1;").
struct MTextRun {
  std::u16string text;
  int colorIndex = -1;
  double scale = 1.0;
  bool bold = false;
};
// A line of runs; `newColumn` for one that a column break ("\N") starts.
struct MTextLine {
  std::vector<MTextRun> runs;
  bool newColumn = false;
  bool empty() const { return runs.empty(); }
};

// The paragraphs of the contents with the formatting codes taken out, each as its runs of one colour:
// "\P" and a line feed (a carriage return before it dropped) break a line, "\N" a column, "\~" is a
// hard space, "\\", "\{", "\}" are the characters, "\Cn;" colours the rest of its group (braces scope
// it); other codes up to ';' are dropped. "\Hn;" makes the rest of its group n high, "\Hnx;" n times as
// high as before (`height` is the text's own); "\f" and "\F" with "|b1" make it bold, with "|b0" not.
// A tab stays, for the text's measure to take to its tab stop; other control characters are spaces.
std::vector<MTextLine> styledLines(const std::u16string& s, double height = 0.0) {
  std::vector<MTextLine> lines(1);
  struct Outside {
    int color;
    double scale;
    bool bold;
  };
  std::vector<Outside> groups;  // the colour, height and weight in force outside each open group
  int color = -1;
  double scale = 1.0;
  bool bold = false;
  auto put = [&](char16_t c) {
    std::vector<MTextRun>& runs = lines.back().runs;
    if (runs.empty() || runs.back().colorIndex != color || runs.back().scale != scale || runs.back().bold != bold)
      runs.push_back({std::u16string(), color, scale, bold});
    runs.back().text += c;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c == u'{') {
      groups.push_back({color, scale, bold});
      continue;
    }
    if (c == u'}') {
      if (!groups.empty()) {
        color = groups.back().color;
        scale = groups.back().scale;
        bold = groups.back().bold;
        groups.pop_back();
      }
      continue;
    }
    if (c == u'\n') {
      lines.emplace_back();
      continue;
    }
    if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') continue;
    if (c < u' ' && c != u'\t') {
      put(u' ');
      continue;
    }
    if (c != u'\\' || i + 1 >= s.size()) {
      put(c);
      continue;
    }
    const char16_t code = s[++i];
    switch (code) {
      case u'P':
      case u'p': lines.emplace_back(); break;
      case u'N':
        lines.emplace_back();
        lines.back().newColumn = true;
        break;
      case u'~': put(u' '); break;
      case u'\\':
      case u'{':
      case u'}': put(code); break;
      case u'L':
      case u'l':
      case u'O':
      case u'o':
      case u'K':
      case u'k': break;
      default: {
        const size_t end = s.find(u';', i);
        if (end == std::u16string::npos) return lines;
        const std::u16string value = s.substr(i + 1, end - i - 1);
        if (code == u'C') {
          // A colour index 0-256 (0 by block, 256 by layer); anything else leaves the colour as it was.
          int index = 0;
          bool digits = !value.empty() && value.size() <= 3;
          for (char16_t d : value) {
            if (d < u'0' || d > u'9') digits = false;
            else index = index * 10 + (d - u'0');
          }
          if (digits && index <= 256) color = index;
        }
        if (code == u'f' || code == u'F') {
          if (value.find(u"|b1") != std::u16string::npos) bold = true;
          if (value.find(u"|b0") != std::u16string::npos) bold = false;
        }
        if (code == u'H') {
          // A height, or with "x" a factor; one that is no positive number leaves the height as it was.
          std::string number(value.begin(), value.end());
          const bool relative = !number.empty() && (number.back() == 'x' || number.back() == 'X');
          if (relative) number.pop_back();
          char* stop = nullptr;
          const double n = number.empty() || number.size() > 32 ? 0.0 : std::strtod(number.c_str(), &stop);
          if (stop == number.c_str() + number.size() && n > 0 && std::isfinite(n) && n < 1e6) {
            if (relative) scale = std::min(scale * n, 1e6);
            else if (height > 0) scale = n / height;
          }
        }
        i = end;
      }
    }
  }
  return lines;
}

// A line's width at the text's height: its runs one after another, each at its own height. A line of
// the text's height alone is measured `set` for wrapping (rvgiTextSetOn: kerned, to its ink's edge).
double styledLineWidth(const MTextLine& line, double height, bool set = false) {
  bool oneHeight = true;
  for (const MTextRun& run : line.runs) oneHeight = oneHeight && run.scale == 1.0 && !run.bold;
  std::u16string before;
  double width = 0.0;
  for (const MTextRun& run : line.runs) {
    before += run.text;
    width += rvgiTextWidth(run.text, height * run.scale) * (run.bold ? kBoldWidth : 1.0);
  }
  if (oneHeight && set) {
    RvGiTextSet whole;
    rvgiTextSetOn(whole, rvgiShownText(before));
    return whole.ink / rvgiFontCapHeight() * height * 1.0;
  }
  return oneHeight ? rvgiTextWidth(before, height) : width;
}

// The height of a line's tallest text (the text's own for an empty line), which its line spacing
// follows.
double styledLineHeight(const MTextLine& line, double height) {
  double tallest = 0.0;
  for (const MTextRun& run : line.runs) tallest = std::max(tallest, run.scale);
  return height * (tallest > 0.0 ? tallest : 1.0);
}

std::u16string lineText(const MTextLine& line) {
  std::u16string text;
  for (const MTextRun& run : line.runs) text += run.text;
  return text;
}

// The width of a paragraph's characters from `start` to a point that moves on, measured as
// styledLineWidth measures the runs of those characters for wrapping, to the same double, without measuring
// again what it measured before: the shown text's sum of advances goes on from where it stood, for the
// line as one text and for each of its runs. The points are spaces (where no control code or surrogate
// pair is split) and the paragraph's end.
class MTextLineMeasure {
public:
  // `runStarts`: where each run of the paragraph `text` begins; `styledFrom`: whether a run from each
  // on is of another height or bold; `run`: a run that begins at or before `start`.
  MTextLineMeasure(const MTextLine& paragraph, const std::u16string& text, const std::vector<size_t>& runStarts,
                   const std::vector<char>& styledFrom, double height, size_t start, size_t run)
      : mParagraph(paragraph), mText(text), mRunStarts(runStarts), mStyledFrom(styledFrom), mHeight(height) {
    mAt = start;
    for (mRun = run; mRun < mParagraph.runs.size() && runEnd(mRun) <= start;) ++mRun;
  }

  // On to `to` (no less than the point before).
  void goTo(size_t to) {
    if (to <= mAt) return;
    rvgiTextSetOn(mLine, rvgiShownText(std::u16string_view(mText).substr(mAt, to - mAt)));
    for (size_t at = mAt; at < to && mRun < mParagraph.runs.size();) {
      const MTextRun& run = mParagraph.runs[mRun];
      const size_t until = std::min(to, runEnd(mRun));
      const std::u16string_view piece = std::u16string_view(run.text).substr(at - mRunStarts[mRun], until - at);
      mRunEms = rvgiTextEmsFrom(mRunEms, rvgiShownText(piece));
      mStyled = mStyled || run.scale != 1.0 || run.bold;
      mInRun = true;
      at = until;
      if (until == runEnd(mRun)) {
        mRunsSum += runWidth(run);
        mRunEms = 0.0;
        mInRun = false;
        ++mRun;
      }
    }
    mAt = to;
  }
  // The width to the point: as one text while every run so far is of the text's height and not bold,
  // else run by run.
  double width() const { return mStyled ? runsWidth() : mLine.ink / rvgiFontCapHeight() * mHeight * 1.0; }
  // The width to the point run by run.
  double runsWidth() const { return mInRun ? mRunsSum + runWidth(mParagraph.runs[mRun]) : mRunsSum; }
  bool styled() const { return mStyled; }
  // Whether the width to the paragraph's end is measured run by run.
  bool styledToTheEnd() const { return mStyled || mStyledFrom[mRun]; }

private:
  size_t runEnd(size_t r) const { return mRunStarts[r] + mParagraph.runs[r].text.size(); }
  double runWidth(const MTextRun& run) const {
    return mRunEms / rvgiFontCapHeight() * (mHeight * run.scale) * 1.0 * (run.bold ? kBoldWidth : 1.0);
  }
  const MTextLine& mParagraph;
  const std::u16string& mText;
  const std::vector<size_t>& mRunStarts;
  const std::vector<char>& mStyledFrom;
  double mHeight;
  size_t mAt = 0, mRun = 0;
  RvGiTextSet mLine;  // the line as one text, set as the font sets it
  double mRunEms = 0.0, mRunsSum = 0.0;
  bool mStyled = false, mInRun = false;
};

// The characters [from, to) of a line, as runs; `runStarts` gives where each run begins, and the runs
// before `run` end at or before `from` (on return, those before the first of [from, to)).
MTextLine partOfLine(const MTextLine& line, const std::vector<size_t>& runStarts, size_t& run, size_t from, size_t to) {
  while (run < line.runs.size() && runStarts[run] + line.runs[run].text.size() <= from) ++run;
  MTextLine part;
  for (size_t r = run; r < line.runs.size() && runStarts[r] < to; ++r) {
    const MTextRun& each = line.runs[r];
    const size_t a = std::max(from, runStarts[r]), b = std::min(to, runStarts[r] + each.text.size());
    if (a < b) part.runs.push_back({each.text.substr(a - runStarts[r], b - a), each.colorIndex, each.scale, each.bold});
  }
  return part;
}

// The lines of the contents wrapped at `width` (none at 0): a line wider than it breaks at the last
// space that leaves it within the width (the space dropped), a word wider than the width standing
// alone on its line. Each line is measured from its start on as far as it reaches (and the rest of the
// paragraph only as far as it takes to tell that it is wider), so that a long paragraph is measured
// about once.
std::vector<MTextLine> wrappedLines(const std::u16string& s, double height, double width) {
  std::vector<MTextLine> paragraphs = styledLines(s, height);
  if (!(width > 0.0)) return paragraphs;
  // Widths grow as a line goes on (no advance is negative, a tab goes on to the next stop) while the
  // height is a positive one: a line wider than the width at a point is wider to its end.
  const bool growing = height > 0.0 && std::isfinite(height);
  std::vector<MTextLine> lines;
  for (const MTextLine& paragraph : paragraphs) {
    if (styledLineWidth(paragraph, height, true) <= width) {
      lines.push_back(paragraph);
      continue;
    }
    const std::u16string text = lineText(paragraph);
    const size_t runs = paragraph.runs.size();
    std::vector<size_t> runStarts(runs, 0);
    std::vector<char> styledFrom(runs + 1, 0);
    for (size_t r = 1; r < runs; ++r) runStarts[r] = runStarts[r - 1] + paragraph.runs[r - 1].text.size();
    for (size_t r = runs; r-- > 0;)
      styledFrom[r] = paragraph.runs[r].scale != 1.0 || paragraph.runs[r].bold || styledFrom[r + 1];
    size_t start = 0, run = 0;
    bool first = true;
    while (start < text.size()) {
      size_t end = text.size(), fits = std::u16string::npos;
      MTextLineMeasure measure(paragraph, text, runStarts, styledFrom, height, start, run);
      bool wider = false;  // whether [start, space) is wider than the width
      size_t space = text.find(u' ', start);
      for (; space != std::u16string::npos; space = text.find(u' ', space + 1)) {
        measure.goTo(space);
        if (measure.width() > width) {
          wider = true;
          break;
        }
        fits = space;
      }
      // Whether [start, the paragraph's end) is wider than the width: so when [start, space) is and the
      // end is measured as that was (as one text, or run by run); measured run by run, once it is wider
      // at a space on the way; else measured to the end.
      bool restWider = wider && growing && (measure.styled() || !measure.styledToTheEnd());
      if (wider && growing && measure.styledToTheEnd())
        for (; !restWider && space != std::u16string::npos; space = text.find(u' ', space + 1)) {
          measure.goTo(space);
          restWider = measure.runsWidth() > width;
        }
      if (!restWider) {
        measure.goTo(text.size());
        restWider = measure.width() > width;
      }
      if (restWider) {
        if (fits != std::u16string::npos && fits > start) end = fits;
        else end = std::min(text.find(u' ', start + 1), text.size());
      }
      MTextLine line = partOfLine(paragraph, runStarts, run, start, end);
      line.newColumn = first && paragraph.newColumn;
      first = false;
      lines.push_back(std::move(line));
      start = end < text.size() ? end + 1 : end;
    }
    if (first) lines.push_back(paragraph);
  }
  return lines;
}

// The paragraphs of the contents as plain text (styledLines without the colours).
std::vector<std::u16string> plainLines(const std::u16string& s) {
  std::vector<std::u16string> lines;
  for (const MTextLine& line : styledLines(s)) lines.push_back(lineText(line));
  return lines;
}

// The columns of a text as DXF's embedded object (R2018 on) gives them: their kind (0 none, 1 static:
// "\N" breaks a column, 2 dynamic: the text flows from one column to the next), their number, width
// and gutter, and the height of each (dynamic columns of manual heights) or of all.
struct MTextColumns {
  int type = 0, count = 0;
  double width = 0.0, gutter = 0.0, height = 0.0;
  std::vector<double> heights;
  // As extended data gave them (files before R2018), for their embedded object's groups: whether the
  // dynamic columns' height is automatic, whether they flow reversed, the defined height and each
  // column's height.
  int autoHeight = 0, reversed = 0;
  double heightGiven = 0.0;
  std::vector<double> heightsGiven;
};

MTextColumns columnsOf(const std::u16string& groups, double definedHeight) {
  MTextColumns c;
  c.height = definedHeight;
  for (const rvdb::DxfKeptGroup& g : rvdb::dxfKeptGroups(groups)) {
    const double v = g.value;
    const bool number = g.number;
    switch (g.code) {
      case 41:
        if (number && v > 0 && c.height <= 0) c.height = v;
        break;
      case 71:
        // A kind out of the set (no number of an integer's range among them) is no columns.
        if (number && !rvdb::dxfKeptInteger(g, 0, 2, c.type)) c.type = 0;
        break;
      case 72:
        if (number && v >= 0 && v < 1000) c.count = int(v);
        break;
      case 44:
        if (number && v > 0) c.width = v;
        break;
      case 45:
        if (number && v >= 0) c.gutter = v;
        break;
      case 46:
        if (number && v > 0 && c.heights.size() < 1000) c.heights.push_back(v);
        break;
      default: break;
    }
  }
  if ((c.type != 1 && c.type != 2) || !(c.width > 0)) c.type = 0;
  return c;
}

// Whether the groups after the 1000 group `rb` of a text's extended data of "ACAD" stand in its columns'
// information and in its defined height (each between its "_BEGIN" and its "_END").
void mtextXDataPartAfter(const resbuf& rb, bool& inInfo, bool& inHeight) {
  const std::u16string name = rb.resval.rstring ? rb.resval.rstring : u"";
  inInfo = name == u"ACAD_MTEXT_COLUMN_INFO_BEGIN" || (inInfo && name != u"ACAD_MTEXT_COLUMN_INFO_END");
  inHeight = name == u"ACAD_MTEXT_DEFINED_HEIGHT_BEGIN" || (inHeight && name != u"ACAD_MTEXT_DEFINED_HEIGHT_END");
}

// The columns of a text of a file before R2018, which hold them as extended data of the application
// "ACAD": between "ACAD_MTEXT_COLUMN_INFO_BEGIN" and "ACAD_MTEXT_COLUMN_INFO_END" each value after a
// 1070 that names its group (75 the kind, 76 the number, 48 the width, 49 the gutter, 50 the number
// of heights, then each), between "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN" and its "_END" the defined height
// (46). Each further column is a text of its own (static columns: its part of the text; dynamic ones:
// empty, the first text flowing on into its place), which draws itself.
MTextColumns columnsOfXData(const AcDbObject& text, double definedHeight) {
  MTextColumns c;
  c.height = definedHeight;
  resbuf* const data = text.xData(u"ACAD");
  bool inInfo = false, inHeight = false, damaged = false;
  int named = 0;  // the group the next value is of, 0 for none
  for (const resbuf* rb = data; rb; rb = rb->rbnext) {
    if (rb->restype == 1000) {
      mtextXDataPartAfter(*rb, inInfo, inHeight);
      named = 0;
      continue;
    }
    if (!inInfo && !inHeight) continue;
    const bool isInt = rb->restype == 1070, isReal = rb->restype == 1040;
    if (named == 0) {
      if (isInt) named = rb->resval.rint;
      continue;
    }
    const double v = isInt ? double(rb->resval.rint) : isReal ? rb->resval.rreal : 0.0;
    const bool number = (isInt || isReal) && std::isfinite(v);
    switch (number ? named : 0) {
      case 75: c.type = v == 1 || v == 2 ? int(v) : 0; break;
      case 79: c.autoHeight = v != 0 ? 1 : 0; break;
      case 78: c.reversed = v != 0 ? 1 : 0; break;
      case 76:
        if (v >= 0 && v < 1000) c.count = int(v);
        break;
      case 48:
        if (v > 0) c.width = v;
        break;
      case 49:
        if (v >= 0) c.gutter = v;
        break;
      case 46:
        if (inHeight) c.heightGiven = v;
        if (inHeight && v > 0 && c.height <= 0) c.height = v;
        break;
      case 50:
        // The number of heights, each a real after it; a number beyond any text's is damage, which
        // leaves the text without columns.
        damaged = damaged || !(v >= 0 && v <= 1000);
        for (int k = 0; !damaged && k < int(v) && rb->rbnext && rb->rbnext->restype == 1040; ++k) {
          rb = rb->rbnext;
          if (!std::isfinite(rb->resval.rreal)) continue;
          c.heightsGiven.push_back(rb->resval.rreal);
          if (rb->resval.rreal > 0) c.heights.push_back(rb->resval.rreal);
        }
        break;
      default: break;
    }
    named = 0;
  }
  acutRelRb(data);
  if (damaged || (c.type != 1 && c.type != 2) || !(c.width > 0)) c.type = 0;
  return c;
}

// The groups of DXF's embedded object of a text's columns transformed with the text: its direction (10)
// and location (11) by the matrix, its widths (40 the text's, 42 the whole, 44 a column's, 45 the
// gutter) by the scale `along` the text, its heights (41 defined, 43 the whole, 46 each column's) by
// the scale `across` it.
std::u16string mtextColumnsTransformed(const std::u16string& groups, const AcGeMatrix3d& xform, double along,
                                       double across) {
  AcDbDxfFiler in(groups.c_str()), out;
  resbuf rb;
  while (in.readResBuf(&rb) == Acad::eOk) {
    const bool real = AcDbResbuf::kindOfCode(rb.restype) == AcDbResbuf::ValueKind::kReal;
    const bool point = AcDbResbuf::kindOfCode(rb.restype) == AcDbResbuf::ValueKind::kPoint;
    AcGePoint3d p = point ? rvdb::dxfPoint(rb) : AcGePoint3d::kOrigin;
    if (point && rb.restype == 11) p.transformBy(xform);
    if (point && rb.restype == 10) {
      AcGeVector3d v = p.asVector();
      v.transformBy(xform);
      if (!v.isZeroLength()) p = AcGePoint3d::kOrigin + v.normal();
    }
    for (unsigned k = 0; point && k < 3; ++k) rb.resval.rpoint[k] = p[k];
    const int code = rb.restype;
    if (real && (code == 40 || code == 42 || code == 44 || code == 45)) rb.resval.rreal *= along;
    if (real && (code == 41 || code == 43 || code == 46)) rb.resval.rreal *= across;
    out.writeResBuf(rb);
  }
  return out.text();
}

// The columns of the text: those of DXF's embedded object (R2018 on), else of its extended data.
MTextColumns columnsOf(const std::u16string& groups, double definedHeight, const AcDbObject& text) {
  if (!groups.empty()) return columnsOf(groups, definedHeight);
  return columnsOfXData(text, definedHeight);
}

// A line placed in the text's box: its column, how far its base line lies below the box's top, and its
// width.
struct MTextPlaced {
  MTextLine line;
  size_t column = 0;
  double down = 0.0, width = 0.0;
};
struct MTextLayout {
  std::vector<MTextPlaced> lines;
  double width = 0.0, height = 0.0;
  double columnWidth = 0.0;  // 0 without columns
  double columnPitch = 0.0;  // from one column's left to the next's
};

// Lays out the text: its lines wrapped at its width (a column's, in columns), one below the other,
// the space below each following its tallest text, in columns when it has them.
MTextLayout layOut(const std::u16string& contents, double height, double width, double spacing,
                   const MTextColumns& columns) {
  MTextLayout layout;
  const bool inColumns = columns.type != 0;
  const double pitch = kLinePitch * spacing;
  size_t column = 0;
  double down = 0.0, above = 0.0;  // the base line of the line before and its tallest text
  bool first = true;
  for (MTextLine& line : wrappedLines(contents, height, inColumns ? columns.width : width)) {
    const double tall = styledLineHeight(line, height);
    if (!first && inColumns) {
      // A line that would stand below the column's height (its own, or that of all) starts the next
      // column: of dynamic columns the last one takes the rest, static ones go on in columns beyond
      // their number. A column break starts the next static column too.
      const double limit = column < columns.heights.size() ? columns.heights[column] : columns.height;
      const bool below = limit > 0 && down + (pitch - 1.0) * above + tall > limit + 1e-9;
      bool next = columns.type == 1 && (line.newColumn || below);
      if (columns.type == 2) next = below && (columns.count <= 0 || column + 1 < size_t(columns.count));
      if (next) {
        ++column;
        first = true;
      }
    }
    // Below a line the space its tallest text asks for (pitch less its own height), then the next
    // line's tallest text: lines of one height stand pitch heights apart.
    down = first ? tall : down + (pitch - 1.0) * above + tall;
    above = tall;
    first = false;
    MTextPlaced placed;
    placed.width = styledLineWidth(line, height);
    placed.line = std::move(line);
    placed.column = column;
    placed.down = down;
    layout.height = std::max(layout.height, down);
    layout.width = std::max(layout.width, placed.width);
    layout.lines.push_back(std::move(placed));
  }
  if (inColumns) {
    const size_t n = std::max(size_t(std::max(columns.count, 1)), column + 1);
    layout.columnWidth = columns.width;
    layout.columnPitch = columns.width + columns.gutter;
    layout.width = double(n) * columns.width + double(n - 1) * columns.gutter;
  }
  return layout;
}

// The colour behind what is drawn: white on a plot, else the window's background of model space.
AcCmEntityColor mtextBackgroundColor(AcGiWorldDraw* mode) {
  constexpr Adesk::UInt32 kPaperWhite = 0xFFFFFF;
  Adesk::UInt32 bgr = kPaperWhite;
  AcColorSettings colors{};
  const bool plotting = mode->context() != nullptr && mode->context()->isPlotGeneration();
  if (!plotting && acedGetCurrentColors(&colors)) bgr = colors.dwGfxModelBkColor;
  return AcCmEntityColor(Adesk::UInt8(bgr & 0xFF), Adesk::UInt8((bgr >> 8) & 0xFF), Adesk::UInt8((bgr >> 16) & 0xFF));
}
// The background fill behind a text's box `c` (bottom left, bottom right, top right, top left): the box
// grown by `margin` on every side, filled in `color`.
void mtextDrawBackground(AcGiWorldDraw* mode, const AcGePoint3d c[4], const AcGeVector3d& x, const AcGeVector3d& y,
                         double margin, const AcCmEntityColor& color) {
  const AcGeVector3d dx = x * margin, dy = y * margin;
  const AcGePoint3d mask[4] = {c[0] - dx - dy, c[1] + dx - dy, c[2] + dx + dy, c[3] - dx + dy};
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const AcCmEntityColor before = traits.trueColor();
  const AcGiFillType fill = traits.fillType();
  traits.setTrueColor(color);
  traits.setFillType(kAcGiFillAlways);
  mode->geometry().polygon(4, mask);
  traits.setFillType(fill);
  traits.setTrueColor(before);
}
}  // namespace

AcDbMText::AcDbMText() = default;
AcDbMText::~AcDbMText() = default;

AcGePoint3d AcDbMText::location() const {
  assertReadEnabled();
  return mLocation;
}
Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mLocation = pt;
  return Acad::eOk;
}
AcGeVector3d AcDbMText::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  AcGeVector3d d = mDirection - mNormal * mDirection.dotProduct(mNormal);
  mDirection = d.isZeroLength() ? mNormal.perpVector().normal() : d.normal();
  return Acad::eOk;
}
AcGeVector3d AcDbMText::direction() const {
  assertReadEnabled();
  return mDirection;
}
Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& v) {
  AcGeVector3d d = v - mNormal * v.dotProduct(mNormal);
  if (d.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDirection = d.normal();
  return Acad::eOk;
}
// The angle of the direction from the x axis of the text's plane.
double AcDbMText::rotation() const {
  assertReadEnabled();
  AcGeVector3d d = mDirection;
  d.transformBy(AcGeMatrix3d::worldToPlane(mNormal));
  return std::atan2(d.y, d.x);
}
Acad::ErrorStatus AcDbMText::setRotation(double angle) {
  assertWriteEnabled();
  mDirection = AcGeVector3d(std::cos(angle), std::sin(angle), 0).transformBy(AcGeMatrix3d::planeToWorld(mNormal));
  return Acad::eOk;
}
double AcDbMText::width() const {
  assertReadEnabled();
  return mWidth;
}
Acad::ErrorStatus AcDbMText::setWidth(double w) {
  if (w < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mWidth = w;
  return Acad::eOk;
}
double AcDbMText::textHeight() const {
  assertReadEnabled();
  return mHeight;
}
Acad::ErrorStatus AcDbMText::setTextHeight(double h) {
  if (!(h > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHeight = h;
  return Acad::eOk;
}
AcDbMText::AttachmentPoint AcDbMText::attachment() const {
  assertReadEnabled();
  return AttachmentPoint(mAttachment);
}
Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint type) {
  if (type < kTopLeft || type > kBottomRight) return Acad::eInvalidInput;
  assertWriteEnabled();
  mAttachment = Adesk::Int16(type);
  return Acad::eOk;
}
AcDbMText::FlowDirection AcDbMText::flowDirection() const {
  assertReadEnabled();
  return FlowDirection(mFlow);
}
Acad::ErrorStatus AcDbMText::setFlowDirection(FlowDirection dir) {
  assertWriteEnabled();
  mFlow = Adesk::Int16(dir);
  return Acad::eOk;
}
AcDbObjectId AcDbMText::textStyle() const {
  assertReadEnabled();
  return mStyle;
}
Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId id) {
  assertWriteEnabled();
  mStyle = id;
  return Acad::eOk;
}
double AcDbMText::lineSpacingFactor() const {
  assertReadEnabled();
  return mSpacing;
}
Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
  if (factor < 0.25 || factor > 4.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSpacing = factor;
  return Acad::eOk;
}
ACHAR* AcDbMText::contents() const {
  assertReadEnabled();
  return acutNewString(mContents.c_str());
}
const ACHAR* AcDbMText::contentsConst() const {
  assertReadEnabled();
  return mContents.c_str();
}
Acad::ErrorStatus AcDbMText::setContents(const ACHAR* text) {
  if (!text) return Acad::eInvalidInput;
  assertWriteEnabled();
  mContents = text;
  return Acad::eOk;
}
std::u16string AcDbMText::text() const {
  std::u16string out;
  std::vector<std::u16string> lines = plainLines(contentsConst());
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? u"\r\n" : u"") + lines[i];
  return out;
}
double AcDbMText::actualHeight() const {
  return layOut(mContents, mHeight, mWidth, mSpacing, columnsOf(mColumnGroups, mDefinedHeight, *this)).height;
}
double AcDbMText::actualWidth() const {
  // Measured in the stand-in's one font (rvgifont.h): the widest line, its lines wrapped at the width
  // set; a word wider than that stands alone on its line, wider than the width. In columns, the
  // columns and their gutters.
  return layOut(mContents, mHeight, mWidth, mSpacing, columnsOf(mColumnGroups, mDefinedHeight, *this)).width;
}

bool AcDbMText::columnsInXData() const {
  return mColumnGroups.empty() && columnsOfXData(*this, mDefinedHeight).type != 0;
}

// The handles (1005) between "ACAD_MTEXT_COLUMNS_BEGIN" and its "_END" in the extended data of the
// application "ACAD".
std::vector<AcDbObjectId> AcDbMText::linkedColumns() const {
  std::vector<AcDbObjectId> linked;
  AcDbDatabase* db = database();
  if (!db || !columnsInXData()) return linked;
  resbuf* const data = xData(u"ACAD");
  bool inColumns = false;
  for (const resbuf* rb = data; rb; rb = rb->rbnext) {
    if (rb->restype == 1000) {
      const std::u16string name = rb->resval.rstring ? rb->resval.rstring : u"";
      inColumns = name == u"ACAD_MTEXT_COLUMNS_BEGIN" || (inColumns && name != u"ACAD_MTEXT_COLUMNS_END");
      continue;
    }
    if (!inColumns || rb->restype != AcDb::kDxfXdHandle || !rb->resval.rstring) continue;
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(rb->resval.rstring)) != Acad::eOk || id.isErased()) continue;
    if (id == objectId() || std::find(linked.begin(), linked.end(), id) != linked.end()) continue;
    // A text that holds columns of its own or stands in another block is none of this one's (a damaged
    // link); one that cannot be opened for read is taken as none.
    AcDbMText* column = nullptr;
    if (acdbOpenObject(column, id, AcDb::kForRead) != Acad::eOk) continue;
    bool holdsColumns = false;
    resbuf* const its = column->xData(u"ACAD");
    for (const resbuf* p = its; p && !holdsColumns; p = p->rbnext)
      holdsColumns = p->restype == 1000 && p->resval.rstring &&
                     std::u16string(p->resval.rstring) == u"ACAD_MTEXT_COLUMN_INFO_BEGIN";
    acutRelRb(its);
    const bool sameOwner = column->ownerId() == ownerId();
    column->close();
    if (!holdsColumns && sameOwner) linked.push_back(id);
  }
  acutRelRb(data);
  return linked;
}

void AcDbMText::dxfColumns(std::u16string& contents, std::u16string& groups, double& definedHeight) const {
  contents = mContents;
  groups = mColumnGroups;
  definedHeight = mDefinedHeight;
  if (!columnsInXData()) return;
  const MTextColumns c = columnsOfXData(*this, mDefinedHeight);
  for (const AcDbObjectId& id : linkedColumns()) {
    // "\N" breaks static columns: a column's text that does not end with it is given it, as each
    // column stood in its own place.
    const bool broken = contents.size() >= 2 && contents.compare(contents.size() - 2, 2, u"\\N") == 0;
    AcDbMText* column = nullptr;
    if (acdbOpenObject(column, id, AcDb::kForRead) != Acad::eOk) continue;
    if (c.type == 1 && !broken) contents += u"\\N";
    contents += column->mContents;
    column->close();
  }
  // 70 1, 10 the direction, 11 the location, 40 the width, 41 the defined height, 42 and 43 the whole
  // width and height, 71 the kind, 72 the number (0 for dynamic columns of automatic height), 44 the
  // width and 45 the gutter of each, 73 automatic height, 74 reversed flow, 46 each column's height.
  AcDbDxfFiler f;
  f.writeInt16(AcDb::DxfCode(70), 1);
  f.writeVector3d(AcDb::DxfCode(10), mDirection);
  f.writePoint3d(AcDb::DxfCode(11), mLocation);
  f.writeDouble(AcDb::DxfCode(40), mWidth);
  f.writeDouble(AcDb::DxfCode(41), c.heightGiven);
  f.writeDouble(AcDb::DxfCode(42), c.count > 0 ? c.count * c.width + (c.count - 1) * c.gutter : 0.0);
  f.writeDouble(AcDb::DxfCode(43), c.heightsGiven.empty()
                                       ? c.heightGiven
                                       : *std::max_element(c.heightsGiven.begin(), c.heightsGiven.end()));
  f.writeInt16(AcDb::DxfCode(71), Adesk::Int16(c.type));
  f.writeInt16(AcDb::DxfCode(72), Adesk::Int16(c.type == 2 && c.autoHeight ? 0 : c.count));
  f.writeDouble(AcDb::DxfCode(44), c.width);
  f.writeDouble(AcDb::DxfCode(45), c.gutter);
  f.writeInt16(AcDb::DxfCode(73), Adesk::Int16(c.autoHeight));
  f.writeInt16(AcDb::DxfCode(74), Adesk::Int16(c.reversed));
  for (double h : c.heightsGiven) f.writeDouble(AcDb::DxfCode(46), h);
  groups = f.text();
  definedHeight = c.heightGiven;
}

Acad::ErrorStatus AcDbMText::setBackgroundFill(bool enable) {
  assertWriteEnabled();
  mBackground = enable;
  return Acad::eOk;
}
bool AcDbMText::backgroundFillOn() const {
  assertReadEnabled();
  return mBackground;
}
Acad::ErrorStatus AcDbMText::setUseBackgroundColor(bool enable) {
  assertWriteEnabled();
  mUseBackgroundColor = enable;
  return Acad::eOk;
}
bool AcDbMText::useBackgroundColorOn() const {
  assertReadEnabled();
  return mUseBackgroundColor;
}
Acad::ErrorStatus AcDbMText::setBackgroundScaleFactor(double scale) {
  if (scale < 1.0 || scale > 5.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBackgroundScale = scale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::getBackgroundScaleFactor(double& scale) const {
  scale = mBackgroundScale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::setBackgroundFillColor(const AcCmColor& color) {
  assertWriteEnabled();
  mBackgroundColor = color;
  return Acad::eOk;
}
AcCmColor AcDbMText::getBackgroundFillColor() const { return mBackgroundColor; }

// Corners of the text's box: bottom left, bottom right, top right, top left.
void AcDbMText::box(AcGePoint3d c[4]) const {
  const MTextLayout layout =
      layOut(mContents, mHeight, mWidth, mSpacing, columnsOf(mColumnGroups, mDefinedHeight, *this));
  boxOf(layout.width, layout.height, c);
}

void AcDbMText::boxOf(double w, double h, AcGePoint3d c[4]) const {
  AcGeVector3d x = mDirection, y = mNormal.crossProduct(mDirection);
  int col = (mAttachment - 1) % 3, row = (mAttachment - 1) / 3;
  AcGePoint3d topLeft = mLocation - x * (w * col / 2.0) + y * (h * row / 2.0);
  c[3] = topLeft;
  c[2] = topLeft + x * w;
  c[1] = c[2] - y * h;
  c[0] = topLeft - y * h;
}

void AcDbMText::getBoundingPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  AcGePoint3d c[4];
  box(c);
  points.append(c[3]);
  points.append(c[2]);
  points.append(c[0]);
  points.append(c[1]);
}

Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw* mode) {
  const MTextLayout layout =
      layOut(mContents, mHeight, mWidth, mSpacing, columnsOf(mColumnGroups, mDefinedHeight, *this));
  AcGePoint3d c[4];
  boxOf(layout.width, layout.height, c);
  const AcGeVector3d y = mNormal.crossProduct(mDirection);
  // The background fill, behind the text: the box grown by half of (scale - 1) text heights on every side,
  // in the fill colour or, when asked, in the colour behind the drawing.
  if (mBackground)
    mtextDrawBackground(mode, c, mDirection, y, (mBackgroundScale - 1.0) * mHeight / 2.0,
                        mUseBackgroundColor ? mtextBackgroundColor(mode) : mBackgroundColor.entityColor());
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const AcCmEntityColor own = traits.trueColor();
  // Each line stands in the box (in its column) as the attachment puts it: at the left, centred, or at
  // the right.
  const double boxWidth = layout.columnWidth > 0 ? layout.columnWidth : c[3].distanceTo(c[2]);
  const double column = double((mAttachment - 1) % 3) / 2.0;
  for (const MTextPlaced& placed : layout.lines) {
    const MTextLine& line = placed.line;
    AcGePoint3d at =
        c[3] - y * placed.down +
        mDirection * (double(placed.column) * layout.columnPitch + std::max(boxWidth - placed.width, 0.0) * column);
    if (line.empty()) mode->geometry().text(at, mNormal, mDirection, mHeight, 1.0, 0.0, u"");
    // Each run of one colour and height after the runs before it on the line; a tab is white space to
    // the line's next tab stop, so the spans between tabs stand each where the line's measure puts it.
    std::u16string before;
    double runsBefore = 0.0;  // the width of the runs before, each at its height
    bool oneHeight = true;
    for (const MTextRun& run : line.runs) oneHeight = oneHeight && run.scale == 1.0 && !run.bold;
    for (const MTextRun& run : line.runs) {
      if (run.colorIndex >= 0) traits.setColor(Adesk::UInt16(run.colorIndex));
      else traits.setTrueColor(own);
      const double runHeight = mHeight * run.scale, runWidth = run.bold ? kBoldWidth : 1.0;
      std::u16string inRun;
      for (size_t from = 0; from <= run.text.size();) {
        const size_t tab = std::min(run.text.find(u'\t', from), run.text.size());
        const std::u16string span = run.text.substr(from, tab - from);
        const double offset =
            oneHeight ? rvgiTextWidth(before, mHeight) : runsBefore + rvgiTextWidth(inRun, runHeight) * runWidth;
        if (!span.empty()) {
          const AcGePoint3d spanAt = at + mDirection * offset;
          mode->geometry().text(spanAt, mNormal, mDirection, runHeight, runWidth, 0.0, span.c_str());
          if (run.bold) {
            // Drawn again a little further along and a little lower: its strokes the heavier both ways.
            const AcGeVector3d along = mDirection * (kBoldShift * runHeight),
                               down = y * (-0.5 * kBoldShift * runHeight);
            for (const AcGeVector3d& shift : {along, down, along + down})
              mode->geometry().text(spanAt + shift, mNormal, mDirection, runHeight, runWidth, 0.0, span.c_str());
          }
        }
        before += span;
        inRun += span;
        if (tab < run.text.size()) {
          before += u'\t';
          inRun += u'\t';
        }
        from = tab + 1;
      }
      runsBefore += rvgiTextWidth(run.text, runHeight) * runWidth;
    }
  }
  traits.setTrueColor(own);
  return true;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& xform) {
  AcGePoint3d location = mLocation, top = mLocation + mNormal.crossProduct(mDirection) * mHeight;
  location.transformBy(xform);
  top.transformBy(xform);
  AcGeVector3d n = mNormal, d = mDirection;
  n.transformBy(xform);
  d.transformBy(xform);
  if (n.isZeroLength() || d.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Widths go by the scale along the text's direction, heights by that across it.
  const double along = d.length(), height = location.distanceTo(top);
  const double across = mHeight > 0 ? height / mHeight : along;
  mLocation = location;
  mNormal = n.normal();
  mDirection = d.normal();
  mHeight = height;
  mWidth *= along;
  mDefinedHeight *= across;
  if (!mColumnGroups.empty()) mColumnGroups = mtextColumnsTransformed(mColumnGroups, xform, along, across);
  scaleXDataColumns(along, across);
  return Acad::eOk;
}

// The columns of files before R2018 in the extended data: their width and gutter by the scale along the
// text, the defined height and each column's height by that across it.
void AcDbMText::scaleXDataColumns(double along, double across) {
  resbuf* const data = xData(u"ACAD");
  bool inInfo = false, inHeight = false, changed = false;
  int named = 0;  // the group the next value is of, 0 for none
  for (resbuf* rb = data; rb; rb = rb->rbnext) {
    if (rb->restype == 1000) {
      mtextXDataPartAfter(*rb, inInfo, inHeight);
      named = 0;
      continue;
    }
    if (!inInfo && !inHeight) continue;
    if (named == 0) {
      if (rb->restype == 1070) named = rb->resval.rint;
      continue;
    }
    if (rb->restype == 1040 && (named == 48 || named == 49 || named == 46)) {
      rb->resval.rreal *= named == 46 ? across : along;
      changed = true;
    }
    const int heights = named == 50 && rb->restype == 1070 ? rb->resval.rint : 0;
    // The number of heights, each a real after it.
    for (int k = 0; k < heights && rb->rbnext && rb->rbnext->restype == 1040; ++k) {
      rb = rb->rbnext;
      rb->resval.rreal *= across;
      changed = true;
    }
    named = 0;
  }
  if (changed) setXData(data);
  acutRelRb(data);
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d c[4];
  box(c);
  extents = AcDbExtents();
  for (const AcGePoint3d& p : c) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subExplode(AcDbVoidPtrArray& entitySet) const {
  const MTextLayout layout =
      layOut(mContents, mHeight, mWidth, mSpacing, columnsOf(mColumnGroups, mDefinedHeight, *this));
  AcGePoint3d c[4];
  boxOf(layout.width, layout.height, c);
  AcGeVector3d y = mNormal.crossProduct(mDirection);
  for (const MTextPlaced& placed : layout.lines) {
    AcGePoint3d base = c[3] - y * placed.down + mDirection * (double(placed.column) * layout.columnPitch);
    auto* t = new AcDbText(base, lineText(placed.line).c_str(), mStyle, mHeight, rotation());
    t->setNormal(mNormal);
    t->setPropertiesFrom(this);
    entitySet.append(t);
  }
  return Acad::eOk;
}

bool AcDbMText::backgroundGroups() const {
  constexpr double kNewScale = 1.5;  // a new text's, as the member's initializer says
  return mDxfBackground || mBackground || mUseBackgroundColor || mBackgroundScale != kNewScale ||
         !(mBackgroundColor == AcCmColor());
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // A text with columns or a defined height (an outside file's) files them after the rest, as version 2;
  // one whose file gave the background's groups files that too, as version 3.
  const bool columns = !mColumnGroups.empty() || mDefinedHeight != 0 || mDxfBackground;
  f->writeUInt32(mDxfBackground ? kMTextDxfBackgroundVersion : columns ? kMTextColumnsVersion : kMTextVersion);
  f->writePoint3d(mLocation);
  f->writeVector3d(mNormal);
  f->writeVector3d(mDirection);
  f->writeDouble(mWidth);
  f->writeDouble(mHeight);
  f->writeDouble(mSpacing);
  f->writeInt16(mAttachment);
  f->writeInt16(mFlow);
  f->writeHardPointerId(mStyle);
  f->writeString(mContents.c_str());
  f->writeBool(mBackground);
  f->writeBool(mUseBackgroundColor);
  f->writeDouble(mBackgroundScale);
  f->writeUInt32(mBackgroundColor.color());
  if (columns) {
    f->writeDouble(mDefinedHeight);
    f->writeString(mColumnGroups.c_str());
  }
  if (mDxfBackground) f->writeBool(mDxfBackground);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, color = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kMTextDxfBackgroundVersion) return Acad::eMakeMeProxy;
  AcDbHardPointerId style;
  ACHAR* text = nullptr;
  f->readPoint3d(&mLocation);
  f->readVector3d(&mNormal);
  f->readVector3d(&mDirection);
  f->readDouble(&mWidth);
  f->readDouble(&mHeight);
  f->readDouble(&mSpacing);
  f->readInt16(&mAttachment);
  f->readInt16(&mFlow);
  f->readHardPointerIdOfKind(&style, AcDbTextStyleTableRecord::desc());
  f->readString(&text);
  f->readBool(&mBackground);
  f->readBool(&mUseBackgroundColor);
  f->readDouble(&mBackgroundScale);
  f->readUInt32(&color);
  mStyle = style;
  mContents = text ? text : u"";
  std::free(text);
  mBackgroundColor.setColor(color);
  mDefinedHeight = 0;
  mColumnGroups.clear();
  mDxfBackground = false;
  if (v >= kMTextColumnsVersion) {
    ACHAR* groups = nullptr;
    f->readDouble(&mDefinedHeight);
    f->readString(&groups);
    mColumnGroups = groups ? groups : u"";
    std::free(groups);
    // Written into DXF as they stand: damaged groups refuse the text.
    const bool sound = rvdb::dxfKeptGroupsSound(mColumnGroups, [](int code) { return !rvdb::dxfStructuralCode(code); });
    if (f->filerStatus() == Acad::eOk && !sound) return Acad::eFilerError;
  }
  if (v >= kMTextDxfBackgroundVersion) f->readBool(&mDxfBackground);
  if (mAttachment < kTopLeft || mAttachment > kBottomRight) return Acad::eFilerError;
  return f->filerStatus();
}

// One grip at the location; moving it moves the text.
Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  grips.append(mLocation);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0 || indices[0] != 0) return Acad::eOk;
  assertWriteEnabled();
  mLocation += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIns) snaps.append(mLocation);
  return Acad::eOk;
}

void AcDbMText::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"Location:", mLocation);
  rvdbListValue(u"Width", mWidth);
  rvdbListValue(u"Text height", mHeight);
  acutPrintf(u"Contents: \"%s\"\n", mContents.c_str());
}
