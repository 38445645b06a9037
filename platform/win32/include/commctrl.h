/*
 * Declares the constants, structures and image list calls through which a program talks to its
 * controls. A request goes down as a window message whose structure carries a mask saying which
 * fields count. An event comes back to the parent: the newer controls send WM_NOTIFY with a
 * structure that begins with NMHDR, the standard ones WM_COMMAND with a small code. Message
 * numbers have meaning only together with the window class that receives them. Image lists are
 * created first and then handed to list views, headers, trees or extended combo boxes by handle.
 */
#pragma once
// Common controls, headless: list views (report mode), headers, tree views, tool tips, spin buttons,
// progress bars, tab controls and image lists, plus the messages of the standard controls (buttons,
// statics, edits, list boxes, combo boxes). Each control keeps its state as a model and answers its
// messages; it paints into a device context (WM_PAINT, or WM_PRINTCLIENT with a memory DC) with the fixed
// text metric, so that what it drew can be checked by the record or the picture.
#include "windows.h"

#define WC_BUTTON u"Button"
#define WC_STATIC u"Static"
#define WC_EDIT u"Edit"
#define WC_LISTBOX u"ListBox"
#define WC_COMBOBOX u"ComboBox"
#define WC_SCROLLBAR u"ScrollBar"
#define WC_LISTVIEW u"SysListView32"
#define WC_HEADER u"SysHeader32"
#define WC_TREEVIEW u"SysTreeView32"
#define WC_TABCONTROL u"SysTabControl32"
#define WC_COMBOBOXEX u"ComboBoxEx32"
#define TOOLTIPS_CLASS u"tooltips_class32"
#define UPDOWN_CLASS u"msctls_updown32"
#define PROGRESS_CLASS u"msctls_progress32"
#define MSFTEDIT_CLASS u"RICHEDIT50W"
#define RICHEDIT_CLASS u"RichEdit20W"

// Common notifications.
#define NM_FIRST 0U
// NM_FIRST is an unsigned zero, so the subtraction wraps: NM_CLICK is 0xFFFFFFFE. The code in
// NMHDR is unsigned too, and a comparison through a signed or narrower variable would need care.
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)

// Custom draw.
#define CDDS_PREPAINT 0x00000001
#define CDDS_POSTPAINT 0x00000002
#define CDDS_ITEM 0x00010000
#define CDDS_SUBITEM 0x00020000
// The stage is a combination: an item before painting is 0x00010001, and a subitem before painting
// adds CDDS_SUBITEM to give 0x00030001. A handler compares the whole value, because testing the
// CDDS_ITEM bit alone would also match the subitem and post-paint stages.
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDRF_DODEFAULT 0x00000000
#define CDRF_NEWFONT 0x00000002
#define CDRF_SKIPDEFAULT 0x00000004
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
// Equal to CDRF_NOTIFYITEMDRAW on purpose: the stage being answered decides the meaning. Returned
// for CDDS_PREPAINT it asks for item notifications, returned for CDDS_ITEMPREPAINT it asks for
// subitem ones.
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
#define CDIS_SELECTED 0x0001
#define CDIS_FOCUS 0x0010
#define CDIS_HOT 0x0040
typedef struct tagNMCUSTOMDRAWINFO {
  // The header must stay the first field. The receiver gets one pointer in lParam, reads code and
  // sender through NMHDR, and only then casts to the larger structure.
  NMHDR hdr;
  DWORD dwDrawStage;
  HDC hdc;
  RECT rc;
  DWORD_PTR dwItemSpec;
  UINT uItemState;
  LPARAM lItemlParam;
} NMCUSTOMDRAW, *LPNMCUSTOMDRAW;
typedef struct tagNMLVCUSTOMDRAW {
  // The general custom draw part comes first, so the same pointer serves as NMHDR, NMCUSTOMDRAW
  // and this type. The handler changes the colours below in place and the control reads them back
  // after the call.
  NMCUSTOMDRAW nmcd;
  COLORREF clrText;
  COLORREF clrTextBk;
  int iSubItem;
} NMLVCUSTOMDRAW, *LPNMLVCUSTOMDRAW;
typedef struct tagNMTVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText;
  COLORREF clrTextBk;
  int iLevel;
} NMTVCUSTOMDRAW, *LPNMTVCUSTOMDRAW;

// Image lists: pictures are coloured squares (the colour of each image is kept), drawn as an Image call.
struct HIMAGELIST__ {
  // The member carries no data. The structure exists to give the handle a pointer type of its own,
  // so that passing a tree item where an image list is expected fails to compile.
  int unused;
};
typedef HIMAGELIST__* HIMAGELIST;
#define ILC_MASK 0x0001
// The colour depth is written as the number of bits itself: 0x0018 is 24 and 0x0020 is 32.
// ILC_MASK is a separate bit, so it is combined with a depth by OR.
#define ILC_COLOR 0x0000
#define ILC_COLOR4 0x0004
#define ILC_COLOR8 0x0008
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020
#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001
#define ILD_SELECTED 0x0004
#define ILD_FOCUS 0x0004
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// A bitmap is cut into images of the list's width, each taking the colour of the bitmap's first fill.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
// Index -1 stands for no existing image and makes the replace call append; the result is the new
// image's index.
#define ImageList_AddIcon(list, icon) ImageList_ReplaceIcon(list, -1, icon)
BOOL ImageList_Remove(HIMAGELIST list, int index);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int dx, int dy, COLORREF bk, COLORREF fg,
                      UINT style);
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
// Copies (ILCF_MOVE: the destination becomes a copy of the source, which stays) or swaps (ILCF_SWAP) one
// image between two lists or within one; both indexes must exist.
#define ILCF_MOVE 0x00000000
#define ILCF_SWAP 0x00000001
BOOL ImageList_Copy(HIMAGELIST destination, int destinationIndex, HIMAGELIST source, int sourceIndex, UINT flags);
// The colour that stands for an image (for tests); CLR_NONE for a bad index.
COLORREF rvImageColor(HIMAGELIST list, int index);
// An image of a given colour (tests and modules that draw their pictures in code).
int rvImageListAddColor(HIMAGELIST list, COLORREF color);
// The colours of the list view's check box images.
constexpr COLORREF kRvCheckBoxUncheckedColor = RGB(236, 236, 236);
constexpr COLORREF kRvCheckBoxCheckedColor = RGB(0, 120, 215);
// Real images count from 0, so negative numbers are free for special meanings in iImage. This one
// makes the control ask its owner for the index by a display notification, while I_IMAGENONE says
// there is no picture.
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)

// ---------------------------------------------------------------------------------------------------------
// Headers.
#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080
#define HDI_WIDTH 0x0001
// Width and height share one bit because both travel in cxy; the orientation of the header decides
// which of the two it is.
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_IMAGE 0x0020
#define HDI_BITMAP 0x0010
#define HDI_ORDER 0x0080
#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
// HDF_LEFT is zero and cannot be found by a bit test. Mask fmt with this value first, then
// compare: 0x4002 masked gives 2, which is HDF_CENTER with the string bit removed.
#define HDF_JUSTIFYMASK 0x0003
#define HDF_IMAGE 0x0800
#define HDF_OWNERDRAW 0x8000
#define HDF_STRING 0x4000
#define HDF_BITMAP 0x2000
#define HDF_SORTUP 0x0400
#define HDF_BITMAP_ON_RIGHT 0x1000
#define HDF_SORTDOWN 0x0200
typedef struct _HD_ITEMW {
  // Says which of the fields below are valid on a set and wanted on a get. A field whose bit is
  // missing is ignored, so filling it without the bit has no effect.
  UINT mask;
  int cxy;
  LPWSTR pszText;
  HBITMAP hbm;
  // Matters when text is read: pszText then points to the caller's buffer and this is its size in
  // characters, terminator included.
  int cchTextMax;
  int fmt;
  LPARAM lParam;
  int iImage;
  // The position from left to right, which differs from the item's index once columns have been
  // dragged. Subitems follow the index, so dragging leaves the data untouched.
  int iOrder;
  UINT type;
  void* pvFilter;
  UINT state;
} HDITEMW, HDITEM, *LPHDITEMW, *LPHDITEM;
typedef struct _HD_HITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
} HDHITTESTINFO, *LPHDHITTESTINFO;
#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
typedef struct tagNMHEADERW {
  NMHDR hdr;
  int iItem;
  int iButton;
  HDITEMW* pitem;
} NMHEADERW, NMHEADER, *LPNMHEADERW, *LPNMHEADER;
typedef struct _HD_LAYOUT {
  RECT* prc;
  // The structure is defined only near the end of the file. Naming it with the struct keyword is
  // enough here, as a pointer does not need the complete type.
  struct _WINDOWPOS* pwpos;
} HDLAYOUT;
#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_INSERTITEMW (HDM_FIRST + 10)
#define HDM_GETITEMW (HDM_FIRST + 11)
#define HDM_SETITEMW (HDM_FIRST + 12)
// Turns a visible position into an item index. If the order array is {2, 0, 1}, position 0 gives
// index 2, the leftmost column.
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)
// Names without a suffix map to the wide-character forms, in step with the structure names, whose
// unsuffixed aliases are also the wide ones.
#define HDM_INSERTITEM HDM_INSERTITEMW
#define HDM_GETITEM HDM_GETITEMW
#define HDM_SETITEM HDM_SETITEMW
// Wraps to 0xFFFFFED4. The controls' notification blocks start at separate bases (list views 100
// below zero, headers 300, trees 400, tool tips 520, tabs 550, spin buttons 721) and the codes
// defined here do not overlap, so one switch on the code can serve several kinds of control.
#define HDN_FIRST (0U - 300U)
#define HDN_ITEMCHANGINGW (HDN_FIRST - 20)
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)
#define HDN_ITEMCLICKW (HDN_FIRST - 22)
#define HDN_DIVIDERDBLCLICKW (HDN_FIRST - 25)
#define HDN_BEGINTRACKW (HDN_FIRST - 26)
#define HDN_ENDTRACKW (HDN_FIRST - 27)
#define HDN_TRACKW (HDN_FIRST - 28)
#define HDN_BEGINDRAG (HDN_FIRST - 10)
#define HDN_ENDDRAG (HDN_FIRST - 11)
// The narrow codes lie 20 above their wide partners: item changing is HDN_FIRST - 0 here and
// HDN_FIRST - 20 in the wide form. A handler for one does not match the other.
#define HDN_ITEMCHANGINGA (HDN_FIRST - 0)
#define HDN_ITEMCHANGEDA (HDN_FIRST - 1)
#define HDN_ITEMCLICKA (HDN_FIRST - 2)
#define HDN_BEGINTRACKA (HDN_FIRST - 6)
#define HDN_ENDTRACKA (HDN_FIRST - 7)
#define HDN_TRACKA (HDN_FIRST - 8)
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGW
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDW
#define HDN_ITEMCLICK HDN_ITEMCLICKW
#define HDN_BEGINTRACK HDN_BEGINTRACKW
#define HDN_ENDTRACK HDN_ENDTRACKW
#define HDN_TRACK HDN_TRACKW
// The header's height with the fixed font.
constexpr int kRvHeaderHeight = 20;

// ---------------------------------------------------------------------------------------------------------
// List views (report mode; the other views keep their items but draw as a report).
#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
// The view is a number in two bits, not a set of flags. LVS_LIST is 3 and contains the LVS_REPORT
// bit, so a style must be masked with this and then compared; a plain AND with LVS_REPORT would
// also accept a list view in list mode.
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_NOLABELWRAP 0x0080
#define LVS_EDITLABELS 0x0200
// The list holds a count instead of stored items. The owner sets the count with LVM_SETITEMCOUNT
// and supplies contents on LVN_GETDISPINFO, so its data must be changed before the count promises
// more rows.
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000
// Extended styles are a set apart from the window styles above and are set by
// LVM_SETEXTENDEDLISTVIEWSTYLE. The numbers overlap: 1 is grid lines here but LVS_REPORT there, so
// a mix-up compiles and switches on something else.
#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_SUBITEMIMAGES 0x00000002
// Check boxes: switching the style on gives the list a state image list of its own (when it has none) with
// the unchecked box as image 0 and the checked box as image 1 (state image indexes 1 and 2), and every item
// the unchecked box; a click on an item's box, or Space on the focused item, toggles it. Switching the
// style off destroys the state image list the style made.
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_FULLROWSELECT 0x00000020
#define LVS_EX_HEADERDRAGDROP 0x00000010
#define LVS_EX_INFOTIP 0x00000400
#define LVS_EX_LABELTIP 0x00004000
#define LVS_EX_DOUBLEBUFFER 0x00010000

#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000
// Puts a one-based state image index into bits 12 to 15 of the state; index 2, the checked box,
// becomes 0x2000, and 0 means no state image. Four bits hold at most 15, and 16 would give
// 0x10000, outside LVIS_STATEIMAGEMASK.
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)
// A marker, not an address. It tells the control to request the text by LVN_GETDISPINFO when it
// needs it, so code that handles pszText has to compare with it before reading characters.
#define LPSTR_TEXTCALLBACKW ((LPWSTR)-1L)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKW
typedef struct tagLVITEMW {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  // Selects the state bits to be changed; bits outside it keep their value. With state
  // LVIS_SELECTED and a mask of LVIS_SELECTED | LVIS_FOCUSED the item is selected and loses the
  // focus mark.
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
} LVITEMW, LVITEM, LV_ITEM, *LPLVITEMW, *LPLVITEM;

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020
// The alignment and image values equal the header's HDF_ ones (0, 1, 2 and 0x0800), so a column
// format and the format of its header item agree bit for bit in these.
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_IMAGE 0x0800
typedef struct tagLVCOLUMNW {
  UINT mask;
  int fmt;
  int cx;
  LPWSTR pszText;
  int cchTextMax;
  int iSubItem;
  int iImage;
  int iOrder;
} LVCOLUMNW, LVCOLUMN, LV_COLUMN, *LPLVCOLUMNW, *LPLVCOLUMN;

// Zero means no filter. To walk the selected items, start LVM_GETNEXTITEM at -1 with LVNI_SELECTED
// and pass each result back as the next start until -1 returns. The search begins after the given
// index, so deleting items on the way shifts what follows.
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200

#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
// Shares 0x0008 with LVHT_ONITEMSTATEICON, so a test against LVHT_ONITEM also passes for a point
// above the list. Look at iItem first: it is -1 when no item was hit.
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
typedef struct tagLVHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
  int iSubItem;
  int iGroup;
} LVHITTESTINFO, *LPLVHITTESTINFO;

// For LVM_GETITEMRECT the code is written into the left member of the RECT before the message is
// sent, and the rectangle then comes back in the same structure. An uninitialised left would ask
// for an arbitrary part.
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

typedef struct tagLVFINDINFOW {
  UINT flags;
  LPCWSTR psz;
  LPARAM lParam;
  POINT pt;
  UINT vkDirection;
} LVFINDINFOW, LVFINDINFO;
#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_PARTIAL 0x0008

// Returns negative, zero or positive like a string comparison. Under LVM_SORTITEMS the first two
// arguments are the items' lParam values, under LVM_SORTITEMSEX their current indexes; the third
// is the value passed with the message.
typedef int(CALLBACK* PFNLVCOMPARE)(LPARAM, LPARAM, LPARAM);

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_SETCOLUMNORDERARRAY (LVM_FIRST + 58)
#define LVM_GETCOLUMNORDERARRAY (LVM_FIRST + 59)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_FINDITEMW (LVM_FIRST + 83)
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_SETCOLUMNW (LVM_FIRST + 96)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
#define LVM_GETITEMTEXTW (LVM_FIRST + 115)
#define LVM_SETITEMTEXTW (LVM_FIRST + 116)
#define LVM_EDITLABELW (LVM_FIRST + 118)
#define LVM_SORTITEMSEX (LVM_FIRST + 81)
#define LVM_GETITEM LVM_GETITEMW
#define LVM_SETITEM LVM_SETITEMW
#define LVM_INSERTITEM LVM_INSERTITEMW
#define LVM_FINDITEM LVM_FINDITEMW
#define LVM_GETCOLUMN LVM_GETCOLUMNW
#define LVM_SETCOLUMN LVM_SETCOLUMNW
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNW
#define LVM_GETITEMTEXT LVM_GETITEMTEXTW
#define LVM_SETITEMTEXT LVM_SETITEMTEXTW
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

#define LVN_FIRST (0U - 100U)
// Sent before the change, and a nonzero answer refuses it. LVN_ITEMCHANGED follows once the new
// state is in place.
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_BEGINDRAG (LVN_FIRST - 9)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#define LVN_BEGINLABELEDITW (LVN_FIRST - 75)
#define LVN_ENDLABELEDITW (LVN_FIRST - 76)
#define LVN_GETDISPINFOW (LVN_FIRST - 77)
#define LVN_GETINFOTIPW (LVN_FIRST - 58)
#define LVN_GETDISPINFO LVN_GETDISPINFOW
#define LVN_BEGINLABELEDIT LVN_BEGINLABELEDITW
#define LVN_ENDLABELEDIT LVN_ENDLABELEDITW
typedef struct tagNMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  // Compare with uNewState to find out what happened: old 0x0001 and new 0x0003 differ in
  // LVIS_SELECTED, so a focused item became selected. One user action can send several such
  // notifications, for the item left and the item entered.
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
} NMLISTVIEW, NM_LISTVIEW, *LPNMLISTVIEW;
typedef struct tagNMITEMACTIVATE {
  // The fields run in the same order as in NMLISTVIEW, with uKeyFlags added at the end, so a
  // handler may read this structure through an NMLISTVIEW pointer. Keep the two in step.
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
} NMITEMACTIVATE, *LPNMITEMACTIVATE;
typedef struct tagLVDISPINFOW {
  NMHDR hdr;
  // Works in both directions: the mask, item and subitem tell what is wanted, and the handler
  // writes the answer into the same structure. Text goes into the buffer at pszText, within
  // cchTextMax, or pszText is pointed at a string that outlives the call.
  LVITEMW item;
} NMLVDISPINFOW, LV_DISPINFO, NMLVDISPINFO;
typedef struct tagLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
} NMLVKEYDOWN, *LPNMLVKEYDOWN;
// The row height of a report list with the fixed font.
constexpr int kRvListRowHeight = 17;

// ---------------------------------------------------------------------------------------------------------
// Tree views.
struct HTREEITEM__ {
  int unused;
};
typedef HTREEITEM__* HTREEITEM;
// The special handles are small negative numbers, widened with their sign to pointer size, so they
// sit at the very top of the address range: with 64 bits TVI_ROOT is 0xFFFFFFFFFFFF0000 and the
// next three follow it by one each. They must be compared for before a handle is treated as an
// item.
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)
#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_CHECKBOXES 0x0100
#define TVS_FULLROWSELECT 0x1000
#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIS_SELECTED 0x0002
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_STATEIMAGEMASK 0xF000
typedef struct tagTVITEMW {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  // A nonzero value lets an item show its expand button before it has any children. That allows a
  // branch to be filled when TVN_ITEMEXPANDING arrives.
  int cChildren;
  LPARAM lParam;
} TVITEMW, TVITEM, TV_ITEM, *LPTVITEMW, *LPTVITEM;
typedef struct tagTVINSERTSTRUCTW {
  HTREEITEM hParent;
  // A sibling under hParent to insert behind, or one of TVI_FIRST, TVI_LAST and TVI_SORT for a
  // place.
  HTREEITEM hInsertAfter;
  TVITEMW item;
} TVINSERTSTRUCTW, TVINSERTSTRUCT, *LPTVINSERTSTRUCTW, *LPTVINSERTSTRUCT;
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
// Both bits together, 1 | 2. An action is therefore compared for equality after masking, since an
// AND with TVE_EXPAND is also nonzero for a toggle.
#define TVE_TOGGLE 0x0003
#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
// Together with TVGN_NEXT this walks a branch: take the child of the parent, then the next of each
// item until null. Fetch the next handle before deleting the current item, because its handle is
// gone afterwards.
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
// Adds up to 0x0046. The expand button, the indent and the space to the right stay out, so a click
// that opens a branch does not count as a click on the item.
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
typedef struct tagTVHITTESTINFO {
  POINT pt;
  UINT flags;
  HTREEITEM hItem;
} TVHITTESTINFO, *LPTVHITTESTINFO;
#define TVSIL_NORMAL 0
#define TVSIL_STATE 2
#define TV_FIRST 0x1100
#define TVM_INSERTITEMW (TV_FIRST + 50)
#define TVM_DELETEITEM (TV_FIRST + 1)
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_GETITEMRECT (TV_FIRST + 4)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_GETINDENT (TV_FIRST + 6)
#define TVM_SETINDENT (TV_FIRST + 7)
#define TVM_GETIMAGELIST (TV_FIRST + 8)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_GETITEMW (TV_FIRST + 62)
#define TVM_SETITEMW (TV_FIRST + 63)
#define TVM_HITTEST (TV_FIRST + 17)
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_SORTCHILDREN (TV_FIRST + 19)
#define TVM_GETVISIBLECOUNT (TV_FIRST + 16)
#define TVM_GETITEMHEIGHT (TV_FIRST + 28)
#define TVM_SETBKCOLOR (TV_FIRST + 29)
#define TVM_SETTEXTCOLOR (TV_FIRST + 30)
#define TVM_GETITEMSTATE (TV_FIRST + 39)
#define TVM_INSERTITEM TVM_INSERTITEMW
#define TVM_GETITEM TVM_GETITEMW
#define TVM_SETITEM TVM_SETITEMW
#define TVN_FIRST (0U - 400U)
// Sent before the selection moves; a nonzero answer keeps the old item. TVN_SELCHANGED comes
// afterwards and can no longer prevent it.
#define TVN_SELCHANGINGW (TVN_FIRST - 50)
#define TVN_SELCHANGEDW (TVN_FIRST - 51)
#define TVN_GETDISPINFOW (TVN_FIRST - 52)
#define TVN_ITEMEXPANDINGW (TVN_FIRST - 54)
#define TVN_ITEMEXPANDEDW (TVN_FIRST - 55)
#define TVN_DELETEITEMW (TVN_FIRST - 58)
#define TVN_KEYDOWN (TVN_FIRST - 12)
#define TVN_SELCHANGING TVN_SELCHANGINGW
#define TVN_SELCHANGED TVN_SELCHANGEDW
#define TVN_ITEMEXPANDING TVN_ITEMEXPANDINGW
#define TVN_ITEMEXPANDED TVN_ITEMEXPANDEDW
#define TVN_DELETEITEM TVN_DELETEITEMW
#define TVN_GETDISPINFO TVN_GETDISPINFOW
// The value in the action field when neither mouse nor keyboard caused the change, as when the
// program itself selects an item. Handlers use it to tell their own selections from the user's.
#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002
typedef struct tagNMTREEVIEWW {
  NMHDR hdr;
  UINT action;
  // For TVN_DELETEITEM this is the item that goes away, with its handle and lParam. An object the
  // owner hung on lParam is released there, as the last chance to reach it.
  TVITEMW itemOld;
  TVITEMW itemNew;
  POINT ptDrag;
} NMTREEVIEWW, NMTREEVIEW, *LPNMTREEVIEWW, *LPNMTREEVIEW;
// The row height and indent of a tree with the fixed font.
constexpr int kRvTreeRowHeight = 16;
constexpr int kRvTreeIndent = 19;

// ---------------------------------------------------------------------------------------------------------
// Tool tips.
#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02
#define TTF_IDISHWND 0x0001
// Lets the tool tip watch the tool's mouse messages by itself. Without it the owner has to pass
// them on with TTM_RELAYEVENT, or no tip appears.
#define TTF_SUBCLASS 0x0010
#define TTF_TRANSPARENT 0x0100
typedef struct tagTOOLINFOW {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  // Identifies the tool together with hwnd; with TTF_IDISHWND it holds a window handle instead of
  // a number. Later messages for the same tool must repeat the same pair.
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPWSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
} TOOLINFOW, TOOLINFO, TTTOOLINFOW, *LPTOOLINFOW;
// Messages counted from WM_USER are private to a window class and collide between classes: WM_USER
// + 3 sets a delay here, moves a progress bar and fetches the images of an extended combo box.
// List views, trees, headers and tabs have bases of their own from 0x1000 to 0x1300.
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_ADDTOOLW (WM_USER + 50)
#define TTM_DELTOOLW (WM_USER + 51)
#define TTM_NEWTOOLRECTW (WM_USER + 52)
#define TTM_GETTOOLINFOW (WM_USER + 53)
#define TTM_SETTOOLINFOW (WM_USER + 54)
#define TTM_GETTEXTW (WM_USER + 56)
#define TTM_UPDATETIPTEXTW (WM_USER + 57)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_POP (WM_USER + 28)
#define TTM_POPUP (WM_USER + 34)
#define TTM_UPDATE (WM_USER + 29)
#define TTM_ADDTOOL TTM_ADDTOOLW
#define TTM_DELTOOL TTM_DELTOOLW
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTW
#define TTM_GETTEXT TTM_GETTEXTW
#define TTN_FIRST (0U - 520U)
#define TTN_GETDISPINFOW (TTN_FIRST - 10)
#define TTN_NEEDTEXTW TTN_GETDISPINFOW
#define TTN_NEEDTEXTA (TTN_FIRST - 0)
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)
#define TTN_NEEDTEXT TTN_NEEDTEXTW
typedef struct tagNMTTDISPINFOW {
  NMHDR hdr;
  LPWSTR lpszText;
  // Room for 79 characters and the terminator. Longer text is given by pointing lpszText at a
  // buffer that stays valid after the handler returns, so not at a local array.
  WCHAR szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
} NMTTDISPINFOW, TOOLTIPTEXTW, TOOLTIPTEXT, *LPNMTTDISPINFOW;

// ---------------------------------------------------------------------------------------------------------
// Spin buttons, progress bars, tab controls.
#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080
// Packs both limits into one lParam as 16-bit halves, the upper limit in the low half. Ranges
// outside 16 bits need UDM_SETRANGE32, which takes the lower limit in wParam and the upper in
// lParam.
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#define UDN_FIRST (0U - 721U)
// Sent before the position moves, with the present value in iPos and the proposed step in iDelta:
// 5 and 1 would lead to 6. The handler may change iDelta, or return nonzero to stop the move.
#define UDN_DELTAPOS (UDN_FIRST - 1)
typedef struct _NM_UPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
} NMUPDOWN, *LPNMUPDOWN;

#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
// Takes the two limits as separate full integers, where PBM_SETRANGE squeezes them into 16-bit
// halves of lParam.
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)
typedef struct {
  int iLow;
  int iHigh;
} PBRANGE, *PPBRANGE;

#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
// Not the 0x0004 of LVIF_PARAM and TVIF_PARAM, although the text and image bits do agree. A mask
// copied from list view code would leave lParam unused.
#define TCIF_PARAM 0x0008
typedef struct tagTCITEMW {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMW, TCITEM, *LPTCITEMW;
#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMW (TCM_FIRST + 60)
#define TCM_SETITEMW (TCM_FIRST + 61)
#define TCM_INSERTITEMW (TCM_FIRST + 62)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_HITTEST (TCM_FIRST + 13)
// wParam gives the direction: nonzero computes the window rectangle that surrounds a wanted
// display area, zero the display area left inside a given window rectangle. The RECT is changed in
// place.
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
#define TCM_INSERTITEM TCM_INSERTITEMW
#define TCM_GETITEM TCM_GETITEMW
#define TCM_SETITEM TCM_SETITEMW
#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
// Comes while the old tab is still current, so the page can be checked or saved; a nonzero answer
// keeps it. TCN_SELCHANGE arrives with the new tab already selected.
#define TCN_SELCHANGING (TCN_FIRST - 2)
typedef struct tagTCHITTESTINFO {
  POINT pt;
  UINT flags;
} TCHITTESTINFO;
#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEM 0x0006

// ---------------------------------------------------------------------------------------------------------
// Standard controls.
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_CHECKBOX 0x0002
#define BS_AUTOCHECKBOX 0x0003
#define BS_RADIOBUTTON 0x0004
#define BS_3STATE 0x0005
#define BS_AUTO3STATE 0x0006
#define BS_GROUPBOX 0x0007
#define BS_AUTORADIOBUTTON 0x0009
#define BS_OWNERDRAW 0x000B
// Button types are numbers, not flags, and need masking before an equality test. BS_GROUPBOX is 7
// and contains all bits of BS_AUTOCHECKBOX, which is 3, so an AND would confuse them.
#define BS_TYPEMASK 0x000F
#define BS_LEFT 0x0100
#define BS_RIGHT 0x0200
// Both alignment bits at once: check 0x0300 as a whole, as centred text would otherwise pass for
// left or right.
#define BS_CENTER 0x0300
#define BS_ICON 0x0040
#define BS_BITMAP 0x0080
#define BS_FLAT 0x8000
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
// BM_GETSTATE returns this next to the check state, which fills the two lowest bits. A result of
// 0x000D means checked, pushed and focused; mask with 3 before comparing with BST_CHECKED.
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7
// Menu commands also arrive in WM_COMMAND with a zero code. They are told apart by lParam, which
// holds the control's window for a button and null for a menu.
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7

#define SS_LEFT 0x0000
#define SS_CENTER 0x0001
#define SS_RIGHT 0x0002
#define SS_ICON 0x0003
#define SS_BLACKRECT 0x0004
#define SS_LEFTNOWORDWRAP 0x000C
#define SS_ETCHEDHORZ 0x0010
#define SS_OWNERDRAW 0x000D
#define SS_BITMAP 0x000E
#define SS_TYPEMASK 0x001F
// Without this style a static control sends its parent no click notifications, so the STN_ codes
// below stay silent.
#define SS_NOTIFY 0x0100
#define SS_CENTERIMAGE 0x0200
#define SS_SUNKEN 0x1000
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173
#define STN_CLICKED 0
#define STN_DBLCLK 1

#define ES_LEFT 0x0000
#define ES_CENTER 0x0001
#define ES_RIGHT 0x0002
#define ES_MULTILINE 0x0004
#define ES_UPPERCASE 0x0008
#define ES_LOWERCASE 0x0010
#define ES_PASSWORD 0x0020
#define ES_AUTOVSCROLL 0x0040
#define ES_AUTOHSCROLL 0x0080
#define ES_NOHIDESEL 0x0100
#define ES_READONLY 0x0800
#define ES_WANTRETURN 0x1000
#define ES_NUMBER 0x2000
#define EM_GETSEL 0x00B0
// Start 0 with end -1 selects the whole text; a start of -1 removes the selection.
#define EM_SETSEL 0x00B1
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
// Expects a character index within the line, not the line number. Convert first with EM_LINEINDEX;
// passing 3 directly would measure the line that contains character 3.
#define EM_LINELENGTH 0x00C1
// Replaces the selected text, or inserts at the caret when nothing is selected. To append, move
// both ends of the selection to the end of the text first.
#define EM_REPLACESEL 0x00C2
// The first WORD of the buffer must hold its size in characters before the call. The copied line
// has no terminator, so the caller adds one at the returned length.
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_LINEFROMCHAR 0x00C9
#define EM_EMPTYUNDOBUFFER 0x00CD
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5
#define EM_SETMARGINS 0x00D3
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
// Sent before the changed text is shown, EN_CHANGE after it. A handler that sets the text again
// from either one triggers further notifications and needs a guard against recursion.
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

#define LBS_NOTIFY 0x0001
#define LBS_SORT 0x0002
#define LBS_MULTIPLESEL 0x0008
#define LBS_OWNERDRAWFIXED 0x0010
// An owner-drawn list without this style keeps just the value passed as its string, and LB_GETTEXT
// then hands that value back instead of characters.
#define LBS_HASSTRINGS 0x0040
#define LBS_EXTENDEDSEL 0x0800
#define LBS_NOINTEGRALHEIGHT 0x0100
#define LB_OKAY 0
// Index 0 is a valid first entry, so results are compared with this value and not tested for zero.
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
// With LBS_SORT the entry lands at its sorted place, while LB_INSERTSTRING does not sort. Use the
// returned index for a following LB_SETITEMDATA; the last position may belong to another entry.
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
// The message carries no buffer size. Ask LB_GETTEXTLEN first and provide one character more for
// the terminator.
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_SETITEMHEIGHT 0x01A0
#define LB_GETITEMHEIGHT 0x01A1
// Matches the whole string, without regard to case; LB_FINDSTRING is content with a matching
// beginning.
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_ITEMFROMPOINT 0x01A9
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

#define CBS_SIMPLE 0x0001
#define CBS_DROPDOWN 0x0002
// The value 3 contains both CBS_SIMPLE and CBS_DROPDOWN, so mask the style with 3 and compare.
// This kind has no edit field, and the text is that of the selected entry.
#define CBS_DROPDOWNLIST 0x0003
#define CBS_OWNERDRAWFIXED 0x0010
#define CBS_OWNERDRAWVARIABLE 0x0020
#define CBS_AUTOHSCROLL 0x0040
#define CBS_SORT 0x0100
#define CBS_HASSTRINGS 0x0200
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#define CB_OKAY 0
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_FINDSTRINGEXACT 0x0158
#define CB_GETDROPPEDSTATE 0x0157
#define CB_GETDROPPEDWIDTH 0x015F
#define CB_SETDROPPEDWIDTH 0x0160
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
// The numbering departs from the list box codes, where 3 is a cancelled selection and focus is 4.
// The sending control must be known before the code is interpreted.
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// Extended combo boxes.
#define CBEIF_TEXT 0x0001
#define CBEIF_IMAGE 0x0002
#define CBEIF_SELECTEDIMAGE 0x0004
#define CBEIF_OVERLAY 0x0008
#define CBEIF_INDENT 0x0010
#define CBEIF_LPARAM 0x0020
typedef struct tagCOMBOBOXEXITEMW {
  UINT mask;
  // On insertion -1 appends at the end; for getting and setting, -1 names the item in the edit
  // field.
  INT_PTR iItem;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int iOverlay;
  int iIndent;
  LPARAM lParam;
} COMBOBOXEXITEMW, COMBOBOXEXITEM, *PCOMBOBOXEXITEMW;
#define CBEM_INSERTITEMW (WM_USER + 11)
#define CBEM_SETIMAGELIST (WM_USER + 2)
#define CBEM_GETIMAGELIST (WM_USER + 3)
// The plain combo box message serves here too, so deletion needs no number from the WM_USER range.
#define CBEM_DELETEITEM CB_DELETESTRING
#define CBEM_GETCOMBOCONTROL (WM_USER + 6)
#define CBEM_GETEDITCONTROL (WM_USER + 7)
#define CBEM_SETITEMW (WM_USER + 12)
#define CBEM_GETITEMW (WM_USER + 13)
#define CBEM_INSERTITEM CBEM_INSERTITEMW
#define CBEM_SETITEM CBEM_SETITEMW
#define CBEM_GETITEM CBEM_GETITEMW

void InitCommonControls();
typedef struct tagINITCOMMONCONTROLSEX {
  // Must be set to the size of the structure before InitCommonControlsEx is called; it is how the
  // callee knows which layout it was given.
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX;
#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

// ---------------------------------------------------------------------------------------------------------
// Header layout, more tree styles, the bottom-aligned scroll bar control and list-view background images.
typedef struct _WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
} WINDOWPOS, *LPWINDOWPOS;
// Fills pwpos with the header's place at the top of prc (height kRvHeaderHeight) and moves prc's top below it.
#define HDM_LAYOUT (HDM_FIRST + 5)
#define TVS_NOTOOLTIPS 0x0080
#define TVS_TRACKSELECT 0x0200
#define TVS_NOHSCROLL 0x8000
#define SBS_BOTTOMALIGN 0x0004
typedef struct tagLVBKIMAGEW {
  // Tells whether the picture comes from hbm or from the name in pszImage, and how it is placed;
  // the two offsets are percentages of the control's area, not pixels.
  ULONG ulFlags;
  HBITMAP hbm;
  LPWSTR pszImage;
  UINT cchImageMax;
  int xOffsetPercent;
  int yOffsetPercent;
} LVBKIMAGEW, *LPLVBKIMAGEW;
