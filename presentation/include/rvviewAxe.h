#pragma once
// rvview::drawAxe: one axis of a view's frame as every frame style draws it: the profile and section view
// styles through RvDbViewFrameStyle, the geology section view style on its own components. What differs
// between the styles (where each tick stands, which components a run draws with, where the middle of an
// axis line is) comes in from the style; the order of the drawing is this one.
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvStLayoutBinding.h"
#include "rvviewFrame.h"

namespace rvview {

// The components an axis draws its line and title with, and the title's text.
struct AxeLook {
  RvRsDisplayStyle* line;
  RvRsDisplayStyle* title;
  AxeTitle titleText;
  Middle middle;
};

// The axis line of the side between its corner anchors, selectable, in the line component's traits; then,
// unless the draw is a drag, the title in the title component's traits and the ticks, which ticks(provider)
// draws. The style connects the feature data of the title (connectToAxeTitleData) and of the ticks
// (connectToTickVerticalData on the left and right, connectToTickHorizontalData on the top and bottom)
// unbound; each is bound to the drawing's context only while its texts are composed.
template <class Style, class View, class Context, class Ticks>
void drawAxe(AcGiWorldDraw* worldDraw, View* view, int side, Style& style, Context& context, const AxeLook& look,
             const Segments& segments, Ticks&& ticks) {
  if (visible(look.line, view)) {
    useTraits(worldDraw, look.line, view);
    markedSegment(worldDraw, view->acadLocationPoint(axeLineFrom(side)), view->acadLocationPoint(axeLineTo(side)),
                  segments);
  }
  if (worldDraw->isDragging()) return;
  if (visible(look.title, view)) {
    RvStFeatureData data;
    style.connectToAxeTitleData(data);
    const RvStLayoutBinding bound(data, context);
    drawAxeTitle(worldDraw, view, side, look.titleText, look.middle, look.title, RvStFeatureDataProvider(data));
  }
  RvStFeatureData data;
  if (isVertical(side)) {
    style.connectToTickVerticalData(data);
  } else {
    style.connectToTickHorizontalData(data);
  }
  const RvStLayoutBinding bound(data, context);
  const RvStFeatureDataProvider provider(data);
  ticks(static_cast<const RvStValueProvider&>(provider));
}

}  // namespace rvview
