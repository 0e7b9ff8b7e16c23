# Fails when a file of the folder DIR includes a header of a folder that stands above it: the
# toolkit knows nothing of the dialogs or the window, the dialogs nothing of the window. ABOVE
# lists those folders, separated by ";" (passed as -DABOVE=dialogs,ui with commas).
string(REPLACE "," ";" above "${ABOVE}")
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
foreach(folder ${above})
    foreach(f ${files})
        file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${folder}/")
        if(lines)
            message(FATAL_ERROR "${f} includes from ${folder}/: ${lines}")
        endif()
    endforeach()
endforeach()
list(LENGTH files count)
message(STATUS "checked ${count} files of ${DIR}: nothing included from ${ABOVE}")
