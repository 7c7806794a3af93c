# Run by cpack once the zip exists: SHA256SUMS beside it names the zip and every file in it,
# in the form `sha256sum -c` reads. The files are hashed as unpacked from the zip itself.
list(LENGTH CPACK_PACKAGE_FILES package_count)
if(NOT package_count EQUAL 1)
  message(FATAL_ERROR "expected one package, cpack made: ${CPACK_PACKAGE_FILES}")
endif()
set(zip "${CPACK_PACKAGE_FILES}")
get_filename_component(zip_name "${zip}" NAME)

set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/sha256sums-unpacked")
file(REMOVE_RECURSE "${unpacked}")
file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${unpacked}")
file(GLOB_RECURSE contents LIST_DIRECTORIES false RELATIVE "${unpacked}" "${unpacked}/*")
list(SORT contents)

file(SHA256 "${zip}" sum)
set(lines "${sum}  ${zip_name}\n")
foreach(entry IN LISTS contents)
  file(SHA256 "${unpacked}/${entry}" sum)
  string(APPEND lines "${sum}  ${entry}\n")
endforeach()
file(REMOVE_RECURSE "${unpacked}")
file(WRITE "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" "${lines}")
