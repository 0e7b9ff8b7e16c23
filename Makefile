# The commands a player or developer needs; see README.md.
BUILD   ?= build
JOBS    ?= $(shell nproc)
# Warnings are errors in our builds; WERROR=OFF for a compiler newer than the project's.
WERROR  ?= ON
# The whole suite, headless, in the build folder given: $(call ctest,FOLDER).
ctest    = QT_QPA_PLATFORM=offscreen ctest --test-dir $(1) --output-on-failure --timeout 300 -j $(JOBS)

.PHONY: deps test-deps build test test-sanitize test-desktops run install package bench screenshot

# The steps run one after the other, each installing its packages before it builds; the
# builds themselves use $(JOBS) cores.
.NOTPARALLEL:

# What building and running need; the test tools come with the targets that use them.
deps:
	@tools/install-deps run

test-deps:
	@tools/install-deps test

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTOLO_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

test: test-deps build
	$(call ctest,$(BUILD))

# The same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-sanitize: test-deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUINTOLO_SANITIZE=ON -DQUINTOLO_WERROR=$(WERROR)
	cmake --build build-sanitize -j $(JOBS)
	$(call ctest,build-sanitize)

# The desktop tests under the large window managers of GNOME and KDE (mutter, kwin).
test-desktops: build
	@tools/install-deps desktops
	QUINTOLO_HEAVY_DESKTOPS=1 $(call ctest,$(BUILD)) -L heavy_desktop

run: build
	$(BUILD)/ui/quintolo

install: build
	cmake --install $(BUILD)

# The game alone is built for the package, not the tests; cpack's install builds nothing.
package: deps
	@tools/install-deps dpkg-dev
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
