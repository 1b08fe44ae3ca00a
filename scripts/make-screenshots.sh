#!/bin/sh
# Takes the README's screenshots of the running program in a private X
# server (Xvfb): the main window with the samples queued, and the options
# tab, at scale 1 and at QT_SCALE_FACTOR=2, and both tabs on a dark desktop
# (GTK's dark Adwaita through Qt's gtk3 theme) without the skin, into
# docs/screenshots/; then, for each language of --languages, both tabs and
# a message box (the question F5 asks about the missing output folder) into
# docs/screenshots/<lang>/.
# Usage: scripts/make-screenshots.sh [--languages "de ru ja zh_CN"] [APP_DIR]
#   APP_DIR  the application folder to run: build/release/app (the default;
#            `make build` first) or /usr/lib/glimmerpress once the package
#            is installed, which shows the paths a user sees.
# Needs xvfb, xdotool, imagemagick and qt6-gtk-platformtheme
# (scripts/install-deps.sh --test).
# Starts the program with its own temporary settings; leaves nothing else.
set -eu
cd "$(dirname "$0")/.."
languages=""
if [ "${1:-}" = --languages ]; then
  languages=$2
  shift 2
fi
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

# shot NAME TAB SCALE [dark|LANG]: the program started with its samples
# folder on the command line, on the tab TAB (0 files, 1 options), its
# window alone; with "dark", on a dark desktop and without the skin; with a
# language (LANG=<lang>.UTF-8), in it. TAB "message" is the files tab with
# the question F5 asks, taken with the window around it.
shot() {
  run_app=$app theme= gtk= lang=C.UTF-8
  case "${4:-}" in
    "") ;;
    dark) run_app=$plain theme=gtk3 gtk=Adwaita:dark ;;
    *) lang=$4.UTF-8 ;;
  esac
  tab=$2
  [ "$tab" = message ] && tab=0
  home="$work/$1"
  mkdir -p "$home/.config"
  chmod 700 "$home"
  printf '[Glimmerpress]\nShowAgain=1\nTabControl1=%s\nText2=/home/user/Desktop/\nDelay=0.5\nOption1=True\nOption2=False\n' \
    "$tab" > "$home/.config/Tarnwick.conf"
  mkdir -p "$(dirname "$shots/$1.png")"
  env -u SESSION_MANAGER -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$3" QT_QPA_PLATFORMTHEME="$theme" GTK_THEME="$gtk" \
    xvfb-run -a -s "-screen 0 2200x1800x24 -dpi 96" sh -c '
      "$1/glimmerpress" "$3" &
      pid=$!
      window=$(xdotool search --sync --onlyvisible --class "^Glimmerpress$" | head -1)
      xdotool mousemove 0 0  # no row under the pointer, none highlighted
      sleep 2
      if [ "$4" = message ]; then
        # The output folder /home/user/Desktop/ does not exist here: F5 asks.
        xdotool windowfocus --sync "$window" key F5
        sleep 2
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$2"
      else
        import -window "$window" "$2"
      fi
      kill "$pid"' sh "$run_app" "$shots/$1.png" "$app/Samples" "$2"
  echo "$shots/$1.png: $(identify -format '%wx%h' "$shots/$1.png")"
}

shot main-window 0 1
shot options 1 1
shot main-window@2x 0 2
shot options@2x 1 2
shot dark-main-window 0 1 dark
shot dark-options 1 1 dark
for language in $languages; do
  shot "$language/main-window" 0 1 "$language"
  shot "$language/options" 1 1 "$language"
  shot "$language/message" message 1 "$language"
done
