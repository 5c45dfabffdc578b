# Fails, naming every offending file, when:
#  1. a window folder includes another window folder (or the wiring above them all),
#     or what the windows share (ui/common, the context at ui/) includes a window;
#  2. core/ or text/ includes Qt, GStreamer or POSIX headers, or a layer above them;
#  3. the engine's binding includes the core or a layer above it, or platform/, skin/
#     or resources/ include the windows or the composition root;
#  4. the core or text library links Qt or GStreamer, or the engine links Qt Widgets
#     or the core.
# Run as: cmake -DSOURCE_DIR=<repo> -DCORE_LINKS=a,b -DTEXT_LINKS=... -DENGINE_LINKS=...
#         -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

set(window_folders main filelist playlist diradd info shutdown)
set(failures "")

macro(fail message)
  list(APPEND failures "${message}")
endmacro()

# The includes of one file written with `open` (a quote or "<"), as a list of paths.
function(includes_of file open out)
  if(open STREQUAL "<")
    set(close ">")
  else()
    set(close "\"")
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*${open}")
  set(paths "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*${open}([^${close}]+)${close}.*" "\\1" path "${line}")
    list(APPEND paths "${path}")
  endforeach()
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()

function(quoted_includes file out)
  includes_of("${file}" "\"" paths)
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()

function(system_includes file out)
  includes_of("${file}" "<" paths)
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()

# The folder right below ui/ that holds a path, or "root" for ui/'s own files.
function(ui_folder path out)
  if(path MATCHES "^ui/([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} root PARENT_SCOPE)
  endif()
endfunction()

# 1. window folders
file(GLOB_RECURSE ui_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/ui/*.cpp")
foreach(file IN LISTS ui_files)
  ui_folder("${file}" own)
  quoted_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(include MATCHES "^app/")
      fail("${file} includes the composition root: ${include}")
    endif()
    if(NOT include MATCHES "^ui/")
      continue()
    endif()
    ui_folder("${include}" target)
    if(own STREQUAL "wiring" OR target STREQUAL own)
      continue()
    endif()
    if(own IN_LIST window_folders)
      if(NOT target STREQUAL "common" AND NOT target STREQUAL "root")
        fail("window folder ui/${own} includes ${include}")
      endif()
    elseif(own STREQUAL "common")
      if(NOT target STREQUAL "root")
        fail("ui/common, shared by the windows, includes ${include}")
      endif()
    elseif(own STREQUAL "root")
      fail("the windows' context ${file} includes ${include}")
    endif()
  endforeach()
endforeach()

# 2. the logic core and the text helpers: standard C++ only
set(foreign_headers "^(Q|gst/|glib|gio/|unistd\\.h|fcntl\\.h|dirent\\.h|pthread\\.h|iconv\\.h|dlfcn\\.h|poll\\.h|termios\\.h|pwd\\.h|grp\\.h|spawn\\.h|sys/|arpa/|netinet/)")
file(GLOB core_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp")
foreach(file IN LISTS core_files)
  system_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(include MATCHES "${foreign_headers}")
      fail("${file} includes <${include}>: the core keeps to standard C++")
    endif()
  endforeach()
  quoted_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(NOT include MATCHES "^(core/|text/|engine/PlaybackEngine\\.h$)")
      fail("${file} includes ${include}: the core sees only itself, text/ and the engine contract")
    endif()
  endforeach()
endforeach()

file(GLOB text_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/text/*.h" "${SOURCE_DIR}/text/*.cpp")
foreach(file IN LISTS text_files)
  system_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(include MATCHES "^(Q|gst/|glib|gio/)")
      fail("${file} includes <${include}>: the text helpers keep to standard C++")
    endif()
  endforeach()
  quoted_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(NOT include MATCHES "^text/")
      fail("${file} includes ${include}: the text helpers sit below every other layer")
    endif()
  endforeach()
endforeach()

# 3. the engine: its contract and its binding see nothing of the layers that use them
file(GLOB_RECURSE engine_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp")
foreach(file IN LISTS engine_files)
  quoted_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(NOT include MATCHES "^(engine/|text/)")
      fail("${file} includes ${include}: the engine sees only itself and text/")
    endif()
  endforeach()
  system_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(include MATCHES "^(QtWidgets|QWidget|QSlider|QAbstractSlider|QApplication)")
      fail("${file} includes <${include}>: the engine needs no widgets")
    endif()
  endforeach()
endforeach()

# platform/, skin/ and resources/ serve the windows and know none of them
file(GLOB_RECURSE service_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/platform/*.h"
     "${SOURCE_DIR}/platform/*.cpp" "${SOURCE_DIR}/skin/*.h" "${SOURCE_DIR}/skin/*.cpp"
     "${SOURCE_DIR}/resources/*.h" "${SOURCE_DIR}/resources/*.cpp")
foreach(file IN LISTS service_files)
  quoted_includes("${file}" includes)
  foreach(include IN LISTS includes)
    if(include MATCHES "^(ui|app)/")
      fail("${file} includes ${include}: platform, skin and resources sit below the windows")
    endif()
  endforeach()
endforeach()

# 4. what the libraries link
string(REPLACE "," ";" core_links "${CORE_LINKS}")
string(REPLACE "," ";" text_links "${TEXT_LINKS}")
string(REPLACE "," ";" engine_links "${ENGINE_LINKS}")
foreach(link IN LISTS core_links text_links)
  if(link MATCHES "Qt|GST|gstreamer")
    fail("the core or the text helpers link ${link}")
  endif()
endforeach()
foreach(link IN LISTS engine_links)
  if(link MATCHES "Qt6?::(Widgets|Gui)$" OR link STREQUAL "wavelon_core")
    fail("the engine links ${link}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "layer rules broken:\n  ${report}")
endif()
message(STATUS "layer rules hold: ${CMAKE_CURRENT_LIST_FILE}")
