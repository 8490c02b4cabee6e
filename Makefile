# make run   installs what is missing, builds the program and starts it on the demo folder
# make test  installs what is missing, builds with sanitizers and runs every test
# make fuzz  builds the file readers' libFuzzer targets with clang (build/fuzz) and runs
#            each for FUZZ_SECONDS over a copy of its seed corpus
# make eventi-lungo  the random-event run, long (not part of CI): EVENTI events from seed
#            SEME on an optimised build (build/eventi), under an address-space limit of
#            MEMORIA_KB and SECONDI_EVENTO for one event, so a runaway fails the run;
#            SECONDI, when set, ends it (passed) after that long
JOBS ?= $(shell nproc)
QUINTARA_HOME ?= $(CURDIR)/demo-home
RUN_DIR := build/release
TEST_DIR := build/test
# CI adds -DQUINTARA_WERROR=ON: a warning fails its build.
TEST_OPTIONS ?=
# The sanitizer build compiles with clang: its sanitized unoptimised code costs about a third
# of g++'s compile time, for the same AddressSanitizer and UndefinedBehaviorSanitizer checks.
# TEST_CXX=g++ builds it with g++ instead.
TEST_CXX ?= clang++-16
# The fuzz targets use the same clang and its libFuzzer runtime, which make deps installs.
FUZZ_CC ?= clang-16
FUZZ_CXX ?= clang++-16

.PHONY: run test deps build-run build-test bench clean fuzz eventi-lungo

deps:
	@bash tools/install-deps.sh

build-run: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARA_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

# Without a display Quintara11 itself says how to get one, and ends with 1.
run: build-run
	@if [ ! -f "$(QUINTARA_HOME)/Archivi/Estrazioni.ind" ]; then \
	  echo "Writing the demo program folder $(QUINTARA_HOME)"; \
	  $(RUN_DIR)/tools/quintara-demo/quintara-demo "$(QUINTARA_HOME)"; fi
	QUINTARA_HOME="$(QUINTARA_HOME)" $(RUN_DIR)/src/app/Quintara11

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUINTARA_SANITIZE=ON \
	  -DCMAKE_CXX_COMPILER=$(TEST_CXX) $(TEST_OPTIONS)
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARA_TESTS=OFF -DQUINTARA_BENCH=ON
	cmake --build build/bench -j $(JOBS)

EVENTI ?= 50000
SEME ?= 20261218
MEMORIA_KB ?= 4194304
SECONDI_EVENTO ?= 120
SECONDI ?= 0
EVENTI_DIR := build/eventi
eventi-lungo: deps
	cmake -S . -B $(EVENTI_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_OPTIONS)
	cmake --build $(EVENTI_DIR) -j $(JOBS) --target eventi_tests
	ulimit -v $(MEMORIA_KB) && QUINTARA_EVENTI=$(EVENTI) QUINTARA_SEME=$(SEME) \
	  QUINTARA_SECONDI_EVENTO=$(SECONDI_EVENTO) QUINTARA_SECONDI=$(SECONDI) $(EVENTI_DIR)/tests/eventi/eventi_tests \
	  --gtest_filter=EventiCasuali.EveryWindowHoldsUpToRandomEvents

clean:
	rm -rf build

FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=$(FUZZ_CC) CXX=$(FUZZ_CXX) cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARA_TESTS=OFF -DQUINTARA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_all
	@for t in $$(cat $(FUZZ_DIR)/tests/fuzz/targets.txt); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t && cp -n tests/fuzz/corpus/$$t/* $(FUZZ_DIR)/corpus/$$t/; \
	  echo "== fuzz_$$t"; \
	  $(FUZZ_DIR)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	    -artifact_prefix=$(FUZZ_DIR)/fuzz_$$t- $(FUZZ_DIR)/corpus/$$t || exit 1; \
	done

# make tidy  runs clang-tidy (checks in .clang-tidy) over src/ with the test build's compile
#            commands. Not part of CI: a full run takes far longer than the build. Narrow it
#            with a path pattern: make tidy TIDY_FILES=src/gui/
# The test build's precompiled headers come from its own compiler, which clang-tidy cannot
# read: it is given copies of the headers kept where no precompiled file sits, and none of
# the precompiled files the commands name.
TIDY_DIR := build/tidy
TIDY_FILES ?= src/
.PHONY: tidy
tidy: build-test
	@mkdir -p $(TIDY_DIR)
	cd $(TEST_DIR) && find . -name cmake_pch.hxx -exec cp --parents {} $(CURDIR)/$(TIDY_DIR)/ \;
	sed -E -e 's#-Xclang -include-pch -Xclang [^ ]*\.pch ##g' \
	  -e 's#$(CURDIR)/$(TEST_DIR)/([^ ]*/cmake_pch\.hxx) #$(CURDIR)/$(TIDY_DIR)/\1 #g' \
	  $(TEST_DIR)/compile_commands.json > $(TIDY_DIR)/compile_commands.json
	run-clang-tidy -quiet -j $(JOBS) -p $(TIDY_DIR) -extra-arg=-Wno-unknown-warning-option '$(CURDIR)/$(TIDY_FILES).*\.cpp$$'
