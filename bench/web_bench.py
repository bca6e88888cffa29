#!/usr/bin/env python3
"""The browser page's speed beside the native zumora-cli, in one run (by hand; bench/README.md).

    /usr/bin/python3 bench/web_bench.py build/web/index.html build/bench/app/cli/zumora-cli [RUNS] [--beside OTHER.html]

Prints the page's payload; its load in fresh browsers, at full speed and with the CPU throttled
four-fold: when it is usable (MAIN's menu offers a dialog) and when the program is ready,
OTHER.html (an earlier build) measured in the same run, page by page in turn; each dialog's redraw (one
`window.zumora.draw(line, "svg")`, the work behind a keystroke: median of RUNS) beside the
same command run by the native program (median of RUNS processes, start-up included), and the
sample fitting schedule both ways.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from test_page import ROOT, browser  # noqa: E402

TIMED = """
const done = arguments[arguments.length - 1];
const [kind, what, runs] = arguments;
(async () => {
  const list = kind === 'schedule' ? new TextEncoder().encode(what) : null;
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const t = performance.now();
    if (kind === 'schedule') await window.zumora.schedule(list, '', 'svg', 'fitting-schedule.csv');
    else await window.zumora.draw(what, 'svg');
    times.push(performance.now() - t);
  }
  times.sort((a, b) => a - b);
  done(times[Math.floor(times.length / 2)]);
})().catch(e => done('error: ' + e.message));
"""


# Before the page's own scripts: when MAIN first offers a dialog, and when the program is ready.
LOAD_PROBE = """
window.__load = {};
new MutationObserver(function (_, observer) {
  if (document.querySelector('.item[data-dialog]')) { window.__load.usable = performance.now(); observer.disconnect(); }
}).observe(document, {childList: true, subtree: true});
(function hook() {
  if (window.zumora && window.zumora.ready) window.zumora.ready.then(function () { window.__load.ready = performance.now(); });
  else setTimeout(hook, 0);
})();
"""

THROTTLING = (1, 4)


def load_once(page, rate):
    """One load in a fresh browser: (usable ms, ready ms) since navigation start."""
    driver = browser()
    try:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LOAD_PROBE})
        driver.get("file://" + os.path.abspath(page))
        end = time.time() + 120
        while time.time() < end:
            got = driver.execute_script("return window.__load")
            if got and "ready" in got and "usable" in got:
                return got["usable"], got["ready"]
            time.sleep(0.05)
        raise RuntimeError("%s was not ready in 120 s" % page)
    finally:
        driver.quit()


def load_times(pages, runs):
    """Each page's median load, the pages taken in turn so that the machine's load falls on all."""
    times = {(p, r): [] for p in pages for r in THROTTLING}
    for _ in range(runs):
        for rate in THROTTLING:
            for p in pages:
                times[(p, rate)].append(load_once(p, rate))
    print("load (fresh browser, median of %d; machine load %s)" % (runs, open("/proc/loadavg").read().split()[0]))
    print("%-40s %4s %10s %10s" % ("page", "CPU", "usable ms", "ready ms"))
    for p in pages:
        for rate in THROTTLING:
            rows = times[(p, rate)]
            print("%-40s %3dx %10.0f %10.0f" % (p[-40:], rate, statistics.median(u for u, _ in rows),
                                               statistics.median(r for _, r in rows)))


def native_ms(words, runs, cwd):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run(words + ["-o", os.path.join(cwd, "out.svg")], cwd=cwd, check=True, capture_output=True)
        times.append((time.perf_counter() - t) * 1000)
    return statistics.median(times)


def main(page, cli, runs, beside):
    cli = os.path.abspath(cli)
    for p in [page] + beside:
        print("payload: %.2f MB (%s)" % (os.path.getsize(p) / 1e6, p))
    load_times([page] + beside, min(runs, 5))
    driver = browser()
    try:
        driver.set_script_timeout(600)
        t = time.perf_counter()
        driver.get("file://" + os.path.abspath(page))
        driver.execute_async_script("const done = arguments[0]; window.zumora.ready.then(() => done(true));")
        print("ready from the file system: %.0f ms (page load included)" % ((time.perf_counter() - t) * 1000))
        ready = driver.execute_script("return performance.now()")
        print("  of which since navigation start: %.0f ms" % ready)
        print("%-12s %10s %12s %7s" % ("dialog", "page ms", "native ms", "ratio"))
        rows = []
        with tempfile.TemporaryDirectory() as tmp:
            for name in driver.execute_script("return window.zumora.dialogs()"):
                line = name + " --flow lt2000"
                page_ms = driver.execute_async_script(TIMED, "draw", line, runs)
                cli_ms = native_ms([cli, "draw", name, "--flow", "lt2000"], runs, tmp)
                rows.append((name, page_ms, cli_ms))
                print("%-12s %10.2f %12.2f %7.2f" % (name, page_ms, cli_ms, page_ms / cli_ms))
            slowest = max(rows, key=lambda r: r[1])
            print("redraw: median of dialogs %.2f ms, slowest %s %.2f ms" % (
                statistics.median(r[1] for r in rows), slowest[0], slowest[1]))
            sample = os.path.join(ROOT, "examples", "fitting-schedule.csv")
            text = open(sample, encoding="utf-8").read()
            page_ms = driver.execute_async_script(TIMED, "schedule", text, runs)
            cli_ms = native_ms([cli, "schedule", sample], runs, tmp)
            print("sample schedule: page %.2f ms, native %.2f ms" % (page_ms, cli_ms))
    finally:
        driver.quit()


if __name__ == "__main__":
    args = sys.argv[1:]
    beside = []
    while "--beside" in args:
        i = args.index("--beside")
        beside.append(args[i + 1])
        del args[i:i + 2]
    main(args[0], args[1], int(args[2]) if len(args) > 2 else 20, beside)
