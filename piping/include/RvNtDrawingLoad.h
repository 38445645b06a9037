#pragma once
// What the piping module does when the host has loaded a drawing.

// For the current document's drawing, when this build can work with it: the module's style tree with
// its default styles and the network settings, made or brought up to date, without undo recording.
void rvntPrepareLoadedDrawing();
