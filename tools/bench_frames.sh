#!/usr/bin/env bash
# Times whole rendered frames of every scene of resources/scenes/list.json at
# 1280x720 and 1920x1080 under Xvfb and prints one table row per run, with the
# machine's load before each run (the machine may be shared).
#   tools/bench_frames.sh [GAME] [FRAMES] [SIZES...]
# GAME defaults to build/release/astrovoyage, FRAMES to 300, SIZES to
# "1280x720 1920x1080". SCENES="a b" picks the scenes.
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$here/build/release/astrovoyage}"
frames="${2:-300}"
shift 2 2>/dev/null || shift $#
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1280x720 1920x1080)
scenes="${SCENES:-$(python3 -c 'import json,sys; print(" ".join(json.load(open(sys.argv[1]))["scenes"]))' "$here/resources/scenes/list.json")}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
printf '| scene | size | median ms | worst ms | draw calls | meshes | UI items | load (1 min) |\n'
printf '| --- | --- | --- | --- | --- | --- | --- | --- |\n'
for size in "${sizes[@]}"; do
  for scene in $scenes; do
    load="$(cut -d' ' -f1 /proc/loadavg)"
    line="$(xvfb-run -a -s "-screen 0 ${size}x24" "$game" --scene "$scene" --seed 1 --data-dir "$data" \
      --bench-frames "$frames" --window-size "$size" 2>/dev/null | grep 'whole frames')"
    med="$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$line")"
    worst="$(sed -n 's/.*worst \([0-9.]*\) ms.*/\1/p' <<<"$line")"
    calls="$(sed -n 's/.* \([0-9]*\) draw calls.*/\1/p' <<<"$line")"
    meshes="$(sed -n 's/.* \([0-9]*\) meshes.*/\1/p' <<<"$line")"
    ui="$(sed -n 's/.* \([0-9]*\) UI items.*/\1/p' <<<"$line")"
    printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$scene" "$size" "${med:-?}" "${worst:-?}" "${calls:-?}" \
      "${meshes:-?}" "${ui:-?}" "$load"
  done
done
