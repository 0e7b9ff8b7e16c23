# The commands a player or developer needs; see README.md.
BUILD   ?= build
JOBS    ?= $(shell nproc)
# The tests mostly wait (for X servers, timers, the screen reader), so ctest runs twice as many
# side by side as there are cores; under the sanitizers they compute, and take one core each.
TEST_JOBS ?= $(shell echo $$(( $$(nproc) * 2 )))
SANITIZE_TEST_JOBS ?= $(shell nproc)
# Warnings are errors in our builds; WERROR=OFF for a compiler newer than the project's.
WERROR  ?= ON
# The whole suite, headless, in the build folder given: $(call ctest,FOLDER,JOBS[,SELECTION]);
# without a selection, all but the desktop tests under the large window managers.
ctest    = QT_QPA_PLATFORM=offscreen ctest --test-dir $(1) --output-on-failure --timeout 300 -j $(2) \
           $(or $(3),-LE heavy_desktop)

.PHONY: deps test-deps configure build test test-sanitize test-clang test-desktops run install \
        uninstall package bench screenshot

# The steps run one after the other, each installing its packages before it builds; the
# builds themselves use $(JOBS) cores.
.NOTPARALLEL:

# What building and running need; the test tools come with the targets that use them.
deps:
	@tools/install-deps run

test-deps:
	@tools/install-deps test

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTOLO_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: test-deps build
	$(call ctest,$(BUILD),$(TEST_JOBS))

# The same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-sanitize: test-deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUINTOLO_SANITIZE=ON -DQUINTOLO_WERROR=$(WERROR)
	cmake --build build-sanitize -j $(JOBS)
	$(call ctest,build-sanitize,$(SANITIZE_TEST_JOBS))

# The same suite built with clang, in build-clang/ (clang 14 on Debian 12, 19 on Debian 13),
# with everything else that compiles: the benchmark's programs and the pictures' generator.
test-clang: test-deps
	@tools/install-deps bench clang
	cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DQUINTOLO_BENCH=ON -DQUINTOLO_WERROR=$(WERROR)
	cmake --build build-clang -j $(JOBS) --target all quintolo_pictures
	$(call ctest,build-clang,$(TEST_JOBS))

# The desktop tests under the large window managers of GNOME and KDE (mutter, kwin); the other
# targets leave them out.
test-desktops: test-deps build
	@tools/install-deps desktops
	QUINTOLO_HEAVY_DESKTOPS=1 $(call ctest,$(BUILD),$(TEST_JOBS),-L heavy_desktop)

# Only the game is built before it starts, not the tests.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target quintolo
	$(BUILD)/ui/quintolo

# The game with its desktop entry, icons, manual page and metainfo, below PREFIX: /usr/local
# unless given (sudo make install), PREFIX=~/.local for yourself alone. Under sudo nothing is
# configured or built as root: the game is brought up to date as the build folder's owner, in
# the build folder `make build` made.
install: $(if $(SUDO_USER),,configure)
	@JOBS=$(JOBS) packaging/install-game $(BUILD) $(BUILD)/install-record.txt $(PREFIX)

# Removes what `make install` wrote, and the folders it made once they are empty again.
uninstall:
	@packaging/uninstall-game $(BUILD)/install-record.txt

# The game alone is built for the package, not the tests; cpack's install builds nothing.
package:
	@tools/install-deps package
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target quintolo
	cd $(BUILD) && cpack -G DEB

bench: build
	@tools/install-deps bench
	bench/run $(BUILD)

# The README's picture of a game in progress.
screenshot: build
	@tools/install-deps screenshot
	tools/screenshot $(BUILD)/ui/quintolo docs/screenshot.png
