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

#if defined(__SANITIZE_THREAD__)
// The GL driver's rendering threads, the sound server client's thread under the audio library and
// the managed runtime's thread pool synchronise inside those libraries, which carry no
// instrumentation, so the thread sanitizer sees their own locks' memory without the order between
// the accesses. The GL driver is left out of the checks whole (nothing of ours is touched by its
// threads); a report with a frame of the sound client's or the managed runtime's library is
// dropped, which also drops one in engine code reached from a script while another thread races.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    return "called_from_lib:swrast_dri.so\n"
           "race:libpulsecommon\n"
           "race:libmonoboehm-2.0.so\n";
}
#endif
