# Release builds (what the package ships) get the hardening Debian builds
# its own packages with. Only there: _FORTIFY_SOURCE needs optimisation and
# would warn in a Debug build.
add_compile_options("$<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
if(WIN32)
  # mingw keeps the stack protector and the checked functions in libssp.
  link_libraries("$<$<CONFIG:Release>:ssp>")
else()
  add_link_options("$<$<CONFIG:Release>:LINKER:-z,relro;LINKER:-z,now>")
endif()
