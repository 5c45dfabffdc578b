# Install step, run after every other: writes "st6unst.log" beside the player for the
# removal tool. Format (UTF-8, LF after every line):
#   prefix=<absolute install prefix>
#   <absolute path of one installed file>     one line each, the log itself included
#   <absolute path of one generated cache>    those the desktop steps will add
# Paths name the installed system: with DESTDIR the files are staged below it, but the
# log (written there too) names them as they will lie once the staging is copied out.
# Paths are normalised, so a prefix given with "." or ".." still yields plain paths.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
if(prefix MATCHES "[\r\n]")
  message(FATAL_ERROR "The install prefix holds a line break; the install log could not name it: ${prefix}")
endif()

if(IS_ABSOLUTE "${wavelon_bindir}")
  set(log "${wavelon_bindir}/st6unst.log")
else()
  set(log "${prefix}/${wavelon_bindir}/st6unst.log")
endif()
cmake_path(NORMAL_PATH log)
cmake_path(IS_PREFIX prefix "${log}" NORMALIZE log_inside_prefix)
if(prefix STREQUAL "/" OR NOT log_inside_prefix)
  message(WARNING "The removal tool takes a log only from inside its install prefix, "
                  "and not a prefix of /: ${log} (prefix ${prefix}) would be refused.")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/DesktopCacheFiles.cmake)
set(listed "")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES log wavelon_desktop_cache_files)
  cmake_path(ABSOLUTE_PATH file NORMALIZE)
  list(APPEND listed "${file}")
endforeach()
list(REMOVE_DUPLICATES listed)
set(text "prefix=${prefix}\n")
foreach(file IN LISTS listed)
  string(APPEND text "${file}\n")
endforeach()

message(STATUS "Installing: $ENV{DESTDIR}${log}")
file(WRITE "$ENV{DESTDIR}${log}" "${text}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${log}")
