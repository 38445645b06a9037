#pragma once
// Installs an acrx_abort handler for the life of the object and records every message it receives.
#include <string>
#include <vector>

#include "rxregsvc.h"

class AbortCapture {
public:
  AbortCapture() {
    mPrevious = acrxSetAbortHandler([this](const ACHAR* message) { mMessages.emplace_back(message); });
  }
  ~AbortCapture() { acrxSetAbortHandler(std::move(mPrevious)); }
  AbortCapture(const AbortCapture&) = delete;
  AbortCapture& operator=(const AbortCapture&) = delete;

  const std::vector<std::u16string>& messages() const { return mMessages; }

private:
  AcRxAbortHandler mPrevious;
  std::vector<std::u16string> mMessages;
};
