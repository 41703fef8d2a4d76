# Lays the program out as an application bundle:
#   Vantor Reri.app/Contents/{MacOS,Info.plist,Resources,Frameworks}
configure_file("${CMAKE_SOURCE_DIR}/resources/Info.plist.in" "${VANTOR_BUNDLE_DIR}/Contents/Info.plist" @ONLY)
file(MAKE_DIRECTORY "${VANTOR_BUNDLE_DIR}/Contents/Frameworks" "${VANTOR_BUNDLE_DIR}/Contents/Resources")

file(GLOB_RECURSE VANTOR_RESOURCE_FILES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/resources/Scripts/*" "${CMAKE_SOURCE_DIR}/resources/Tools/*"
    "${CMAKE_SOURCE_DIR}/resources/HTML/*")
set(VANTOR_RESOURCE_OUTPUTS)
foreach(src IN LISTS VANTOR_RESOURCE_FILES)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/resources" "${src}")
    set(dst "${VANTOR_BUNDLE_DIR}/Contents/Resources/${rel}")
    add_custom_command(OUTPUT "${dst}"
        COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${dst}"
        DEPENDS "${src}" VERBATIM)
    list(APPEND VANTOR_RESOURCE_OUTPUTS "${dst}")
endforeach()
add_custom_target(vantor_resources ALL DEPENDS ${VANTOR_RESOURCE_OUTPUTS})
add_dependencies(vantor_app vantor_resources)
