#include "RvDbGeologySampleLineStyle.h"

#include <memory>

#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbGeologySampleLineStyle, rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYSAMPLELINESTYLE",
                                                          u"Стиль линии геологического разреза", true))

RvDbGeologySampleLineStyle::RvDbGeologySampleLineStyle() {
  struct Made {
    const ACHAR* name;
    bool visible;
  };
  static const Made kComponents[] = {
      {u"Сегмент", true}, {u"Штрих", true}, {u"Вершина", false}, {u"Стрелка направления", false}};
  for (auto* list : {&mDisplayStyles2d, &mDisplayStyles3d}) {
    for (const Made& made : kComponents)
      list->push_back(std::make_unique<RvRsDisplayStyle>(made.name, this, made.visible, false));
  }
}

RvDbGeologySampleLineStyle::RvDbGeologySampleLineStyle(const RvDbGeologySampleLineStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbGeologySampleLineStyle::~RvDbGeologySampleLineStyle() = default;

RvDbGeologySampleLineStyle& RvDbGeologySampleLineStyle::operator=(const RvDbGeologySampleLineStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mStroke = other.mStroke;
  return *this;
}

AcRxObject* RvDbGeologySampleLineStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologySampleLineStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbGeologySampleLineStyle::display(AcGiWorldDraw* worldDraw, Component component) const {
  assertReadEnabled();
  return isView2D(worldDraw) ? displayStyle2dAt(component) : displayStyle3dAt(component);
}
RvRsDisplayStyle* RvDbGeologySampleLineStyle::displaySegment(AcGiWorldDraw* w) const { return display(w, kSegment); }
RvRsDisplayStyle* RvDbGeologySampleLineStyle::displayStroke(AcGiWorldDraw* w) const { return display(w, kStroke); }
RvRsDisplayStyle* RvDbGeologySampleLineStyle::displayVertex(AcGiWorldDraw* w) const { return display(w, kVertex); }
RvRsDisplayStyle* RvDbGeologySampleLineStyle::displayArrow(AcGiWorldDraw* w) const { return display(w, kArrow); }
RvRsDisplayStyle* RvDbGeologySampleLineStyle::displayBoreholeProjection(AcGiWorldDraw* w) const {
  return display(w, kBoreholeProjection);
}
RvRsDisplayStyle* RvDbGeologySampleLineStyle::displayBoreholeProjectionLine(AcGiWorldDraw* w) const {
  return display(w, kBoreholeProjectionLine);
}

double RvDbGeologySampleLineStyle::stroke() const {
  assertReadEnabled();
  return mStroke;
}
void RvDbGeologySampleLineStyle::setStroke(double stroke) {
  assertWriteEnabled();
  mStroke = stroke;
}

Acad::ErrorStatus RvDbGeologySampleLineStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mStroke);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySampleLineStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  double stroke = mStroke, dropped = 0.0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk) {
    // Version 0 holds no stroke; version 1 one more real after it, which is dropped.
    if (version == 1 || version == 2) in.measure(stroke);
    if (version == 1) in.measure(dropped);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  // Older styles carried two borehole projection components after the four.
  if (mDisplayStyles2d.size() == 6) {
    for (auto* list : {&mDisplayStyles3d, &mDisplayStyles2d}) {
      if (list->size() > kBoreholeProjectionLine) list->erase(list->begin() + kBoreholeProjectionLine);
      if (list->size() > kBoreholeProjection) list->erase(list->begin() + kBoreholeProjection);
    }
  }
  mStroke = stroke;
  return filer->filerStatus();
}
