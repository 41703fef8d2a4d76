# Checks the folder layering of src/: each folder may include only its own
# layer and the layers below it, and platform/ uses no Qt Gui or Widgets.
#   cmake -DSOURCE_DIR=<repository> -P cmake/CheckLayers.cmake
# Lists every offending include and fails when there is one.
#
#   platform   Qt Core (and the property-list library)
#   framework  platform
#   core       framework, platform
#   ui         core, framework, platform
#   settings   ui, core, framework, platform
#   app        settings, ui, core, framework, platform
#   panes, online          everything above, not each other
#   prefs                  everything above (the Software Update pane of online/)
cmake_minimum_required(VERSION 3.25)
set(layers platform framework core ui settings app panes online prefs)
set(rank_platform 0)
set(rank_framework 1)
set(rank_core 2)
set(rank_ui 3)
set(rank_settings 4)
set(rank_app 5)
set(rank_panes 6)
set(rank_online 6)
set(rank_prefs 7)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
     "${SOURCE_DIR}/src/*.h.in")
set(faults "")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" layer "${source}")
    if(NOT layer IN_LIST layers)
        continue() # main.cpp starts everything
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
            set(target "${CMAKE_MATCH_1}")
            if(target IN_LIST layers AND (rank_${target} GREATER rank_${layer} OR
                                          (rank_${target} EQUAL rank_${layer} AND NOT target STREQUAL layer)))
                list(APPEND faults "src/${source}: ${layer}/ includes ${target}/: ${line}")
            endif()
        endif()
        if(layer STREQUAL "platform" AND line MATCHES "<Qt(Gui|Widgets|OpenGL|Svg|PrintSupport)/")
            list(APPEND faults "src/${source}: platform/ uses Qt ${CMAKE_MATCH_1}: ${line}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "A folder includes one above it:\n${report}")
endif()
list(LENGTH sources count)
message(STATUS "Layering holds in ${count} files")
