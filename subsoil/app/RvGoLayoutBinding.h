#pragma once
// The geology styles' label layouts drawn for one drawing context (RvStLayoutBinding), for the callbacks of
// a context type: outside a drawing they answer as they were connected (no context: nothing is drawn).
#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"

template <class Context>
class RvGoLayoutBinding : public RvStLayoutBinding {
public:
  using Location = int (*)(const Context*, unsigned int, AcGePoint2d&, const RvRsLabelEntity*);
  using Value = int (*)(const Context*, const CString&, COleVariant&, const RvStValue*);

  // The callbacks belong to the drawing, not to the style's record: binding them while a style open for
  // read draws changes nothing that is filed, copied for good or compared.
  RvGoLayoutBinding(const RvRsLabelLayout& layout, Location location, Value value, const Context& context)
      : RvStLayoutBinding(const_cast<RvRsLabelLayout&>(layout), {location, &context}, {value, &context}) {}
};

// Draws the layout for the entity with its callbacks bound to the context.
template <class Context>
void rvgoDrawLayoutFor(const RvRsLabelLayout& layout, AcGiWorldDraw* worldDraw, AcDbEntity* entity,
                       typename RvGoLayoutBinding<Context>::Location location,
                       typename RvGoLayoutBinding<Context>::Value value, const Context& context) {
  const RvGoLayoutBinding<Context> bound(layout, location, value, context);
  layout.drawLayout(worldDraw, entity);
}

// What a callback reads: its drawing's context, or outside a drawing (no context) an empty one.
template <class Context>
const Context& rvgoLayoutContext(const Context* context) {
  static const Context kNothingDrawn{};
  return context != nullptr ? *context : kNothingDrawn;
}

// The callback unbound: it answers as outside a drawing until a drawing binds it to its context.
template <class R, class Context, class... Args>
RvStCallback<R(Args...)> rvgoUnbound(R (*function)(const Context*, Args...)) {
  return {function, static_cast<const Context*>(nullptr)};
}
