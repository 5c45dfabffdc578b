# The player's AppStream description, so software centres list it with its desktop
# entry. Included by WavelonInstall.cmake before the install log is written.
install(FILES ${PROJECT_SOURCE_DIR}/data/metainfo/org.wavelon.Wavelon.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The album's own file type, so file managers open .wvl files with the player.
install(FILES ${WAVELON_MIME_PACKAGE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
