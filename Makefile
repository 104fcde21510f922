# make run   install what is missing, build, open the window
# make test  install what is missing, build and run every test (then again
#            under AddressSanitizer and UndefinedBehaviorSanitizer, and the
#            web face's tests in Chromium)
# make web   build the web face in build/web and serve it at localhost:8080

.PHONY: all deps build run test test-dev test-asan test-web web web-build package install clean

all: build

deps:
	@./scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/dev/app/brindle

test: test-dev test-asan test-web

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
	node --test --test-concurrency=1 --test-timeout=300000 web/tests/

package: build
	cd build/dev && cpack -G DEB

install: build
	cmake --install build/dev

clean:
	rm -rf build
