// The prerequisite dialog and the download dialog run by a scripted user: what they show, what the user
// selects, what is installed and reported, and pictures of both.
#include <sys/stat.h>

#include "PrereqInstall.h"
#include "SetupDialogs.h"
#include "SetupTestFixture.h"
#include "rvgdi.h"
#include "rvpeimage.h"
#include "shellapi.h"

namespace {

class PrereqDialog : public SetupRun {
protected:
  void SetUp() override {
    SetupRun::SetUp();
    rvUi::clear();
    rvClearShellCalls();
    g_SetupContext.uiLevel = kUILevelFull;
    g_SetupContext.productName = "P";
    g_SetupContext.productVersion = "2.0";
    g_SetupContext.logPath = windowsPath("setup.log");
  }
  void TearDown() override {
    rvUi::clear();
    SetupRun::TearDown();
  }
  // An entry whose command leaves a mark (and ends with `code`) and whose condition is that mark.
  CPrereqItem entry(const std::string& name, int selection, int code = 0) const {
    const std::string mark = osPath(name + ".done");
    writeBytes(osPath(name + ".exe"), "#!/bin/sh\necho x > '" + mark + "'\nexit " + std::to_string(code) + "\n");
    ::chmod(osPath(name + ".exe").c_str(), 0755);
    writeBytes(osPath(name + ".check"), "#!/bin/sh\n[ -e '" + mark + "' ] && exit 1\nexit 0\n");
    ::chmod(osPath(name + ".check").c_str(), 0755);
    CPrereqItem item;
    item.name = name;
    item.instPath = windowsPath(name + ".exe");
    item.runExeCond = windowsPath(name + ".check");
    item.adminNeed = 0;
    item.selection = selection;
    return item;
  }
  static HIMAGELIST imageListOf(CListCtrl& list, int kind) {
    return reinterpret_cast<HIMAGELIST>(::SendMessageW(list.m_hWnd, LVM_GETIMAGELIST, WPARAM(kind), 0));
  }
  bool installed(const std::string& name) const { return std::filesystem::exists(osPath(name + ".done")); }
  static std::string itemText(CWnd* dialog, UINT id) {
    char text[1024] = {};
    GetWindowTextA(::GetDlgItem(dialog->m_hWnd, int(id)), text, sizeof text);
    return text;
  }
  static std::string windowText(CWnd* dialog) {
    char text[1024] = {};
    GetWindowTextA(dialog->m_hWnd, text, sizeof text);
    return text;
  }
  // The dialog and its controls drawn into one picture, written as a PNG into pictures/ of the build tree.
  static void writeDialogPicture(CWnd* dialog, const char* name) {
    RECT client;
    ::GetClientRect(dialog->m_hWnd, &client);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(memory, &client, face);
    for (HWND child = GetWindow(dialog->m_hWnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsWindowVisible(child)) continue;
      RECT r;
      ::GetWindowRect(child, &r);
      POINT corner{r.left, r.top};
      ::ScreenToClient(dialog->m_hWnd, &corner);
      SetViewportOrgEx(memory, corner.x, corner.y, nullptr);
      SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    }
    SetViewportOrgEx(memory, 0, 0, nullptr);
    SelectObject(memory, old);
    std::filesystem::create_directories("pictures");
    const RvGdiRecording* picture = rvBitmapPicture(bitmap);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(rvGdiWritePng(*picture, std::string("pictures/") + name));
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
};

TEST_F(PrereqDialog, MandatoryComponentsShowNoCheckImagesAndAreAllInstalled) {
  CPrereqList list{entry("runtime", CPrereqItem::kNotOptional), entry("driver", CPrereqItem::kNotOptional)};
  CMainDlg dialog(list);
  bool checkImages = true;
  std::string header, ok, cancel, caption;
  int rows = 0;
  rvUi::push(rvUi::run("look", [&](CWnd* d) {
    checkImages = dialog.HasCheckImages();
    header = itemText(d, IDC_PREREQ_HEADER);
    ok = itemText(d, IDOK);
    cancel = itemText(d, IDCANCEL);
    caption = windowText(d);
    rows = dialog.List().GetItemCount();
    EXPECT_EQ(imageListOf(dialog.List(), LVSIL_SMALL), nullptr);
  }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogContinue);
  EXPECT_FALSE(checkImages);
  EXPECT_EQ(header, "P requires the following components to be installed:");
  EXPECT_EQ(ok, "&Install");
  EXPECT_EQ(cancel, "&Cancel");
  EXPECT_EQ(caption, "P (2.0) Setup");
  EXPECT_EQ(rows, 2);
  EXPECT_TRUE(installed("runtime"));
  EXPECT_TRUE(installed("driver"));
  EXPECT_TRUE(rvMessageBoxes::records().empty());
}

TEST_F(PrereqDialog, ADeselectedOptionalComponentIsNeitherInstalledNorReported) {
  CPrereqList list{entry("runtime", CPrereqItem::kNotOptional), entry("viewer", CPrereqItem::kOptionalSelected),
                   entry("samples", CPrereqItem::kOptionalUnselected)};
  CMainDlg dialog(list);
  std::vector<int> images;
  rvUi::push(rvUi::run("images", [&](CWnd*) {
    for (int i = 0; i < 3; ++i) images.push_back(dialog.List().ItemImage(i));
    // The check images are the list view's own check boxes, and the view keeps no state images.
    HIMAGELIST checks = dialog.CheckImageList();
    EXPECT_EQ(rvImageColor(checks, CMainDlg::kImageUnchecked), kRvCheckBoxUncheckedColor);
    EXPECT_EQ(rvImageColor(checks, CMainDlg::kImageChecked), kRvCheckBoxCheckedColor);
    EXPECT_EQ(imageListOf(dialog.List(), LVSIL_STATE), nullptr);
    EXPECT_EQ(imageListOf(dialog.List(), LVSIL_SMALL), checks);
  }));
  rvUi::push(rvUi::clickListRow(IDC_PREREQ_LIST, 1));  // the viewer is deselected
  rvUi::push(rvUi::clickListRow(IDC_PREREQ_LIST, 0));  // a mandatory component stays
  rvUi::push(rvUi::run("after clicks", [&](CWnd*) {
    for (int i = 0; i < 3; ++i) images.push_back(dialog.List().ItemImage(i));
  }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogContinue);
  const std::vector<int> expected{CMainDlg::kImageFixed, CMainDlg::kImageChecked,   CMainDlg::kImageUnchecked,
                                  CMainDlg::kImageFixed, CMainDlg::kImageUnchecked, CMainDlg::kImageUnchecked};
  EXPECT_EQ(images, expected);
  EXPECT_TRUE(installed("runtime"));
  EXPECT_FALSE(installed("viewer"));
  EXPECT_FALSE(installed("samples"));
  EXPECT_TRUE(rvMessageBoxes::records().empty());  // no question about what was left out
}

TEST_F(PrereqDialog, SpaceTogglesTheItemWithTheSelectionMark) {
  CPrereqList list{entry("samples", CPrereqItem::kOptionalUnselected),
                   entry("viewer", CPrereqItem::kOptionalUnselected)};
  CMainDlg dialog(list);
  rvUi::push(rvUi::focusControl(IDC_PREREQ_LIST));
  rvUi::push(rvUi::pressKey(VK_DOWN));  // the first item gets the selection mark
  rvUi::push(rvUi::pressKey(VK_SPACE));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogContinue);
  EXPECT_TRUE(installed("samples"));
  EXPECT_FALSE(installed("viewer"));
}

TEST_F(PrereqDialog, UninstallStepsChangeTheHeaderTheButtonAndTheItems) {
  CPrereqList list{entry("old", CPrereqItem::kNotOptional), entry("runtime", CPrereqItem::kNotOptional)};
  list[0].isUninstall = 1;
  list[0].name = "Old tool";
  CMainDlg dialog(list);
  std::string header, ok;
  std::vector<std::string> rows;
  rvUi::push(rvUi::run("look", [&](CWnd* d) {
    header = itemText(d, IDC_PREREQ_HEADER);
    ok = itemText(d, IDOK);
    for (int i = 0; i < 2; ++i) rows.push_back(rv::toCp1251(dialog.List().GetItemText(i, 0).GetString()));
  }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogContinue);
  EXPECT_EQ(header, "P setup requires the following steps to be executed:");
  EXPECT_EQ(ok, "Co&ntinue");
  EXPECT_EQ(rows, (std::vector<std::string>{"Uninstall Old tool", "Install runtime"}));
  EXPECT_TRUE(installed("old"));
}

TEST_F(PrereqDialog, ResultTextsShowWithTheirLineBreaks) {
  CPrereqList list{entry("a", CPrereqItem::kOptionalUnselected), entry("b", CPrereqItem::kOptionalUnselected)};
  list[0].resultText = "first\\nsecond";
  list[1].resultText = " \\xthird\\";
  EXPECT_EQ(CMainDlg::StatusTextOf(list), "first\r\nsecond third");
  CMainDlg dialog(list);
  std::string status;
  rvUi::push(rvUi::run("status", [&](CWnd* d) { status = itemText(d, IDC_PREREQ_STATUS); }));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogCancel);
  EXPECT_EQ(status, "first\r\nsecond third");
  EXPECT_FALSE(installed("a"));
}

TEST_F(PrereqDialog, AComponentStillMissingAfterItsCommandIsAskedAbout) {
  for (int answer : {IDNO, IDYES}) {
    CPrereqList list{entry("broken", CPrereqItem::kNotOptional, 5)};
    std::filesystem::remove(osPath("broken.done"));
    list[0].runExeCond = "";
    list[0].regPath = "HKEY_CURRENT_USER\\Software\\Broken\\Installed";
    CMainDlg dialog(list);
    rvMessageBoxes::clearRecords();
    rvMessageBoxes::pushAnswer(IDOK);
    rvMessageBoxes::pushAnswer(answer);
    rvUi::push(rvUi::command(IDOK));
    EXPECT_EQ(dialog.DoModal(), answer == IDNO ? kPrereqDialogStop : kPrereqDialogContinue);
    const auto boxes = rvMessageBoxes::records();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(rv::toCp1251(boxes[0].text), "Setup was unable to install\n'\"" + windowsPath("broken.exe") + "\"'.");
    EXPECT_EQ(boxes[0].caption, u"Installation Error");
    EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONERROR));
    EXPECT_EQ(boxes[1].text,
              u"Not installed component(s):\n - 'broken'\n\nDo you want to continue product installation?");
    EXPECT_EQ(boxes[1].caption, u"P (2.0) Setup");
    EXPECT_EQ(boxes[1].type, UINT(MB_ICONQUESTION | MB_YESNO));
  }
}

TEST_F(PrereqDialog, AComponentWithoutItsFileSendsTheUserToItsDownloadPage) {
  CPrereqList list{entry("runtime", CPrereqItem::kNotOptional)};
  list[0].instPath = windowsPath("missing/runtime.exe");
  list[0].url = "https://example.org/runtime";
  list[0].runExeCond = "";
  list[0].filePath = windowsPath("runtime.dll");
  CMainDlg dialog(list);
  std::string caption, body, link, ok;
  bool underlined = false;
  rvUi::push(rvUi::command(IDOK));
  rvUi::push(rvUi::run("look", [&](CWnd* d) {
    caption = windowText(d);
    body = itemText(d, IDC_DOWNLOAD_BODY);
    link = itemText(d, IDC_DOWNLOAD_LINK);
    ok = itemText(d, IDOK);
    auto& hyperlink = static_cast<CDownloadDlg*>(d)->Link();
    SendMessageW(hyperlink.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    underlined = hyperlink.IsHovering();
    writeDialogPicture(d, "setup_download_dialog.png");
  }));
  rvUi::push(rvUi::clickControl(IDC_DOWNLOAD_LINK));
  rvUi::push(rvUi::command(IDOK));  // Recheck while the component is still missing: the dialog stays
  rvUi::push(rvUi::run("install by hand", [&](CWnd*) { ASSERT_TRUE(rvPeImage::write(osPath("runtime.dll"), {})); }));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogContinue);
  EXPECT_EQ(caption, "Component Download");
  EXPECT_EQ(body,
            "Installation package for component 'runtime'  is missing. To install it manually:\n\n- Follow link below "
            "to download package;\n- Install 'runtime';\n- Press 'Recheck' button to continue installation.");
  EXPECT_EQ(link, "'runtime' download page");
  EXPECT_EQ(ok, "&Recheck");
  EXPECT_TRUE(underlined);
  const auto& calls = rvShellCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].verb, u"open");
  EXPECT_EQ(calls[0].file, u"https://example.org/runtime");
  EXPECT_TRUE(rvMessageBoxes::records().empty());
}

TEST_F(PrereqDialog, ADownloadPageThatIsNoWebAddressIsNotOpened) {
  EXPECT_TRUE(CSetupHyperLink::IsWebAddress("HTTPS://example.org"));
  EXPECT_FALSE(CSetupHyperLink::IsWebAddress("http://"));
  EXPECT_FALSE(CSetupHyperLink::IsWebAddress("file:///C:/Windows/system32/cmd.exe"));
  EXPECT_FALSE(CSetupHyperLink::IsWebAddress("C:\\Tools\\setup.exe"));
  CPrereqList list{entry("runtime", CPrereqItem::kNotOptional)};
  list[0].instPath = windowsPath("missing/runtime.exe");
  list[0].url = windowsPath("runtime.exe");
  CMainDlg dialog(list);
  rvUi::push(rvUi::command(IDOK));
  rvUi::push(rvUi::clickControl(IDC_DOWNLOAD_LINK));
  rvUi::push(rvUi::command(IDCANCEL));  // the download dialog, then the question about the missing component
  rvMessageBoxes::pushAnswer(IDNO);
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogStop);
  EXPECT_TRUE(rvShellCalls().empty());
  EXPECT_NE(logText(osPath("setup.log")).find("is no web address and is not opened"), std::string::npos);
}

TEST_F(PrereqDialog, PicturesOfThePrerequisiteDialog) {
  CPrereqList list{entry("runtime", CPrereqItem::kNotOptional), entry("viewer", CPrereqItem::kOptionalSelected),
                   entry("samples", CPrereqItem::kOptionalUnselected)};
  list[2].resultText = "Samples need 20 MB\\non the system drive";
  CMainDlg dialog(list);
  rvUi::push(rvUi::run("picture", [&](CWnd* d) { writeDialogPicture(d, "setup_prerequisite_dialog.png"); }));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogCancel);
  EXPECT_TRUE(std::filesystem::exists("pictures/setup_prerequisite_dialog.png"));
}

class PrereqInstallation : public PrereqDialog {};

TEST_F(PrereqInstallation, UnattendedEveryEntryIsInstalledWithoutDialogAndAMissingFileIsLogged) {
  entry("runtime", CPrereqItem::kNotOptional);
  entry("restart", CPrereqItem::kNotOptional);
  writeBytes(osPath("restart.exe"),
             "#!/bin/sh\necho x > '" + osPath("restart.done") + "'\necho 3010 > \"$RV_EXIT_CODE_FILE\"\nexit 194\n");
  writeIni("[PreReq0]\r\nName=Download\r\nUrl=https://example.org\r\nInstPath=" + windowsPath("missing.exe") +
           "\r\nAdminNeed=0\r\nRegPath=HKEY_CURRENT_USER\\No\\Value\r\n"
           "[PreReq1]\r\nName=runtime\r\nInstPath=" +
           windowsPath("runtime.exe") + "\r\nAdminNeed=0\r\nRunExeCond=" + windowsPath("runtime.check") +
           "\r\n[PreReq2]\r\nName=restart\r\nInstPath=" + windowsPath("restart.exe") +
           "\r\nAdminNeed=0\r\nRunExeCond=" + windowsPath("restart.check") + "\r\n");
  g_SetupContext.uiLevel = kUILevelPassive;
  bool reboot = false;
  EXPECT_EQ(InstallPrerequisites(reboot), kPrereqDialogContinue);
  EXPECT_TRUE(reboot);
  EXPECT_TRUE(installed("runtime"));
  EXPECT_TRUE(installed("restart"));
  EXPECT_TRUE(rvUi::performed().empty());
  EXPECT_EQ(rvUi::dialogsCancelledForLackOfSteps(), 0);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  const std::string text = logText(osPath("setup.log"));
  EXPECT_NE(text.find("Installing prerequisites passively:\r\n"), std::string::npos);
  EXPECT_NE(text.find("  Download\r\n"), std::string::npos);
  EXPECT_NE(text.find("Setup was unable to find the file\n'" + windowsPath("missing.exe") + "'."), std::string::npos);
}

TEST_F(PrereqInstallation, AComponentThatNeedsAnAdministratorStopsTheRest) {
  setRegistryNumber(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", u"EnableLUA",
                    1);
  CPrereqList list{entry("runtime", CPrereqItem::kNotOptional), entry("driver", CPrereqItem::kNotOptional)};
  list[0].adminNeed = 1;
  CMainDlg dialog(list);
  rvMessageBoxes::pushAnswer(IDOK);
  rvMessageBoxes::pushAnswer(IDNO);
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), kPrereqDialogStop);
  EXPECT_FALSE(installed("runtime"));
  EXPECT_FALSE(installed("driver"));
  const auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"Admin priviledges are required.");
  EXPECT_EQ(boxes[1].text,
            u"Not installed component(s):\n - 'runtime'\n - 'driver'\n\nDo you want to continue product installation?");
}

}  // namespace
