// libFuzzer target: any bytes as station equations filed in a drawing record and in an archive, then
// every conversion on what was read. Readers must refuse or take them without crashing or hanging.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RvStStationEquation.h"
#include "afxarchive.h"
#include "afxfile.h"
#include "dbfiler.h"
#include "gegbl.h"

namespace {
void exercise(RvStStationEquations& eq) {
  eq.set(eq.startStation(), eq.stationOrder(), eq.length(), 1);
  for (int t = 0; t < RvStStationEquations::kSetCount; ++t) {
    RvStStationEquation& set = eq[static_cast<RvSt::StationDelimiterDigitType>(t)];
    int number = 0;
    double plus = 0.0;
    double length = 0.0;
    AcArray<double> values;
    set.externalStation(eq.length() / 2, number, plus, AcGeContext::gTol);
    set.internalStation(number, plus, length);
    set.internalStation(eq.startStation() + 1.0, values);
    set.getStationLength(values, 1, 0, 10.0);
    set.lengthDifference();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    AcDbBinaryDwgFiler filer(data, size);
    RvStStationEquations eq;
    if (eq.dwgInFields(&filer) == Acad::eOk) exercise(eq);
  }
  std::string bytes(reinterpret_cast<const char*>(data), size);
  CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
  RvStStationEquations eq;
  try {
    CArchive ar(&file, CArchive::load);
    eq.serialize(ar);
  } catch (CArchiveException* e) {
    e->Delete();
    return 0;
  }
  exercise(eq);
  return 0;
}
