# ORBINA Q385 — build, run and test. `make run` and `make test` do all the set-up
# on a fresh Debian 12 machine (packages are installed when missing).

BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CTEST_JOBS ?= 3
FUZZ_SECONDS ?= 60

DEB_PACKAGES = cmake ninja-build g++ make pkg-config libgtest-dev libgmock-dev gettext libgettextpo-dev \
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n libgl-dev libegl-dev libxkbcommon-dev \
  libcli11-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libssl-dev \
  libsqlite3-dev libsqlitecpp-dev zlib1g-dev libpango1.0-dev libcairo2-dev poppler-utils \
  fonts-dejavu-core fonts-noto-cjk fonts-thai-tlwg fontconfig python3-html5lib \
  clang libclang-rt-14-dev ccache dpkg-dev desktop-file-utils lintian

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test test-unit test-asan test-tsan tsan fuzz clean screenshots package install

all: build

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/src/gui/q385 ] && [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/src/gui/q385 --sim; \
	elif [ -x $(BUILD)/src/cli/q385ctl ]; then \
	  echo "No display: running the command line against the built-in simulated controller."; \
	  $(BUILD)/src/cli/q385ctl --sim info && $(BUILD)/src/cli/q385ctl --sim monitor -n 16; \
	  echo; echo "To open the window, run on a desktop: $(BUILD)/src/gui/q385 --sim"; \
	  echo "or without a desktop: QT_QPA_PLATFORM=offscreen $(BUILD)/src/gui/q385 --screenshots shots"; \
	else \
	  $(BUILD)/tests/unit_tests --gtest_brief=1; \
	fi

test-unit: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(CTEST_JOBS) --timeout 300

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQ385_SANITIZE=ON -DQ385_GUI=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(CTEST_JOBS) --timeout 600

test: test-unit test-asan test-tsan

# ThreadSanitizer over the threaded tests: the thread library, the transactions,
# the live diagnostics, the document and the window's worker. They carry the
# CTest label `tsan`; a test joins this stage by being in one of the suites of
# Q385_TSAN_SUITES (the window's: Q385_TSAN_GUI_SUITES) in tests/CMakeLists.txt;
# a new suite is added to that list.
# Only the test programs they live in are built. Qt is not built with the sanitizer, so its
# waits are invisible: for the window's tests only, what Qt's own code does is not
# judged (ignore_noninstrumented_modules); our code in them is, and our blocking
# calls to the UI thread say what Qt's wait orders (src/gui/qtuihost.cpp); Qt's queued-call
# object, handed over through its own lock, is suppressed there (tests/tsan.supp).
TSAN_OPTS  = halt_on_error=1:second_deadlock_stack=1
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQ385_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target unit_tests test_transaction_alloc \
	  $$(cmake --build $(TSAN_BUILD) --target help | grep -q '^gui_tests:' && echo gui_tests)
	cd $(TSAN_BUILD) && TSAN_OPTIONS=$(TSAN_OPTS) \
	  ctest --output-on-failure -j $(CTEST_JOBS) --timeout 600 -L tsan -LE gui
	cd $(TSAN_BUILD) && QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=$(TSAN_OPTS):ignore_noninstrumented_modules=1:suppressions=$(CURDIR)/tests/tsan.supp \
	  ctest --output-on-failure --timeout 600 -L tsan -L gui --no-tests=ignore

tsan: test-tsan

# libFuzzer targets, each for FUZZ_SECONDS with its seed corpus; every target runs,
# and the run fails at the end naming the targets that found something.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DQ385_FUZZ=ON -DQ385_GUI=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@failed=""; for f in $(FUZZ_BUILD)/tests/fuzz/fuzz_*; do \
	  [ -f "$$f" ] && [ -x "$$f" ] || continue; name=$$(basename $$f); \
	  corpus=$(FUZZ_BUILD)/corpus/$$name; mkdir -p $$corpus; \
	  if [ -d tests/fuzz/corpus/$$name ]; then cp -n tests/fuzz/corpus/$$name/* $$corpus/; fi; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/$$name- $$corpus || failed="$$failed $$name"; \
	done; \
	if [ -n "$$failed" ]; then echo "Fuzz targets that failed:$$failed"; exit 1; fi; \
	echo "All fuzz targets ran clean."

# A Debian package of the programs, their shared files, manual pages and desktop entry.
package: build
	cd $(BUILD) && cpack -G DEB
	@for f in $(BUILD)/package/*.deb; do echo "== $$f"; dpkg-deb --info $$f; done

# Installs under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	$(SUDO) cmake --install $(BUILD) --prefix $(PREFIX)

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/gui/q385 --screenshots shots --all-languages

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
