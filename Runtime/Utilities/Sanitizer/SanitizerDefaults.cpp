// Default options of the sanitizer runtimes, linked into every executable of a sanitizer build.

// The managed runtime's own state is left to the process's exit (CleanupScriptingRuntime does not
// tear it down), so the leak checker ignores what the runtime allocated. The message bus library
// that the window layer starts keeps its connection's buffers until exit.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libmonoboehm-2.0.so\n"
           "leak:libdbus-1.so\n";
}

// Undefined behaviour fails the process that shows it, as a memory error does.
extern "C" __attribute__((visibility("default"))) const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

#if defined(__SANITIZE_ADDRESS__)
// Shared objects stay loaded until exit. The leak check runs after the GL driver that the window
// layer loaded has been closed: its globals would no longer be scanned, so the caches they point to
// would count as leaks, reported without a name to suppress them by. Nothing of ours is unloaded.
extern "C" __attribute__((visibility("default"))) int dlclose(void*)
{
    return 0;
}
#endif
