# Runs, in a session without a runtime folder of its own (no XDG_RUNTIME_DIR)
# and without a platform named (no QT_QPA_PLATFORM):
# - as the build runs them: artgen drawing the sample system's icons,
#   controlsheet adding the drawn controls to a copy of the contact sheet, the
#   copy and preparation of a fresh sample system, and the screenshot program
#   against it;
# - a test program as CTest lists its tests, then its message box tests (which
#   show windows) in the environment CTest gives the tests;
# everything written into the scratch folder. Fails when any of them ends
# with an error or prints anything on stderr (GoogleTest's report goes to
# stdout), so that a build and a test run show only their progress and their
# result.
#   cmake -DWORK=<scratch folder> -DBUNDLE=<bundle> -DCONTACT_SHEET=<png>
#         -DSAMPLE_ROOT=<sample system> -DPREPARE_SAMPLE_ROOT=<script>
#         -DARTGEN=<exe> -DCONTROLSHEET=<exe> -DSCREENSHOTS=<exe>
#         -DTEST_PROGRAM=<exe> -DTEST_ENVIRONMENT=<NAME=value;...> -P cmake/CheckQuiet.cmake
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
set(root "${WORK}/sample-root")
expect_quiet("${CMAKE_COMMAND}" -E copy_directory "${SAMPLE_ROOT}" "${root}")
expect_quiet("${PREPARE_SAMPLE_ROOT}" "${root}" "${WORK}/sample-icons")
expect_quiet("${CMAKE_COMMAND}" -E env "VANTOR_SYSTEM_ROOT=${root}" "HOME=${root}/Users/demo"
             "${SCREENSHOTS}" "${BUNDLE}" "${WORK}/screenshots")
expect_quiet("${TEST_PROGRAM}" --gtest_list_tests)
expect_quiet("${CMAKE_COMMAND}" -E env ${TEST_ENVIRONMENT} "${TEST_PROGRAM}" --gtest_filter=MsgBox.*)
if(failed)
    message(FATAL_ERROR "Something above printed where nothing was to be said.")
endif()
