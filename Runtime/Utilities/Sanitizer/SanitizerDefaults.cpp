// Default options of the sanitizer runtimes, linked into every executable of a sanitizer build.

// The managed runtime's own state is left to the process's exit (CleanupScriptingRuntime does not
// tear it down), so the leak checker ignores what the runtime allocated.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libmonoboehm-2.0.so\n";
}

// Undefined behaviour fails the process that shows it, as a memory error does.
extern "C" __attribute__((visibility("default"))) const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
