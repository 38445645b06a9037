#pragma once
// The setup program's main routine.

// Exit codes of the run.
constexpr int kSetupExitDone = 0;
constexpr int kSetupExitStopped = 3;  // an error, the usage box

// Runs the setup program with the command-line text that follows the program's name (ANSI code page);
// the exit code.
int SetupMain(const char* commandLine);
