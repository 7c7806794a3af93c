# Names the program a build makes, so that one version names one program:
#   cmake -DSOURCE_DIR=<checkout> -DVERSION=<X.Y.Z> -DOUTPUT_DIR=<folder> -P build_version.cmake
#
# A release is the commit tagged v<VERSION>, built without changes to tracked files: its name is
# the version alone. Every other build adds what tells it apart, as `git describe` does:
#   X.Y.Z-<commits since the tag>-g<commit>    X.Y.Z-untagged-g<commit>    X.Y.Z-unknown (no git)
# and "-dirty" when tracked files differ from the commit.
#
# Writes OUTPUT_DIR/build_version.txt (the name, one line) and build_version.h (for the
# version resource), each only when its content changes, so that an unchanged name rebuilds
# nothing. Run at every build: the commit can change without CMake running again.
foreach(required SOURCE_DIR VERSION OUTPUT_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "build_version.cmake needs -D${required}=...")
  endif()
endforeach()

find_package(Git QUIET)

function(run_git result_variable)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 0)
    set(${result_variable} "${output}" PARENT_SCOPE)
  else()
    set(${result_variable} "" PARENT_SCOPE)
  endif()
endfunction()

set(name "${VERSION}-unknown")
set(commit "")
if(GIT_FOUND)
  run_git(commit rev-parse --verify --quiet HEAD)
endif()
if(commit)
  run_git(changed status --porcelain --untracked-files=no)
  run_git(description describe --tags --long --abbrev=12 --match "v${VERSION}" HEAD)
  string(SUBSTRING "${commit}" 0 12 short_commit)
  if(description MATCHES "^v${VERSION}-([0-9]+)-g[0-9a-f]+$")
    set(since_tag "${CMAKE_MATCH_1}")
  else()
    set(since_tag "untagged")
  endif()
  if(since_tag STREQUAL "0" AND NOT changed)
    set(name "${VERSION}")
  else()
    set(name "${VERSION}-${since_tag}-g${short_commit}")
    if(changed)
      string(APPEND name "-dirty")
    endif()
  endif()
endif()

if(name STREQUAL VERSION)
  set(is_release 1)
  set(private_build "")
else()
  set(is_release 0)
  set(private_build "not a release: ${name}")
endif()

function(write_if_changed path content)
  file(WRITE "${path}.new" "${content}")
  file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.new")
endfunction()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
write_if_changed("${OUTPUT_DIR}/build_version.txt" "${name}\n")
write_if_changed("${OUTPUT_DIR}/build_version.h"
"#define INSPECTOR_BUILD_VERSION \"${name}\"
#define INSPECTOR_IS_RELEASE ${is_release}
#define INSPECTOR_PRIVATE_BUILD \"${private_build}\"
")
