# Thin wrappers over the CMake presets.
JOBS ?= $(shell nproc)
SEED ?= 1
CLOUD_DATA ?= $(HOME)/.local/share/claydelver-cloud

build = cmake --preset $(1) >/dev/null && cmake --build --preset $(1) -j $(JOBS) --target $(2)

.PHONY: run dev release test gallery bench playthrough playtest soak fuzz cloud format lint tidy setup

run: release
	build/release/claydelver

release: setup
	$(call build,release,claydelver)

dev: setup
	$(call build,release,claydelver-dev)
	build/release/claydelver-dev $(DEV_ARGS)

test: setup
	$(call build,test,all)
	ctest --preset test -j $(JOBS)

gallery: setup
	$(call build,release,gallery)
	build/release/gallery

bench: setup
	@$(call build,release,bench) >&2
	@build/release/bench

# 24 seeds of 4,167 actions under the sanitizers, eight from each starting save.
# PLAY_DATA is the folder of saves: a new one is a first start.
PLAY_DATA ?= $(HOME)/.local/share/claydelver-playtest
playtest: setup
	@$(call build,release,playtest) >&2
	@build/release/playtest "$(PLAY_DATA)" $(PLAY_ARGS)

soak: release
	$(call build,release,soak)
	build/release/soak kill 300
	build/release/soak screens 40 1
	$(call build,test,soak)
	seq 24 | xargs -P $(JOBS) -n 1 build/test/soak play 4167

fuzz: setup
	$(call build,test,fuzz_save fuzz_rich_text)
	tools/fuzz/run.sh build/test

playthrough: setup
	$(call build,release,playthrough)
	build/release/playthrough $(SEED)

cloud: setup
	$(call build,release,claydelver-cloud)
	build/release/claydelver-cloud "$(CLOUD_DATA)" serve 8473

format: setup
	tools/format.sh

lint: setup
	tools/lint.sh

tidy: release
	run-clang-tidy-19 -quiet -p build/release -j $(JOBS) "$(CURDIR)/(src|cloud)/"

setup:
	@tools/setup.sh
