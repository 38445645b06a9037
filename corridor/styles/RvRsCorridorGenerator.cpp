// The corridor label generator and the label context of corridor points, links and shapes: the values
// and locations a label style is told of and the callbacks that answer them.
#include "RvRsCorridorGenerator.h"

#include <cmath>

#include "RvDbLabelStyle.h"
#include "RvScFiling.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStValue.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace rvcrgenerator {

// Kinds of value, handed unchanged to rvstDefaultValue when a label style is connected.
constexpr int kString = 1, kDistance = 3, kElevation = 5, kArea = 8, kGrade = 10;

// A row of a value table. connect() registers the name with the label style, and answer() later
// recognises the value by comparing against the same constant, so a new value needs both a row and
// a branch there.
struct ValueDecl {
  int kind;
  const ACHAR* name;
};
// A row of a location table. The number is what layout_FeatureGetLocation switches on; the name is
// only passed on to the style.
struct LocationDecl {
  unsigned number;
  const ACHAR* name;
};

// Names of the values, letter for letter as the label styles keep them.
constexpr const ACHAR* kPointCurrentCode = u"Текущий код точки";
constexpr const ACHAR* kPointAllCodes = u"Все коды точки";
constexpr const ACHAR* kPointDescription = u"Описание текущего кода точки";
constexpr const ACHAR* kPointOffset = u"Смещение точки элемента конструкции";
constexpr const ACHAR* kPointSide = u"Направление смещения точки элемента конструкции";
constexpr const ACHAR* kPointRelative = u"Относительная отметка точки элемента конструкции";
constexpr const ACHAR* kPointAbsolute = u"Абсолютная отметка точки элемента конструкции";

constexpr const ACHAR* kLinkCurrentCode = u"Текущий код звена";
constexpr const ACHAR* kLinkAllCodes = u"Все коды звена";
constexpr const ACHAR* kLinkDescription = u"Описание текущего кода зена";
constexpr const ACHAR* kLinkLength = u"Длина звена";
constexpr const ACHAR* kLinkSlopeLength = u"Длина откоса звена";
constexpr const ACHAR* kLinkGrade = u"Уклон";
constexpr const ACHAR* kLinkStartOffset = u"Смещение начальной точки звена";
constexpr const ACHAR* kLinkStartSide = u"Направление смещения начальной точки звеня";
constexpr const ACHAR* kLinkStartRelative = u"Относительная отметка начальной точки звена";
constexpr const ACHAR* kLinkStartAbsolute = u"Абсолютная отметка начальной точки звена";
constexpr const ACHAR* kLinkEndOffset = u"Смещение конечной точки звена";
constexpr const ACHAR* kLinkEndSide = u"Направление смещения конечной точки звеня";
constexpr const ACHAR* kLinkEndRelative = u"Относительная отметка конечной точки звена";
constexpr const ACHAR* kLinkEndAbsolute = u"Абсолютная отметка конечной точки звена";
constexpr const ACHAR* kLinkElevationChange = u"Изменение отметки звена";

constexpr const ACHAR* kShapeCurrentCode = u"Текущий код фигуры";
constexpr const ACHAR* kShapeAllCodes = u"Все коды фигуры";
constexpr const ACHAR* kShapeDescription = u"Описание текущего кода фигуры";
constexpr const ACHAR* kShapeArea = u"Площадь фигуры";

// These two are values rather than value names: side() returns them as the text of a label.
constexpr const ACHAR* kRight = u"Право";
constexpr const ACHAR* kLeft = u"Лево";

const ValueDecl kPointValues[] = {{kString, kPointCurrentCode}, {kString, kPointAllCodes}, {kString, kPointDescription},
                                  {kDistance, kPointOffset},    {kString, kPointSide},     {kElevation, kPointRelative},
                                  {kElevation, kPointAbsolute}};
const ValueDecl kLinkValues[] = {
    {kString, kLinkCurrentCode},      {kString, kLinkAllCodes},       {kString, kLinkDescription},
    {kDistance, kLinkLength},         {kDistance, kLinkSlopeLength},  {kGrade, kLinkGrade},
    {kDistance, kLinkStartOffset},    {kString, kLinkStartSide},      {kElevation, kLinkStartRelative},
    {kElevation, kLinkStartAbsolute}, {kDistance, kLinkEndOffset},    {kString, kLinkEndSide},
    {kElevation, kLinkEndRelative},   {kElevation, kLinkEndAbsolute}, {kElevation, kLinkElevationChange}};
const ValueDecl kShapeValues[] = {
    {kString, kShapeCurrentCode}, {kString, kShapeAllCodes}, {kString, kShapeDescription}, {kArea, kShapeArea}};

// Numbers are shared by the three tables because one callback serves them all. Points use 0 to 2,
// links 3 to 11, and shapes reuse 0, which means the start location for both points and shapes.
const LocationDecl kPointLocations[] = {
    {0, u"Положение метки"}, {1, u"Верхний край вида сечения"}, {2, u"Нижний край вида сечения"}};
const LocationDecl kLinkLocations[] = {{3, u"Начало"},
                                       {4, u"Середина"},
                                       {5, u"Конец"},
                                       {6, u"Верхний край вида сечения - в начале"},
                                       {7, u"Верхний край вида сечения - посередине"},
                                       {8, u"Верхний край вида сечения - в конце"},
                                       {9, u"Нижний край вида сечения - в начале"},
                                       {10, u"Нижний край вида сечения - посередине"},
                                       {11, u"Нижний край вида сечения - в конце"}};
const LocationDecl kShapeLocations[] = {{0, u"Положение метки"}};

using CrLabelContext = RvRsCorridorGenerator::LayoutData;

// Registers the callbacks, values and locations of one table pair with a style. The array sizes
// are deduced from the arguments, so a row added to a table is picked up without a count to
// maintain. A null style is ignored.
template <size_t V, size_t L>
void connect(RvDbLabelStyle* style, const ValueDecl (&values)[V], const LocationDecl (&locations)[L]) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->layout().featureData();
  // Cleared first, so that connecting a style again, perhaps for another generator type, replaces
  // the former entries instead of adding to them.
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&RvRsCorridorGenerator::layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(&RvRsCorridorGenerator::layout_FeatureGetValue));
  data.setFeatureGetDirectionFunc(rvstUnbound(&RvRsCorridorGenerator::layout_FeatureGetDirection));
  for (const ValueDecl& value : values) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  for (const LocationDecl& location : locations) data.locationAppend(location.name, location.number, false);
}

// An offset of exactly zero counts as right: 0.0 and 3.5 give kRight, -3.5 gives kLeft.
CString side(double offset) { return offset >= 0.0 ? CString(kRight) : CString(kLeft); }

// The result is null when there are no host services or no working drawing, and answer() passes it
// on to the rounding functions as it is.
AcDbDatabase* workingDatabase() {
  return acdbHostApplicationServices() != nullptr ? acdbHostApplicationServices()->workingDatabase() : nullptr;
}

// What the callbacks answer from when no label is drawn.
const CrLabelContext kNothingDrawn;

// The answers to the value names; false for a name of no table.
bool answer(const CrLabelContext& c, const CString& name, COleVariant& value) {
  // In both link ends x is the offset and y the elevation relative to baseElevation. With a base
  // of 100 and a start of (2, -0.5), the start offset is 2, the side is right and the absolute
  // elevation is 99.5.
  const AcGePoint2d s = c.linkStart, e = c.linkEnd;
  const auto text = [&value](const CString& t) { value = COleVariant(t); };
  const auto number = [&value](double v) { value = COleVariant(v); };
  // Points, links and shapes read the same three text fields, so the context holds the codes and
  // description of whichever item is being labelled.
  if (name == kPointCurrentCode || name == kLinkCurrentCode || name == kShapeCurrentCode) {
    text(c.currentCode);
  } else if (name == kPointAllCodes || name == kLinkAllCodes || name == kShapeAllCodes) {
    text(c.allCodes);
  } else if (name == kPointDescription || name == kLinkDescription || name == kShapeDescription) {
    text(c.description);
  } else if (name == kPointOffset) {
    number(c.pointOffset);
  } else if (name == kPointSide) {
    text(c.pointSide);
  } else if (name == kPointRelative) {
    number(c.pointRelativeElevation);
  } else if (name == kPointAbsolute) {
    number(c.baseElevation + c.pointRelativeElevation);
  } else if (name == kLinkLength) {
    // Horizontal length only, without sign. For a link from (2, 1) to (5, -3) this gives 3, while
    // the slope length below gives 5.
    number(std::fabs(e.x - s.x));
  } else if (name == kLinkSlopeLength) {
    number(std::hypot(e.x - s.x, e.y - s.y));
  } else if (name == kLinkGrade) {
    AcDbDatabase* db = workingDatabase();
    // A vertical link answers 0 instead of dividing by zero. Elevations are rounded before they
    // are subtracted, offsets are not. From (2, 1) to (4, 0), with rounding that leaves these
    // values alone, the grade is -0.5; swapping the ends flips both signs and gives the same
    // grade.
    number(e.x == s.x
               ? 0.0
               : (rvstRoundSectionGradeElevation(e.y, db) - rvstRoundSectionGradeElevation(s.y, db)) / (e.x - s.x));
  } else if (name == kLinkStartOffset) {
    number(s.x);
  } else if (name == kLinkStartSide) {
    text(side(s.x));
  } else if (name == kLinkStartRelative) {
    number(s.y);
  } else if (name == kLinkStartAbsolute) {
    number(c.baseElevation + s.y);
  } else if (name == kLinkEndOffset) {
    number(e.x);
  } else if (name == kLinkEndSide) {
    text(side(e.x));
  } else if (name == kLinkEndRelative) {
    number(e.y);
  } else if (name == kLinkEndAbsolute) {
    number(c.baseElevation + e.y);
  } else if (name == kLinkElevationChange) {
    AcDbDatabase* db = workingDatabase();
    // Rounding each end before subtracting keeps the change equal to the difference of the rounded
    // elevations. If rounding were to two decimals, 1.004 and 2.006 would give 2.01 - 1.00 = 1.01,
    // whereas rounding the raw difference would give 1.00.
    number(rvstRoundSectionElevation(e.y, db) - rvstRoundSectionElevation(s.y, db));
  } else if (name == kShapeArea) {
    number(c.shapeArea);
  } else {
    // The value is left exactly as the caller passed it.
    return false;
  }
  return true;
}

}  // namespace rvcrgenerator

using namespace rvcrgenerator;

// A new generator labels points and has no label style until setGeneratorType supplies one.
RvRsCorridorGenerator::RvRsCorridorGenerator(AcDbObject* owner) : RvRsLabelGenerator(owner) {
  mGeneratorType = kGeneratorPoint;
  RvRsLabelGenerator::setStyleId(AcDbObjectId::kNull);
}

// The copy is built without an owner and takes the base part by assignment. dwgInFields relies on
// this copy as its scratch object.
RvRsCorridorGenerator::RvRsCorridorGenerator(const RvRsCorridorGenerator& other) : RvRsLabelGenerator(nullptr) {
  RvRsLabelGenerator::operator=(other);
  mGeneratorType = other.mGeneratorType;
}

RvRsCorridorGenerator::~RvRsCorridorGenerator() = default;

RvRsCorridorGenerator& RvRsCorridorGenerator::operator=(const RvRsCorridorGenerator& other) {
  if (&other == this) return *this;
  RvRsLabelGenerator::operator=(other);
  mGeneratorType = other.mGeneratorType;
  return *this;
}

RvRsCorridorGenerator::GeneratorType RvRsCorridorGenerator::generatorType() const {
  assertReadEnabled();
  return static_cast<GeneratorType>(mGeneratorType);
}

// Type and style are changed in one call because the type decides which values and locations
// connectToLabelStyle offers to a style.
void RvRsCorridorGenerator::setGeneratorType(GeneratorType type, const AcDbObjectId& labelStyleId) {
  assertWriteEnabled();
  mGeneratorType = type;
  setStyleId(labelStyleId);
}

void RvRsCorridorGenerator::connectToLabelStyle(RvDbLabelStyle* style) const {
  assertReadEnabled();
  switch (mGeneratorType) {
    case kGeneratorPoint: connectToLabelStylePoint(style); break;
    case kGeneratorLink: connectToLabelStyleLink(style); break;
    case kGeneratorShape: connectToLabelStyleShape(style); break;
    // A type other than the three above leaves the style as it was, with its existing connections.
    default: break;
  }
}

void RvRsCorridorGenerator::connectToLabelStylePoint(RvDbLabelStyle* style) {
  connect(style, kPointValues, kPointLocations);
}
void RvRsCorridorGenerator::connectToLabelStyleLink(RvDbLabelStyle* style) {
  connect(style, kLinkValues, kLinkLocations);
}
void RvRsCorridorGenerator::connectToLabelStyleShape(RvDbLabelStyle* style) {
  connect(style, kShapeValues, kShapeLocations);
}
void RvRsCorridorGenerator::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

// Answers where a numbered location lies. The location is written only for a known number and, for
// the view edges, only when those edges are known; otherwise the caller's point stays. The result
// is 1 in every case, so it does not tell whether the point was set.
int RvRsCorridorGenerator::layout_FeatureGetLocation(LayoutData* context, unsigned number, AcGePoint2d& location,
                                                     const RvRsLabelEntity*) {
  // A local context is used here instead of kNothingDrawn, which is const, because the edge cases
  // may write anchoredOnEdge.
  LayoutData nothing;
  LayoutData& c = context != nullptr ? *context : nothing;
  const AcGePoint2d a = c.startLocation, b = c.endLocation;
  const AcGePoint2d m((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
  // Takes x from the labelled item and y from the view edge. The flag it sets tells
  // layout_FeatureGetDirection that the label sits on an edge; none of the callbacks here sets it
  // back to 0.
  const auto edge = [&c, &location](double x, double y) {
    if (c.viewEdgesKnown == 0) return;
    location = AcGePoint2d(x, y);
    c.anchoredOnEdge = 1;
  };
  switch (number) {
    case 0:
    case 3: location = a; break;
    case 4: location = m; break;
    case 5: location = b; break;
    // With the start at x = 2, the end at x = 6 and viewTop at 50, number 6 gives (2, 50), 7 gives
    // (4, 50) and 8 gives (6, 50). Numbers 9 to 11 do the same with viewBottom.
    case 1:
    case 6: edge(a.x, c.viewTop); break;
    case 7: edge(m.x, c.viewTop); break;
    case 8: edge(b.x, c.viewTop); break;
    case 2:
    case 9: edge(a.x, c.viewBottom); break;
    case 10: edge(m.x, c.viewBottom); break;
    case 11: edge(b.x, c.viewBottom); break;
    default: break;
  }
  return 1;
}

int RvRsCorridorGenerator::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                  const RvStValue*) {
  // The result of answer() is dropped: an unknown name leaves the value alone and the callback
  // still returns 1. Without a context the values come from a default LayoutData.
  answer(context != nullptr ? *context : kNothingDrawn, name, value);
  return 1;
}

// A label anchored on a view edge runs horizontally, whatever the direction of its item. The flag
// comes from layout_FeatureGetLocation, so the answer depends on the location having been asked
// for first with the same context.
int RvRsCorridorGenerator::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  const LayoutData& c = context != nullptr ? *context : kNothingDrawn;
  direction = c.anchoredOnEdge != 0 ? AcGeVector2d(1.0, 0.0) : c.direction;
  return 1;
}

// The base part comes first, then this class's own version number and the type as a single byte.
// dwgInFields reads them in the same order.
Acad::ErrorStatus RvRsCorridorGenerator::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = RvRsLabelGenerator::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mGeneratorType);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorGenerator::dwgInFields(AcDbDwgFiler* filer) {
  // The base part is read into a copy so that a damaged record leaves the generator as it was.
  RvRsCorridorGenerator read(*this);
  // The qualified call runs the base reader on the copy and moves the filer on to this class's
  // version number.
  Acad::ErrorStatus es = read.RvRsLabelGenerator::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  Adesk::UInt8 type = 0;
  if (!in.read(type).ok()) return in.status();
  // Reached only when the base part, the version and the type have all been read, so the generator
  // takes over the complete record or nothing.
  RvRsLabelGenerator::operator=(read);
  mGeneratorType = type;
  return Acad::eOk;
}
