# What `cmake --install` puts under the prefix, apart from the uninstall programs
# (uninstall/ installs those), and the install log that the removal tool reads.
# Included at the very end of the top-level CMakeLists.txt: install code runs in the
# order it was declared, so the log, written last, sees every installed file.
#
#   <bin>/wavelon, wavelon-probe, wavelon-uninstall, st6unst, st6unst.log
#   <data>/applications/wavelon.desktop
#   <data>/metainfo/org.wavelon.Wavelon.metainfo.xml
#   <data>/mime/packages/wavelon.xml                  (the album file type)
#   <data>/icons/hicolor/<N>x<N>/apps/wavelon.png    (the generated art, when built)
#   <data>/icons/hicolor/scalable/apps/wavelon.svg    (otherwise)
#
# The generated icons are looked for in WAVELON_ICON_PNG_DIR (resources/ may set it;
# by default <build>/resources/icons) as wavelon-<N>.png, N in 16 32 48 64 128 256.
# The log lists as well the caches that update-mime-database and update-desktop-database
# will generate, where the prefix has none yet (DesktopCacheFiles.cmake).

if(WAVELON_CORE_ONLY)
  return()
endif()

if(TARGET wavelon)
  install(TARGETS wavelon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# beside the player, which looks for it there
if(TARGET wavelon-probe)
  install(TARGETS wavelon-probe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${WAVELON_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
include(${CMAKE_CURRENT_LIST_DIR}/DesktopIntegration.cmake)

if(NOT DEFINED WAVELON_ICON_PNG_DIR)
  set(WAVELON_ICON_PNG_DIR ${CMAKE_BINARY_DIR}/resources/icons)
endif()
install(CODE "set(wavelon_icon_png_dir [==[${WAVELON_ICON_PNG_DIR}]==])
set(wavelon_icon_svg [==[${PROJECT_SOURCE_DIR}/data/wavelon.svg]==])
set(wavelon_datadir [==[${CMAKE_INSTALL_DATADIR}]==])
set(wavelon_mime_package [==[${WAVELON_MIME_PACKAGE}]==])
set(wavelon_bindir [==[${CMAKE_INSTALL_BINDIR}]==])")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallIcon.cmake)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WriteInstallLog.cmake)
