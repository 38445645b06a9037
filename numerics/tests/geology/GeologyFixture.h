#pragma once
// Fixture of the geology bridge tests: a fresh recording engine and a recorded acrx_abort per test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingEngine.h"
#include "RvGeGeology.h"
#include "rxregsvc.h"

namespace geologytest {

class GeologyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording::reset();
    mPrevious = acrxSetAbortHandler([this](const ACHAR* m) { aborts.emplace_back(m); });
  }
  void TearDown() override {
    acrxSetAbortHandler(std::move(mPrevious));
    recording::reset();
  }

  std::vector<std::u16string> aborts;

 private:
  AcRxAbortHandler mPrevious;
};

}  // namespace geologytest
