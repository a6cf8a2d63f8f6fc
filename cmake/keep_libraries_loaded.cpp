// Linked into every program of a build with the sanitizers. A graphics driver or a desktop library keeps memory for as
// long as it is loaded; unloaded, that memory looks lost to the leak checker, which can no longer even name the
// library. So under the sanitizers nothing is unloaded, and what the checker reports is ours.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
