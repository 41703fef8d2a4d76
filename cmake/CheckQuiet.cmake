# Runs the build's drawing tools as the build runs them, and a test program as
# CTest lists its tests, in a session without a runtime folder of its own (no
# XDG_RUNTIME_DIR); fails when any of them prints anything, so that a build
# and a test run show only their progress and their result.
#   cmake -DWORK=<scratch folder> -DBUNDLE=<bundle> -DCONTACT_SHEET=<png>
#         -DARTGEN=<exe> -DCONTROLSHEET=<exe> -DTEST_PROGRAM=<exe> -P cmake/CheckQuiet.cmake
cmake_minimum_required(VERSION 3.25)
unset(ENV{XDG_RUNTIME_DIR})
unset(ENV{QT_QPA_PLATFORM})
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${CONTACT_SHEET}" "${WORK}/contact-sheet.png")

set(failed FALSE)
function(expect_quiet)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
        list(JOIN ARGN " " command)
        message("${command}\n  ended with ${status} and printed:\n${errors}")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()
expect_quiet("${ARTGEN}" --sample-icons "${WORK}/sample-icons")
expect_quiet("${CONTROLSHEET}" "${BUNDLE}" "${WORK}/contact-sheet.png")
expect_quiet("${TEST_PROGRAM}" --gtest_list_tests)
if(failed)
    message(FATAL_ERROR "Something above printed where nothing was to be said.")
endif()
