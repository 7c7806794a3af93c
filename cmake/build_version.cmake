# Names the program a build makes, so that one version names one program:
#   cmake -DSOURCE_DIR=<checkout> -DVERSION=<X.Y.Z> -DOUTPUT_DIR=<folder> -P build_version.cmake
#
# Release X.Y.Z is the commit that dated "## [X.Y.Z] - <date>" in CHANGELOG.md while project()
# said X.Y.Z, as scripts/release makes it. It is found in the history alone: tags get lost in
# clones, mirrors and pushes, the history of main does not. A build of that commit with no
# tracked file changed is named X.Y.Z; every other build adds what tells it apart:
#   X.Y.Z-<commits since the release>-g<commit>   a later commit
#   X.Y.Z-unreleased-g<commit>                    no release X.Y.Z in the history
#   X.Y.Z-shallow-g<commit>                       a shallow clone, whose history is cut short
#   X.Y.Z-unknown                                  no git
# and "-dirty" when tracked files differ from the commit. A tag vX.Y.Z is not needed; where one
# exists it must name the release commit, or the build stops and says so.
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

# The commit that first held the dated heading of VERSION, if project() said VERSION there.
function(find_release_commit result_variable)
  set(${result_variable} "" PARENT_SCOPE)
  run_git(headings log --reverse --format=%H -S "## [${VERSION}] - " -- CHANGELOG.md)
  string(REGEX MATCH "^[0-9a-f]+" candidate "${headings}")
  if(NOT candidate)
    return()
  endif()
  run_git(cmake_lists show "${candidate}:CMakeLists.txt")
  if(cmake_lists MATCHES "project\\([^)]* VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)" AND CMAKE_MATCH_1 STREQUAL VERSION)
    set(${result_variable} "${candidate}" PARENT_SCOPE)
  endif()
endfunction()

set(name "${VERSION}-unknown")
set(commit "")
if(GIT_FOUND)
  run_git(commit rev-parse --verify --quiet HEAD)
endif()
if(commit)
  string(SUBSTRING "${commit}" 0 12 short_commit)
  run_git(changed status --porcelain --untracked-files=no)
  run_git(shallow rev-parse --is-shallow-repository)
  if(shallow STREQUAL "true")
    set(since_release "shallow")
  else()
    find_release_commit(release_commit)
    run_git(tagged rev-parse --verify --quiet "refs/tags/v${VERSION}^{commit}")
    if(tagged AND NOT tagged STREQUAL release_commit)
      if(release_commit)
        set(history_says "the history makes ${release_commit} release ${VERSION}")
      else()
        set(history_says "the history holds no release ${VERSION}")
      endif()
      message(FATAL_ERROR "The tag v${VERSION} names ${tagged}, but ${history_says} (the commit that "
                          "dated its CHANGELOG.md heading). Delete the tag (git tag -d v${VERSION}) or move it.")
    endif()
    if(release_commit)
      run_git(since_release rev-list --count "${release_commit}..HEAD")
    else()
      set(since_release "unreleased")
    endif()
  endif()
  if(since_release STREQUAL "0" AND NOT changed)
    set(name "${VERSION}")
  else()
    set(name "${VERSION}-${since_release}-g${short_commit}")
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

# A file that changes is replaced whole (renamed over), so a reader never sees half of it.
function(write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old_content)
    if(old_content STREQUAL content)
      return()
    endif()
  endif()
  string(RANDOM LENGTH 16 token)
  file(WRITE "${path}.${token}" "${content}")
  file(RENAME "${path}.${token}" "${path}")
endfunction()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
write_if_changed("${OUTPUT_DIR}/build_version.txt" "${name}\n")
write_if_changed("${OUTPUT_DIR}/build_version.h"
"#define INSPECTOR_BUILD_VERSION \"${name}\"
#define INSPECTOR_IS_RELEASE ${is_release}
#define INSPECTOR_PRIVATE_BUILD \"${private_build}\"
")
