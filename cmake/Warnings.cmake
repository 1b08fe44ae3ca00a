# Warnings are on for all our own targets; CI turns them into errors.
function(gp_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-qual -Wformat=2 -Wimplicit-fallthrough -Wmissing-declarations)
  if(GP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
