// Linked into every program of the sanitizer build, so that only the game's own leaks are reported.

/// What system libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Unloading the graphics driver would orphan all that its globals point to.
extern "C" int dlclose(void*) { return 0; }
