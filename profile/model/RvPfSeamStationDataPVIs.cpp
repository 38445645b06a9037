// Stands for the profile's PVI list as station data read it, until the profile entity gives its
// PVI chain: a profile without PVIs.
#include "RvPfStationDataPVIs.h"

std::vector<double> rvpfStationDataPVIStations(const RvDbProfile* profile) {
  (void)profile;
  return {};
}
