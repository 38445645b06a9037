#pragma once
// A style's own draw state: what its drawing holds for the length of one draw (the context its layouts
// are bound to while it draws, its layout_data; the box a marker being drawn gathers). A style keeps it
// in an RvStDrawn, which a draw holds open for as long as it draws (RvStDrawState) and which is at rest
// otherwise, so that no style keeps a draw's context or extents after the draw. Every draw state of the
// process is known (rvstDrawStatesHeld), so that a check finds any style that does.
#include <functional>
#include <string>
#include <utility>
#include <vector>

template <class State>
class RvStDrawState;

// What every draw state answers, wherever it lives: whether it is at rest, and whose it is.
class RvStDrawStateEntry {
public:
  RvStDrawStateEntry(const RvStDrawStateEntry&) = delete;
  RvStDrawStateEntry& operator=(const RvStDrawStateEntry&) = delete;

  // No draw holds it open, and none wrote it while no draw held it open.
  bool atRest() const { return mOpen == 0 && !mWrittenOutside; }
  // The class of the style that keeps it.
  const char* owner() const { return mOwner; }

protected:
  explicit RvStDrawStateEntry(const char* owner);
  ~RvStDrawStateEntry();
  // Writing (or reading to write) while no draw holds the state open leaves it set after any draw.
  void written() {
    if (mOpen == 0) mWrittenOutside = true;
  }

private:
  template <class State>
  friend class RvStDrawState;
  friend std::vector<std::string> rvstDrawStatesHeld();
  friend std::vector<std::string> rvstDrawStateOwners();

  const char* mOwner;
  int mOpen = 0;
  bool mWrittenOutside = false;
  // The process's draw states, linked (main thread only).
  RvStDrawStateEntry* mPrevious = nullptr;
  RvStDrawStateEntry* mNext = nullptr;
};

// The owners of the draw states of the process that are not at rest: held open by a draw that has not
// ended, or written while no draw held them. Empty when every style has given its draws' states back.
std::vector<std::string> rvstDrawStatesHeld();
// The owners of every draw state the process holds, each once.
std::vector<std::string> rvstDrawStateOwners();
// Both, for a check from outside the module (a program that loads the modules as the host does and
// finds this by its name): the held ones into *held, every owner into *owners.
extern "C" void rvstDrawStateCensus(std::vector<std::string>* held, std::vector<std::string>* owners);

// A style's draw state. It reads as the State (through * and ->); a draw writes it the same way while it
// holds it open. A copy of a style holds none of its original's draws.
template <class State>
class RvStDrawn : public RvStDrawStateEntry {
public:
  using Observer = std::function<void(const State&)>;

  explicit RvStDrawn(const char* owner) : RvStDrawStateEntry(owner) {}
  RvStDrawn(const RvStDrawn& other) : RvStDrawStateEntry(other.owner()) {}
  RvStDrawn& operator=(const RvStDrawn&) { return *this; }

  const State& operator*() const { return mState; }
  // What it holds now, read only (whatever the constness of the style).
  const State& current() const { return mState; }
  const State* operator->() const { return &mState; }
  State& operator*() {
    written();
    return mState;
  }
  State* operator->() {
    written();
    return &mState;
  }
  RvStDrawn& operator=(const State& state) {
    written();
    mState = state;
    return *this;
  }

  // The draw's own observer: for its lifetime, each draw that ends shows it the state as the draw leaves
  // it (before the state gets back what the draw found); its end gives back the observer it found.
  class [[nodiscard]] Observing {
  public:
    Observing(RvStDrawn& drawn, Observer observer)
        : mDrawn(drawn), mHad(std::exchange(drawn.mObserver, std::move(observer))) {}
    ~Observing() { mDrawn.mObserver = std::move(mHad); }
    Observing(const Observing&) = delete;
    Observing& operator=(const Observing&) = delete;

  private:
    RvStDrawn& mDrawn;
    Observer mHad;
  };

private:
  friend class RvStDrawState<State>;
  State mState{};
  Observer mObserver;
};

// One draw's hold on a style's draw state: when the draw ends, however it ends, the state gets back what
// it had before (at rest outside a drawing), so that a style holds no drawing's state between draws and a
// draw nested in another gives the outer one its state back.
template <class State>
class RvStDrawState {
public:
  explicit RvStDrawState(RvStDrawn<State>& drawn) : mDrawn(drawn), mHad(drawn.mState) { ++mDrawn.mOpen; }
  ~RvStDrawState() {
    if (mDrawn.mObserver) mDrawn.mObserver(mDrawn.mState);
    mDrawn.mState = mHad;
    --mDrawn.mOpen;
  }
  RvStDrawState(const RvStDrawState&) = delete;
  RvStDrawState& operator=(const RvStDrawState&) = delete;

private:
  RvStDrawn<State>& mDrawn;
  const State mHad;
};
