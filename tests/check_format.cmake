# Fails when a source file differs from what the project's .clang-format makes of it.
#
# Another major version of clang-format reads the same style file but may lay out some code
# differently. The code is kept in a layout that clang-format 14 (Debian 12's) and 19 (Debian
# 13's) agree on, so either checks it; with another version the check is skipped, and says so,
# rather than fail on files that are clean. CLANG_FORMAT may name the program; otherwise
# clang-format-14, clang-format-19 or clang-format is looked for on the PATH.
cmake_minimum_required(VERSION 3.25)
set(agreeing_majors 14 19)

find_program(CLANG_FORMAT NAMES clang-format-14 clang-format-19 clang-format)
if(NOT CLANG_FORMAT)
    message(STATUS "format check skipped: clang-format is not installed "
                   "(Debian package clang-format; tools/install-deps test)")
    return()
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "clang-format version ([0-9]+)\\.")
    message(FATAL_ERROR "${CLANG_FORMAT} --version does not tell its version: ${version}")
endif()
set(major ${CMAKE_MATCH_1})
if(NOT major IN_LIST agreeing_majors)
    message(STATUS "format check skipped: ${CLANG_FORMAT} is clang-format ${major}, and the code "
                   "is laid out as clang-format ${agreeing_majors} agree, which it may not; "
                   "install clang-format-14 or clang-format-19 to check it")
    return()
endif()
file(GLOB_RECURSE sources
     ${SRC}/game/*.cpp ${SRC}/game/*.h ${SRC}/desktop/*.cpp ${SRC}/desktop/*.h
     ${SRC}/fonts/*.cpp ${SRC}/fonts/*.h ${SRC}/boxes/*.cpp ${SRC}/boxes/*.h
     ${SRC}/input/*.cpp ${SRC}/input/*.h ${SRC}/controls/*.cpp ${SRC}/controls/*.h
     ${SRC}/accessibility/*.cpp ${SRC}/accessibility/*.h
     ${SRC}/ui/*.cpp ${SRC}/ui/*.h ${SRC}/dialogs/*.cpp ${SRC}/dialogs/*.h
     ${SRC}/speech/*.cpp ${SRC}/speech/*.h ${SRC}/storage/*.cpp ${SRC}/storage/*.h
     ${SRC}/startup/*.cpp ${SRC}/startup/*.h ${SRC}/tipp/*.cpp ${SRC}/tipp/*.h
     ${SRC}/layout/*.cpp ${SRC}/tests/*.cpp ${SRC}/tests/*.h ${SRC}/bench/*.cpp ${SRC}/tools/*.cpp
     ${SRC}/tools/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SRC} RESULT_VARIABLE result ERROR_VARIABLE diagnostics)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "not clang-format clean:\n${diagnostics}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files are clang-format ${major} clean")
