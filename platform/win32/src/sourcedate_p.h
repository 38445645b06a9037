#pragma once
// Inside the Windows stand-in: what rvSourceDate::restart begins anew in the GUID source (guid.cpp).

// CoCreateGuid's seeded sequence starts again at its next call.
void rvRestartSeededGuids();
