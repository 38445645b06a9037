// The core module's base services: product names and key, host generation, tolerance comparison, the
// counted modal state, help through the shell and the project module, strings.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RvBsCmd.h"
#include "aced.h"
#include "afxwin_rv.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "getol.h"
#include "rvbsServices.h"
#include "rvtext.h"
#include "rxdlinkr.h"
#include "shellapi.h"
#include "rvtesttext.h"

namespace {

// Goes between the project module's base name and ".arx" in the help test, so the file name it
// loads matches the build family of this test run.
const std::u16string kServicesSfx = rv::familySuffix();

TEST(BaseServices, ProductNamesAndKey) {
  EXPECT_EQ(rvbsGetManufacturerName(), CString(u"Tavrix"));
  EXPECT_EQ(rvbsGetProductName(), CString(u"Vestrel 2024"));
  EXPECT_EQ(rvbsGetProductNameShort(), CString(u"Vestrel"));
  EXPECT_EQ(rvbsRegistryProductKey(), CString(u"Software\\Tavrix\\Vestrel\\24.0\\"));
  EXPECT_EQ(rvbsGetLinetypesFileName(), CString(u"acadiso.lin"));
  EXPECT_EQ(rvbsGetHatchesFileName(), CString(u"acadiso.pat"));
}

TEST(BaseServices, PlatformGeneration) {
  struct Case {
    const char16_t* version;
    int generation;
  };
  const Case cases[] = {{u"18.0s (LMS Tech)", 10},
                        {u"18.1", 11},
                        {u"18.2.51.0", 12},
                        {u"24.0", 100},
                        {u"18.3", 100},
                        {u"18", 100},
                        {u"", 100}};
  for (const Case& c : cases) EXPECT_EQ(rvbsPlatformVersionOf(c.version), c.generation) << rv::toUtf8(c.version);
  // A null version text is accepted and treated like an empty one.
  EXPECT_EQ(rvbsPlatformVersionOf(nullptr), 100);
  EXPECT_EQ(rvbsPlatformVersion(), 100);
  // The generation follows the host's own version text.
  rvSetHostVersionString(u"18.1");
  // The override of the line above must be seen at once, so the generation may not be remembered
  // from the earlier call that gave 100.
  EXPECT_EQ(rvbsPlatformVersion(), 11);
  // Null takes the override away. Without this step later tests in the same process would still
  // run as generation 11.
  rvSetHostVersionString(nullptr);
  EXPECT_EQ(rvbsPlatformVersion(), 100);
}

TEST(BaseServices, IsEqualIncludesTheTolerance) {
  const AcGeTol tol(0.25, 0.25);  // exactly representable, so a + t is exact
  struct Case {
    double a, b;
    bool equal;
  };
  const Case cases[] = {{1.0, 1.25, true}, {1.25, 1.0, true},   {1.0, 1.0, true},
                        {1.0, 1.5, false}, {-1.0, -1.25, true}, {-1.0, -1.5, false}};
  for (const Case& c : cases) EXPECT_EQ(isEqual(c.a, c.b, tol), c.equal) << c.a << " " << c.b;
}

TEST(BaseServices, ModalStateCountsAndNeverGoesBelowZero) {
  // The count is shared by the whole process, so the numbers below hold only when every earlier
  // test has balanced its begins and ends.
  ASSERT_EQ(rvbsModalStateCount(), 0);
  // An end at zero is ignored. If it went to -1, the two begins that follow would give 1 instead
  // of 2.
  rvbsEndModalState();
  EXPECT_EQ(rvbsModalStateCount(), 0);
  rvbsBeginModalState();
  rvbsBeginModalState();
  EXPECT_EQ(rvbsModalStateCount(), 2);
  rvbsEndModalState();
  EXPECT_EQ(rvbsModalStateCount(), 1);
  // Two ends meet one open begin: the count goes from 1 to 0 and stays there, so the next begin
  // gives 1 and not 0.
  rvbsEndModalState();
  rvbsEndModalState();
  EXPECT_EQ(rvbsModalStateCount(), 0);
  rvbsBeginModalState();
  EXPECT_EQ(rvbsModalStateCount(), 1);
  // Leaves the shared count at 0 for the tests that follow.
  rvbsEndModalState();
}

// The part before ".chm::/" names the book, which becomes an .ebk file, and the rest is the page
// in it. A topic without that separator goes to the product's own book as a query of its index
// page, so "12" becomes "Vestrel.ebk index.html?12".
TEST(BaseServices, HelpParameters) {
  struct Case {
    const char16_t* topic;
    const char16_t* parameters;
  };
  const Case cases[] = {
      {u"Guide.chm::/a/b.htm", u"Guide.ebk a/b.htm"},
      {u"12", u"Vestrel.ebk index.html?12"},
      {u"Manual.chm::/page.htm", u"Manual.ebk page.htm"},
      // A topic with blanks or quotes stays one argument.
      {u"a b", u"Vestrel.ebk \"index.html?a b\""},
      {u"x\" & calc", u"Vestrel.ebk \"index.html?x\\\" & calc\""},
      {u"Guide.chm::/my page.htm", u"Guide.ebk \"my page.htm\""},
  };
  for (const Case& c : cases) EXPECT_EQ(rvbsHelpParameters(c.topic), CString(c.parameters)) << rv::toUtf8(c.topic);
}

// Needs the project module not to be loaded. The topic "12" is a valid one, so an empty list of
// shell calls can only come from the absent module, and the default hatch folder is empty for the
// same reason.
TEST(BaseServices, HelpWithoutProjectModuleStartsNothing) {
  rvClearShellCalls();
  rvbsHelp(nullptr, u"12", 0, 0);
  EXPECT_TRUE(rvShellCalls().empty());
  EXPECT_EQ(rvbsGetDefaultPathHatchPattern(), CString());
}

TEST(BaseServices, HelpOpensTheViewerOfTheProductFolder) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  const std::u16string project = u"RvProject" + kServicesSfx + u".arx";
  // The help folder and the hatch folder are empty until this module is loaded; a failed load
  // stops the test here and prints the linker's own message.
  ASSERT_TRUE(linker->loadModule(project.c_str(), false)) << rv::toUtf8(linker->lastError());
  CString folder = rvbsProjectHelpFolder();
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_EQ(folder.Right(6), CString(u"\\Help\\"));
  // Both paths share one base folder. "Help\" is appended without a separator, so the hatch path
  // has to end with its own backslash.
  EXPECT_EQ(rvbsGetDefaultPathHatchPattern() + u"Help\\", folder);

  rvClearShellCalls();
  // An invented handle. It is only compared with the recorded one, which shows that the parent is
  // passed through unchanged.
  HWND parent = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x10));
  rvbsHelp(parent, u"Guide.chm::/a/b.htm", 0, 0);
  ASSERT_EQ(rvShellCalls().size(), 1u);
  const RvShellCall& call = rvShellCalls()[0];
  EXPECT_EQ(call.parent, parent);
  EXPECT_EQ(call.verb, u"open");
  EXPECT_EQ(call.file, std::u16string((folder + u"ebk.exe").GetString()));
  EXPECT_EQ(call.parameters, u"Guide.ebk a/b.htm");
  EXPECT_EQ(call.directory, std::u16string(folder.GetString()));
  EXPECT_EQ(call.showCmd, SW_SHOW);

  // Automatic help follows the user's "ShowHelp" value.
  struct Case {
    const char16_t* value;  // null: no value
    bool opens;
  };
  // Only the exact text "1" turns automatic help on: "2", an empty value and a value that does not
  // exist all leave it off. The case without a value comes last, so the test also leaves no
  // "ShowHelp" behind.
  const Case cases[] = {{u"1", true}, {u"0", false}, {u"2", false}, {u"", false}, {nullptr, false}};
  for (const Case& c : cases) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, rvbsRegistryProductKey(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    // The key outlives each pass of the loop, so the value of the previous case has to go first,
    // or the null case would read it. The result is not checked because there may be nothing to
    // delete.
    RegDeleteValueW(key, u"ShowHelp");
    if (c.value != nullptr) {
      std::u16string v = c.value;
      // The size is in bytes and includes the terminating null: for "1" it is (1 + 1) * 2 = 4.
      RegSetValueExW(key, u"ShowHelp", 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()),
                     static_cast<DWORD>((v.size() + 1) * sizeof(char16_t)));
    }
    RegCloseKey(key);
    rvClearShellCalls();
    // Puts the focus on a window other than the frame, so that finding it on the frame afterwards
    // proves that the help call moved it.
    CWnd elsewhere;
    elsewhere.SetFocus();
    RvBsCmd::ShowHelpTheme(u"12");
    ASSERT_EQ(rvShellCalls().size(), c.opens ? 1u : 0u) << (c.value ? rv::toUtf8(c.value) : "missing");
    // The viewer is owned by the host's main frame, which gets the keyboard focus back.
    HWND frame = acedGetAcadFrame()->GetSafeHwnd();
    // When help is off, the focus must not move either.
    EXPECT_EQ(GetFocus(), c.opens ? frame : elsewhere.GetSafeHwnd());
    if (c.opens) {
      EXPECT_EQ(rvShellCalls()[0].parent, frame);
      EXPECT_EQ(rvShellCalls()[0].parameters, u"Vestrel.ebk index.html?12");
    }
  }
  // Unloading brings back the state in which help starts nothing, which the test before this one
  // depends on.
  EXPECT_TRUE(linker->unloadModule(project.c_str(), false));
}

TEST(BaseServices, ClassOfAnId) {
  // A null id gives a null class instead of an error, so callers can pass an id without testing it
  // first.
  EXPECT_EQ(rvbsGetClass(AcDbObjectId()), nullptr);
  AcDbDatabase db;
  EXPECT_EQ(rvbsGetClass(db.namedObjectsDictionaryId()), AcDbDictionary::desc());
}

// The texts come back as stored: the one of 1006 still holds its %s, because loading fills in no
// arguments.
TEST(BaseServices, StringTableTexts) {
  struct Case {
    UINT id;
    const char16_t* text;
  };
  const Case cases[] = {
      {1001, u"ПоСлою"},
      {1002, u"ПоБлоку"},
      {1003, u"ПоПрим"},
      {1006, u"Значение для %s имеет неправильный формат."},
      {1009, u"Недопустимое имя слоя."},
      {1029, u"Символы, не разрешенные для имени слоя:"},
      {1034, u"Внутренняя ошибка при анализе контекста"},
      {1036, u"Значение имеет неправильный формат."},
  };
  // The id is printed on failure, since a wrong text alone would not show which entry was read.
  for (const Case& c : cases) EXPECT_EQ(rvbsLoadString(c.id), CString(c.text)) << c.id;
}

TEST(BaseServices, StringTableCharacterListsAndFormats) {
  // Eighteen spaces, then the forbidden characters, with one backslash and one double quote.
  CString list = rvbsLoadString(1030);
  EXPECT_EQ(list.Left(18), CString(u"                  "));
  EXPECT_EQ(list.Mid(18), CString(u"<>/\\\":?*|,=`"));
  CString message = rvbsLoadString(1028);
  // Thirteen characters: the line break, the blank and eleven forbidden characters. Unlike the
  // list of 1030, this one has no comma.
  EXPECT_EQ(message.Right(13), CString(u"\n <>/\\\":?*|=`"));
  // The first empty line has to start right where the sentence ends, so its index equals the
  // length of the sentence.
  EXPECT_EQ(message.Find(u"\n\n"), CString(u"Неправильный символ в имени слоя.").GetLength());
  // The kinds of the arguments belong to the id: 1007 takes a text and two integers, 1005 takes
  // three texts. 1037 and 1035 give the same sentence, the first from integers and the second from
  // texts, so one cannot stand in for the other without changing the arguments.
  EXPECT_EQ(rvbsFormatString(1004, 7), CString(u"Цвет 7"));
  EXPECT_EQ(rvbsFormatString(1037, 0, 100), CString(u"Значение должно быть в диапазоне\nот 0 до 100."));
  EXPECT_EQ(rvbsFormatString(1007, u"Шаг", -5, 5), CString(u"Значение для Шаг должно быть в диапазоне\nот -5 до 5."));
  EXPECT_EQ(rvbsFormatString(1005, u"Шаг", u"0", u"1.5"),
            CString(u"Значение для Шаг должно быть в диапазоне\nот 0 до 1.5."));
  EXPECT_EQ(rvbsFormatString(1035, u"0", u"100"), CString(u"Значение должно быть в диапазоне\nот 0 до 100."));
  EXPECT_EQ(rvbsFormatString(1031, u"Оси"),
            CString(u"Слой \"Оси\" уже существует. Вы верены, что его нужно заменить?"));
  EXPECT_EQ(rvbsLoadString(1033), CString(u"Внутренняя ошибка при генерации контекста"));
  EXPECT_EQ(rvbsLoadString(1010), CString(u"Недопустимые символы в имени слоя."));
  EXPECT_EQ(rvbsLoadString(1011), CString(u"Имя слоя должно быть уникальным в данном сеансе редактирования."));
}

TEST(BaseServices, StringsOfTheCoreModule) {
  EXPECT_EQ(rvbsLoadString(1038), CString(u"*Различные*"));
  EXPECT_NE(rvbsGetInstance(), nullptr);
  CString path = rvbsGetAppPath();
  // The path ends with a backslash, so a file name can be appended directly.
  EXPECT_EQ(path.Right(1), CString(u"\\"));
}

}  // namespace

// The administrator is the platform's: the superuser. A child process that gives up root is not one.
TEST(BaseServices, UserIsAdministratorExactlyAsTheSuperuser) {
  EXPECT_EQ(rvbsIsUserAdmin(), geteuid() == 0);
  // Without root there is nothing to give up, and the check above has already covered the ordinary
  // user.
  if (geteuid() != 0) return;
  const pid_t child = fork();
  // The effective user is changed in a child so that the test process keeps its own rights. Exit
  // code 2 means the change failed, 1 that the child still counts as administrator, 0 is the
  // expected result. _exit skips the exit handlers and buffers inherited from the parent.
  if (child == 0) _exit(seteuid(65534) != 0 ? 2 : rvbsIsUserAdmin() ? 1 : 0);
  int status = -1;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit code to compare, so this has to hold before the code is
  // read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
