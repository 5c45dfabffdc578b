# Part of writing the install log (WriteInstallLog.cmake sets prefix and log): names the files that
# update-mime-database and update-desktop-database generate in the prefix, as far as
# they are not there yet, in wavelon_desktop_cache_files. The log lists them so that the
# removal takes away caches that only the install's desktop steps brought; caches that
# were there before stay, and the removal refreshes them instead. A reinstall keeps what
# the previous log listed, so a cache the first install brought still goes.

foreach(dir mime applications)
  if(IS_ABSOLUTE "${wavelon_datadir}")
    set(${dir}_dir "${wavelon_datadir}/${dir}")
  else()
    set(${dir}_dir "${prefix}/${wavelon_datadir}/${dir}")
  endif()
  cmake_path(ABSOLUTE_PATH ${dir}_dir NORMALIZE)
endforeach()

set(generated "${applications_dir}/mimeinfo.cache")
foreach(name aliases generic-icons globs globs2 icons magic mime.cache subclasses treemagic
             types version XMLnamespaces)
  list(APPEND generated "${mime_dir}/${name}")
endforeach()
# update-mime-database writes one description per type of each package, <media>/<sub>.xml
file(READ "${wavelon_mime_package}" package)
string(REGEX MATCHALL "<mime-type type=\"[^\"]+\"" types "${package}")
foreach(type IN LISTS types)
  string(REGEX REPLACE "^<mime-type type=\"([^\"]+)\"$" "\\1" type "${type}")
  list(APPEND generated "${mime_dir}/${type}.xml")
endforeach()

set(previously_listed "")
if(EXISTS "$ENV{DESTDIR}${log}")
  file(STRINGS "$ENV{DESTDIR}${log}" previously_listed)
endif()
set(wavelon_desktop_cache_files "")
foreach(file IN LISTS generated)
  list(FIND previously_listed "${file}" listed_before)
  if(NOT EXISTS "$ENV{DESTDIR}${file}" OR listed_before GREATER -1)
    list(APPEND wavelon_desktop_cache_files "${file}")
  endif()
endforeach()
