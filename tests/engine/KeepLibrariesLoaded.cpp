// The GL driver's libraries stay loaded for the life of the test program: unloaded, the leak checker can no
// longer see who holds their allocations and reports them all as leaks.
extern "C" int dlclose(void*) {
    return 0;
}
