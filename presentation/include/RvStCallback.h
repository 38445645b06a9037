#pragma once
// RvStCallback<R(Args...)>: a callback through which a feature data set asks the labelled or tabulated
// object for its values. It is a plain function, or a function bound to the context it answers from
// (the object being drawn, the table being written, the row): the bound function gets that context
// first and the callback's arguments after it. The context travels with the callback, so that nothing
// process-wide has to say which object is drawn; the caller keeps it alive while the callback may be
// called. Small and trivially copied: a function, a context and the step that joins them.
//
// A callback compares equal to the function it calls (plain or bound) and to another callback that
// calls the same function with the same context; an empty one equals nullptr.
#include <cstddef>
#include <type_traits>

template <class Signature>
class RvStCallback;

template <class R, class... Args>
class RvStCallback<R(Args...)> {
public:
  using Plain = R (*)(Args...);

  RvStCallback() = default;
  RvStCallback(std::nullptr_t) {}
  // The plain function; a null one makes an empty callback.
  RvStCallback(Plain function) {
    if (function == nullptr) return;
    mFunction = reinterpret_cast<Erased>(function);
    mInvoke = &invokePlain;
  }
  // A function object without state, such as a lambda that captures nothing: its plain function.
  template <class F>
  requires(std::is_convertible_v<F, Plain> && !std::is_pointer_v<F> && !std::is_null_pointer_v<F>)
      RvStCallback(F function)
      : RvStCallback(static_cast<Plain>(function)) {}
  // `function` called with the context first.
  template <class Context>
  RvStCallback(R (*function)(Context&, Args...), std::type_identity_t<Context>& context) {
    if (function == nullptr) return;
    mFunction = reinterpret_cast<Erased>(function);
    mContext = const_cast<std::remove_const_t<Context>*>(&context);
    mInvoke = &invokeBound<Context>;
  }
  // `function` called with the context first; a null context stands for nothing being drawn.
  template <class Context>
  RvStCallback(R (*function)(Context*, Args...), std::type_identity_t<Context>* context) {
    if (function == nullptr) return;
    mFunction = reinterpret_cast<Erased>(function);
    mContext = const_cast<std::remove_const_t<Context>*>(context);
    mInvoke = &invokePointed<Context>;
  }

  // The same callback answering from `to` where it is a function of the context type answering from `from`
  // (null: from whatever it answers from, none included); any other callback as it is. A function that
  // changes its context is bound only to a context that may be changed.
  template <class Context>
  RvStCallback rebound(const std::type_identity_t<Context>* from, Context& to) const {
    using Reading = const std::remove_const_t<Context>;
    using Changing = std::remove_const_t<Context>;
    bool ofContext = mInvoke == &invokeBound<Reading> || mInvoke == &invokePointed<Reading>;
    if constexpr (!std::is_const_v<Context>) {
      ofContext = ofContext || mInvoke == &invokeBound<Changing> || mInvoke == &invokePointed<Changing>;
    }
    if (!ofContext || (from != nullptr && mContext != static_cast<const void*>(from))) return *this;
    RvStCallback callback = *this;
    callback.mContext = const_cast<Changing*>(&to);
    return callback;
  }

  explicit operator bool() const { return mInvoke != nullptr; }
  R operator()(Args... args) const { return mInvoke(mFunction, mContext, static_cast<Args&&>(args)...); }

  // Whether the callback calls the function, plain or bound; an empty one calls a null function.
  template <class F>
  bool calls(F* function) const {
    if (function == nullptr) return mInvoke == nullptr;
    return mInvoke != nullptr && mFunction == reinterpret_cast<Erased>(function);
  }

  friend bool operator==(const RvStCallback& callback, std::nullptr_t) { return !callback; }
  template <class F>
  friend bool operator==(const RvStCallback& callback, F* function) {
    return callback.calls(function);
  }
  friend bool operator==(const RvStCallback& a, const RvStCallback& b) {
    return a.mInvoke == b.mInvoke && a.mFunction == b.mFunction && a.mContext == b.mContext;
  }

private:
  using Erased = void (*)();
  using Invoke = R (*)(Erased, void*, Args&&...);

  static R invokePlain(Erased function, void*, Args&&... args) {
    return reinterpret_cast<Plain>(function)(static_cast<Args&&>(args)...);
  }
  template <class Context>
  static R invokeBound(Erased function, void* context, Args&&... args) {
    using Bound = R (*)(Context&, Args...);
    return reinterpret_cast<Bound>(function)(*static_cast<Context*>(context), static_cast<Args&&>(args)...);
  }
  template <class Context>
  static R invokePointed(Erased function, void* context, Args&&... args) {
    using Bound = R (*)(Context*, Args...);
    return reinterpret_cast<Bound>(function)(static_cast<Context*>(context), static_cast<Args&&>(args)...);
  }

  Erased mFunction = nullptr;
  void* mContext = nullptr;
  Invoke mInvoke = nullptr;
};
