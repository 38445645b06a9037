// The section module at work: sample lines across the demonstration's alignment, made through the
// module's own classes. RVDEMOSAMPLELINES (local name ДЕМОЛИНИИ) gives the last alignment of model space
// its sections root when it has none (on the alignment's layer, with its number) and makes a sample line
// every 100 m of its plan, 20 m to each side at right angles, named from the template
// "ПК <[Пикет линии сечения]>" and registered in the root in station order.
//
// RVDEMOCROSSSECTIONS (ДЕМОСЕЧЕНИЯ) gives the root two section sources, the ground "Земля" (by relief
// surface) and the design "Проект" (a corridor's design section, its existing ground "Земля"), and each
// sample line a cross section of each: the ground taken from the 3D faces of the drawing's surface every
// 5 m across the line, labelled by the grades of its segments, the design a carriageway 7 m wide with a
// crossfall of 2 % each way 1 m above the ground at the axis, on an embankment of 1:2 slopes, labelled by
// its points' offsets and elevations. The fill and cut areas between them go to the transcript.
//
// RVDEMOSECTIONVIEW (ДЕМООКНОСЕЧЕНИЯ) shows the first sample line in a section view at the point given,
// in a view style "Демонстрация": the mark where the alignment crosses the line at the elevation of its
// profile "Проектный", and the projection "Опора" of a host point 10 m right of the axis onto the ground
// section; each is labelled with its elevation, and a grade label in the standard style runs from the
// mark to the projection. Their offsets and elevations go to the transcript.
//
// RVDEMOSECTIONGROUP (ДЕМОГРУППАСЕЧЕНИЙ) gathers every sample line of the alignment in a sample-line group
// "Все линии", gives the group a section-view group with a section view of each line, and lays the views
// out on the sheet from the point given by the group plot style "Раскладка по 5": rows of 5 growing
// down and to the right from the point, the views left aligned in cells of their column's width and their
// row's height, columns 70 apart for the elevations' labels beside the frames, rows 60 apart for the
// views' titles. The layout's extent goes to the transcript.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSections.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "RvDbSectionViewLabel.h"
#include "RvDbSectionViewStyle.h"
#include "RvDemoCommands.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvScStyleManager.h"
#include "RvStValue.h"
#include "acedads.h"
#include "rvstValueFactory.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

constexpr double kDemoLineStep = 100.0;
constexpr double kDemoLineWidth = 20.0;
constexpr double kDemoLineAngle = 1.5707963267948966;
constexpr const ACHAR* kDemoLineName = u"ПК <[Пикет линии сечения]>";

// The alignment's sections root: the one it names, or a new one stored on it; null when none can be had.
AcDbObjectId demoSectionsRoot(AcDbDatabase* db, RvDbAlignment& alignment) {
  const AcDbObjectId known = alignment.sectionsId();
  AcDbObjectPointer<RvDbSections> existing(known, AcDb::kForRead);
  if (existing.openStatus() == Acad::eOk) return known;
  auto* root = new RvDbSections;
  root->setAlignmentId(alignment.objectId());
  root->setNumber(alignment.number());
  const AcDbObjectId made = rvDemoAppend(db, root, alignment.layerId());
  if (!made.isNull()) alignment.setSectionsId(made);
  return made;
}

void demoSampleLinesCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  const AcDbObjectId rootId = demoSectionsRoot(db, *alignment.object());
  if (rootId.isNull()) {
    acutPrintf(u"\nЛинии сечения не добавлены.");
    return;
  }
  // The lines draw in plan through a sample-line style of their own.
  auto* lineStyle = new RvDbSampleLineStyle;
  lineStyle->setName(u"Стандартный");
  AcDbObjectId lineStyleId;
  if (db->addAcDbObject(lineStyleId, lineStyle) != Acad::eOk) {
    delete lineStyle;
  } else {
    lineStyle->close();
  }
  const double length = alignment->plan().length();
  int number = 1;
  for (double station = kDemoLineStep; station < length; station += kDemoLineStep) {
    auto* line = new RvDbSampleLine;
    line->setStation(station);
    line->setGeometryWidth(kDemoLineAngle, kDemoLineWidth, kDemoLineWidth);
    line->setSampleLineNumber(number++);
    line->setIsDynamicName(true);
    line->setNameContent(kDemoLineName);
    line->setSectionsId(rootId);
    line->setStyleId(lineStyleId);
    const AcDbObjectId lineId = rvDemoAppend(db, line);
    AcDbObjectPointer<RvDbSampleLine> added(lineId, AcDb::kForWrite);
    if (added.openStatus() != Acad::eOk || !added->updateReferences(nullptr, alignment.object())) {
      acutPrintf(u"\nЛиния сечения не добавлена.");
      return;
    }
  }
}

constexpr double kDemoGroundStep = 5.0;
constexpr double kDemoHalfCarriageway = 3.5;
constexpr double kDemoCrossfall = 0.02;
constexpr double kDemoDesignHeight = 1.0;
// The fall of the embankment's slopes per metre across.
constexpr double kDemoSideSlope = 0.5;
constexpr const ACHAR* kDemoGroundSource = u"Земля";
constexpr const ACHAR* kDemoDesignSource = u"Проект";

// A triangle of the ground surface in plan with its corner elevations.
struct DemoGroundFace {
  AcGePoint3d a, b, c;
};

// The 3D faces of model space: the ground's triangles.
std::vector<DemoGroundFace> demoGroundFaces(AcDbDatabase* db) {
  std::vector<DemoGroundFace> faces;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  if (space.openStatus() != Acad::eOk) return faces;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (space->newIterator(it) != Acad::eOk) return faces;
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    if (const AcDbFace* face = AcDbFace::cast(entity)) {
      DemoGroundFace triangle;
      face->getVertexAt(0, triangle.a);
      face->getVertexAt(1, triangle.b);
      face->getVertexAt(2, triangle.c);
      faces.push_back(triangle);
    }
    entity->close();
  }
  delete it;
  return faces;
}

// The ground's elevation at a plan point: the plane of the triangle that holds it; none off the ground.
std::optional<double> demoGroundAt(const std::vector<DemoGroundFace>& faces, const AcGePoint2d& p) {
  for (const DemoGroundFace& f : faces) {
    const double d = (f.b.y - f.c.y) * (f.a.x - f.c.x) + (f.c.x - f.b.x) * (f.a.y - f.c.y);
    if (d == 0.0) continue;
    const double u = ((f.b.y - f.c.y) * (p.x - f.c.x) + (f.c.x - f.b.x) * (p.y - f.c.y)) / d;
    const double v = ((f.c.y - f.a.y) * (p.x - f.c.x) + (f.a.x - f.c.x) * (p.y - f.c.y)) / d;
    const double w = 1.0 - u - v;
    if (u < -1e-9 || v < -1e-9 || w < -1e-9) continue;
    return u * f.a.z + v * f.b.z + w * f.c.z;
  }
  return std::nullopt;
}

// A source of the kind in the root, named as asked.
AcDbObjectId demoSource(AcDbDatabase* db, RvDbSections& root, const ACHAR* name, RvSc::SectionSourceType kind,
                        const ACHAR* blackName) {
  auto* source = new RvDbCrossSectionSource;
  source->createDefault(kind);
  source->setName(root.sourceNextName(name));
  source->setSourceNumber(root.sourceCount() + 1);
  source->setBlackSourceName(blackName);
  source->setSectionsId(root.objectId());
  const AcDbObjectId id = rvDemoAppend(db, source);
  AcDbObjectPointer<RvDbCrossSectionSource> added(id, AcDb::kForWrite);
  if (added.openStatus() != Acad::eOk || !added->updateReferences(&root)) return AcDbObjectId::kNull;
  return id;
}

// The points' labels of the design are written as high as the ground's grades (the standard style of
// point labels writes them at 1, too small to be read beside the grades).
constexpr double kDemoPointLabelHeight = 2.5;

void demoReadablePointLabels(const RvDbCrossSectionLabelSet& labels) {
  for (int i = 0; i < labels.count(); ++i) {
    if (labels.at(i)->generatorType() != RvRsCrossSectionGenerator::kBreakPoints) continue;
    AcDbObjectPointer<RvDbLabelStyle> style(labels.at(i)->styleId(), AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk) continue;
    RvRsLabelLayout& layout = style->layout();
    for (int k = 0; k < layout.count(); ++k)
      if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k))) text->height() = kDemoPointLabelHeight;
  }
}

// A cross section of the source at the line through the points, registered with the line; of its label set
// only the labels of one kind are kept (of its points or of its segments).
AcDbObjectId demoSection(AcDbDatabase* db, const AcDbObjectId& sourceId, RvDbSampleLine& line,
                         const std::vector<AcGePoint2d>& points, RvRsCrossSectionGenerator::GeneratorType labelled) {
  RvDbCrossSection* section = nullptr;
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForRead);
    if (source.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    section = new RvDbCrossSection(source.object(), line.objectId(), line.layerId());
  }
  RvDbCrossSectionLabelSet& labels = section->labelSet();
  for (int i = labels.count() - 1; i >= 0; --i)
    if (labels.at(i)->generatorType() != labelled) labels.removeAt(i);
  demoReadablePointLabels(labels);
  for (const AcGePoint2d& point : points) section->pointAppend(point);
  const AcDbObjectId id = rvDemoAppend(db, section, line.layerId());
  AcDbObjectPointer<RvDbCrossSection> added(id, AcDb::kForWrite);
  if (added.openStatus() != Acad::eOk || !added->updateReferences(&line)) return AcDbObjectId::kNull;
  return id;
}

// The design line of the road: the carriageway over the ground at the axis, its 1:2 embankment slopes
// ending where they reach the ground's elevation at the axis, on the ground there. Empty when the ground
// does not reach the slopes' toes.
std::vector<AcGePoint2d> demoDesignLine(const std::vector<DemoGroundFace>& faces, const RvDbSampleLine& line,
                                        double axis) {
  const double crown = axis + kDemoDesignHeight;
  const double edge = crown - kDemoCrossfall * kDemoHalfCarriageway;
  const double toe = kDemoHalfCarriageway + (edge - axis) / kDemoSideSlope;
  const std::optional<double> left = demoGroundAt(faces, line.pointLocation(-toe));
  const std::optional<double> right = demoGroundAt(faces, line.pointLocation(toe));
  if (!left || !right) return {};
  return {AcGePoint2d(-toe, *left), AcGePoint2d(-kDemoHalfCarriageway, edge), AcGePoint2d(0.0, crown),
          AcGePoint2d(kDemoHalfCarriageway, edge), AcGePoint2d(toe, *right)};
}

void demoCrossSectionsCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  AcDbObjectPointer<RvDbAlignment> alignment(rvDemoLastAlignment(db), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  AcDbObjectPointer<RvDbSections> root(alignment->sectionsId(), AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) {
    acutPrintf(u"\nСечения не добавлены: у трассы нет линий сечения.");
    return;
  }
  const AcDbObjectId ground = demoSource(db, *root.object(), kDemoGroundSource, RvSc::kSourceReliefSurface, u"");
  const AcDbObjectId design =
      demoSource(db, *root.object(), kDemoDesignSource, RvSc::kSourceDesignSection, kDemoGroundSource);
  if (ground.isNull() || design.isNull()) {
    acutPrintf(u"\nИсточники сечений не добавлены.");
    return;
  }
  AcDbObjectIdArray lines;
  root->lineGetObjectIdArray(lines, true);
  root.close();
  const std::vector<DemoGroundFace> faces = demoGroundFaces(db);
  for (const AcDbObjectId& lineId : lines) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) continue;
    const double left = line->leftOffset(), right = line->rightOffset();
    std::vector<AcGePoint2d> groundLine;
    for (double offset = left; offset <= right + 1e-9; offset += kDemoGroundStep) {
      if (const std::optional<double> z = demoGroundAt(faces, line->pointLocation(offset)))
        groundLine.emplace_back(offset, *z);
    }
    const std::optional<double> axis = demoGroundAt(faces, line->pointLocation(0.0));
    std::vector<AcGePoint2d> designLine;
    if (axis) designLine = demoDesignLine(faces, *line.object(), *axis);
    if (groundLine.size() < 2 || designLine.empty()) {
      acutPrintf(u"\n%s: линия сечения вне рельефа.", line->name().GetString());
      continue;
    }
    // The ground is labelled by the grades of its segments, the design by its points: labels of both
    // kinds on both would stand on one another at the slopes and their toes.
    const AcDbObjectId groundId =
        demoSection(db, ground, *line.object(), groundLine, RvRsCrossSectionGenerator::kSegments);
    const AcDbObjectId designId =
        demoSection(db, design, *line.object(), designLine, RvRsCrossSectionGenerator::kBreakPoints);
    if (groundId.isNull() || designId.isNull()) {
      acutPrintf(u"\nСечение не добавлено.");
      return;
    }
    const CString name = line->name();
    line.close();
    AcDbObjectPointer<RvDbCrossSection> designed(designId, AcDb::kForRead);
    RvDbCrossSection* black = designed->blackSection(AcDb::kForRead);
    double fill = 0.0, cut = 0.0;
    const bool measured = black != nullptr && designed->getVolumeArea(black, fill, cut);
    if (black != nullptr) black->close();
    if (measured) {
      acutPrintf(u"\n%s: насыпь %.2f м², выемка %.2f м²", name.GetString(), fill, cut);
    } else {
      acutPrintf(u"\n%s: площади не вычислены.", name.GetString());
    }
  }
}

// The object added to the drawing and closed; null (and the object deleted) when the drawing refuses it.
AcDbObjectId demoAddToDrawing(AcDbDatabase* db, AcDbObject* object) {
  AcDbObjectId id;
  if (db->addAcDbObject(id, object) != Acad::eOk) {
    delete object;
    return AcDbObjectId::kNull;
  }
  object->close();
  return id;
}

// Where a label's text stands by its point: the component's own place, or moved by the offsets with the
// attachment given.
struct DemoTextPlace {
  double offsetX = 0.0;
  double offsetY = 0.0;
  int attachment = -1;
};

// A label style of the demonstration: the text of one value at one location of the labelled object.
AcDbObjectId demoLabelStyle(AcDbDatabase* db, int kind, const ACHAR* value, unsigned location,
                            const DemoTextPlace& place = {}) {
  auto* style = new RvDbLabelStyle;
  RvRsLabelLayout& layout = style->layout();
  layout.layer() = db->layerZero();
  auto* text = new RvRsLabelEntityText(nullptr);
  const std::unique_ptr<RvStValue> field(rvstDefaultValue(kind, value));
  text->contents() = field ? field->formatString() : CString(value);
  text->setAnchorEntity(kRvLabelObjectAnchor);
  text->anchorPoint() = location;
  if (place.attachment >= 0) {
    text->offsetX() = place.offsetX;
    text->offsetY() = place.offsetY;
    text->attachment() = static_cast<unsigned>(place.attachment);
  }
  if (!layout.append(text)) delete text;
  return demoAddToDrawing(db, style);
}

// A section view style of the name in the drawing; null when it cannot be added.
AcDbObjectId demoViewStyle(AcDbDatabase* db, const ACHAR* name) {
  auto* style = new RvDbSectionViewStyle;
  style->setName(name);
  return demoAddToDrawing(db, style);
}

constexpr int kDemoElevationKind = 5;
constexpr double kDemoProjectionOffset = 10.0;
// The elevations stand above their points and left of them (attachment bottom right), alike: the
// alignment's clear of the view's centre line through its mark and of the grade label that runs from the
// mark up to the right, the projection's clear of that label's end.
constexpr DemoTextPlace kDemoElevationTextPlace{-1.0, 1.0, 8};

void demoSectionViewCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (acedGetPoint(nullptr, u"\nЛевый нижний угол окна сечения: ", picked) != RTNORM) return;
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectId lineId, profileId;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return;
    profileId = alignment->profileAtName(u"Проектный");
    AcDbObjectPointer<RvDbSections> root(alignment->sectionsId(), AcDb::kForRead);
    AcDbObjectIdArray lines;
    if (root.openStatus() == Acad::eOk) root->lineGetObjectIdArray(lines, true);
    if (!lines.isEmpty()) lineId = lines[0];
  }
  if (lineId.isNull()) {
    acutPrintf(u"\nОкно сечения не добавлено: у трассы нет линий сечения.");
    return;
  }
  const AcDbObjectId viewStyleId = demoViewStyle(db, u"Демонстрация");
  if (viewStyleId.isNull()) return;
  AcDbObjectId pointId;
  CString lineName;
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    lineName = line->name();
    const AcGePoint2d at = line->pointLocation(kDemoProjectionOffset);
    pointId = rvDemoAppend(db, new AcDbPoint(AcGePoint3d(at.x, at.y, 0.0)));
  }
  auto* made = new RvDbSectionView;
  made->setPosition(rvDemoWcs(picked));
  made->setSampleLineId(lineId);
  made->setName(CString(u"Сечение ") + lineName);
  made->setStyleId(viewStyleId);
  const AcDbObjectId viewId = rvDemoAppend(db, made);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  // The view is listed in its line before the line is read.
  if (view.openStatus() != Acad::eOk || !view->updateReferences()) {
    acutPrintf(u"\nОкно сечения не добавлено.");
    return;
  }
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return;
  // The view spans the line's widths and its sections' elevations from the start, as it draws itself.
  view->updateOffsetDynamic();
  view->updateElevationDynamic();
  auto* mark = new RvRsSectionViewAlignment;
  view->alignmentSet().append(mark);
  mark->setAlignmentEntityId(alignmentId);
  mark->setProfileEntityId(profileId);
  mark->setLabelStyleId(demoLabelStyle(db, kDemoElevationKind, u"Отметка профиля", 70, kDemoElevationTextPlace));
  auto* projection = new RvRsSectionViewProjection(kDemoProjectionOffset, 0.0);
  projection->setName(u"Опора");
  projection->setProjectionEntityId(pointId);
  projection->setElevationType(static_cast<RvSt::ProjectionElevationType>(2));
  projection->setElevationSurface(u"Земля");
  projection->setLabelStyleId(demoLabelStyle(db, kDemoElevationKind, u"Отметка", 90, kDemoElevationTextPlace));
  view->projectionSet().append(projection);
  if (!mark->updateAlignment(line.object()) || !projection->updateProjection(line.object())) {
    acutPrintf(u"\n%s: ось или проекция не найдены.", view->name().GetString());
    return;
  }
  // A grade label from the alignment's mark to the projection, listed in the view, in the drawing's
  // standard grade label style of section views: a style outside the section styles' branch is of no
  // label type, so the label would offer it neither its values nor its points.
  const AcGePoint2d from(mark->offset(), mark->elevation()), to(projection->offset(), projection->elevation());
  const AcDbObjectId gradeStyle = RvScStyleManager().styleStandard(RvSc::kStyleViewLabelGrade, db);
  const AcDbObjectId labelId = rvDemoAppend(db, new RvDbSectionViewLabel(viewId, from, to, gradeStyle));
  if (!labelId.isNull()) view->labelSet().append(labelId);
  acutPrintf(
      u"\n%s: ось на смещении %.2f м, отметка профиля %.2f м; проекция «%s» на смещении %.2f м, "
      u"отметка %.2f м.",
      view->name().GetString(), mark->offset(), mark->elevation(), projection->name().GetString(),
      projection->offset(), projection->elevation());
}

constexpr int kDemoGroupRowLength = 5;
// Rows leave room for the views' titles above their frames and the offsets' labels below them, columns
// for the elevations' labels on both sides of the frames.
constexpr double kDemoGroupRowSpace = 60.0;
constexpr double kDemoGroupColumnSpace = 70.0;

// The group plot style of the demonstration's layout; null when it cannot be added.
AcDbObjectId demoGroupPlotStyle(AcDbDatabase* db) {
  auto* style = new RvDbGroupPlotStyle;
  style->setName(u"Раскладка по 5");
  style->setPlotRule(RvDbGroupPlotStyle::kRowsInOrder);
  style->setInRowCount(kDemoGroupRowLength);
  style->setStartCorner(RvDbGroupPlotStyle::kUpperLeft);
  style->setAlignView(RvDbGroupPlotStyle::kAlignLeft);
  style->setCellSize(RvDbGroupPlotStyle::kCellPerColumnRow);
  style->setRowSpace(kDemoGroupRowSpace);
  style->setColumnSpace(kDemoGroupColumnSpace);
  return demoAddToDrawing(db, style);
}

// A section view of the line in the view group, drawn in the view style.
AcDbObjectId demoGroupView(AcDbDatabase* db, const AcDbObjectId& lineId, RvDbSectionViewGroup& group,
                           const AcDbObjectId& styleId) {
  CString lineName;
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    lineName = line->name();
  }
  auto* made = new RvDbSectionView;
  made->setSampleLineId(lineId);
  made->setName(CString(u"Окно ") + lineName);
  made->setStyleId(styleId);
  made->setSectionViewGroupId(group.objectId());
  const AcDbObjectId id = rvDemoAppend(db, made);
  AcDbObjectPointer<RvDbSectionView> view(id, AcDb::kForWrite);
  if (view.openStatus() != Acad::eOk || !view->updateReferences(nullptr, &group)) return AcDbObjectId::kNull;
  // The offsets and elevations shown follow the line's widths and sections.
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return id;
  view->updateOffsetDynamic();
  view->updateElevationDynamic();
  return id;
}

void demoSectionGroupCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (acedGetPoint(nullptr, u"\nЛевый верхний угол раскладки окон сечения: ", picked) != RTNORM) return;
  AcDbObjectPointer<RvDbAlignment> alignment(rvDemoLastAlignment(db), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  auto* group = new RvDbSampleGroup;
  group->setName(u"Все линии");
  group->setSectionsId(alignment->sectionsId());
  group->setType(RvSc::kGroupAllLines);
  AcDbObjectPointer<RvDbSampleGroup> sampleGroup(rvDemoAppend(db, group), AcDb::kForWrite);
  if (sampleGroup.openStatus() != Acad::eOk || !sampleGroup->updateReferences(true) ||
      !sampleGroup->updateGroup(nullptr, alignment.object(), false)) {
    acutPrintf(u"\nГруппа линий сечения не добавлена.");
    return;
  }
  const AcDbObjectId viewStyleId = demoViewStyle(db, u"Окна группы");
  if (viewStyleId.isNull()) return;
  auto* made = new RvDbSectionViewGroup;
  made->setName(u"Окна всех линий");
  made->setSampleGroupId(sampleGroup->objectId());
  made->setGroupPlotStyle(demoGroupPlotStyle(db));
  AcDbObjectPointer<RvDbSectionViewGroup> viewGroup(rvDemoAppend(db, made), AcDb::kForWrite);
  if (viewGroup.openStatus() != Acad::eOk || !viewGroup->updateReferences(sampleGroup.object())) {
    acutPrintf(u"\nГруппа окон сечения не добавлена.");
    return;
  }
  AcDbObjectIdArray lines;
  sampleGroup->lineGetObjectIdArray(lines, true);
  const CString groupName = sampleGroup->name();
  sampleGroup.close();
  for (const AcDbObjectId& lineId : lines) {
    if (demoGroupView(db, lineId, *viewGroup.object(), viewStyleId).isNull()) {
      acutPrintf(u"\nОкно сечения не добавлено.");
      return;
    }
  }
  viewGroup->downgradeOpen();
  const AcGePoint3d corner = rvDemoWcs(picked);
  viewGroup->plotViews(AcGePoint2d(corner.x, corner.y), alignment.object());
  // The extent of the laid out views.
  AcGeBoundBlock2d extent;
  bool first = true;
  for (int i = 0; i < viewGroup->viewCount(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(viewGroup->viewAt(i), AcDb::kForRead);
    if (view.openStatus() != Acad::eOk) continue;
    const AcGeBoundBlock2d bound = view->acadBoundFull();
    if (first) {
      extent = bound;
      first = false;
    } else {
      extent.extend(bound.minPoint());
      extent.extend(bound.maxPoint());
    }
  }
  acutPrintf(u"\nГруппа «%s»: линий %d, окон %d по %d в ряд, от (%.2f, %.2f) до (%.2f, %.2f).",
             groupName.GetString(), lines.length(), viewGroup->viewCount(), kDemoGroupRowLength,
             extent.minPoint().x, extent.maxPoint().y, extent.maxPoint().x, extent.minPoint().y);
}

const RvDemoCommandSet kDemoSectionCommands{
    {u"RVDEMOSAMPLELINES", u"ДЕМОЛИНИИ", demoSampleLinesCommand},
    {u"RVDEMOCROSSSECTIONS", u"ДЕМОСЕЧЕНИЯ", demoCrossSectionsCommand},
    {u"RVDEMOSECTIONVIEW", u"ДЕМООКНОСЕЧЕНИЯ", demoSectionViewCommand},
    {u"RVDEMOSECTIONGROUP", u"ДЕМОГРУППАСЕЧЕНИЙ", demoSectionGroupCommand},
};

}  // namespace
