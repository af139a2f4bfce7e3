# Thin wrappers over the CMake presets.
JOBS ?= $(shell nproc)
CLOUD_DATA ?= $(HOME)/.local/share/claydelver-cloud

build = cmake --preset $(1) >/dev/null && cmake --build --preset $(1) -j $(JOBS) --target $(2)

.PHONY: run dev release test gallery bench cloud format lint setup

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

cloud: setup
	$(call build,release,claydelver-cloud)
	build/release/claydelver-cloud "$(CLOUD_DATA)" serve 8473

format: setup
	tools/format.sh

lint: setup
	tools/lint.sh

setup:
	@tools/setup.sh
