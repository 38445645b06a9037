#pragma once
// Helpers of the RvGeFillet tests: abort recording, arc checks, and spirals whose fields can be reached.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RvGeFillet.h"
#include "rxregsvc.h"

// Records acrx_abort messages instead of ending the process.
class FilletAbortRecorder {
public:
  FilletAbortRecorder() {
    previous_ = acrxSetAbortHandler([this](const ACHAR* message) { messages.emplace_back(message); });
  }
  ~FilletAbortRecorder() { acrxSetAbortHandler(previous_); }
  std::vector<std::u16string> messages;

private:
  AcRxAbortHandler previous_;
};

inline constexpr double kFilletPi = 3.14159265358979323846;

// The arc runs from start to end about the centre in the stated sense.
inline void expectArc(const AcGeCircArc2d& arc, AcGePoint2d start, AcGePoint2d end, AcGePoint2d centre, bool clockwise,
                      double tol = 1e-9) {
  EXPECT_NEAR(arc.center().x, centre.x, tol);
  EXPECT_NEAR(arc.center().y, centre.y, tol);
  EXPECT_NEAR(arc.startPoint().distanceTo(start), 0.0, tol);
  EXPECT_NEAR(arc.endPoint().distanceTo(end), 0.0, tol);
  EXPECT_EQ(arc.isClockWise(), clockwise);
}

// Deletes the arcs an array holds (the caller's objects).
inline void deleteArcs(AcArray<void*>& arcs) {
  for (int i = 0; i < arcs.length(); ++i) delete static_cast<AcGeCircArc2d*>(arcs[i]);
  arcs.setLogicalLength(0);
}
