# The private desktop of the accessibility checks, sourced by tools/check-accessibility and
# tools/check-screen-reader: an X server of its own (xvfb-run -a picks a free display) and a
# session bus of its own (dbus-run-session); both end with the checker.

# Adds to the array `missing` the package of every program the desktop needs that is not
# there, and sets `python` to a Python that has pyatspi.
need_private_desktop() {
    command -v xvfb-run >/dev/null || missing+=(xvfb)
    command -v xauth >/dev/null || missing+=(xauth)
    command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
    command -v xdotool >/dev/null || missing+=(xdotool)
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
    # pyatspi comes with the system's Python; a Python of its own on the PATH does not have it.
    python=
    for candidate in /usr/bin/python3 python3; do
        if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
            python=$candidate
            break
        fi
    done
    [ -n "$python" ] || missing+=(python3-pyatspi)
}

skip_missing() {
    echo "FAIL  set-up: missing packages: ${missing[*]}"
    exit 77
}

# run_on_private_desktop SECONDS COMMAND...: runs the command there, ended after SECONDS.
run_on_private_desktop() {
    local limit=$1
    shift
    exec timeout -k 10 "$limit" xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -nolisten tcp" \
        dbus-run-session -- "$@"
}
