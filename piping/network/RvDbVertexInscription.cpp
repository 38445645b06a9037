// The inscription of a network vertex: the names of the numbering types, the text composed from the
// network's template for the vertex's numbering type, where it stands and its grip, how it is drawn
// (multiline text over a mask, turned with the display and the plot), and the number format text
// made from the same template with brace tokens.
#include <cmath>
#include <map>
#include <numbers>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvKernelTypes.h"
#include "RvNtDrawing.h"
#include "RvNtVertexFields.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvDbVertex.h"
#include "acgi.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvobServices.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvutNumbers.h"
#include "rvutSymbolTables.h"

namespace {

// A turn this close (degrees) to none, a right angle or a reversal is not written.
constexpr double kInscriptionTurnTolerance = 1e-8;
// The mask behind an inscription reaches this far beyond the text.
constexpr double kInscriptionMaskMargin = 0.1;
constexpr int kInscriptionMaskRectangle = 0;

// The numbering types' names, as the labels and tables show them, by type 0 to 25.
constexpr const char16_t* kVertexNumberTypeNames[] = {
    u"Колодец",
    u"Угол поворота",
    u"Пожарный гидрант",
    u"Выпуск из здания",
    u"Светильник четырехрожковый",
    u"Светильник двухрожковый 1",
    u"Светильник двухрожковый 2",
    u"Светильник однорожковый",
    u"Светильник парковый",
    u"Светильник четырехрожковый ночной",
    u"Светильник двухрожковый ночной 1",
    u"Светильник двухрожковый ночной 2",
    u"Светильник однорожковый ночной",
    u"Ввод в здание",
    u"Точка подключения (без колодца)",
    u"Дождеприемник",
    u"Гидрозатвор",
    u"Дождеприемный лоток",
    u"Эстакада (фиксированна опора)",
    u"Компенсатор",
    u"Вершина компенсатора",
    u"Фиксировання опора",
    u"Скользящая опора",
    u"Эстакада (скользящая опора)",
    u"Естественный компенсатор",
    u"Камера",
};

// The kinds whose number format text names the networks joined at them.
constexpr RvDbVertex::TypeVertex kJoiningKinds[] = {
    RvDbVertex::kConnector,   RvDbVertex::kShaft,      RvDbVertex::kChamber,
    RvDbVertex::kFireHydrant, RvDbVertex::kLight,      RvDbVertex::kStormCollector,
    RvDbVertex::kHydroLock,   RvDbVertex::kWaterInlet, RvDbVertex::kDock,
};

// A text taken into a printf format: its "%" written as "%%".
CString asFormatText(CString text) {
  text.Replace(u"%", u"%%");
  return text;
}

void replaceToken(CString& text, const char16_t* token, const CString& value) {
  text.Replace(token, asFormatText(value).GetString());
}

CString twoDecimals(double value) { return value == RvNt::kNoValue ? CString() : rvutDoubleToStr(value, 2, true); }

// The turn at an inner vertex in degrees, 0 to 180, written as whole degrees "@" minutes "'"; empty at
// an end, without a turn, at a right angle and at a reversal.
CString turnText(const RvDbNet& net, int index) {
  if (index <= 0 || index >= net.numVerts() - 1) return CString();
  AcGePoint2d previous, here, next;
  net.getPointAt(index - 1, previous);
  net.getPointAt(index, here);
  net.getPointAt(index + 1, next);
  double g = ((next - here).angle() - (here - previous).angle()) * 180.0 / std::numbers::pi;
  if (g < 0.0) g += 360.0;
  if (g > 180.0) g = 360.0 - g;
  if (!std::isfinite(g)) return CString();
  for (double plain : {0.0, 90.0, 180.0})
    if (std::fabs(g - plain) <= kInscriptionTurnTolerance) return CString();
  const double whole = std::trunc(g);
  CString text;
  text.Format(u"%d@%s'", static_cast<int>(whole), rvutDoubleToStr((g - whole) * 60.0, 0, true).GetString());
  return text;
}

}  // namespace

CString RvDbVertex::textTypeVertexNumber(TypeVertexNumber type) {
  const int count = static_cast<int>(std::size(kVertexNumberTypeNames));
  if (type < 0 || type >= count) return u"Вершина сети";
  return kVertexNumberTypeNames[type];
}

CString RvDbVertex::prefixTemplate() const {
  if (mOwnerNet == nullptr) return CString();
  std::map<int, CString> prefixes;
  mOwnerNet->getPrefixMap(prefixes);
  const auto found = prefixes.find(typeVertexNumber());
  return found == prefixes.end() ? CString() : found->second;
}

CString RvDbVertex::composedTemplate(const CString& text) const { return rvntComposeVertexTemplate(text, *this); }

CString RvDbVertex::textInscription() const {
  if (mVirtualMode || mOwnerNet == nullptr || !mOwnerNet->isNumberShaftVisible() || !mDrawVertexNumber ||
      typeVertexNumber() == kNumberNone)
    return CString();
  return composedTemplate(prefixTemplate());
}

void RvDbVertex::calculateVertexString() { mCalculatedVertexString = textInscription(); }

CString RvDbVertex::tooltip(const CString& templateText) const { return composedTemplate(templateText); }

CString RvDbVertex::vertexNumberFormatString() const {
  CString text = prefixTemplate();
  if (text.CompareNoCase(u"-") == 0 || text.Find(u"<ПУСТО>") >= 0 || text.Find(u"{ПУСТО}") >= 0) return CString();
  const CString number = rvutIntToStr(mVertexNumber, 0);
  if (text.IsEmpty()) text = number;
  // The template is drawing data, not a format: its own "%" stay texts, and the vertex number's
  // placeholders are the only conversions of the result.
  text = asFormatText(text);
  const bool numberToken = text.Find(u"{Вершина.Номер.}") >= 0;
  const bool numberPlaceholder = text.Replace(u"<ВЕРШИНА.НОМЕР>", u"%d") > 0;
  text.Replace(u"{Вершина.Номер.}", number.GetString());
  if (!numberToken && numberPlaceholder) text += u"%d";
  const RvDbNet* net = mOwnerNet;
  replaceToken(text, u"{Сеть.Имя.}", net != nullptr ? net->uniqueName() : CString());
  replaceToken(text, u"{Сеть.Тип.}", net != nullptr ? net->typeNet() : CString());
  const int index = indexInNet();
  replaceToken(text, u"{Поворот.Угол.}", index >= 0 ? turnText(*net, index) : CString());
  CString joined;
  for (TypeVertex kind : kJoiningKinds) {
    if (!isKindOf(kind) || numJoinNet() == 0) continue;
    joined = rvutIntToStr(numJoinNet(), 0);
    break;
  }
  replaceToken(text, u"{Вершина.Подключения.}", joined);
  const double at = station();
  replaceToken(text, u"{Пикет.}", at == RvNt::kNoValue ? CString() : net->stationToString(at));
  replaceToken(text, u"{Расстояние от начала.}", twoDecimals(distanceFromStart()));
  replaceToken(text, u"{Расстояние от предыдущей вершины.}",
               index > 0 ? twoDecimals(distanceFromPrevious()) : CString());
  replaceToken(text, u"{Черная отметка}", twoDecimals(mZBlackTop));
  replaceToken(text, u"{Красная отметка}", twoDecimals(mZRedTop));
  return text;
}

// ---- place and grip ----

AcGePoint3d RvDbVertex::pointInscription() const {
  const AcGePoint2d plan = coordinate2d();
  AcGePoint3d base(plan.x, plan.y, zTop());
  if (mNodeScheme->isDefined() && mOwnerNet != nullptr && mOwnerNet->isViewNodeScheme()) {
    base.x += mNodeScheme->offsetVector().x;
    base.y += mNodeScheme->offsetVector().y;
  }
  AcGePoint3d point = base + mVectorInscription * rvobGetOutputScale(nullptr);
  if (mOwnerNet != nullptr && mOwnerNet->is2dMode()) point.z = 0.0;
  return point;
}

void RvDbVertex::setPointInscription(const AcGePoint3d& point) {
  const AcGePoint3d at = coordinate3d();
  mVectorInscription.set(point.x - at.x, point.y - at.y, point.z - zTop());
}

int RvDbVertex::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                              AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  if (mVirtualMode || textInscription().IsEmpty()) return 1;
  // The inscription grip: its owner is the vertex itself (kind 0, id 0).
  points.append(pointInscription());
  if (gripTypes != nullptr) gripTypes->append(RvOb::kGripMiddle);
  if (directions != nullptr) directions->append(AcGeVector2d::kXAxis);
  if (ownerKinds != nullptr) ownerKinds->append(0);
  if (ownerIds != nullptr) ownerIds->append(0);
  return 0;
}

int RvDbVertex::moveGripPoint(const AcDbIntArray&, const AcGeVector3d& offset) {
  const double scale = rvobGetOutputScale(nullptr);
  if (scale > 0.0) mVectorInscription += offset / scale;
  return 0;
}

// ---- drawing ----

bool RvDbVertex::drawInscription(AcGiWorldDraw* draw) {
  if (mVirtualMode || draw == nullptr || mOwnerNet == nullptr) return true;
  const CString text = textInscription();
  if (text.IsEmpty()) return true;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  // The text reads along the display's X axis, and along the paper's when a layout is plotted.
  const AcGeVector3d screenX = rvntdraw::displayToWorld(AcGeVector3d::kXAxis);
  double angle = std::atan2(screenX.y, screenX.x);
  traits.setColor(static_cast<Adesk::UInt16>(mInscriptionColorIndex));
  angle -= rvntdraw::plotQuarterTurns(draw) * std::numbers::pi / 2.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  if (rvntdraw::isUcsUpsideDown()) {
    normal = -AcGeVector3d::kZAxis;
    angle = std::numbers::pi - angle;
  }
  if (RvDbNet::useUCSRotation()) normal = RvDbNet::ucsNormal();
  AcDbObjectId style;
  if (rvdbGetTextStyleIdFromString(mOwnerNet->textStyle(), style) != 0)
    rvdbGetTextStyleIdFromString(u"STANDARD", style);

  AcDbMText mtext;
  mtext.setContents(text);
  if (!style.isNull()) mtext.setTextStyle(style);
  mtext.setTextHeight(rvobGetOutputScale(nullptr) * mOwnerNet->linetypeScale() * mOwnerNet->vertexNumberTextHeight());
  mtext.setNormal(normal);
  mtext.setRotation(angle);
  mtext.setColorIndex(static_cast<Adesk::UInt16>(mInscriptionColorIndex));
  mtext.setAttachment(AcDbMText::kMiddleCenter);
  mtext.setLocation(pointInscription());
  const AcDbObjectId layerId = traits.layerId();
  mtext.setLayer(layerId);
  if (!layerId.isNull()) {
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    if (layer.openStatus() == Acad::eOk) {
      AcDbObjectId linetype = layer->linetypeObjectId();
      Adesk::UInt8 maskIsBackground = 1;
      rvstDrawMTextBorder(draw, &mtext, kInscriptionMaskRectangle, kInscriptionMaskMargin, false, true, layer->color(),
                          linetype, layer->lineWeight(), maskIsBackground, rvstBackgroundColor(draw));
    }
  }
  rvstDrawMText(draw, &mtext);
  return true;
}
