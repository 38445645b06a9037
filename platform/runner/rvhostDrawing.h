#pragma once
// The host program's drawing steps: make or open a drawing as a document, fill the demonstration
// drawing, list its objects, regenerate model space into a picture, save it.
#include <string>
#include <vector>

#include "acdocman.h"
#include "girecord.h"
#include "rvhostWindow.h"

// A new drawing with the standard records, made the current document. Null with the reason in `error`.
AcApDocument* rvhostNewDrawing(std::string& error);
// Why a file named to be read cannot be: missing, a folder, a FIFO, a device, not readable and, for a
// file read whole (`readWhole`), larger than the memory the host may take ("too large to open: N
// bytes ..."); empty when it can be opened.
std::string rvhostInputFault(const std::u16string& path, bool readWhole);
// A drawing file opened as the current document. Null with the reason in `error`.
AcApDocument* rvhostOpenDrawing(const std::u16string& path, std::string& error);
// Closes the document (its drawing goes with it).
void rvhostCloseDrawing(AcApDocument* doc);

// Adds to model space a line, an arc, a circle, a closed polyline with a bulged segment and a text.
bool rvhostAddDemoEntities(AcDbDatabase* db, std::string& error);

// One line per object of the drawing in handle order: class, handle and owner's handle ("0" for none).
std::vector<std::string> rvhostListObjects(AcDbDatabase* db);
// The drawing in short. The host's own classes are those named "AcDb..."; a proxy counts as the class it
// stands for.
struct RvhostSummary {
  // How many objects the drawing holds, the system's and the host's.
  std::string total;
  // One line per class of the system's objects, by name: the count and the names of its named objects
  // (as a module tells them through RvDbObjectNamePE; a name that several objects hold once, with
  // their count).
  std::vector<std::string> classes;
  // The host's entities in model space by class and count; empty when there are none.
  std::string entities;
};
RvhostSummary rvhostSummary(AcDbDatabase* db);

// Draws every visible entity of model space, in the block's order, into the list; its curves within
// `deviation` drawing units (the regeneration's default for none).
bool rvhostRegenerate(AcDbDatabase* db, RvGiDisplayList& list, std::string& error, double deviation = 0.0);
// The SVG picture of model space, with the layers' colours and the line types' patterns.
bool rvhostPicture(AcDbDatabase* db, std::string& svg, std::string& error);
// The same picture written as a PNG file.
bool rvhostPicturePng(AcDbDatabase* db, const std::u16string& path, std::string& error);
// The picture of a window of model space (rvhostWindowList), 2000 pixels wide, written to the file as
// PNG when its name ends in ".png" (in any case, rvhostNamedPng), else as SVG.
bool rvhostWindowPicture(AcDbDatabase* db, const RvhostWindow& window, const std::u16string& path, std::string& error);

// Saves the drawing to the file.
bool rvhostSaveDrawing(AcDbDatabase* db, const std::u16string& path, std::string& error);
// Writes the drawing to the file as DXF.
bool rvhostWriteDxf(AcDbDatabase* db, const std::u16string& path, std::string& error);

// Writes a picture's text to a file; false with the reason in `error` when it cannot be written.
bool rvhostWriteFile(const std::u16string& path, const std::string& text, std::string& error);
// Whether the file's name ends in ".png", in any case (".PNG" too).
bool rvhostNamedPng(const std::u16string& path);
// The file's name with "-reopened" before its extension: demo.svg -> demo-reopened.svg.
std::u16string rvhostReopenedName(const std::u16string& path);
