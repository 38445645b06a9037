#pragma once
// Drawing helpers of the presentation module: end marks of leaders, temporary host entities drawn into
// a world draw (texts, blocks, hatches, polylines), frames and masks around texts, and the resolution of
// by-layer and by-block properties. The entities passed in stay the caller's and are not changed.
#include "AdAChar.h"
#include "acdb.h"
#include "adesk.h"
#include "afxstr.h"
#include "dbid.h"
#include "gept3dar.h"
#include "gepnt3d.h"

class AcGiWorldDraw;
class AcDbMText;
class AcDbHatch;
class AcDbPolyline;
class AcDbBlockReference;
class AcDbEntity;
class AcDbLayerTableRecord;
class AcCmColor;
class AcGeBoundBlock2d;
class AcDbCurve;
class RvRsLabelEntityText;

// Draws end mark `arrowType` (1 to 17; others draw nothing) at point, pointing along angle (radians,
// from the point towards the leader), of size times scale. lineStart receives the point at which the
// caller's leader line begins (the back of the mark, at the point's elevation). positiveSlant chooses
// +45 degrees (non-zero) or -45 degrees for the slanted kinds.
void rvstDrawArrow(AcGiWorldDraw* worldDraw, int arrowType, const AcGePoint3d& point, double size, double angle,
                   AcGePoint3d& lineStart, int positiveSlant, double scale);

// A multi-line text: whole into the recording world draw of the base object module, as one text
// primitive per line into any other context.
void rvstDrawMText(AcGiWorldDraw* worldDraw, AcDbMText* mtext);
// A block reference: a clone into the recording context, its pieces into any other; with drawAttributes
// its attributes draw themselves from the drawing.
void rvstDrawBlock(AcGiWorldDraw* worldDraw, AcDbBlockReference* block, bool drawAttributes);
// A hatch: a solid one as one filled polygon over all its loops (islands stay open by the even-odd
// rule), any other exploded into pieces that draw themselves.
void rvstDrawHatch(AcGiWorldDraw* worldDraw, AcDbHatch* hatch);
// A lightweight polyline: as a polyline primitive into the recording context, as lines and arcs into
// any other.
void rvstDrawPolyline(AcGiWorldDraw* worldDraw, AcDbPolyline* polyline);

// By-layer and by-block properties resolved against the layer record and the entity.
AcCmColor rvstConvertLogicalToRealColor(const AcCmColor& color, const AcDbLayerTableRecord* layer,
                                        const AcDbEntity* entity);
AcDbObjectId rvstConvertLogicalToRealLinetype(const AcDbObjectId& linetype, const AcDbLayerTableRecord* layer,
                                              const AcDbEntity* entity);
AcDb::LineWeight rvstConvertLogicalToRealLineweight(AcDb::LineWeight lineweight, const AcDbLayerTableRecord* layer,
                                                    const AcDbEntity* entity);

// A frame (closed outline in its own colour, linetype and lineweight) and a mask (filled area, in the
// mask colour or, with maskIsBackground, showing the background) around a multi-line text, the margin
// away from it: shape 0 a rectangle, any other shape rounded ends. Nothing is drawn and no trait changes
// when neither frame nor mask is asked for.
void rvstDrawMTextBorder(AcGiWorldDraw* worldDraw, AcDbMText* mtext, int shape, double margin, bool drawFrame,
                         bool drawMask, const AcCmColor& frameColor, AcDbObjectId& frameLinetype,
                         AcDb::LineWeight frameLineweight, Adesk::UInt8& maskIsBackground, const AcCmColor& maskColor);
// The same around a box: shape 0 a rectangle, 1 a rectangle extended by the corner radius along its
// first side with quarter-circle corners, 2 a circle; other shapes draw nothing.
void rvstDrawBoundBorder(AcGiWorldDraw* worldDraw, const AcGeBoundBlock2d& box, double cornerRadius, int shape,
                         double margin, bool drawFrame, bool drawMask, const AcCmColor& frameColor,
                         AcDbObjectId& frameLinetype, AcDb::LineWeight frameLineweight, Adesk::UInt8& maskIsBackground,
                         const AcCmColor& maskColor);

// A frame and a mask along a closed outline of straight segments (the outline's points in order).
void rvstDrawOutlineBorder(AcGiWorldDraw* worldDraw, const AcGePoint3dArray& outline, bool drawFrame, bool drawMask,
                           const AcCmColor& frameColor, AcDbObjectId& frameLinetype, AcDb::LineWeight frameLineweight,
                           Adesk::UInt8& maskIsBackground, const AcCmColor& maskColor);

// A label text laid along the labelled curve: each line of the text character by character along the
// curve at the side of the text's anchor, reading the way the text reads. Without a path (the text not
// anchored to the labelled object, no location, no direction) the text is drawn straight.
void rvstDrawMTextAlongCurve(AcGiWorldDraw* worldDraw, AcDbMText* mtext, AcDbCurve* curve,
                             const RvRsLabelEntityText* text);
// Its frame and mask along the same path: the longest line plus the margin at both ends, from the
// margin below the text to the margin above it; shape 0 straight ends, any other shape round ends.
// Without a path, rvstDrawMTextBorder.
void rvstDrawMTextBorderAlongCurve(AcGiWorldDraw* worldDraw, AcDbMText* mtext, AcDbCurve* curve,
                                   const RvRsLabelEntityText* text, int shape, double margin, bool drawFrame,
                                   bool drawMask, const AcCmColor& frameColor, AcDbObjectId& frameLinetype,
                                   AcDb::LineWeight frameLineweight, Adesk::UInt8& maskIsBackground,
                                   const AcCmColor& maskColor);

// The colour behind what the draw context draws (null: none), by RGB: white when it generates a plot,
// else the host's background colour of model space (TILEMODE 1) or of the layouts.
AcCmColor rvstBackgroundColor(AcGiWorldDraw* worldDraw);

// The width of the text as a multiline text of that style and height would draw it from the origin,
// along Y when vertical, else along X: the X extent of its box; 0 for an empty text.
double rvstTextWidth(const CString& text, double height, const AcDbObjectId& textStyle, bool vertical);
