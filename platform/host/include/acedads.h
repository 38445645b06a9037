#pragma once
// Editor services of the result-buffer interface: system variables and prompts.
#include "acutads.h"
#include "adsdef.h"

// Reads a system variable into result, typed as the host gives it (RTSHORT for integer variables,
// RTREAL, RTSTR, RTPOINT or RT3DPOINT); a text is the caller's to free with acutDelString. RTNORM, or
// RTERROR for an unknown name or a null argument.
int acedGetVar(const ACHAR* sym, struct resbuf* result);
// Sets a system variable. RTNORM; RTERROR for an unknown or read-only name, a value of the wrong
// type or out of range.
int acedSetVar(const ACHAR* sym, const struct resbuf* val);
// Shows the command prompt again (nothing to do here).
void acedPostCommandPrompt();
