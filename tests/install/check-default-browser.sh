#!/usr/bin/env bash
# Installs the build into a temporary prefix, makes its desktop entry the
# default browser of a temporary XDG tree with xdg-mime, starts the program,
# and opens a loopback address with xdg-open as any other program would: the
# address must arrive in the running program, and xdg-open must come back at
# once with success (the start it makes hands over and ends).
# Usage: check-default-browser.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir=$1 app_id=$2

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# A desktop of nothing but the installed entry: no desktop environment, so
# xdg-open takes its generic way through the mime defaults, which it only
# consults where there is a display (the program itself runs offscreen).
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID \
  LXQT_SESSION_CONFIG BROWSER
export DISPLAY=${DISPLAY:-:99}
export XDG_DATA_HOME=$prefix/share XDG_DATA_DIRS=$prefix/share XDG_CONFIG_HOME=$tmp/config \
  XDG_CACHE_HOME=$tmp/cache XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME"
export PATH=$prefix/bin:$PATH
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software DBUS_SESSION_BUS_ADDRESS=disabled: \
  QT_LOGGING_RULES="qt.webenginecontext.info=false;js.warning=false"
# Nothing leaves the machine: outside addresses go to a closed loopback port
# and no host name resolves.
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-background-networking --disable-component-update --no-first-run \
--disable-sync --proxy-server=http://127.0.0.1:9 --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\""

xdg-mime default "$app_id.desktop" x-scheme-handler/http
default=$(xdg-mime query default x-scheme-handler/http)
[ "$default" = "$app_id.desktop" ] || fail "xdg-mime gives '$default' as the default browser"

# A loopback server that logs the path of every request.
python3 -c '
import http.server, sys
class Pages(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(sys.argv[1], "a") as log:
            log.write(self.path + "\n")
        body = b"<!DOCTYPE html><title>Card</title>"
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Pages)
open(sys.argv[2], "w").write(str(server.server_port))
server.serve_forever()' "$tmp/requests" "$tmp/port" &
pids+=($!)
touch "$tmp/requests"
for _ in $(seq 100); do [ -s "$tmp/port" ] && break; sleep 0.1; done
port=$(cat "$tmp/port")

# Waits up to 60 s for a request of path.
requested() {
  for _ in $(seq 600); do grep -qx "$1" "$tmp/requests" && return 0; sleep 0.1; done
  return 1
}

brawlscope "http://127.0.0.1:$port/first" >"$tmp/program.log" 2>&1 &
pids+=($!)
program=$!
requested /first || { cat "$tmp/program.log" >&2; fail "the program did not open its first address"; }

timeout 60 xdg-open "http://127.0.0.1:$port/from-another-program" \
  || fail "xdg-open did not hand the address over (exit $?)"
requested /from-another-program || fail "the address from xdg-open did not arrive"
kill -0 "$program" || fail "the running program ended"
echo "xdg-open handed http://127.0.0.1:$port/from-another-program to the running program"
