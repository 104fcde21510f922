# make run   install what is missing, build, open the window
# make test  install what is missing, build and run every test (then again
#            under AddressSanitizer and UndefinedBehaviorSanitizer)

.PHONY: all deps build run test test-dev test-asan package install clean

all: build

deps:
	@./scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/dev/app/brindle

test: test-dev test-asan

test-dev: build
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

package: build
	cd build/dev && cpack -G DEB

install: build
	cmake --install build/dev

clean:
	rm -rf build
