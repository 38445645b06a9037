#pragma once
// The texts that the setup program shows (message boxes, captions, buttons, the usage text) are string
// resources in two tables with the same ids: a neutral one in English and a Russian one (language 1049).
// They are loaded in the user-interface language and given in the ANSI code page; log lines are no
// resources and are always English.
#include <initializer_list>
#include <string>

#include "SetupStringIds.h"

// The text of `id` in the UI language, in the ANSI code page, loaded whole whatever its length. The first
// call fixes the UI language to the user's default language for the rest of the run: a Russian user
// (1049) sees the Russian texts, every other user the English ones.
std::string LoadResString(UINT id);

// LoadResString(id) with each %s replaced by the next argument in turn ("%%" stands for one "%"); a
// placeholder without an argument becomes empty.
std::string FormatResString(UINT id, std::initializer_list<std::string> arguments);

// The lookup behind LoadResString: the text of `id` in the table of exactly that language, else the
// neutral one, converted to the ANSI code page, cut to size-1 bytes and terminated. Null when the id is in
// neither table or its text is empty.
char* LoadStringForLanguage(LANGID language, UINT id, char* buffer, int size);

// The UI language, fixed at the first load.
LANGID ResourceLanguage();
// Forgets the UI language, as a new run of the program starts without one.
void ResetResourceLanguage();

// The module whose resources the setup program loads.
HINSTANCE SetupResourceModule();
