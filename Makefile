# The commands a player or developer needs; see README.md.
BUILD   ?= build
JOBS    ?= $(shell nproc)
# The whole suite, headless, in the build folder given: $(call ctest,FOLDER).
ctest    = QT_QPA_PLATFORM=offscreen ctest --test-dir $(1) --output-on-failure --timeout 300 -j $(JOBS)

.PHONY: deps test-deps build test test-sanitize run install package bench screenshot

# The steps run one after the other, each installing its packages before it builds; the
# builds themselves use $(JOBS) cores.
.NOTPARALLEL:

# What building and running need; the test tools come with the targets that use them.
deps:
	@tools/install-deps run

test-deps:
	@tools/install-deps test

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: test-deps build
	$(call ctest,$(BUILD))

# The same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-sanitize: test-deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUINTOLO_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	$(call ctest,build-sanitize)

run: build
	$(BUILD)/ui/quintolo

install: build
	cmake --install $(BUILD)

package: build
	@tools/install-deps dpkg-dev
	cd $(BUILD) && cpack -G DEB

bench: build
	@tools/install-deps bench
	bench/run $(BUILD)

# The README's picture of a game in progress.
screenshot: build
	@tools/install-deps screenshot
	tools/screenshot $(BUILD)/ui/quintolo docs/screenshot.png
