# `make package`: a Debian package of the release build, installing under
# /usr. Dependencies come from the binaries (dpkg-shlibdeps) plus what they
# load at run time that no binary links: the window system plug-in,
# Carlito, which fontconfig gives for the "Calibri" the window's layout is
# measured in (with another font the list's column caption is cut off),
# Qt's own translations (Yes, No and the file dialogs in the window's
# language), and the decoder libraries gif2swf opens when a picture first
# needs one (gif2swf/posix/DecoderLibraries.cpp), Debian 12's packages of
# them. Chinese and Japanese need a CJK font, which is recommended.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "glimmerpress")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_CONTACT "${GP_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "Tarnwick")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GP_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarnwick.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-crosextra-carlito, qt6-translations-l10n, libpng16-16, libjpeg62-turbo, libturbojpeg0, libwebpdemux2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-noto-cjk")
# CPack puts the summary on the first line and this, indented, below it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert GIF images and animations into SWF (Flash) movies")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Glimmerpress is a desktop tool that turns GIF images into SWF movies.
Queue GIF files from a dialog, a whole folder tree, a drop on the list,
the file manager's Open With menu or the command line, put them in order,
then make either one animated movie of all of them, with a chosen delay
between images, or one movie per GIF with its animation kept frame by
frame.
.
The converter behind it, gif2swf, is installed as a command of its own
for use in scripts.")
include(CPack)
