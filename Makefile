# make run   install what is missing, build, open the window
# make test  install what is missing, build and run every test (then again
#            under AddressSanitizer and UndefinedBehaviorSanitizer, each
#            fuzzer for 30 seconds, and the web face's tests in Chromium)
# make fuzz  build the fuzzers (clang, with both sanitizers) and run each for
#            FUZZ_SECONDS
# make web   build the web face in build/web and serve it at localhost:8080
# make windows  cross-build brindle.exe, brindle-calc.exe, the installer and
#            the zip into build/windows (mingw-w64)

FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-dev test-asan test-fuzz test-web test-windows fuzz web web-build windows package install clean

all: build

deps:
	@./scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/dev/app/brindle

test: test-dev test-asan test-fuzz test-web test-windows

test-dev: build
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

web-build: deps
	cmake --preset web
	cmake --build --preset web

web: web-build
	./scripts/serve-web build/web --port 8080

# The browser tests compare the page with brindle-calc from the dev build.
test-web: build web-build
	./scripts/test-web

windows: deps
	cmake --preset windows
	cmake --build --preset windows

# The Windows programs under Wine, against brindle-calc from the dev build.
test-windows: build windows
	./scripts/test-windows

test-fuzz:
	$(MAKE) fuzz FUZZ_SECONDS=30

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	./fuzz/run build/fuzz $(FUZZ_SECONDS)

package: build
	cd build/dev && cpack -G DEB

install: build
	cmake --install build/dev

clean:
	rm -rf build
