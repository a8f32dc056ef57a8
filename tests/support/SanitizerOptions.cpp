// Linked into every program of the sanitized build. The GL driver keeps some memory until the process
// ends, which is no leak of ours. Leaks are told apart by library, so no library may be unloaded first.
#pragma GCC visibility push(default)
extern "C" {

int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libglapi\nleak:libGLdispatch\nleak:libdbus\n";
}

// The sanitizer guesses where the driver's thread-local blocks lie, and its leak check crashes on a wrong
// guess.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

}  // extern "C"
#pragma GCC visibility pop
