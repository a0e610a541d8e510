#!/usr/bin/env bash
# Builds the fuzz targets with clang (preset "fuzz", folder build-fuzz) and runs each one on its
# seed corpus. Needs the release build's packs (make build).
#   fuzz/run.sh [SECONDS [TARGET...]]   SECONDS per target (default 60); all targets by default
#   FUZZ_SMOKE=1 fuzz/run.sh 3          a smoke run: seed 1, at most FUZZ_SMOKE_RUNS (2000) inputs,
#                                       new inputs go to a throw-away corpus
# The corpus grows in build-fuzz/corpus/<target>; crashes, leaks and slow inputs are kept in
# build-fuzz/findings/ and the run fails. Executions per target are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_PER_TARGET=${1:-60}
shift || true
JOBS=${JOBS:-2}
SLOW_INPUT_SECONDS=${FUZZ_TIMEOUT:-10}

fuzzer_lib=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null || true)
if ! command -v clang++ >/dev/null || [ ! -f "$fuzzer_lib" ]; then
  echo "fuzz: skipped, clang with libFuzzer is not installed (scripts/setup.sh installs clang and libclang-rt-14-dev)"
  exit 0
fi

out=build-fuzz
cmake --preset fuzz >/dev/null
mkdir -p "$out/findings" "$out/logs"
if ! cmake --build --preset fuzz -j "$JOBS" >"$out/logs/build.log" 2>&1; then
  grep -E "error|FAILED" "$out/logs/build.log" | head -20
  echo "fuzz: the fuzz targets do not build (whole output: $out/logs/build.log)"
  exit 1
fi
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in "$out"/fuzz/*_fuzz; do targets+=("$(basename "$f")"); done
fi

# Leaks inside system libraries on damaged input are reported but not ours to fix (fuzz/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

scratch=$(mktemp -d /tmp/velmora_fuzz_run.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

failed=()
summary=()
for t in "${targets[@]}"; do
  bin="$out/fuzz/$t"
  seeds="$out/seeds/$t"
  rm -rf "$seeds" && mkdir -p "$seeds"
  VELMORA_FUZZ_WRITE_SEEDS="$seeds" "$bin" >/dev/null 2>&1 || { echo "fuzz: $t could not write its seeds"; failed+=("$t"); continue; }
  # A smoke run must give the same answer on every machine: a fixed seed and a bounded number of
  # inputs make it a prefix of one sequence, checked once at full length by hand.
  if [ "${FUZZ_SMOKE:-0}" = 1 ]; then
    corpus="$scratch/$t" && mkdir -p "$corpus"
    repeatable=(-seed=1 -runs="${FUZZ_SMOKE_RUNS:-2000}")
  else
    corpus="$out/corpus/$t" && mkdir -p "$corpus"
    repeatable=()
  fi
  log="$out/logs/$t.log"
  if "$bin" -max_total_time="$SECONDS_PER_TARGET" -timeout="$SLOW_INPUT_SECONDS" -rss_limit_mb=2048 \
       -print_final_stats=1 "${repeatable[@]}" -artifact_prefix="$out/findings/$t-" "$corpus" "$seeds" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    summary+=("$t: $runs executions in ${SECONDS_PER_TARGET} s, no finding")
  else
    summary+=("$t: FINDING, see $log and $out/findings/")
    failed+=("$t")
  fi
done

printf 'fuzz: %s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
