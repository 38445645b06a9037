// The superelevation design table: defaults, lookups by radius and its XML file.
#include "RvAgTableSuperElevation.h"

#include <algorithm>

#include "RvUtXMLDocument.h"
#include "rvstConversions.h"

namespace {

constexpr int kTableNumberDecimals = 8;

constexpr RvAgTableSuperElevation::SuperElevationGrade kDefaultGrades[] = {
    {400, 0.06}, {450, 0.06}, {500, 0.06}, {650, 0.05}, {700, 0.04}, {800, 0.03}, {1000, 0.03}, {3000, 0.02}};
constexpr RvAgTableSuperElevation::SuperElevationWidth kDefaultWidths[] = {
    {60, 1.4},  {70, 1.3},  {80, 1.2},  {90, 1.1},  {100, 1.0}, {150, 0.9},
    {200, 0.8}, {300, 0.6}, {400, 0.5}, {500, 0.5}, {600, 0.4}, {610, 0}};

// Element and attribute names of the table file.
constexpr const char16_t* kRootElement = u"TableSuperElevation";
constexpr const char16_t* kVersionAttribute = u"Version";
constexpr const char16_t* kNameAttribute = u"Name";
constexpr const char16_t* kDescriptionElement = u"Description";
constexpr const char16_t* kGradeArrayElement = u"GradeArray";
constexpr const char16_t* kGradeElement = u"Grade";
constexpr const char16_t* kWidthArrayElement = u"WidthArray";
constexpr const char16_t* kWidthElement = u"Width";
constexpr const char16_t* kRadiusAttribute = u"curveRadius";
constexpr const char16_t* kGradeAttribute = u"fullGrade";
constexpr const char16_t* kWidthAttribute = u"AdditionalWidth";

// The seven limits in file order, with their element names.
struct TableLimitField {
  const char16_t* element;
  double (RvAgTableSuperElevation::*get)() const;
  void (RvAgTableSuperElevation::*set)(double);
};
constexpr TableLimitField kTableLimitFields[] = {
    {u"MaxGrade", &RvAgTableSuperElevation::maxGrade, &RvAgTableSuperElevation::setMaxGrade},
    {u"MinShoulderWidth", &RvAgTableSuperElevation::minShoulderWidth, &RvAgTableSuperElevation::setMinShoulderWidth},
    {u"ShoulderElevationDistSameDir", &RvAgTableSuperElevation::shoulderElevationDistSameDir,
     &RvAgTableSuperElevation::setShoulderElevationDistSameDir},
    {u"ShoulderElevationDistOppositeDir", &RvAgTableSuperElevation::shoulderElevationDistOppositeDir,
     &RvAgTableSuperElevation::setShoulderElevationDistOppositeDir},
    {u"MinSuperElevationDist", &RvAgTableSuperElevation::minSuperElevationDist,
     &RvAgTableSuperElevation::setMinSuperElevationDist},
    {u"TangentMinLengthSameDirection", &RvAgTableSuperElevation::minTangentLengthSameDir,
     &RvAgTableSuperElevation::setMinTangentLengthSameDir},
    {u"TangentMinLengthOppositeDirection", &RvAgTableSuperElevation::minTangentLengthOppositeDir,
     &RvAgTableSuperElevation::setMinTangentLengthOppositeDir},
};

// The interpolation shared by both lookups: rows of (radius, value) sorted by radius.
template <class Row, class Value>
double lookUpByRadius(const std::vector<Row>& rows, Value Row::*value, double radius, int extrapolate) {
  if (rows.empty()) return RvAgTableSuperElevation::kNoValue;
  const Row& first = rows.front();
  const Row& last = rows.back();
  if (radius < first.curveRadius || radius > last.curveRadius) {
    if (extrapolate == 0) return RvAgTableSuperElevation::kNoValue;
    return radius < first.curveRadius ? first.*value : last.*value;
  }
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const Row& a = rows[i];
    const Row& b = rows[i + 1];
    if (radius > b.curveRadius) continue;
    const double span = b.curveRadius - a.curveRadius;
    if (span == 0.0) return b.*value;
    return a.*value + (b.*value - a.*value) * (radius - a.curveRadius) / span;
  }
  return last.*value;
}

template <class Row>
void sortByRadius(std::vector<Row>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.curveRadius < b.curveRadius; });
}

template <class Row>
int findRadius(const std::vector<Row>& rows, double radius) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].curveRadius == radius) return static_cast<int>(i);
  }
  return -1;
}

CString tableNumberText(double value) { return rvstDoubleToString(value, kTableNumberDecimals); }

// A number of the file; the no-value marker when the text is missing or is no number.
double tableNumberOr(const CString& text, double fallback) {
  double value = fallback;
  return rvstStringToDouble(text, value) ? value : fallback;
}

// Walks the children of one array element and hands every element of the row name to `addRow`.
template <class AddRow>
void readTableRows(const RvUtXMLDocument& doc, IXMLDOMNodePtr root, const char16_t* arrayName, const char16_t* rowName,
                   AddRow&& addRow) {
  IXMLDOMNodePtr array = doc.getNode(arrayName, root);
  if (!array) return;
  for (IXMLDOMNodePtr child = doc.getFirstChildNode(array); child; child = doc.getNextSibling(child)) {
    if (doc.getNodeName(child).Compare(rowName) != 0) continue;
    addRow(child);
  }
}

void writeTextElement(RvUtXMLDocument& doc, IXMLDOMNodePtr parent, const char16_t* name, const CString& text) {
  doc.setNodeText(doc.createNode(name, parent), text);
}

}  // namespace

RvAgTableSuperElevation::RvAgTableSuperElevation(const CString& name)
    : mName(name),
      mGrades(std::begin(kDefaultGrades), std::end(kDefaultGrades)),
      mWidths(std::begin(kDefaultWidths), std::end(kDefaultWidths)) {}

void RvAgTableSuperElevation::sortSuperElevationGradeArray() { sortByRadius(mGrades); }
void RvAgTableSuperElevation::sortSuperElevationWidthArray() { sortByRadius(mWidths); }

int RvAgTableSuperElevation::findRadiusForGrade(double radius) const { return findRadius(mGrades, radius); }
int RvAgTableSuperElevation::findRadiusForWidth(double radius) const { return findRadius(mWidths, radius); }

double RvAgTableSuperElevation::maxRadius() const { return mGrades.empty() ? kNoValue : mGrades.back().curveRadius; }

void RvAgTableSuperElevation::getSuperElevationGrade(double radius, double& grade, int extrapolate) const {
  grade = lookUpByRadius(mGrades, &SuperElevationGrade::fullGrade, radius, extrapolate);
}

void RvAgTableSuperElevation::getSuperElevationWidth(double radius, double& width, int extrapolate) const {
  width = lookUpByRadius(mWidths, &SuperElevationWidth::additionalWidth, radius, extrapolate);
}

int RvAgTableSuperElevation::load(const CString& path) {
  mGrades.clear();
  mWidths.clear();
  RvUtXMLDocument doc;
  if (doc.load(path) == 0) return 0;
  IXMLDOMNodePtr root = doc.getNode(kRootElement, nullptr);
  if (!root) return 0;
  if (doc.getNodeAttribute(root, kVersionAttribute).Compare(u"1") != 0) return 1;
  mName = doc.getNodeAttribute(root, kNameAttribute);
  if (IXMLDOMNodePtr description = doc.getNode(kDescriptionElement, root)) mDescription = doc.getNodeText(description);
  readTableRows(doc, root, kGradeArrayElement, kGradeElement, [&](IXMLDOMNodePtr row) {
    mGrades.push_back({tableNumberOr(doc.getNodeAttribute(row, kRadiusAttribute), kNoValue),
                       tableNumberOr(doc.getNodeAttribute(row, kGradeAttribute), kNoValue)});
  });
  sortSuperElevationGradeArray();
  readTableRows(doc, root, kWidthArrayElement, kWidthElement, [&](IXMLDOMNodePtr row) {
    mWidths.push_back({tableNumberOr(doc.getNodeAttribute(row, kRadiusAttribute), kNoValue),
                       tableNumberOr(doc.getNodeAttribute(row, kWidthAttribute), kNoValue)});
  });
  sortSuperElevationWidthArray();
  for (const TableLimitField& field : kTableLimitFields) {
    IXMLDOMNodePtr node = doc.getNode(field.element, root);
    if (!node) continue;
    (this->*field.set)(tableNumberOr(doc.getNodeText(node), (this->*field.get)()));
  }
  return 1;
}

int RvAgTableSuperElevation::save(const CString& path) const {
  try {
    RvUtXMLDocument doc;
    if (!doc.getXmlDoc()) return 0;
    IXMLDOMNodePtr root = doc.createNode(kRootElement, nullptr);
    CString version;
    version.Format(u"%d", kVersion);
    doc.setNodeAttribute(root, kVersionAttribute, version);
    doc.setNodeAttribute(root, kNameAttribute, mName);
    writeTextElement(doc, root, kDescriptionElement, mDescription);
    IXMLDOMNodePtr grades = doc.createNode(kGradeArrayElement, root);
    for (const SuperElevationGrade& row : mGrades) {
      IXMLDOMNodePtr element = doc.createNode(kGradeElement, grades);
      doc.setNodeAttribute(element, kRadiusAttribute, tableNumberText(row.curveRadius));
      doc.setNodeAttribute(element, kGradeAttribute, tableNumberText(row.fullGrade));
    }
    IXMLDOMNodePtr widths = doc.createNode(kWidthArrayElement, root);
    for (const SuperElevationWidth& row : mWidths) {
      IXMLDOMNodePtr element = doc.createNode(kWidthElement, widths);
      doc.setNodeAttribute(element, kRadiusAttribute, tableNumberText(row.curveRadius));
      doc.setNodeAttribute(element, kWidthAttribute, tableNumberText(row.additionalWidth));
    }
    for (const TableLimitField& field : kTableLimitFields)
      writeTextElement(doc, root, field.element, tableNumberText((this->*field.get)()));
    return doc.save(path);
  } catch (...) {
    // Node creation raises when the document cannot be built; the table stays as it is.
    return 0;
  }
}
