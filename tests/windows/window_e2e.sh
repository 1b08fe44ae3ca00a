#!/bin/sh
# glimmerpress.exe end to end under Wine with the real windows platform:
# the samples queued from the command line, each mode (set in the
# registry as the options tab stores it) started with F5, the result
# message closed with Enter, the program closed with Alt+F4; the movies
# must be byte for byte those of the Linux build run the same way.
# With SHOTS=DIR, screenshots of both tabs under Wine go there.
# Then the Windows movies are played in Ruffle and AwayFL (e2e_players.py).
# Usage: window_e2e.sh WINDOWS_APP_DIR LINUX_APP_DIR WORK_DIR
# Exit status 77 (skipped) when Xvfb, xdotool or a build is missing.
set -u
winapp=$(realpath "$1"); linapp=$(realpath "$2"); work=$3
shared=$(realpath "$(dirname "$0")/../../../shared")
for tool in xvfb-run xdotool import wine; do command -v $tool >/dev/null || { echo "no $tool"; exit 77; }; done
[ -x "$winapp/glimmerpress.exe" ] && [ -x "$linapp/glimmerpress" ] || { echo "no builds"; exit 77; }
rm -rf "$work"; mkdir -p "$work"; work=$(realpath "$work")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1; wineserver -w
key='HKCU\Software\VB and VBA Program Settings\Tarnwick\Glimmerpress'
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

window() {  # the window of the program just started
  for _ in $(seq 60); do
    w=$(xdotool search --name '^Glimmerpress' 2>/dev/null | head -1); [ -n "$w" ] && break; sleep 1
  done
  sleep 3; echo "$w"
}
wait_movies() {  # folder, count
  for _ in $(seq 120); do [ "$(ls "$1"/*.swf 2>/dev/null | wc -l)" -ge "$2" ] && break; sleep 1; done
  sleep 2
}

# mode (1 many to one, 2 one to one), output folder, movies expected, tab
run_windows() {
  mkdir -p "$2"
  if [ "$1" = 1 ]; then o1=True o2=False; else o1=False o2=True; fi
  for v in "Delay 1" "ShowAgain 1" "Option1 $o1" "Option2 $o2" "TabControl1 ${4:-0}" "Text2 $(windows_path "$2")\\"; do
    wine reg add "$key" /v "${v%% *}" /t REG_SZ /d "${v#* }" /f >/dev/null 2>&1
  done
  files=""; for f in "$winapp"/Samples/*.gif; do files="$files $(windows_path "$f")"; done
  wine "$winapp/glimmerpress.exe" $files >/dev/null 2>&1 &
  w=$(window)
  [ -n "${SHOTS:-}" ] && import -window "$w" "$SHOTS/windows-$([ "${4:-0}" = 1 ] && echo options || echo files).png"
  xdotool windowfocus "$w"; sleep 0.5; xdotool key F5
  wait_movies "$2" "$3"
  xdotool key Return; sleep 1; xdotool key alt+F4; sleep 2
  wineserver -k 2>/dev/null; wineserver -w
}

run_linux() {
  mkdir -p "$2" "$2.config"
  if [ "$1" = 1 ]; then o1=True o2=False; else o1=False o2=True; fi
  printf '[Glimmerpress]\nDelay=1\nShowAgain=1\nText2=%s/\nOption1=%s\nOption2=%s\n' "$2" $o1 $o2 > "$2.config/Tarnwick.conf"
  XDG_CONFIG_HOME="$2.config" "$linapp/glimmerpress" "$linapp"/Samples/*.gif >/dev/null 2>&1 &
  pid=$!
  w=$(window)
  xdotool windowfocus "$w"; sleep 0.5; xdotool key F5
  wait_movies "$2" "$3"
  xdotool key Return; sleep 1; kill $pid 2>/dev/null; wait $pid 2>/dev/null
}

if [ -z "${GP_IN_XVFB:-}" ]; then
  GP_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x900x24" "$0" "$@"
fi
samples=$(ls "$winapp"/Samples/*.gif | wc -l)
run_windows 1 "$work/win-many" 1 1
run_windows 2 "$work/win-one" "$samples" 0
run_linux 1 "$work/linux-many" 1
run_linux 2 "$work/linux-one" "$samples"
status=0 same=0
for mode in many one; do
  for movie in "$work/linux-$mode"/*.swf; do
    name=$(basename "$movie")
    if cmp -s "$movie" "$work/win-$mode/$name"; then same=$((same + 1)); else echo "FAIL: $mode/$name differs or is missing"; status=1; fi
  done
done
[ "$(ls "$work"/linux-many/*.swf "$work"/linux-one/*.swf 2>/dev/null | wc -l)" -eq $((samples + 1)) ] || { echo "FAIL: the Linux build made $(ls "$work"/linux-*/*.swf | wc -l) movies"; status=1; }
echo "$same movies the same on Windows (Wine) and Linux"
# The same movies must also play right, in both independent players.
python3 "$(dirname "$0")/e2e_players.py" "$shared" "$work/players" "$winapp/Samples" \
  "$work/win-many" "$work/win-one" || status=1
exit $status
