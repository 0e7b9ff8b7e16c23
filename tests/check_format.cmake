# Fails when a source file differs from what the project's .clang-format makes of it.
file(GLOB_RECURSE sources
     ${SRC}/game/*.cpp ${SRC}/game/*.h ${SRC}/toolkit/*.cpp ${SRC}/toolkit/*.h
     ${SRC}/ui/*.cpp ${SRC}/ui/*.h ${SRC}/dialogs/*.cpp ${SRC}/dialogs/*.h
     ${SRC}/tests/*.cpp ${SRC}/tests/*.h ${SRC}/bench/*.cpp ${SRC}/tools/*.cpp ${SRC}/tools/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SRC} RESULT_VARIABLE result ERROR_VARIABLE diagnostics)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "not clang-format clean:\n${diagnostics}")
endif()
