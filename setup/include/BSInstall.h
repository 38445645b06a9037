#pragma once
// The product's installation through the Windows Installer (a first installation, a reinstallation of the
// same version, an upgrade of an older one, an administrative installation, or a patch), and the choice of
// the language transform that localises the package's user interface.
#include "SetupContext.h"

// Installation codes beyond the installer's own (0 done, 1602 cancelled, 1603 msi.dll or an entry point
// missing, any other the installer's result; 3010 is a success that needs a restart).
constexpr int kInstallNewerInstalled = 3000;  // a newer version of the product is installed
constexpr int kInstallPrereqsStopped = 3001;  // the prerequisite step of an upgrade did not go on

// "<program folder>\<language id>.mst": the transform file of a language.
std::string TransformPathOf(int languageId);
// Sets the context's language id (LangId in Main, else the user's default language) and, when its
// transform file exists, the transform path; a language of the user falls back to its primary language.
void SelectLanguageTransform(CSetupContext& context);
// The language to try after `languageId` had no transform, 0 for none: the primary language with its
// default sublanguage; for Chinese 1028 or 2052.
int FallbackLangId(int languageId);
// Installs the package or applies the patch of the context; an installation code as above. The upgrade
// question and the patch question, when declined, give 1602. `reboot` is set by the prerequisite step of
// an upgrade.
int BSInstall(CSetupContext& context, bool& reboot);
