# The commands a player or developer needs; see README.md.
BUILD   ?= build
JOBS    ?= $(shell nproc)
# Warnings are errors in our builds; WERROR=OFF for a compiler newer than the project's.
WERROR  ?= ON
CTEST    = QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --timeout 300 -j $(JOBS)

.PHONY: deps build test test-sanitize run install package bench screenshot

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTOLO_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	$(CTEST)

# The same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUINTOLO_SANITIZE=ON -DQUINTOLO_WERROR=$(WERROR)
	cmake --build build-sanitize -j $(JOBS)
	$(subst $(BUILD),build-sanitize,$(CTEST))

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
	@tools/install-deps xvfb xdotool libx11-dev libxdamage-dev python3
	bench/run $(BUILD)

# The README's picture of a game in progress.
screenshot: build
	@tools/install-deps xvfb xdotool imagemagick
	tools/screenshot $(BUILD)/ui/quintolo docs/screenshot.png
