// Linked into test programs under LeakSanitizer only. The GL driver loads libraries that keep allocations for
// the life of the process; once unloaded, those show up as leaks from an unknown module that no suppression
// can name. Keeping every library loaded lets the suppressions match them by library name.
extern "C" int dlclose(void*) {
    return 0;
}
