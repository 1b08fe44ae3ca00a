# The names and numbers the program shares with its package and desktop
# files, defined once: the version is project(VERSION); the application id
# names the desktop entry, the AppStream data and the icon.
set(GP_APP_ID "example.tarnwick.Glimmerpress")
set(GP_RELEASE_DATE "2026-12-08")
set(GP_RELEASE_DATE_RFC2822 "Tue, 08 Dec 2026 12:00:00 +0000")
set(GP_MAINTAINER "Tarnwick <packages@tarnwick.example>")

configure_file("${CMAKE_SOURCE_DIR}/platform/AppIdentity.h.in"
  "${CMAKE_BINARY_DIR}/generated/platform/AppIdentity.h" @ONLY)
