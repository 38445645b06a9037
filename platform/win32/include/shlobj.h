#pragma once
// The shell's folder browser, answered like the common dialogs by the scripted answer source: the
// answer's path is the chosen folder (rvMessageBoxes::pushDialogAnswer); the dialog is recorded as
// "folder".
#include "rvmessagebox.h"
#include "windows.h"

struct ITEMIDLIST__ {
  int unused;
};
typedef ITEMIDLIST__* PIDLIST_ABSOLUTE;
typedef const ITEMIDLIST__* PCIDLIST_ABSOLUTE;
typedef PIDLIST_ABSOLUTE LPITEMIDLIST;
typedef PCIDLIST_ABSOLUTE LPCITEMIDLIST;
typedef int(CALLBACK* BFFCALLBACK)(HWND window, UINT message, LPARAM lParam, LPARAM data);

typedef struct _browseinfoW {
  HWND hwndOwner;
  PCIDLIST_ABSOLUTE pidlRoot;
  LPWSTR pszDisplayName;
  LPCWSTR lpszTitle;
  UINT ulFlags;
  BFFCALLBACK lpfn;
  LPARAM lParam;
  int iImage;
} BROWSEINFOW, BROWSEINFO;

#define BIF_RETURNONLYFSDIRS 0x00000001
#define BIF_NEWDIALOGSTYLE 0x00000040
#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2
#define BFFM_SETSTATUSTEXT (WM_USER + 104)
#define BFFM_SETSELECTION (WM_USER + 103)

// The chosen folder as an item list (free it with CoTaskMemFree), or null when the user cancelled. The
// callback hears BFFM_INITIALIZED first, as a program that preselects a folder expects.
PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info);
#define SHBrowseForFolder SHBrowseForFolderW
BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path);
#define SHGetPathFromIDList SHGetPathFromIDListW
void CoTaskMemFree(LPVOID memory);
