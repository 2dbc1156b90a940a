#if __has_feature(address_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer looks for these names.

/// What the system's libraries never free: the software renderer's compiled shaders, and SDL's desktop connection.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// NOLINTEND(bugprone-reserved-identifier)

#endif
