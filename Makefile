# make run   install what is missing, build, open the window
# make test  install what is missing, build and run every test (then again
#            under AddressSanitizer and UndefinedBehaviorSanitizer, and each
#            fuzzer for 30 seconds)
# make fuzz  build the fuzzers (clang, with both sanitizers) and run each for
#            FUZZ_SECONDS

FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-dev test-asan test-fuzz fuzz package install clean

all: build

deps:
	@./scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/dev/app/brindle

test: test-dev test-asan test-fuzz

test-dev: build
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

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
