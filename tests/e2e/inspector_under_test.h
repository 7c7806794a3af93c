#pragma once

#include <cstdlib>
#include <string>

// The executable these tests start: the one this build made or, when INSPECTOR_UNDER_TEST names
// another, that one, such as the copy a user unpacks from the release zip.
inline std::string InspectorUnderTest() {
  const char* other = std::getenv("INSPECTOR_UNDER_TEST");
  return other != nullptr && *other != '\0' ? other : INSPECTOR_EXE;
}
