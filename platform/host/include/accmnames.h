#pragma once
// The host's colour-name services: the localized standard colour names and the conversions of a typed
// text into a colour (index name, RGB text, colour-book colour). Each conversion returns true and sets
// the colour when it accepts the text, otherwise false with the colour unchanged.
#include "dbcolor.h"

// Entry 0 the ByBlock name, 1-7 the names of index colours 1-7, 8 the ByLayer name.
bool accmGetLocalizedColorNames(const ACHAR* names[9]);
// A number 0-256 (0 ByBlock, 256 ByLayer), blanks around it allowed, or one of the localized names
// (any letter case).
bool accmGetColorFromACIName(AcCmColor& color, const ACHAR* text);
// "r,g,b" with each component 0-255, blanks around the numbers allowed, optionally after "RGB:".
bool accmGetColorFromRGBName(AcCmColor& color, const ACHAR* text);
// A colour of a known colour book (names compared without case); the colour gets its RGB and both names.
bool accmGetColorFromColorBookName(AcCmColor& color, const ACHAR* bookName, const ACHAR* colorName);

// The stand-in's colour books are registered by the runner or a test: adds (or replaces) one colour.
void rvcmAddColorBookColor(const ACHAR* bookName, const ACHAR* colorName, Adesk::UInt8 red, Adesk::UInt8 green,
                           Adesk::UInt8 blue);
void rvcmClearColorBooks();
