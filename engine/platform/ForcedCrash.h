#pragma once
// The engine's forced crash, for testing crash reporting: ends the process at once with the signal
// of the category (SIGSEGV for AccessViolation, SIGABRT for FatalError, Abort and
// PureVirtualFunction). Nothing after the call runs.
namespace engine {

enum class ForcedCrashCategory : int { AccessViolation = 0, FatalError = 1, Abort = 2, PureVirtualFunction = 3 };

[[noreturn]] void ForceCrash(ForcedCrashCategory category);

}  // namespace engine
