#pragma once
// What station data read of a profile: the stations of its PVIs in chain order.
#include <vector>

class RvDbProfile;

// The stations of the profile's PVIs, first to last; empty for a null profile or one without PVIs.
// The profile is open for read.
std::vector<double> rvpfStationDataPVIStations(const RvDbProfile* profile);
