#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang 14 (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) in build/fuzz, writes their
# seed inputs with the program's own writers, and runs every target.
#   scripts/fuzz.sh                 long runs: 1,000,000 executions of each target
#   scripts/fuzz.sh --runs N        N executions of each target
#   scripts/fuzz.sh --brief         2,000 executions each (the test command's step)
#   scripts/fuzz.sh --jobs J        targets run J at a time (default 3)
#   scripts/fuzz.sh --only T        just target T (numtext, codepage, station_text, vyc, vyc_trailer, dbx, vys, vyz, moh, calc_table, kcw, lng,
#                                   epw, epw_page, epw21, co2_csv, zip, rve, translation_cache, translation_reply,
#                                   epw48, profile48, geocode, key_list, model_reply, design_brief, variant_request,
#                                   tool_calls, reply_envelope, fem, proposal_reply, assistant_replies,
#                                   news_update, analysis_command, klimat_pakiet, chart_photo,
#                                   local_words, local_parser, segment_csv, quips, protocol_line,
#                                   source_scan, knowledge_docx, knowledge_pdf, constants_scan, kze,
#                                   analysis_command_edit, help_links, nauka, command_file, wrap_guard, prompt_corpus,
#                                   bubble_text, physics_corpus, language_corpus)
# A crash, a sanitizer report or a time-out fails the script; the input that
# caused it is kept as build/fuzz/findings/crash-<target>-*. Each target's log,
# with its execution count on the "Done N runs" line, is build/fuzz/logs/<target>.log.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=1000000
jobs=3
only=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --brief) runs=2000 ;;
    --runs) runs="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    --only) only="$2"; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

build="$root/build/fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DVY_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs"

targets=(proposal_reply variant_request vyc vyc_trailer dbx codepage vyz vys numtext moh calc_table kcw lng epw epw_page epw21 co2_csv zip rve
         translation_cache translation_reply epw48 profile48 geocode key_list model_reply design_brief tool_calls reply_envelope fem assistant_replies
         news_update analysis_command klimat_pakiet chart_photo local_words local_parser segment_csv quips
         protocol_line source_scan knowledge_docx knowledge_pdf constants_scan kze analysis_command_edit station_text help_links nauka
         command_file wrap_guard prompt_corpus bubble_text physics_corpus language_corpus)
[[ -n "$only" ]] && targets=("$only")
rm -rf "$build/seeds"
"$build/fuzz/fuzz_seeds" "$build/seeds"
mkdir -p "$build/logs" "$build/findings"

# Qt and fontconfig keep process-lifetime caches that LeakSanitizer would report.
# Without the quarantine of freed blocks and allocation stacks the targets run
# about twice as fast; overflows are still caught, use after free less surely.
export ASAN_OPTIONS="detect_leaks=0:malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

run_one() {
  local t="$1" len=4096 limit=30
  # An analysis command takes milliseconds; a run of a second is a solve that does not end.
  [[ "$t" == analysis_command ]] && len=600 && limit=1
  [[ "$t" == protocol_line || "$t" == analysis_command_edit || "$t" == bubble_text ]] && len=600
  [[ "$t" == vyc || "$t" == command_file ]] && len=20000
  [[ "$t" == codepage ]] && len=1024
  [[ "$t" == moh ]] && len=8000
  [[ "$t" == epw ]] && len=20000
  [[ "$t" == epw21 || "$t" == epw48 || "$t" == fem || "$t" == klimat_pakiet ]] && len=20000
  mkdir -p "$build/corpus/$t"
  if "$build/fuzz/fuzz_$t" -runs="$runs" -max_len="$len" -timeout="$limit" -print_final_stats=1 \
       -artifact_prefix="$build/findings/crash-$t-" "$build/corpus/$t" "$build/seeds/$t" \
       >"$build/logs/$t.log" 2>&1; then
    echo "fuzz_$t: $(grep -o 'Done [0-9]* runs' "$build/logs/$t.log" | tail -1)"
  else
    echo "fuzz_$t: FAILED, see $build/logs/$t.log" >&2
    grep -E 'ERROR|runtime error|SUMMARY' "$build/logs/$t.log" | head -5 >&2 || true
    return 1
  fi
}
export -f run_one
export build runs
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
