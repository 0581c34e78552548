#!/usr/bin/env bash
# CPU use of the q385 window while the simulated controller streams live
# samples (about eight a second), on Qt's offscreen platform.
#
#   bench/gui_cpu.sh [SECONDS]          both figures: the dashboard (goal below 2 %)
#                                       and the live chart with its 300 s span full
#                                       (goal below 3 %), each over SECONDS (default 30)
#   VIEW=display bench/gui_cpu.sh       one screen only (VIEW=chart: the chart, its
#                                       300 s span filled first; GOAL=... its goal)
#   IN_PROCESS=1 bench/gui_cpu.sh       q385 --sim instead of q385-sim as its own
#                                       process (the figure then includes the
#                                       simulator's own thread)
#
# Reads utime + stime of the q385 process from /proc/PID/stat before and after
# the measured stretch and prints the share of one core.
# BUILD points at the build directory (default: build).
set -euo pipefail

SECONDS_TO_MEASURE="${1:-30}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${VIEW:-}" ]; then
    # Both screens, one after the other; the exit status says whether both met their goals.
    status=0
    VIEW=display GOAL=2.0 "$0" "$SECONDS_TO_MEASURE" || status=1
    VIEW=chart GOAL=3.0 "$0" "$SECONDS_TO_MEASURE" || status=1
    exit $status
fi
if [ "$VIEW" = chart ]; then
    # The chart opens with the span chosen last: 300 s, and it is filled before
    # the measurement starts.
    WARMUP="${WARMUP:-305}"
    GOAL="${GOAL:-3.0}"
else
    WARMUP="${WARMUP:-8}"
    GOAL="${GOAL:-2.0}"
fi
BUILD="${BUILD:-$ROOT/build}"
Q385="$BUILD/src/gui/q385"
SIM="$BUILD/sim/q385-sim"
for p in "$Q385" "$SIM"; do
    [ -x "$p" ] || { echo "missing $p: build it first (cmake --build build --target q385 q385-sim)" >&2; exit 2; }
done

WORK="$(mktemp -d)"
SIM_PID=""
Q_PID=""
cleanup() {
    [ -n "$Q_PID" ] && kill "$Q_PID" 2>/dev/null || true
    [ -n "$SIM_PID" ] && kill "$SIM_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen
# Settings and the remembered port of this run stay out of the user's own.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
mkdir -p "$XDG_CONFIG_HOME/orbina-q385"
printf '[Software\\ORBINA Q385]\nChart span=300\n' >"$XDG_CONFIG_HOME/orbina-q385/registry.ini"

if [ "${IN_PROCESS:-0}" = 1 ]; then
    "$Q385" --sim --view "$VIEW" --lang en >"$WORK/q385.log" 2>&1 &
    Q_PID=$!
    MODE="q385 --sim (simulator in the same process)"
else
    mkfifo "$WORK/ctl"
    "$SIM" --quit-on-eof <"$WORK/ctl" >"$WORK/sim.log" 2>&1 &
    SIM_PID=$!
    exec 9>"$WORK/ctl"   # keeps the simulator's control line open
    for _ in $(seq 50); do
        grep -q '^PORT ' "$WORK/sim.log" 2>/dev/null && break
        sleep 0.1
    done
    PORT="$(sed -n 's/^PORT //p' "$WORK/sim.log" | head -n1)"
    [ -n "$PORT" ] || { echo "the simulator did not start:" >&2; cat "$WORK/sim.log" >&2; exit 1; }
    "$Q385" --port "$PORT" --view "$VIEW" --lang en >"$WORK/q385.log" 2>&1 &
    Q_PID=$!
    MODE="q385 --port $PORT (q385-sim as its own process)"
fi

ticks() { awk '{ print $14 + $15 }' "/proc/$Q_PID/stat"; }
# Live samples the simulator has served so far (queries 6 and 36), from its state line.
samples() {
    [ -n "$SIM_PID" ] || { echo 0; return; }
    echo state >&9
    sleep 0.3
    grep '^{' "$WORK/sim.log" | tail -n1 |
        sed -n 's/.*"queriesByCode":{\([^}]*\)}.*/\1/p' | tr ',' '\n' |
        awk -F: '{ gsub(/"/, "", $1); if ($1 == "6" || $1 == "36") n += $2 } END { print n + 0 }'
}

sleep "$WARMUP"
kill -0 "$Q_PID" 2>/dev/null || { echo "q385 ended early:" >&2; cat "$WORK/q385.log" >&2; exit 1; }
HZ="$(getconf CLK_TCK)"
S0="$(samples)"
T0="$(ticks)"
START_NS="$(date +%s%N)"
sleep "$SECONDS_TO_MEASURE"
T1="$(ticks)"
END_NS="$(date +%s%N)"
S1="$(samples)"
kill -0 "$Q_PID" 2>/dev/null || { echo "q385 ended during the run:" >&2; cat "$WORK/q385.log" >&2; exit 1; }

awk -v t0="$T0" -v t1="$T1" -v hz="$HZ" -v s="$START_NS" -v e="$END_NS" -v goal="$GOAL" -v mode="$MODE" -v view="$VIEW" \
    -v s0="$S0" -v s1="$S1" -v external="$([ -n "$SIM_PID" ] && echo 1 || echo 0)" 'BEGIN {
    wall = (e - s) / 1e9; cpu = (t1 - t0) / hz; pct = 100 * cpu / wall;
    printf "mode:     %s, %s\n", mode, view;
    if (external) {
        printf "stream:   %.1f live samples a second served by the simulator\n", (s1 - s0) / wall;
        if (s1 - s0 < wall) { print "the window did not stream live samples: no figure"; exit 1 }
    }
    printf "measured: %.1f s wall, %.2f s CPU (user + system)\n", wall, cpu;
    printf "CPU use:  %.2f %% of one core (goal below %.1f %%): %s\n", pct, goal, (pct < goal ? "OK" : "ABOVE GOAL");
    exit (pct < goal ? 0 : 1);
}'
