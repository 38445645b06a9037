#pragma once
// RvStConnectedStyle: a label style connected to the draw of a generator (or of a label) for the length of
// the draw, in one scope. The style is connected (the generator's values and locations put into its
// feature data, their callbacks unbound) and its feature data bound to the draw's context; when the scope
// ends, however the draw ends, the binding gives the callbacks back and then the style is disconnected
// (its feature data emptied), so that the style, closed after the scope, keeps no callback of the draw.
#include <functional>
#include <memory>
#include <type_traits>

#include "RvDbLabelStyle.h"
#include "RvStLayoutBinding.h"

class RvStConnectedStyle {
public:
  using Step = std::function<void(RvDbLabelStyle*)>;
  using Bind = std::function<std::unique_ptr<RvStLayoutBinding>(RvDbLabelStyle*)>;

  // Connected by `connect`, bound to the context, disconnected by `disconnect` (by emptying the feature
  // data when it is empty).
  template <class Context>
  requires(!std::is_convertible_v<Context&, Bind>)
      RvStConnectedStyle(RvDbLabelStyle* style, const Step& connect, Context& context, Step disconnect = {})
      : RvStConnectedStyle(
            style, connect,
            [&context](RvDbLabelStyle* connected) {
              return std::make_unique<RvStLayoutBinding>(connected->featureData(), context);
            },
            std::move(disconnect)) {}
  // The same with the binding `bind` makes (a label binds its own draw context).
  RvStConnectedStyle(RvDbLabelStyle* style, const Step& connect, const Bind& bind, Step disconnect = {})
      : mStyle(style), mDisconnect(std::move(disconnect)) {
    // A connection or binding that fails leaves the style disconnected, as the scope's end would.
    try {
      connect(mStyle);
      mBound = bind(mStyle);
    } catch (...) {
      disconnectStyle();
      throw;
    }
  }
  ~RvStConnectedStyle() {
    mBound.reset();
    disconnectStyle();
  }
  RvStConnectedStyle(const RvStConnectedStyle&) = delete;
  RvStConnectedStyle& operator=(const RvStConnectedStyle&) = delete;

private:
  void disconnectStyle() {
    if (mDisconnect) mDisconnect(mStyle);
    else mStyle->disconnectFeatureData();
  }

  RvDbLabelStyle* mStyle;
  Step mDisconnect;
  std::unique_ptr<RvStLayoutBinding> mBound;
};
