#!/usr/bin/env bash
# Takes screenshots for a Wine test driver: the driver asks for one by writing
# <name>.request into <folder>; this writes the whole display to <name>.png (or only the part
# named by the X geometry WxH+X+Y the request holds), then removes the request. Runs until it
# is ended (by the PID its caller started it with).
#   screenshot_taker.sh <folder>     (DISPLAY set)
set -u
folder=$1
while :; do
  for request in "$folder"/*.request; do
    [ -e "$request" ] || continue
    name=${request%.request}
    crop=$(head -n 1 "$request" | tr -d '\r')
    if [[ "$crop" =~ ^[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$ ]]; then
      import -display "$DISPLAY" -window root -crop "$crop" +repage "$name.tmp.png" 2>/dev/null
    else
      import -display "$DISPLAY" -window root "$name.tmp.png" 2>/dev/null
    fi && mv -f "$name.tmp.png" "$name.png"
    rm -f "$request"
  done
  sleep 0.2
done
