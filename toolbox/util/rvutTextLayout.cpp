// Text boxes, word wrapping and tab expansion.
#include "rvutTextLayout.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gitextstyle.h"

namespace {

constexpr double kLayoutPi = 3.141592653589793;
constexpr int kTabWidth = 8;

// The drawing style of the text's style record, or of "Standard" when that does not open.
AcGiTextStyle styleOf(const AcDbText& text) {
  AcGiTextStyle style;
  AcDbObjectPointer<AcDbTextStyleTableRecord> record(text.textStyle(), AcDb::kForRead);
  if (record.openStatus() == Acad::eOk) {
    style.setXScale(record->xScale());
    style.setObliquingAngle(record->obliquingAngle());
  } else if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) {
    AcDbTextStyleTable* table = nullptr;
    AcDbTextStyleTableRecord* standard = nullptr;
    if (db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
      if (table->getAt(u"Standard", standard, AcDb::kForRead) == Acad::eOk) {
        style.setXScale(standard->xScale());
        standard->close();
      }
      table->close();
    }
  }
  style.setTextSize(text.height());
  return style;
}

AcGeVector3d along(double angle, const AcGeVector3d& normal) {
  return AcGeVector3d(std::cos(angle), std::sin(angle), 0.0).transformBy(AcGeMatrix3d::planeToWorld(normal));
}

void textCorners(const AcDbText& text, AcGePoint3dArray& points, double mx, double my) {
  const AcGiTextStyle style = styleOf(text);
  const std::u16string s = text.textStringConst();
  const AcGePoint2d size = style.extents(s.c_str(), false, static_cast<int>(s.size()), false);
  const double w = size.x, t = size.y, rot = text.rotation();
  const AcGeVector3d n = text.normal();
  const AcGeVector3d offset = AcGeVector3d(-mx, -my, 0.0).rotateBy(rot, n);
  const AcGePoint3d c0 = text.position() + offset;
  const AcGePoint3d c1 =
      c0 + AcGeVector3d(std::cos(rot + kLayoutPi / 2), std::sin(rot + kLayoutPi / 2), 0.0) * (t + 2 * my);
  const AcGeVector3d run = AcGeVector3d(std::cos(rot), std::sin(rot), 0.0) * (w + 2 * mx);
  points.append(c0);
  points.append(c1);
  points.append(c1 + run);
  points.append(c0 + run);
}

void mtextCorners(const AcDbMText& mtext, AcGePoint3dArray& points, double mx, double my) {
  AcGePoint3dArray box;
  mtext.getBoundingPoints(box);  // top left, top right, bottom left, bottom right
  const AcGeVector3d x = along(mtext.rotation(), mtext.normal());
  const AcGeVector3d y = mtext.normal().crossProduct(x);
  points.append(box[2] - x * mx - y * my);
  points.append(box[0] - x * mx + y * my);
  points.append(box[1] + x * mx + y * my);
  points.append(box[3] + x * mx - y * my);
}

std::vector<std::u16string> wordsOf(const std::u16string& s) {
  std::vector<std::u16string> words;
  std::u16string word;
  bool started = false;
  for (char16_t c : s) {
    if (c != u' ') {
      word += c;
      started = true;
      continue;
    }
    // A leading space gives an empty first word; later runs of spaces count as one.
    if (started && word.empty()) continue;
    words.push_back(word);
    word.clear();
    started = true;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

int rvutGetBoundingPoints(const AcDbEntity* entity, AcGePoint3dArray& points, double marginX, double marginY) {
  if (const AcDbText* text = AcDbText::cast(entity)) {
    points.setLogicalLength(0);
    textCorners(*text, points, marginX, marginY);
    return 1;
  }
  if (const AcDbMText* mtext = AcDbMText::cast(entity)) {
    points.setLogicalLength(0);
    mtextCorners(*mtext, points, marginX, marginY);
    return 1;
  }
  return 0;
}

void rvutPartitionStrings(const AcDbText* text, CStringArray& lines, double maxWidth) {
  if (text == nullptr) return;
  const std::vector<std::u16string> words = wordsOf(text->textStringConst());
  const std::unique_ptr<AcDbText> measure(static_cast<AcDbText*>(text->clone()));
  auto widthOf = [&](const std::u16string& candidate) {
    measure->setTextString(candidate.c_str());
    AcDbExtents ext;
    if (measure->getGeomExtents(ext) != Acad::eOk) return 0.0;
    return ext.maxPoint().x - ext.minPoint().x;
  };
  size_t next = 0;
  while (next < words.size()) {
    std::u16string line = words[next++];
    while (next < words.size() && widthOf(line) <= maxWidth) {
      const std::u16string candidate = line + u" " + words[next];
      if (widthOf(candidate) > maxWidth) break;
      line = candidate;
      ++next;
    }
    lines.Add(CString(line.c_str()));
  }
}

const ACHAR* rvutParseTabs(CString& s) {
  std::u16string out;
  for (int i = 0; i < s.GetLength(); ++i) {
    const ACHAR c = s[i];
    if (c != u'\t') {
      out += c;
      continue;
    }
    // Counted in the expanded text, so that every tab ends at a stop.
    const size_t column = out.size();
    out += u' ';
    out.append(kTabWidth - 1 - column % kTabWidth, u' ');
  }
  s = out.c_str();
  return s.GetString();
}
