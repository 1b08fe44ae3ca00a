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

set(gp_runtime_outputs)
foreach(entry ${gp_runtime})
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 dir)
  list(GET pair 1 file)
  get_filename_component(name "${file}" NAME)
  add_custom_command(OUTPUT "${GP_APP_DIR}/${dir}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${file}" "${GP_APP_DIR}/${dir}/${name}"
    DEPENDS "${file}")
  list(APPEND gp_runtime_outputs "${GP_APP_DIR}/${dir}/${name}")
  install(FILES "${file}" DESTINATION "${dir}")
endforeach()
add_custom_target(gp_windows_runtime ALL DEPENDS ${gp_runtime_outputs})
add_dependencies(glimmerpress gp_windows_runtime)

if(GP_BUILD_TESTS)
  # Every DLL the installed programs and plug-ins import is installed too,
  # or is Windows' own.
  add_test(NAME windows_app_imports
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tests/windows/check_imports.py"
            "${CMAKE_BINARY_DIR}" "${CMAKE_OBJDUMP}" "${CMAKE_BINARY_DIR}/tests/imports")
endif()
