#!/usr/bin/env bash
# Starts the program once for each hostile settings or history file beside it and prints
# how long its window took to appear and the most memory the program used. Needs an X
# display (xvfb-run) and xdotool:
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/startup-with-hostile-files.sh [program]
# The program runs from a copy in a directory of its own, since it keeps its files beside
# itself.
set -euo pipefail
program=$(realpath "${1:-build/release/zorvik}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A settings file or history of exactly the size the program still reads, made of the
# lines that cost it most: section headers in GBK, each one decoded.
bound_of_headers() {
  local bytes=$1
  python3 -c "import sys; line=b'[\xc5\xe4]\n'; sys.stdout.buffer.write((line*($bytes//len(line)+1))[:$bytes])"
}

prepare() {
  local dir=$1 name=$2
  case $name in
    none) ;;
    settings-empty) : >"$dir/配置.ini" ;;
    settings-fifo) mkfifo "$dir/配置.ini" ;;
    settings-directory) mkdir "$dir/配置.ini" ;;
    settings-dev-zero) ln -s /dev/zero "$dir/配置.ini" ;;
    settings-random-64KB) head -c 65536 /dev/urandom >"$dir/配置.ini" ;;
    settings-headers-64KB) bound_of_headers 65536 >"$dir/配置.ini" ;;
    settings-100MB) truncate -s 100M "$dir/配置.ini" ;;
    settings-1GB) truncate -s 1G "$dir/配置.ini" ;;
    history-fifo) mkfifo "$dir/历史记录.txt" ;;
    history-dev-zero) ln -s /dev/zero "$dir/历史记录.txt" ;;
    history-random-1MB) head -c 1048576 /dev/urandom >"$dir/历史记录.txt" ;;
    history-1GB) truncate -s 1G "$dir/历史记录.txt" ;;
    history-rejected-lines)
      python3 -c "import sys; sys.stdout.write('10\t1.2.3\n' * 60000)" >"$dir/历史记录.txt" ;;
    history-50-longest)
      python3 -c "import sys; sys.stdout.write(('16\t' + 'F'*10000 + '\r\n')*50)" \
        >"$dir/历史记录.txt" ;;
  esac
}

printf '%-22s %10s %10s\n' case window max-memory
for name in none settings-empty settings-fifo settings-directory settings-dev-zero \
  settings-random-64KB settings-headers-64KB settings-100MB settings-1GB history-fifo \
  history-dev-zero history-random-1MB history-1GB history-rejected-lines history-50-longest; do
  dir=$work/$name
  mkdir "$dir"
  cp "$program" "$dir/zorvik"
  prepare "$dir" "$name"
  # A start that ended without a window (now and then the X server of a busy Xvfb refuses
  # a connection) is tried again; its messages are shown.
  for _try in 1 2 3; do
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$dir/time.txt" "$dir/zorvik" 2>"$dir/errors.txt" &
    timer=$!
    shown=
    for _ in $(seq 500); do
      if xdotool search --onlyvisible --name 'Zorvik超级计算器' >/dev/null 2>&1; then
        shown=$((($(date +%s%N) - start) / 1000000))
        break
      fi
      kill -0 "$timer" 2>/dev/null || break
      sleep 0.02
    done
    [ -n "$shown" ] && break
    kill -0 "$timer" 2>/dev/null && break  # still running, and no window after 10 s
    wait "$timer" || true
    grep -v XDG_RUNTIME_DIR "$dir/errors.txt" >&2 || true
  done
  sleep 0.5
  kill -TERM "$(pgrep -P "$timer")" 2>/dev/null || true
  wait "$timer" || true
  memory=$(($(tail -n 1 "$dir/time.txt") / 1024))
  printf '%-22s %7s ms %7s MB\n' "$name" "${shown:-never}" "$memory"
done
