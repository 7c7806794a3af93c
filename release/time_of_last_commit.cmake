# Read by cpack before it writes the zip: every entry's time is the last commit's, so that two
# builds of one commit give the same bytes. A time the caller exported wins; outside a git
# checkout, without one, the entries carry the packaging time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_RELEASE_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  else()
    message(WARNING "Not a git checkout and no SOURCE_DATE_EPOCH: the zip's times are today's")
  endif()
endif()
