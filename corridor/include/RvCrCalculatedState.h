#pragma once
// RvCrCalculatedState: the working record of one subassembly calculation. So far it declares who
// calculates; the inputs, the elements the kind adds and the hand-over follow.
class RvCrCalculatedState {
public:
  // Who calculates: the subassembly entity on its assembly drawing (also when only targets are asked
  // for), or the applied assembly at a corridor station.
  enum CalculateMode : int { kModeAssembly = 0, kModeCorridor = 1 };
};
