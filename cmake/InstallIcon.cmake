# Install step: the program icon for the desktop entry. The generated PNGs when they
# have been built, else the plain SVG from data/; never both, so desktops show one look.

set(icon_root "${CMAKE_INSTALL_PREFIX}/${wavelon_datadir}/icons/hicolor")
set(pngs_found FALSE)
foreach(size 16 32 48 64 128 256)
  set(png "${wavelon_icon_png_dir}/wavelon-${size}.png")
  if(EXISTS "${png}")
    set(pngs_found TRUE)
    file(INSTALL DESTINATION "${icon_root}/${size}x${size}/apps" TYPE FILE RENAME wavelon.png FILES "${png}")
  endif()
endforeach()
if(NOT pngs_found)
  file(INSTALL DESTINATION "${icon_root}/scalable/apps" TYPE FILE FILES "${wavelon_icon_svg}")
endif()
