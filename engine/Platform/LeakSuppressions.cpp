#if __has_feature(address_sanitizer)

/// What the system's libraries never free: the software renderer's compiled shaders, and SDL's desktop connection.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's name
    return "leak:_dri.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

#endif
