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

# The interface pictures are drawn by our own generator; it also leaves a
# contact sheet of all of them in the build folder for a look at the set, to
# which the program's drawn controls are added as the program draws them.
set(VANTOR_CONTACT_SHEET "${CMAKE_BINARY_DIR}/contact-sheet.png")
add_custom_command(OUTPUT "${VANTOR_CONTACT_SHEET}"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:vantor_artgen> "${VANTOR_BUNDLE_DIR}/Contents/Resources" "${VANTOR_CONTACT_SHEET}"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:vantor_controlsheet> "${VANTOR_BUNDLE_DIR}" "${VANTOR_CONTACT_SHEET}"
    DEPENDS vantor_artgen vantor_controlsheet
    COMMENT "Drawing the interface pictures"
    VERBATIM)
list(APPEND VANTOR_RESOURCE_OUTPUTS "${VANTOR_CONTACT_SHEET}")

# The icons of the sample system's applications (sample-root/), which run.sh
# puts into the bundles of the run tree; with a contact sheet of them.
set(VANTOR_SAMPLE_ICONS "${CMAKE_BINARY_DIR}/sample-icons")
add_custom_command(OUTPUT "${VANTOR_SAMPLE_ICONS}/contact-sheet.png"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:vantor_artgen> --sample-icons "${VANTOR_SAMPLE_ICONS}"
    DEPENDS vantor_artgen
    COMMENT "Drawing the icons of the sample system's applications"
    VERBATIM)
list(APPEND VANTOR_RESOURCE_OUTPUTS "${VANTOR_SAMPLE_ICONS}/contact-sheet.png")
add_custom_target(vantor_resources ALL DEPENDS ${VANTOR_RESOURCE_OUTPUTS})
add_dependencies(vantor_app vantor_resources)
