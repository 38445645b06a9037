// The picture of the five kinds of general labels drawn through styles of their kinds: each text shows
// its hand-worked value at the anchor it is attached to, and the drawing opened again draws the same.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvStValue.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvstValueFactory.h"
#include "rvtestfolder.h"

namespace {

using Entity = RvDbGeneralLabelEntity;
using Note = RvDbGeneralLabelNote;
using TwoPoints = RvDbGeneralLabelTwoPoints;
using rvtclabeltest::TextSpec;

constexpr int kPictureDecimals = 6;

// A text of a label: a field of a kind at an anchor, and the hand-worked number it must show.
struct PictureField {
  int kind;
  const ACHAR* name;
  unsigned int anchor;
  double value;
  AcGePoint2d at;  // where the anchor lies
};

// The text a value of the kind shows for the number.
std::u16string shown(int kind, const ACHAR* name, double number) {
  const std::unique_ptr<RvStValue> value(
      rvstDefaultValue(kind, name, rvtclabeltest::fieldText(kind, name, kPictureDecimals)));
  return std::u16string(value->valueString(number).GetString());
}

// The texts of a style, each a line below the one before so that texts at one anchor stay apart.
std::vector<TextSpec> textsOf(const std::vector<PictureField>& fields) {
  std::vector<TextSpec> texts;
  for (size_t i = 0; i < fields.size(); ++i) {
    texts.push_back({rvtclabeltest::fieldText(fields[i].kind, fields[i].name, kPictureDecimals), fields[i].anchor,
                     -1.5 * static_cast<double>(i)});
  }
  return texts;
}

// The drawing made the working one for the scope.
class PictureWorkingDrawing {
public:
  explicit PictureWorkingDrawing(AcDbDatabase* db) : mPrevious(acdbHostApplicationServices()->workingDatabase()) {
    acdbHostApplicationServices()->setWorkingDatabase(db);
  }
  ~PictureWorkingDrawing() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }
  PictureWorkingDrawing(const PictureWorkingDrawing&) = delete;
  PictureWorkingDrawing& operator=(const PictureWorkingDrawing&) = delete;

private:
  AcDbDatabase* mPrevious;
};

class GeneralLabelPictureTest : public rvtclabeltest::GeneralLabelTest {
protected:
  struct Placed {
    AcDbObjectId label;
    std::vector<PictureField> fields;
  };

  AcDbObjectId style(int kind, const std::vector<PictureField>& fields) {
    return rvtclabeltest::addLabelStyle(db(), kind, u"Стандартный", textsOf(fields));
  }
  // Draws the labelled curves and the labels into one record.
  RvGiDisplayList draw(AcDbDatabase* database) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    for (const AcDbObjectId& curveId : curves) {
      AcDbObjectId id;
      EXPECT_EQ(database->getAcDbObjectId(id, false, curveId.handle()), Acad::eOk);
      AcDbObjectPointer<AcDbEntity> curve(id, AcDb::kForRead);
      EXPECT_EQ(curve.openStatus(), Acad::eOk);
      curve->worldDraw(context.worldDraw());
    }
    for (const Placed& placed : labels) {
      AcDbObjectId id;
      EXPECT_EQ(database->getAcDbObjectId(id, false, placed.label.handle()), Acad::eOk);
      AcDbObjectPointer<AcDbEntity> label(id, AcDb::kForRead);
      EXPECT_EQ(label.openStatus(), Acad::eOk);
      label->worldDraw(context.worldDraw());
    }
    return list;
  }
  // Every field's text is drawn, within a text height of its anchor.
  void expectFieldsShown(const RvGiDisplayList& list) {
    for (const Placed& placed : labels) {
      for (const PictureField& field : placed.fields) {
        const std::u16string text = shown(field.kind, field.name, field.value);
        bool found = false;
        for (size_t i = 0; i < list.size(); ++i) {
          const RvGiPrimitive& p = list[i];
          if (p.kind != RvGiPrimitive::kText || p.text != text) continue;
          // Within the text's length of the anchor, the texts of a style standing a line apart.
          found = AcGePoint2d(p.position.x, p.position.y).distanceTo(field.at) < 1.0 + 0.7 * text.size() + 1.5 * 4;
          if (found) break;
        }
        EXPECT_TRUE(found) << rv::toUtf8(field.name) << " " << rv::toUtf8(text);
      }
    }
  }
  std::unique_ptr<AcDbDatabase> saveAndReopen() {
    const rvtest::TestFolder ownFolder("topoplan-label-picture");
    const std::filesystem::path file = ownFolder / "topoplan-label-picture.dwg";
    EXPECT_EQ(db()->saveAs(file.u16string().c_str()), Acad::eOk);
    auto reopened = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(reopened->readDwgFile(file.u16string().c_str()), Acad::eOk);
    std::filesystem::remove(file);
    return reopened;
  }

  std::vector<Placed> labels;
  std::vector<AcDbObjectId> curves;
};

TEST_F(GeneralLabelPictureTest, TheFiveKindsShowTheirValuesAtTheirAnchorsBeforeAndAfterReopening) {
  using namespace RvSt;
  // A tangent from (0,0,10) to (30,40,12): 50 long, 3D length sqrt(2504), grade 0.04.
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 10), AcGePoint3d(30, 40, 12)));
  const std::vector<PictureField> tangent = {
      {kValueDistance, u"Длина", Entity::kLocationSegmentLabel, 50.0, {15, 20}},
      {kValueDistance, u"Длина 3D", Entity::kLocationMiddle, std::sqrt(2504.0), {15, 20}},
      {kValueGrade, u"Уклон", Entity::kLocationEnd, 0.04, {30, 40}},
      {kValueStation, u"Начало - Пикет", Entity::kLocationStart, 0.0, {0, 0}},
  };
  // A polyline heading north to (40,0), then an arc of radius 100 and length 50 turning right: its chord
  // runs at azimuth 0.25, its centre lies 100 east of its start, its PI a tangent length north of it.
  const double chord = 200.0 * std::sin(0.25);
  const AcGePoint2d arcStart(40, 0);
  const AcGePoint2d centre(140, 0);
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, AcGePoint2d(40, -20));
  polyline->addVertexAt(1, arcStart, -std::tan(0.125));
  polyline->addVertexAt(2, AcGePoint2d(40 + chord * std::sin(0.25), chord * std::cos(0.25)));
  const AcDbObjectId arc = rvtclabeltest::appendEntity(db(), polyline);
  const AcGePoint2d arcMiddle = centre + (arcStart - centre).rotateBy(-0.25);
  const std::vector<PictureField> curve = {
      {kValueDistance, u"Тангенс", Entity::kLocationCurvePI, 25.534192, {40, 25.534192}},
      {kValueDistance, u"Длина хорды", Entity::kLocationSegmentLabel, 49.480792, arcMiddle},
      {kValueDistance, u"Биссектриса", Entity::kLocationCurveCenter, 3.208502, centre},
      {kValueDouble, u"Кривизна", Entity::kLocationStart, 0.01, arcStart},
  };
  // A station-offset label 2 to the right of an eastbound line, and a point-on label a quarter along it.
  const AcDbObjectId east =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, -60, 3), AcGePoint3d(100, -60, 3)));
  const std::vector<PictureField> so = {
      {kValueStation, u"Пикет", Entity::kLocationSOLabel, 40.0, {40, -62}},
      {kValueDistance, u"Смещение", Entity::kLocationSOLabel, 2.0, {40, -62}},
  };
  const std::vector<PictureField> pointOn = {
      {kValueDistance, u"Расстояние", Entity::kLocationPointOnLabel, 25.0, {25, -60}},
      {kValueElevation, u"Координата - Z", Entity::kLocationPointOnLabel, 3.0, {25, -60}},
  };
  // A note at (-30,10,101.25) with design 105.30 over existing 104.80, and a two-point label from
  // (-50,0,5) to (-47,4,6): 5 long, grade 0.2.
  const std::vector<PictureField> note = {
      {kValueElevation, u"Отметка - Рабочая", Note::kLocationLabel, 0.5, {-30, 10}},
      {kValueElevation, u"Координата - Z", Note::kLocationLabel, 101.25, {-30, 10}},
  };
  const std::vector<PictureField> two = {
      {kValueDistance, u"Длина", TwoPoints::kLocationMiddle, 5.0, {-48.5, 2}},
      {kValueDistance, u"Длина 3D", TwoPoints::kLocationStart, std::sqrt(26.0), {-50, 0}},
      {kValueGrade, u"Уклон", TwoPoints::kLocationEnd, 0.2, {-47, 4}},
  };

  curves = {line, arc, east};
  const AcDbObjectId tangentStyle = style(RvTc::kStyleGeneralLabelTangent, tangent);
  const AcDbObjectId curveStyle = style(RvTc::kStyleGeneralLabelCurve, curve);
  labels.push_back({rvtclabeltest::appendEntity(db(), new Entity(tangentStyle, curveStyle, 0.5, line)), tangent});
  labels.push_back({rvtclabeltest::appendEntity(db(), new Entity(tangentStyle, curveStyle, 1.5, arc)), curve});
  labels.push_back({rvtclabeltest::appendEntity(db(), new Entity(style(RvTc::kStyleGeneralLabelSO, so),
                                                                 AcDbObjectId::kNull, AcGePoint2d(40, -62), east)),
                    so});
  labels.push_back(
      {rvtclabeltest::appendEntity(db(), new Entity(style(RvTc::kStyleGeneralLabelPointOn, pointOn),
                                                    AcDbObjectId::kNull, Entity::PointOnParam{0.25}, east)),
       pointOn});
  auto* noteLabel =
      new Note(style(RvTc::kStyleGeneralLabelNote, note), AcDbObjectId::kNull, AcGePoint3d(-30, 10, 101.25));
  noteLabel->setElevationRed(105.30);
  noteLabel->setElevationBlack(104.80);
  labels.push_back({rvtclabeltest::appendEntity(db(), noteLabel), note});
  labels.push_back({rvtclabeltest::appendEntity(db(), new TwoPoints(style(RvTc::kStyleGeneralLabelTwoPoints, two),
                                                                    AcGePoint3d(-50, 0, 5), AcGePoint3d(-47, 4, 6))),
                    two});

  const RvGiDisplayList before = draw(db());
  expectFieldsShown(before);
  EXPECT_TRUE(rvgiWriteSvg(before, u"topoplan-general-labels.svg"));
  const std::string picture = rvgiToSvg(before);
  // Drawing leaves no label in the contexts.
  for (const auto& shown : labels) {
    AcDbObjectPointer<AcDbEntity> open(shown.label, AcDb::kForRead);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    if (const auto* entity = Entity::cast(open.object())) { EXPECT_EQ(entity->layout_data.label, nullptr); }
    if (const auto* noted = Note::cast(open.object())) { EXPECT_EQ(noted->layout_data.label, nullptr); }
    if (const auto* two = TwoPoints::cast(open.object())) { EXPECT_EQ(two->layout_data.label, nullptr); }
  }

  const std::unique_ptr<AcDbDatabase> reopened = saveAndReopen();
  PictureWorkingDrawing use(reopened.get());
  const RvGiDisplayList after = draw(reopened.get());
  expectFieldsShown(after);
  EXPECT_EQ(rvgiToSvg(after), picture);
}

}  // namespace
