# Start-up layout: the functions the program runs from its start to its first
# painted window are laid out next to each other in the executable, listed in
# cmake/startup-functions.txt (made by scripts/startup-functions.sh). A start
# then maps the few pages that hold them instead of touching nearly every page
# of the program's code, which saves memory and page faults. It takes the LLVM
# linker (lld) and every function in a section of its own; without lld the
# program links as usual. Functions missing from the list (new ones, or ones
# renamed since it was made) simply follow the listed ones.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" VANTOR_HAVE_LLD)
set(VANTOR_STARTUP_FUNCTIONS "${CMAKE_SOURCE_DIR}/cmake/startup-functions.txt")

if(VANTOR_HAVE_LLD)
    # Every target, so that the precompiled headers they share match.
    add_compile_options(-ffunction-sections)
endif()

# vantor_lay_out_startup(<executable>)
function(vantor_lay_out_startup target)
    if(NOT VANTOR_HAVE_LLD)
        message(STATUS "lld not found: ${target} links without its start-up layout")
        return()
    endif()
    target_link_options(${target} PRIVATE -fuse-ld=lld
        "LINKER:--symbol-ordering-file=${VANTOR_STARTUP_FUNCTIONS}" LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VANTOR_STARTUP_FUNCTIONS}")
endfunction()
