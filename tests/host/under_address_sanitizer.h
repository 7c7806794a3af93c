#pragma once

// INSPECTOR_UNDER_ASAN is defined when AddressSanitizer is compiled in, with clang or GCC.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define INSPECTOR_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define INSPECTOR_UNDER_ASAN 1
#endif
