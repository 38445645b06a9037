// The corridor module at work: an assembly of a road's cross-section and the corridor data of the
// demonstration's alignment.
//
// RVDEMOASSEMBLY (ДЕМОКОНСТРУКЦИЯ) asks for the assembly's base point and makes the assembly "Дорога" in
// the drawing's standard assembly style and code style set, of a category IV road: a lane "Полоса" on its
// axis, 3.00 m wide at a crossfall of 2 % with its pavement of three layers 0.55 m deep (asphalt concrete
// 0.05, crushed stone 0.20, sand 0.30), a shoulder "Обочина" hanging on the lane's outer edge, 2.00 m at
// 4 %, and on the shoulder's edge the side ditch "Кювет", as the design sections draw it where the corridor's
// drainage lays a ditch. They are calculated by three
// subassembly kinds the command registers for the time it runs, as the product's subassembly modules
// register theirs. It then names the corridor data of
// the last alignment (made with the standard code style set when the alignment has none, as the corridor
// module gives them to every alignment of a drawing it loads). What it made goes to the transcript.
#include "RvCrCalculatedState.h"
#include "RvCrObjectManager.h"
#include "RvCrStyleManager.h"
#include "RvCrSubassembly.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorData.h"
#include "RvDbSubassembly.h"
#include "RvDemoCommands.h"
#include "RvRsAppliedSubassembly.h"
#include "acedads.h"
#include "dbobjptr.h"
#include "rvcrExports.h"

namespace {

constexpr const ACHAR* kDemoAssemblyName = u"Дорога";
constexpr const ACHAR* kDemoLaneKind = u"DemoLane";
constexpr const ACHAR* kDemoShoulderKind = u"DemoShoulder";
constexpr const ACHAR* kDemoDitchKind = u"DemoDitch";

// A band of the cross-section from its base point outwards: the top from the base to the outer edge at the
// crossfall.
class DemoBandKind : public RvCrSubassembly {
public:
  DemoBandKind(const ACHAR* kind, const ACHAR* name, double width, double grade, const ACHAR* edgeCode)
      : mWidth(width), mGrade(grade), mKind(kind), mEdgeCode(edgeCode) {
    setName(name);
  }
  CString baseClassName() override { return mKind; }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    RvRsCorridorPoint* base = state.addPoint(b.x, b.y, 1, {});
    RvRsCorridorPoint* edge = state.addPoint(b.x + mWidth, b.y - mWidth * mGrade, 2, {mEdgeCode});
    state.addLink(base, edge, 1, {CString(u"Верх")});
    return layers(state, b, base, edge);
  }

protected:
  // The lane's pavement under its top, for a kind that has one.
  virtual bool layers(RvCrCalculatedState&, const AcGePoint2d&, RvRsCorridorPoint*, RvRsCorridorPoint*) { return true; }

  double mWidth;
  double mGrade;

private:
  CString mKind;
  CString mEdgeCode;
};

// The lane with its pavement: asphalt concrete, crushed stone and sand under its top, each layer's bottom
// parallel to the top, their outer edges on the line rising 1:1 outwards from the pavement's bottom under the
// lane's edge to the shoulder's top, which its top layer reaches (the edge strip). Each layer is a shape of
// its material; the pavement's bottom is a link "Низ".
class DemoLaneKind : public DemoBandKind {
public:
  DemoLaneKind() : DemoBandKind(kDemoLaneKind, u"Полоса", kRvDemoLaneWidth, kRvDemoLaneCrossSlope, u"Кромка") {}

protected:
  bool layers(RvCrCalculatedState& state, const AcGePoint2d& b, RvRsCorridorPoint* base,
              RvRsCorridorPoint* edge) override {
    static const ACHAR* const kMaterials[] = {u"Асфальтобетон", u"Щебень", u"Песок"};
    const double d = kRvDemoPavementDepth;
    const double ex = b.x + mWidth, ey = b.y - mWidth * mGrade;
    // The pavement's edge on the shoulder's top, and where a layer's boundary at a depth meets the edge line.
    const double out = d / (1.0 + kRvDemoShoulderCrossSlope);
    RvRsCorridorPoint* strip = state.addPoint(ex + out, ey - out * kRvDemoShoulderCrossSlope, 3, {CString(u"Край")});
    const auto outer = [&](double depth) {
      const double x = ex + (d - depth) / (1.0 + mGrade);
      return AcGePoint2d(x, b.y - (x - b.x) * mGrade - depth);
    };
    RvRsCorridorPoint* innerTop = base;
    RvRsCorridorPoint* outerTop = strip;
    double depth = 0.0;
    int number = 4;
    for (size_t k = 0; k < std::size(kRvDemoPavementLayers); ++k) {
      depth += kRvDemoPavementLayers[k];
      const AcGePoint2d o = outer(depth);
      RvRsCorridorPoint* outerBottom = state.addPoint(o.x, o.y, number++, {});
      RvRsCorridorPoint* innerBottom = state.addPoint(b.x, b.y - depth, number++, {});
      AcArray<RvRsCorridorPoint*> outline;
      outline.append(innerTop);
      if (k == 0) outline.append(edge);
      for (RvRsCorridorPoint* p : {outerTop, outerBottom, innerBottom}) outline.append(p);
      state.addShape(outline, {CString(kMaterials[k])});
      innerTop = innerBottom;
      outerTop = outerBottom;
    }
    state.addLink(innerTop, outerTop, 2, {CString(u"Низ")});
    return true;
  }
};

// The side ditch from the shoulder's edge outwards, at the normal crown: its inner slope down to its bottom at
// the ditch's depth under the crown, the bottom, and its outer slope up to the edge's height (in a section it
// rises on to the ground).
class DemoDitchKind : public RvCrSubassembly {
public:
  DemoDitchKind() { setName(u"Кювет"); }
  CString baseClassName() override { return kDemoDitchKind; }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    const double depth =
        kRvDemoDitchDepth - kRvDemoLaneWidth * kRvDemoLaneCrossSlope - kRvDemoShoulderWidth * kRvDemoShoulderCrossSlope;
    const double inner = b.x + kRvDemoDitchInnerSlope * depth, outer = inner + kRvDemoDitchBottomWidth;
    RvRsCorridorPoint* edge = state.addPoint(b.x, b.y, 1, {});
    RvRsCorridorPoint* bottomInner = state.addPoint(inner, b.y - depth, 2, {CString(u"Дно кювета")});
    RvRsCorridorPoint* bottomOuter = state.addPoint(outer, b.y - depth, 3, {CString(u"Дно кювета")});
    RvRsCorridorPoint* top = state.addPoint(outer + depth / kDemoCutSlope, b.y, 4, {});
    state.addLink(edge, bottomInner, 1, {CString(u"Кювет")});
    state.addLink(bottomInner, bottomOuter, 2, {CString(u"Кювет")});
    state.addLink(bottomOuter, top, 3, {CString(u"Кювет")});
    return true;
  }

private:
  // The cut's slope, rise per metre across.
  static constexpr double kDemoCutSlope = 0.5;
};

// A subassembly of the kind appended, put into its assembly's group and calculated; its point count.
int demoAddSubassembly(AcDbDatabase* db, const AcDbObjectId& assemblyId, const ACHAR* kind, const ACHAR* name,
                       const RvDbSubassembly::BasePointLink& link, AcDbObjectId& id) {
  auto* sub = new RvDbSubassembly;
  sub->setIdAssembly(assemblyId);
  sub->setSubassemblyBaseClassName(kind);
  sub->setBasePointLink(link);
  id = rvDemoAppend(db, sub);
  if (id.isNull()) return 0;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    if (assembly.openStatus() != Acad::eOk || !assembly->addSubassemblyId(id)) return 0;
  }
  AcDbObjectPointer<RvDbSubassembly> opened(id, AcDb::kForWrite);
  if (opened.openStatus() != Acad::eOk) return 0;
  opened->setName(name);
  opened->calculate();
  return opened->appliedSubassembly() != nullptr ? opened->appliedSubassembly()->points().length() : 0;
}

// The assembly's name written five times the standard style's height (0.3, about an eighth of the texts of
// the section view beside it), as large as fits over the assembly in its closer picture.
constexpr double kDemoAssemblyTitleScale = 5.0;
void demoAssemblyTitleReadable(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbCorridorAssemblyStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) style->setTitleTextHeight(kDemoAssemblyTitleScale * style->titleTextHeight());
}

AcDbObjectId demoAddAssembly(AcDbDatabase* db, const AcGePoint3d& base) {
  demoAssemblyTitleReadable(rvcrStyleManager()->styleStandard(RvCr::kStyleAssembly, db));
  auto* assembly = new RvDbAssembly;
  assembly->setPosition(AcGePoint2d(base.x, base.y));
  assembly->setStyleId(rvcrStyleManager()->styleStandard(RvCr::kStyleAssembly, db));
  assembly->setCorridorStyleSet(rvcrStyleManager()->styleStandard(RvCr::kStyleSet, db));
  const AcDbObjectId id = rvDemoAppend(db, assembly);
  if (id.isNull()) return id;
  AcDbObjectPointer<RvDbAssembly> opened(id, AcDb::kForWrite);
  if (opened.openStatus() == Acad::eOk) opened->setName(kDemoAssemblyName);
  return id;
}

// The last alignment's corridor data, made when it has none; its name.
CString demoCorridorData(AcDbDatabase* db) {
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  if (alignmentId.isNull() || rvDemoCorridorData(db, alignmentId).isNull()) return CString();
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  return alignment.openStatus() == Acad::eOk ? alignment->name() : CString();
}

void demoAssembly() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (!rvDemoGetPoint(u"\nБазовая точка конструкции: ", picked)) return;
  // The kinds belong to the registry while they are registered; they go again when the command ends.
  rvcrRegisterSubassemblyBaseClass(new DemoLaneKind);
  rvcrRegisterSubassemblyBaseClass(
      new DemoBandKind(kDemoShoulderKind, u"Обочина", kRvDemoShoulderWidth, kRvDemoShoulderCrossSlope, u"Бровка"));
  rvcrRegisterSubassemblyBaseClass(new DemoDitchKind);
  const AcDbObjectId assemblyId = demoAddAssembly(db, rvDemoWcs(picked));
  int points = 0;
  AcDbObjectId laneId, shoulderId, ditchId;
  if (!assemblyId.isNull()) {
    RvDbSubassembly::BasePointLink onAxis;
    points += demoAddSubassembly(db, assemblyId, kDemoLaneKind, u"Полоса", onAxis, laneId);
    RvDbSubassembly::BasePointLink onEdge;
    onEdge.idBaseSubassembly = laneId;
    onEdge.pointNumber = 2;
    if (!laneId.isNull())
      points += demoAddSubassembly(db, assemblyId, kDemoShoulderKind, u"Обочина", onEdge, shoulderId);
    RvDbSubassembly::BasePointLink onShoulder;
    onShoulder.idBaseSubassembly = shoulderId;
    onShoulder.pointNumber = 2;
    if (!shoulderId.isNull())
      points += demoAddSubassembly(db, assemblyId, kDemoDitchKind, u"Кювет", onShoulder, ditchId);
  }
  rvcrUnregisterSubassemblyBaseClasses();
  if (assemblyId.isNull() || laneId.isNull() || shoulderId.isNull() || ditchId.isNull()) {
    rvDemoFailed(u"\nКонструкция не построена.");
    return;
  }
  acutPrintf(u"\nКонструкция «%s»: подобъектов 3 (Полоса, Обочина, Кювет), точек %d.", kDemoAssemblyName, points);
  acutPrintf(
      u"\nПолоса %.2f м при уклоне %.0f‰, обочина %.2f м при уклоне %.0f‰; дорожная одежда %.2f м: "
      u"асфальтобетон %.2f м, щебень %.2f м, песок %.2f м, края слоёв откосом 1:1.",
      kRvDemoLaneWidth, 1000.0 * kRvDemoLaneCrossSlope, kRvDemoShoulderWidth, 1000.0 * kRvDemoShoulderCrossSlope,
      kRvDemoPavementDepth, kRvDemoPavementLayers[0], kRvDemoPavementLayers[1], kRvDemoPavementLayers[2]);
  const CString alignment = demoCorridorData(db);
  if (!alignment.IsEmpty()) acutPrintf(u"\nДанные коридора трассы «%s».", alignment.GetString());
}

}  // namespace

AcDbObjectId rvDemoCorridorData(AcDbDatabase* db, const AcDbObjectId& alignmentId) {
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  if (!alignment->corridorDataId().isNull()) return alignment->corridorDataId();
  auto* data = new RvDbCorridorData(alignmentId, 0);
  data->setProjectGUID(alignment->projectGUID());
  data->setHasProject(alignment->hasProject());
  data->setNumber(alignment->number());
  if (RvCrStyleManager* styles = rvcrStyleManager())
    data->setCorridorStyleSet(styles->styleStandard(RvCr::kStyleSet, db));
  const AcDbObjectId dataId = rvDemoAppend(db, data, alignment->layerId());
  if (!dataId.isNull()) alignment->setCorridorDataId(dataId);
  return dataId;
}

namespace {

const RvDemoCommandSet gDemoCorridorCommands{{u"RVDEMOASSEMBLY", u"ДЕМОКОНСТРУКЦИЯ", demoAssembly}};

}  // namespace
