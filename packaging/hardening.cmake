# The hardening Debian builds its packages with (see dpkg-buildflags): position-independent
# executables, stack protection, fortified C library calls, and relocations that are all
# resolved at start and then made read-only (relro, bindnow).
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QUINTOLO_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        add_compile_options(${flag})
    endif()
endforeach()

# Fortification works only when optimising; the sanitizers check those calls themselves.
if(NOT QUINTOLO_SANITIZE)
    set(optimising "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${optimising}:-U_FORTIFY_SOURCE>" "$<${optimising}:-D_FORTIFY_SOURCE=2>")
endif()

add_link_options(LINKER:-z,relro LINKER:-z,now)
