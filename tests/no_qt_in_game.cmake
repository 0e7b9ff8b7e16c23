# Fails when a file of the game rules includes a Qt header.
file(GLOB files ${DIR}/*.h ${DIR}/*.cpp)
foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
    if(lines)
        message(FATAL_ERROR "${f} includes Qt: ${lines}")
    endif()
endforeach()
message(STATUS "checked ${DIR}: no Qt headers")
