# The window as a Windows program: icon and version resource, the GUI
# subsystem, and an application folder (build/windows/Glimmerpress) that
# runs as it is: the converter, the companion files and every DLL the
# programs need beside glimmerpress.exe. `cmake --install` puts the same
# files into its prefix, which the installer and the zip are made from.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
target_include_directories(glimmerpress PRIVATE "${CMAKE_BINARY_DIR}/generated")  # AppIdentity.h

set(GP_ICO_FILE "${CMAKE_BINARY_DIR}/generated/glimmerpress.ico")
set(gp_icon_pngs)
foreach(size 16 32 48 256)
  list(APPEND gp_icon_pngs "${CMAKE_SOURCE_DIR}/assets/icons/app/app-${size}.png")
endforeach()
add_custom_command(OUTPUT "${GP_ICO_FILE}"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/scripts/make-ico.py" "${GP_ICO_FILE}" ${gp_icon_pngs}
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/make-ico.py" ${gp_icon_pngs}
  COMMENT "glimmerpress.ico from assets/icons/app")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/glimmerpress.rc.in"
  "${CMAKE_BINARY_DIR}/generated/glimmerpress.rc" @ONLY)
target_sources(glimmerpress PRIVATE "${CMAKE_BINARY_DIR}/generated/glimmerpress.rc")
set_source_files_properties("${CMAKE_BINARY_DIR}/generated/glimmerpress.rc" PROPERTIES OBJECT_DEPENDS "${GP_ICO_FILE}")
# No console window: started from Explorer it shows only its own window.
set_target_properties(glimmerpress PROPERTIES WIN32_EXECUTABLE ON)

# The converter beside the window (its own build puts it in the build folder).
add_custom_command(TARGET glimmerpress POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:gif2swf>" "${GP_APP_DIR}/gif2swf.exe")

# What the programs load that Windows lacks, as "folder-in-app-folder|file".
# The mingw runtime is shared, not linked in: the Qt DLLs need it anyway, and
# one libstdc++ for Qt and the program keeps exceptions and allocations
# crossing the DLL boundary in one runtime.
set(gp_runtime)
foreach(module Core Gui Widgets)
  list(APPEND gp_runtime ".|${GP_QT_KIT}/bin/Qt6${module}.dll")
endforeach()
list(APPEND gp_runtime
  "platforms|${GP_QT_KIT}/plugins/platforms/qwindows.dll"
  "styles|${GP_QT_KIT}/plugins/styles/qwindowsvistastyle.dll"
  # drag.ico and HAND-M.CUR; the splash shows whatever picture its folder holds
  "imageformats|${GP_QT_KIT}/plugins/imageformats/qico.dll"
  "imageformats|${GP_QT_KIT}/plugins/imageformats/qgif.dll"
  "imageformats|${GP_QT_KIT}/plugins/imageformats/qjpeg.dll")
# libssp: the stack protector of the hardened build.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND gp_runtime ".|${path}")
endforeach()

# Puts each "subfolder|file" entry into `folder`/subfolder, without its
# debugging sections (libstdc++ shrinks from 24 MB to 2); the placed files
# go to `outputs`.
function(gp_place_runtime folder outputs)
  set(placed)
  foreach(entry ${ARGN})
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 dir)
    list(GET pair 1 file)
    get_filename_component(name "${file}" NAME)
    add_custom_command(OUTPUT "${folder}/${dir}/${name}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}/${dir}"
      COMMAND "${CMAKE_STRIP}" --strip-debug -o "${folder}/${dir}/${name}" "${file}"
      DEPENDS "${file}")
    list(APPEND placed "${folder}/${dir}/${name}")
  endforeach()
  set(${outputs} ${placed} PARENT_SCOPE)
endfunction()

gp_place_runtime("${GP_APP_DIR}" gp_runtime_outputs ${gp_runtime})
foreach(entry ${gp_runtime})
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 dir)
  list(GET pair 1 file)
  get_filename_component(name "${file}" NAME)
  install(FILES "${GP_APP_DIR}/${dir}/${name}" DESTINATION "${dir}")
endforeach()
add_custom_target(gp_windows_runtime ALL DEPENDS ${gp_runtime_outputs})
add_dependencies(glimmerpress gp_windows_runtime)

# `cmake --build --preset windows --target windows_package` (part of
# `make windows`): the installer Glimmerpress-<version>-setup.exe (Debian's
# NSIS) and the portable zip, both made from what `cmake --install` puts
# into build/windows/package/Glimmerpress.
find_program(GP_MAKENSIS makensis)
set(gp_stage "${CMAKE_BINARY_DIR}/package/Glimmerpress")
set(GP_SETUP "${CMAKE_BINARY_DIR}/Glimmerpress-${PROJECT_VERSION}-setup.exe")
set(GP_PORTABLE_ZIP "${CMAKE_BINARY_DIR}/Glimmerpress-${PROJECT_VERSION}-portable.zip")
if(GP_MAKENSIS)
  set(gp_makensis "${GP_MAKENSIS}")
else()
  set(gp_makensis ${CMAKE_COMMAND} -E echo "makensis is missing: scripts/install-deps.sh --windows" COMMAND false)
endif()
add_custom_target(windows_package
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${CMAKE_BINARY_DIR}/package"
  COMMAND ${CMAKE_COMMAND} --install "${CMAKE_BINARY_DIR}" --prefix "${gp_stage}" --strip
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${gp_stage} -DOUT=${CMAKE_BINARY_DIR}/package
          -P "${CMAKE_SOURCE_DIR}/cmake/WindowsInstallerLists.cmake"
  COMMAND ${gp_makensis} -V2 -DVERSION=${PROJECT_VERSION} -DLISTS=${CMAKE_BINARY_DIR}/package
          -DICON=${GP_ICO_FILE} -DOUTFILE=${GP_SETUP} "${CMAKE_SOURCE_DIR}/packaging/windows/glimmerpress.nsi"
  COMMAND ${CMAKE_COMMAND} -E rm -f "${GP_PORTABLE_ZIP}"
  COMMAND ${CMAKE_COMMAND} -E chdir "${CMAKE_BINARY_DIR}/package"
          ${CMAKE_COMMAND} -E tar cf "${GP_PORTABLE_ZIP}" --format=zip Glimmerpress
  COMMENT "Glimmerpress-${PROJECT_VERSION}-setup.exe and Glimmerpress-${PROJECT_VERSION}-portable.zip"
  VERBATIM)
add_dependencies(windows_package glimmerpress gif2swf gp_assets gp_translations gp_windows_runtime)

if(GP_BUILD_TESTS)
  # Every DLL the installed programs and plug-ins import is installed too,
  # or is Windows' own.
  add_test(NAME windows_app_imports
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tests/windows/check_imports.py"
            "${CMAKE_BINARY_DIR}" "${CMAKE_OBJDUMP}" "${CMAKE_BINARY_DIR}/tests/imports")
  # Silent install, start and silent uninstall in a fresh Wine prefix.
  add_test(NAME windows_installer
    COMMAND sh "${CMAKE_SOURCE_DIR}/tests/windows/installer_test.sh" "${GP_SETUP}"
            "${CMAKE_BINARY_DIR}/tests/installer" "${PROJECT_VERSION}")
  set_tests_properties(windows_installer PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
  # Run by `ctest --preset windows-package` (.ci/steps/60-windows-app.sh).
  set_tests_properties(windows_app_imports windows_installer PROPERTIES LABELS windows-package)
endif()
