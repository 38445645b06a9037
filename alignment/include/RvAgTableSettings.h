#pragma once
// The alignment settings as the PI and plan elements tables read their captions.
class RvDbSettingsAlignment;

// The alignment settings of the working drawing opened for read (the caller closes them); null when
// the drawing has none.
RvDbSettingsAlignment* rvagTableOpenSettings();
