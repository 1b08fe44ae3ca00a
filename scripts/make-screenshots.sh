#!/bin/sh
# Takes the README's screenshots of the running program in a private X
# server (Xvfb): the main window with the samples queued, and the options
# tab, at scale 1 and at QT_SCALE_FACTOR=2, and both tabs on a dark desktop
# (GTK's dark Adwaita through Qt's gtk3 theme) without the skin, into
# docs/screenshots/.
# Usage: scripts/make-screenshots.sh [APP_DIR]
#   APP_DIR  the application folder to run: build/release/app (the default;
#            `make build` first) or /usr/lib/glimmerpress once the package
#            is installed, which shows the paths a user sees.
# Needs xvfb, xdotool, imagemagick and qt6-gtk-platformtheme
# (scripts/install-deps.sh --test).
# Starts the program with its own temporary settings; leaves nothing else.
set -eu
cd "$(dirname "$0")/.."
app=$(realpath "${1:-build/release/app}")
shots=docs/screenshots
[ -x "$app/glimmerpress" ] || { echo "no program in $app (make build first)" >&2; exit 1; }
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same application folder without the skin, for the plain look.
plain="$work/plain-app"
cp -r "$app" "$plain"
rm -rf "$plain/x"

# shot NAME TAB SCALE [dark]: the program started with its samples folder
# on the command line, on the tab TAB (0 files, 1 options), its window
# alone; with "dark", on a dark desktop and without the skin.
shot() {
  run_app=$app theme= gtk=
  if [ "${4:-}" = dark ]; then
    run_app=$plain theme=gtk3 gtk=Adwaita:dark
  fi
  home="$work/$1"
  mkdir -p "$home/.config"
  chmod 700 "$home"
  printf '[Glimmerpress]\nShowAgain=1\nTabControl1=%s\nText2=/home/user/Desktop/\nDelay=0.5\nOption1=True\nOption2=False\n' \
    "$2" > "$home/.config/Tarnwick.conf"
  env -u SESSION_MANAGER HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$3" QT_QPA_PLATFORMTHEME="$theme" GTK_THEME="$gtk" \
    xvfb-run -a -s "-screen 0 2200x1800x24 -dpi 96" sh -c '
      "$1/glimmerpress" "$3" &
      pid=$!
      window=$(xdotool search --sync --onlyvisible --class "^Glimmerpress$" | head -1)
      xdotool mousemove 0 0  # no row under the pointer, none highlighted
      sleep 2
      import -window "$window" "$2"
      kill "$pid"' sh "$run_app" "$shots/$1.png" "$app/Samples"
  echo "$shots/$1.png: $(identify -format '%wx%h' "$shots/$1.png")"
}

shot main-window 0 1
shot options 1 1
shot main-window@2x 0 2
shot options@2x 1 2
shot dark-main-window 0 1 dark
shot dark-options 1 1 dark
