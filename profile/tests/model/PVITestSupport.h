#pragma once
// Shared pieces of the PVI tests: a record whose profile-only members the tests may call, and a chain
// of records linked in station order the way a profile links them.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "RvRsProfilePVI.h"

namespace rvpfpvitest {

class PVITestRecord : public RvRsProfilePVI {
public:
  PVITestRecord(double station, double elevation) : RvRsProfilePVI(station, elevation) {}
  explicit PVITestRecord(const RvRsProfilePVI& other) : RvRsProfilePVI(other) {}
  using RvRsProfilePVI::areaAt;
  using RvRsProfilePVI::calculate;
  using RvRsProfilePVI::calculateCurveAsymmetric;
  using RvRsProfilePVI::calculateCurveCircular;
  using RvRsProfilePVI::calculateCurveParabolic;
  using RvRsProfilePVI::dwgInFields;
  using RvRsProfilePVI::dwgOutFields;
  using RvRsProfilePVI::getDataAt;
  using RvRsProfilePVI::resetCurve;
  using RvRsProfilePVI::setNextPVI;
  using RvRsProfilePVI::setNumber;
  using RvRsProfilePVI::setPrevPVI;
};

// PVIs at the given (station, elevation) points, linked in the given order and numbered from 0.
class PVIChain {
public:
  PVIChain(std::initializer_list<AcGePoint2d> points);
  PVITestRecord& operator[](size_t index) { return *mRecords.at(index); }
  size_t size() const { return mRecords.size(); }
  // The profile's way: every curve reset, then each PVI checked in order against the computed
  // curve before it and the plain PVI after it.
  bool recalculate();

private:
  std::vector<std::unique_ptr<PVITestRecord>> mRecords;
};

// The record's bytes as its filing writes them (no database).
std::string pviBytes(const RvRsProfilePVI& record);
// Reads bytes into the record; the reader's status.
Acad::ErrorStatus readPVI(PVITestRecord& record, const std::string& bytes);

// Every field of two records alike (parabolas within 1e-9, the rest exactly).
void expectSamePVI(const RvRsProfilePVI& a, const RvRsProfilePVI& b);
void expectSameParabola(const RvGeParabola& a, const RvGeParabola& b, double tolerance);

}  // namespace rvpfpvitest
