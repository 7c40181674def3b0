// Linked into every program of the sanitizer build, so that only the game's own leaks are reported.

/// What system libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The runtime follows each thread's storage in libraries loaded later (the graphics driver's compiler has some), to
/// scan it for pointers. It guesses the bounds of such a block from the layout of older loaders: one that starts 16
/// bytes into a page, as a block from malloc now and then does, is taken to follow a header, and the allocator's own
/// bookkeeping is read as its bounds. The leak check at exit then scans a wild range and crashes.
/// Not followed, nothing is missed: the loader makes these blocks with malloc, and the leak check counts whatever the
/// loader allocates as reachable and scans it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// Unloading the graphics driver would orphan all that its globals point to.
extern "C" int dlclose(void*) { return 0; }
