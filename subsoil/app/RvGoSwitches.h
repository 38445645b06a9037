#pragma once
// The module's own reach of its section reactor switch (its outside form: rvgoSetSectionRactorActive and
// rvgoIsSectionRactorActive): the variable itself, for the reactor's scoped switch.

// The process-wide section reactor switch, on at module load.
bool& rvgoSectionReactorSwitch();
