#pragma once
// The ids of the setup program's texts (SetupTexts.h).
#include "winansi.h"

// String ids (what each text is for, and what its %s placeholders receive).
constexpr UINT IDS_SETUP_NAME = 128;             // the program's name; never shown
constexpr UINT IDS_PREREQ_HEADER = 129;          // header of the prerequisite dialog: product name
constexpr UINT IDS_INSTALL_BUTTON = 130;         // OK button of the prerequisite dialog
constexpr UINT IDS_CANCEL_BUTTON = 131;          // Cancel button of both dialogs
constexpr UINT IDS_SETUP_CAPTION = 132;          // caption: product name, product version
constexpr UINT IDS_FILE_NOT_FOUND = 133;         // a package or prerequisite file not found: path
constexpr UINT IDS_PREREQ_FAILED = 134;          // a prerequisite command failed: command
constexpr UINT IDS_ERROR_CAPTION = 135;          // caption of every error box
constexpr UINT IDS_INSTALLING_WAIT = 136;        // status while a prerequisite runs: name
constexpr UINT IDS_USAGE = 137;                  // the usage box
constexpr UINT IDS_USAGE_CAPTION = 138;          // caption of the usage box
constexpr UINT IDS_WINDOWS_UNSUPPORTED = 139;    // Windows older than version 5: name, version
constexpr UINT IDS_ADMIN_REQUIRED = 140;         // the user is no administrator
constexpr UINT IDS_BAD_PACKAGE_TYPE = 141;       // an invalid MsiType: the type
constexpr UINT IDS_INTERNAL_ERROR = 142;         // an installation failed
constexpr UINT IDS_NEWER_INSTALLED = 143;        // a newer version is installed
constexpr UINT IDS_UPGRADE_QUESTION = 144;       // the upgrade question
constexpr UINT IDS_REBOOT_QUESTION = 145;        // the restart question
constexpr UINT IDS_PATCH_QUESTION = 146;         // the patch question: version target, product name
constexpr UINT IDS_PATCH_NOT_APPLICABLE = 147;   // the patch does not apply
constexpr UINT IDS_RECHECK_BUTTON = 148;         // OK button of the download dialog
constexpr UINT IDS_DOWNLOAD_CAPTION = 149;       // caption of the download dialog
constexpr UINT IDS_DOWNLOAD_BODY = 150;          // body of the download dialog: component name twice
constexpr UINT IDS_DOWNLOAD_LINK = 151;          // link of the download dialog: component name
constexpr UINT IDS_PROPERTIES_UNREADABLE = 152;  // the package's properties cannot be read: path
constexpr UINT IDS_X64_PACKAGE_ON_X86 = 153;     // a 64-bit package on 32-bit Windows
constexpr UINT IDS_X86_ONLY_PACKAGE = 154;       // Os32Need on 64-bit Windows
constexpr UINT IDS_FAILED_PREREQS_HEAD = 155;    // head of the failed-prerequisites question
constexpr UINT IDS_UPDATE_CAPTION = 156;         // caption of the patch question: product name
constexpr UINT IDS_FAILED_PREREQ_ITEM = 157;     // one failed prerequisite: name
constexpr UINT IDS_FAILED_PREREQS_TAIL = 158;    // tail of the failed-prerequisites question
constexpr UINT IDS_MAIL_QUESTION = 159;          // the mail question: log path, address
constexpr UINT IDS_OFFICE_X32_FOUND = 199;       // a 32-bit Office 2010 on 64-bit Windows: product name
constexpr UINT IDS_STEPS_HEADER = 1006;          // header of the prerequisite dialog listing steps: product name
constexpr UINT IDS_INSTALL_STEP = 1007;          // prefix of an install step
constexpr UINT IDS_UNINSTALL_STEP = 1008;        // prefix of an uninstall step
constexpr UINT IDS_CONTINUE_BUTTON = 1009;       // OK button of the dialog listing steps
