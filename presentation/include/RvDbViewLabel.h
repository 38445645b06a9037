#pragma once
// RvDbViewLabel<View, Label>: what the labels standing in a view (a profile view, a section view, a geology
// section view) share beside the label base. Such a label is placed in the view's own coordinates, by one
// point or by a segment of two points; its labelled object is the view. While it draws, its drawing context
// names the view and the label: initLabelDraw of the label publishes it (or leaves it empty for a label
// lying outside its view), bindLabelDraw binds it to the style's layout for the drawing, endLabelDraw clears
// it. The context is the label's own, neither copied nor filed. eraseFromView is the erase of the labels
// whose views keep their label lists through their own erase. No run-time class of its own: the labels
// register with the label base as their parent.
#include <memory>

#include "RvDbLabel.h"
#include "RvDbLabelStyle.h"
#include "RvStLayoutBinding.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "rvutSymbolTables.h"

template <class View, class Label>
class RvDbViewLabel : public RvDbLabel {
public:
  // The position of a new two-point label along its segment.
  static constexpr double kDefaultGradeParam = 0.5;

  // The view being drawn and the label drawn in it; both null outside a draw, and while the label lies
  // outside its view. The label's style's callbacks are bound to it while the label draws.
  struct LayoutData {
    View* view = nullptr;
    const Label* label = nullptr;
  };
  LayoutData layout_data;

  // Whether the context names a label drawn in a view; the callbacks answer nothing otherwise.
  static bool labelDrawn(const LayoutData* context) {
    return context != nullptr && context->view != nullptr && context->label != nullptr;
  }

  // Exchanges the start and end points of the placement.
  void swap() {
    assertWriteEnabled();
    RvStPlacement& place = placement();
    const AcGePoint2d start = place.startPoint();
    place.setStartPoint(place.endPoint());
    place.setEndPoint(start);
  }

  void endLabelDraw(RvDbLabelStyle*, AcDbEntity*) override { layout_data = LayoutData(); }
  // layout_data bound to the style's layout for the drawing.
  std::unique_ptr<RvStLayoutBinding> bindLabelDraw(RvDbLabelStyle* style) override {
    return std::make_unique<RvStLayoutBinding>(style->layout(), layout_data);
  }

private:
  // Only Label itself derives from the base of its own kind: a class deriving from the base of another
  // label kind does not compile, since the base would take it for that kind (publishLabelDraw).
  friend Label;
  RvDbViewLabel() = default;
  // A label of the style in the view, with a marker style (marker use on) or without.
  RvDbViewLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcDbObjectId& viewId)
      : RvDbLabel(styleId, markerStyleId, viewId) {}
  RvDbViewLabel(const AcDbObjectId& styleId, const AcDbObjectId& viewId) : RvDbLabel(styleId, viewId) {}
  // Copies the label base, never the drawing context.
  RvDbViewLabel(const RvDbViewLabel&) : RvDbLabel() {}
  RvDbViewLabel& operator=(const RvDbViewLabel& other) {
    if (&other != this) RvDbLabel::operator=(other);
    return *this;
  }

protected:
  ~RvDbViewLabel() override = default;

  // The label base's reader for a label in a view. The labelled object, which the base reads as any
  // entity, is the view: a drawing's audit sets one of another class to null and says so.
  Acad::ErrorStatus readLabelBase(AcDbDwgFiler* filer) {
    const Acad::ErrorStatus es = RvDbLabel::dwgInFields(filer);
    if (es == Acad::eOk) filer->notePointerKind(labeledObject(), View::desc());
    return es;
  }

  // The erase of a label whose view's own erase leaves its list alone (the profile and geology section
  // views): refused (eOnLockedLayer) while the view's layer is locked, tested before anything changes so
  // that a refused erase keeps the style references; then the labelling base's erase; then, unless the
  // label's parent erases it, the view takes it out of its label list, or lists it again when unerased.
  Acad::ErrorStatus eraseFromView(Adesk::Boolean erasing) {
    if (isUndoing()) return Acad::eOk;
    const AcDbObjectId viewId = labeledObject();
    if (!viewId.isNull() && rvdbIsEntityLayerLocked(viewId)) return Acad::eOnLockedLayer;
    const Acad::ErrorStatus es = RvDbLabeling::subErase(erasing);
    if (es != Acad::eOk) return es;
    if (isParentErase()) return Acad::eOk;
    View* view = nullptr;
    if (viewId.isNull() || acdbOpenObject(view, viewId, AcDb::kForWrite) != Acad::eOk) return Acad::eOk;
    if (erasing) {
      view->labelSet().remove(objectId());
    } else {
      view->labelSet().append(objectId());
    }
    view->close();
    return Acad::eOk;
  }
  // Publishes the view and this label as the drawing context.
  void publishLabelDraw(View* view) {
    layout_data.view = view;
    layout_data.label = static_cast<const Label*>(this);
  }
  // The placement's location in the view being drawn, with z 0: the marker of a one-point label.
  AcGePoint3d placementInView() const {
    const AcGePoint2d at = placement().locationFromPlacement(static_cast<AcDbEntity*>(layout_data.view));
    return AcGePoint3d(at.x, at.y, 0.0);
  }
};
