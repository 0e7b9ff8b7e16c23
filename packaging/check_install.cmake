# Installs the build in BUILD_DIR below the scratch root ROOT with prefix PREFIX, then checks
# that every file sits at its freedesktop and Debian place, that the desktop entry starts the
# installed game, that the desktop entry, the AppStream file and the icons agree on APP_ID,
# that the copyright file names the holder the About box (ABOUT_BOX, its source) names, and
# that both validators accept the installed files.
#   cmake -DBUILD_DIR=... -DROOT=... -DPREFIX=/usr -DGAMES_DIR=games -DAPP_ID=... -DVERSION=...
#         -DABOUT_BOX=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P check_install.cmake

function(fail text)
    set_property(GLOBAL APPEND PROPERTY failures "${text}")
    message(SEND_ERROR "${text}")
endfunction()
macro(stop_on_failures text)
    get_property(failures GLOBAL PROPERTY failures)
    if(failures)
        message(FATAL_ERROR "${text}")
    endif()
endmacro()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT ${tool} OR NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "${tool} not found: install desktop-file-utils and appstream")
    endif()
endforeach()

file(REMOVE_RECURSE "${ROOT}")
# Installed with a group-writable umask, as Debian 13's logins have it: the tree's modes must not
# follow the installer's umask.
execute_process(COMMAND sh -c "umask 002 && exec \"$@\"" sh
                        ${CMAKE_COMMAND} -E env DESTDIR=${ROOT}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()
set(tree "${ROOT}${PREFIX}")

# The installed tree, exactly: anything else (headers, static libraries) does not belong in it.
set(program ${GAMES_DIR}/quintolo)
set(desktop share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(icon32 share/icons/hicolor/32x32/apps/${APP_ID}.png)
set(icon64 share/icons/hicolor/64x64/apps/${APP_ID}.png)
set(copyright share/doc/quintolo/copyright)
set(changelog share/doc/quintolo/changelog.Debian.gz)
set(manpage share/man/man6/quintolo.6.gz)
set(expected ${program} ${desktop} ${icon32} ${icon64} ${metainfo} ${copyright} ${changelog}
             ${manpage})
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT installed)
message(STATUS "installed below ${ROOT}:")
foreach(f ${installed})
    message(STATUS "  /${f}")
endforeach()
foreach(f ${expected})
    if(NOT EXISTS "${tree}/${f}" OR IS_DIRECTORY "${tree}/${f}")
        fail("missing: ${PREFIX}/${f}")
    endif()
    string(REGEX REPLACE "^/" "" f "${PREFIX}/${f}")
    list(REMOVE_ITEM installed "${f}")
endforeach()
foreach(f ${installed})
    fail("not expected in the install: /${f}")
endforeach()
stop_on_failures("install tree is wrong")

execute_process(COMMAND test -x "${tree}/${program}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    fail("${PREFIX}/${program} is not executable")
endif()

# Each icon is a PNG of the size its folder names.
foreach(pair "${icon32};32" "${icon64};64")
    list(GET pair 0 icon)
    list(GET pair 1 size)
    file(READ "${tree}/${icon}" head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        fail("${icon} is not a PNG")
    elseif(NOT width EQUAL size OR NOT height EQUAL size)
        fail("${icon} is ${width}x${height}, not ${size}x${size}")
    endif()
endforeach()

# The changelog and the manual page are gzipped with neither a file name nor a time stamp in
# the header (gzip -n), so that the same sources give the same package.
foreach(gz ${changelog} ${manpage})
    file(READ "${tree}/${gz}" head LIMIT 8 HEX)
    string(SUBSTRING "${head}" 0 6 magic)
    string(SUBSTRING "${head}" 6 2 flags)
    string(SUBSTRING "${head}" 8 8 mtime)
    math(EXPR has_name "0x${flags} & 8")
    if(NOT magic STREQUAL "1f8b08")
        fail("${gz} is not gzipped")
    elseif(NOT has_name EQUAL 0 OR NOT mtime STREQUAL "00000000")
        fail("${gz} carries a file name or time stamp")
    endif()
endforeach()

# A machine-readable copyright file for the holder and year the About box shows, under the
# GPL 3 or later, pointing to the licence text that every Debian system has.
file(READ "${ABOUT_BOX}" about)
if(NOT about MATCHES "Copyright © ([0-9]+) ([^\"]+)\"")
    message(FATAL_ERROR "no copyright line in ${ABOUT_BOX}")
endif()
set(holder "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
file(READ "${tree}/${copyright}" text)
foreach(line "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
             "Files: *" "Copyright: ${holder}" "License: GPL-3+")
    string(FIND "\n${text}" "\n${line}\n" at)
    if(at EQUAL -1)
        fail("${copyright} lacks the line ${line}")
    endif()
endforeach()
string(FIND "${text}" "\"/usr/share/common-licenses/GPL-3\"" at)
if(at EQUAL -1)
    fail("${copyright} does not point to /usr/share/common-licenses/GPL-3")
endif()
string(FIND "${text}" "TERMS AND CONDITIONS" at)
if(NOT at EQUAL -1)
    fail("${copyright} holds the whole licence")
endif()

# The desktop entry starts the installed program and names the installed icon.
file(READ "${tree}/${desktop}" entry)
set(entry "\n${entry}")
function(want_line line)
    string(FIND "${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
        fail("${desktop} lacks the line ${line}")
    endif()
endfunction()
function(want_key key)
    if(NOT entry MATCHES "\n${key}=[^\n]")
        fail("${desktop} lacks ${key}")
    endif()
endfunction()
want_line("Type=Application")
want_line("Name=Quintolo")
# The program by its full path, found in any session's PATH or none.
want_line("Exec=${PREFIX}/${program}")
want_line("Icon=${APP_ID}")
want_line("Categories=Game;BoardGame;")
want_key("Name\\[de\\]")
want_key("Comment")
want_key("Comment\\[de\\]")

# Folders and the program 0755, every other file 0644.
execute_process(COMMAND find "${ROOT}" -mindepth 1 -printf "%m %y %P\\n"
                OUTPUT_VARIABLE modes COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" modes "${modes}")
foreach(line ${modes})
    if(line MATCHES "^([0-7]+) (.) (.*)$")
        set(mode ${CMAKE_MATCH_1})
        set(path ${CMAKE_MATCH_3})
        if(CMAKE_MATCH_2 STREQUAL "d" OR "/${path}" STREQUAL "${PREFIX}/${program}")
            set(wanted 755)
        else()
            set(wanted 644)
        endif()
        if(NOT mode STREQUAL wanted)
            fail("/${path} has mode ${mode}, not ${wanted}")
        endif()
    endif()
endforeach()

# The AppStream component carries the same id, launches the desktop entry and lists this version.
file(READ "${tree}/${metainfo}" xml)
foreach(part "<id>${APP_ID}</id>"
             "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
             "<release version=\"${VERSION}\""
             "<content_rating type=\"oars-1.1\""
             "<summary xml:lang=\"de\">")
    string(FIND "${xml}" "${part}" at)
    if(at EQUAL -1)
        fail("${metainfo} lacks ${part}")
    endif()
endforeach()

# The validators: any complaint counts, warnings included (appstreamcli --strict).
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${tree}/${desktop}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "desktop-file-validate ${desktop}: exit ${rc}\n${out}")
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    fail("desktop-file-validate rejects ${desktop}")
endif()
# The tree check also looks for the desktop entry that the component launches.
foreach(command "validate;${tree}/${metainfo}" "validate-tree;${ROOT}")
    execute_process(COMMAND ${APPSTREAMCLI} ${command} --no-net --strict
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    list(JOIN command " " shown)
    message(STATUS "appstreamcli ${shown} --no-net --strict: exit ${rc}\n${out}")
    if(NOT rc EQUAL 0)
        fail("appstreamcli ${shown} fails")
    endif()
endforeach()

stop_on_failures("install check failed")
message(STATUS "install check passed")
