// The log file, the message report, the default log name and the error texts.
#include "SetupTestFixture.h"

namespace {

// Checks the log file byte for byte, the name of the default log, and which messages reach the
// screen. Entries go through WriteLogText or LogPrintf to the path in g_SetupContext, and
// ReportMessage logs its text before the level decides about a box. The clock is set to a fixed
// time wherever a time stamp or a log name is compared.
class SetupLog : public SetupRun {};

// Puts the low byte first whatever the host's byte order, so the result can be compared with the
// raw file.
std::string utf16le(const std::u16string& text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

TEST_F(SetupLog, TheFirstEntryMakesTheFileWithItsMarkAndLaterRunsAppend) {
  setClock(2024, 1, 2, 3, 4, 5);
  const std::string log = windowsPath("setup.log");
  // The last argument asks for the program name and time in front of the text; with false, as
  // further below, the text is written bare.
  ASSERT_TRUE(WriteLogText(log, "UILevel is set to 5\r\n", true));
  EXPECT_EQ(readBytes(osPath("setup.log")),
            "\xFF\xFE" + utf16le(u"Setup.exe [2024.01.02 03:04:05]: UILevel is set to 5\r\n"));
  // A second run with the same path appends, without a second mark; texts come from the ANSI code page.
  ResetResourceLanguage();
  // A fresh context stands for a new run, so the knowledge that the file already has its mark must
  // come from the file.
  g_SetupContext = CSetupContext();
  g_SetupContext.logPath = log;
  LogPrintf("%s %d\r\n", rv::toCp1251(u"Дорога").c_str(), 7);
  WriteLogText(log, "\r\n\r\n", false);
  EXPECT_EQ(readBytes(osPath("setup.log")),
            "\xFF\xFE" + utf16le(u"Setup.exe [2024.01.02 03:04:05]: UILevel is set to 5\r\n"
                                 u"Setup.exe [2024.01.02 03:04:05]: Дорога 7\r\n\r\n\r\n"));
  // LogPrintf to a named file.
  LogPrintf(SetupLogFile(windowsPath("other.log")), "x");
  EXPECT_EQ(logText(osPath("other.log")), "Setup.exe [2024.01.02 03:04:05]: x");
}

TEST_F(SetupLog, AnEntryThatCannotBeWrittenIsDroppedSilently) {
  // The missing folder is not created for the log; the caller only gets false.
  EXPECT_FALSE(WriteLogText(windowsPath("no folder/setup.log"), "text\r\n", true));
  EXPECT_FALSE(std::filesystem::exists(osPath("no folder")));
  EXPECT_FALSE(WriteLogText("", "text\r\n", true));
  g_SetupContext.logPath = windowsPath("no folder/setup.log");
  LogPrintf("text\r\n");
  EXPECT_EQ(ReportMessage("text", "caption", MB_OK), IDOK);
}

TEST_F(SetupLog, EntriesOfAnyLengthAreWrittenWhole) {
  setClock(2024, 1, 2, 3, 4, 5);
  g_SetupContext.logPath = windowsPath("setup.log");
  // Far longer than a configuration value may be, so a fixed buffer of that size would cut the
  // entry.
  const std::string properties = "INSTALLDIR=\"C:\\" + std::string(6000, 'p') + "\"";
  LogPrintf("Calling MsiInstallProduct with command line: %s\r\n", properties.c_str());
  EXPECT_EQ(logText(osPath("setup.log")),
            "Setup.exe [2024.01.02 03:04:05]: Calling MsiInstallProduct with command line: " + properties + "\r\n");
}

TEST_F(SetupLog, TheDefaultLogIsInTheTemporaryFolderNamedByProductAndMinute) {
  setClock(2024, 1, 2, 3, 4, 5);
  // The seconds are left out and the time has a dot, since a colon is not allowed in a file name.
  // Two runs for one product within a minute thus share a log. In the next check each backslash,
  // colon, wildcard, quote, angle bracket, bar and tab becomes one underscore, while dots stay.
  EXPECT_EQ(DefaultLogPath("P"), windowsPath("temp") + "\\P Setup (2024.01.02 03.04).log");
  // A name from the package cannot lead the log out of the temporary folder.
  EXPECT_EQ(DefaultLogPath("..\\..\\Windows\\x:y*?\"<>|\t"),
            windowsPath("temp") + "\\.._.._Windows_x_y_______ Setup (2024.01.02 03.04).log");
  EXPECT_EQ(DefaultLogPath(rv::toCp1251(u"Дорога")),
            windowsPath("temp") + rv::toCp1251(u"\\Дорога Setup (2024.01.02 03.04).log"));
}

TEST_F(SetupLog, AMessageIsLoggedAndShownOnlyAtTheFullLevel) {
  setClock(2024, 1, 2, 3, 4, 5);
  g_SetupContext.logPath = windowsPath("setup.log");
  g_SetupContext.uiLevel = GetUILevel("/i /quiet");
  // The answer waits through the two unattended messages. That the third one returns it shows that
  // no box took it earlier.
  rvMessageBoxes::pushAnswer(IDNO);
  EXPECT_EQ(ReportMessage("Admin priviledges are required.", "Installation Error", MB_ICONERROR), IDOK);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  g_SetupContext.uiLevel = GetUILevel("/i /passive");
  // An unattended question gives IDOK, neither yes nor no, so a caller that acts on IDYES does
  // nothing.
  EXPECT_EQ(ReportMessage("Second", "Installation Error", MB_YESNO), IDOK);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  g_SetupContext.uiLevel = GetUILevel("/i");
  // The percent sign must survive both the box and the log, so the text may not be used as a
  // format.
  EXPECT_EQ(ReportMessage("Third 100%s", "Caption", MB_YESNO | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_EQ(rvMessageBoxes::records()[0].text, u"Third 100%s");
  EXPECT_EQ(rvMessageBoxes::records()[0].caption, u"Caption");
  EXPECT_EQ(rvMessageBoxes::records()[0].owner, nullptr);
  EXPECT_EQ(rvMessageBoxes::records()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(logText(osPath("setup.log")),
            "Setup.exe [2024.01.02 03:04:05]: Admin priviledges are required.\r\n"
            "Setup.exe [2024.01.02 03:04:05]: Second\r\n"
            "Setup.exe [2024.01.02 03:04:05]: Third 100%s\r\n");
}

TEST_F(SetupLog, ErrorTextsAreTheSystemsWithoutLineEnd) {
  EXPECT_EQ(SystemErrorText(2), "The system cannot find the file specified.");
  // A code without a system text is given as eight hexadecimal digits, filled with zeros.
  EXPECT_EQ(SystemErrorText(0xABCD), "Unknown error 0x0000ABCD");
  EXPECT_EQ(SystemErrorText(0xC0000005u), "Unknown error 0xC0000005");
  EXPECT_EQ(ErrorText(1603), "Error(1603)'Fatal error during installation.'.");
  EXPECT_EQ(ErrorText(1), "Error(1)'Incorrect function.'.");
}

}  // namespace
