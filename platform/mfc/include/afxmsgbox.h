#pragma once
// AfxMessageBox: a message box with the application's name as caption, answered by the scripted answer
// source of rvmessagebox.h.
#include "afxstr.h"

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is string `promptId` of the resource chain.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
// The caption: the host program's file title unless set.
LPCTSTR AfxGetAppName();
void rvAfxSetAppName(LPCTSTR name);
