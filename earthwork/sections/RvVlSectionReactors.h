#pragma once
// The section module's reactors held off while the earthwork module changes a section object in a way
// that leaves the section module nothing to recompute: attaching or detaching material sections keeps a
// sample line's station, views and cross sections, and an alignment's material data id keeps its sample
// lines. Left on, every such change would re-sort all lines of the alignment and recompute every group
// (or every line), so that making the sections of n lines would cost far more than n times one line.
#include "RvScExports.h"

// The section module's sample-line reactor off for its lifetime, then given back its value.
class RvVlLineReactorOff {
public:
  RvVlLineReactorOff() : mSaved(rvscIsLineRactorActive()) { rvscSetLineRactorActive(false); }
  ~RvVlLineReactorOff() { rvscSetLineRactorActive(mSaved); }
  RvVlLineReactorOff(const RvVlLineReactorOff&) = delete;
  RvVlLineReactorOff& operator=(const RvVlLineReactorOff&) = delete;

private:
  bool mSaved;
};

// The section module's alignment reactor off for its lifetime, then on again, as the corridor module
// holds it while it gives alignments their corridor data.
class RvVlAlignmentReactorOff {
public:
  RvVlAlignmentReactorOff() { rvscSetAlignmentRactorActive(false); }
  ~RvVlAlignmentReactorOff() { rvscSetAlignmentRactorActive(true); }
  RvVlAlignmentReactorOff(const RvVlAlignmentReactorOff&) = delete;
  RvVlAlignmentReactorOff& operator=(const RvVlAlignmentReactorOff&) = delete;
};
