#include "RvPfStationDataPVIs.h"

#include "RvDbProfile.h"
#include "RvRsProfilePVI.h"

std::vector<double> rvpfStationDataPVIStations(const RvDbProfile* profile) {
  std::vector<double> stations;
  if (profile == nullptr) return stations;
  const int count = profile->pviCount();
  stations.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) stations.push_back(profile->pviAt(i)->station());
  return stations;
}
