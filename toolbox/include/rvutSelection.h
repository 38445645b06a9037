#pragma once
// Selection and picking on the host's command line: selection of single entities or of whole layers,
// selection by a small crossing window, entity picking with retry on a miss, the pick-first set, a
// yes/no prompt and the conversions between selection sets and object ids. Results are host result
// codes; "ERRNO" carries the reason of a failed pick (52: Enter on an empty prompt).
#include <functional>
#include <vector>

#include "AdAChar.h"
#include "adsdef.h"
#include "afxstr.h"
#include "dbidar.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

// The mode of the last rvdbSelectEntities call: 1 by layer, 0 single entities. It chooses the default
// keyword of the next call.
extern "C" int g_nSelectMode;

extern "C" {
// Asks for single entities or for whole layers (picked entities' layers, or chosen in the layer list)
// into `set`, with the caller's filter (may be null; left unchanged). True when the set holds a selection.
bool rvdbSelectEntities(const resbuf* filter, ads_name set);
// Crossing selection in a square of APERTURE pixels around the point's x and y. True when something was
// selected.
bool rvdbSelectEntitiesByCrossing(const resbuf* filter, ads_name set, const double point[3]);
// The ids of the set's members in set order; `ids` is emptied first.
void rvdbAdsNameToObjectId(const ads_name set, AcDbObjectIdArray& ids);
// The ids of every entity of the working drawing that the filter admits (all for null); `ids` is
// emptied first. True when there is at least one.
bool rvdbSelectAll(const resbuf* filter, AcDbObjectIdArray& ids);
// Frees the nodes of a chain (values that point elsewhere are not freed).
void rvutRelResbuf(resbuf* chain);
void rvdbSetPickFirstObjectId(const AcDbObjectId& id);
void rvdbSetPickFirstObjectIdArray(const AcDbObjectIdArray& ids);
// The pick-first set's single entity of the comma-separated types (any type for ""), else the null id;
// the pick-first set is cleared in every case.
AcDbObjectId rvdbGetPickFirstObjectId(const CString& types);
AcDbObjectIdArray rvdbGetPickFirstObjectIdArray(const CString& types);
// Picks one entity, asking again after a miss. RTNORM, RTNONE, RTREJ, RTCAN, RTKWORD or RTERROR (Enter).
int rvdbPickEntity(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d* pickPoint, bool monitor, bool ownPicker);
// The same with the caller's keywords before every prompt (the keyword is read from the host).
int rvdbPickEntityWhisKwords(const ACHAR* prompt, const ACHAR* keywords, AcDbObjectId& id, AcGePoint3d* pickPoint,
                             bool monitor);
// The aperture picker: a point, then the first entity in an APERTURE square around it (only curves
// through the point with `curvesOnly`). RTNORM, RTNONE, RTREJ or RTCAN.
int rvedEntSel(const ACHAR* prompt, ads_name entity, ads_point point, bool curvesOnly);
// The PICKBOX square around the centre (converted from world to user coordinates in place); PICKBOX.
int rvutGetPickbox(AcGePoint3d& centre, AcGePoint3d& lower, AcGePoint3d& upper);
// The APERTURE square around the centre; APERTURE.
int rvutGetAperture(const AcGePoint2d& centre, AcGePoint2d& lower, AcGePoint2d& upper);
// "<prompt> [Да/Нет] <Да>: " (or <Нет>); false when cancelled.
bool rvutPromptYesNo(const CString& prompt, bool& answer, bool defaultYes);
}

// The layer list dialog of the layer selection: given its caption and the layer names offered, it fills
// `chosen` and answers true for OK. The layer list dialog window (rvutRunLayerListDialog) is installed at
// first; scripted runs may install their own answers. With none installed the dialog counts as cancelled.
using RvUtLayerDialog =
    std::function<bool(const CString& caption, const std::vector<CString>& layers, std::vector<CString>& chosen)>;
void rvutSetLayerDialog(RvUtLayerDialog dialog);
// Runs the layer list dialog with the names of `chosen` preselected; after OK `chosen` holds the selection.
bool rvutRunLayerListDialog(const CString& caption, const std::vector<CString>& layers, std::vector<CString>& chosen);
