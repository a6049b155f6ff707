#pragma once
// SIGTERM, SIGINT and SIGHUP as quit requests: the handler only records the signal, and the frame
// loop quits as it does for any quit request (quit hooks, settings saved). A second signal of the
// same kind ends the process at once, as if no handler had been installed.
namespace app {

void InstallQuitSignalHandlers();

// The quit signal received since the last call, or 0. Safe to call every frame.
int TakeQuitSignal();

// "SIGTERM", "SIGINT", "SIGHUP", or "signal" for another number.
const char* QuitSignalName(int signal);

}  // namespace app
