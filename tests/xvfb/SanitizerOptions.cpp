// Sanitizer defaults of the window tests. The leak check at exit walks each thread's dynamic
// TLS as it recorded it through __tls_get_addr; once the OpenGL driver has released a module's
// TLS that record can point at freed memory, and the check then crashes after every test has
// passed, or not, depending only on how the heap happened to be laid out. Not recording dynamic
// TLS keeps the check whole: a leak can only be reported more readily, never hidden.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
