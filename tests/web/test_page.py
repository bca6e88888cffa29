#!/usr/bin/env python3
"""The browser page against zumora-cli: the page (build/web/index.html) is opened from the file
system in headless chromium and window.zumora's bytes and messages are compared with what the
native program writes for the same request.

    test_page.py PAGE ZUMORA_CLI

Ends with "N passed, N failed" (one count per case).
"""
import base64
import json
import os
import re
import time
import shlex
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# One dialog of each group, both releases, designated layers, an angle, an option, a box by
# its Japanese alias, text CP932 has and Shift_JIS lacks (the sheet's title), and refusals.
DRAW = [
    ("frmW1_10 W=2400 --at 1000,2000 --angle 30 --flow lt2000", "dxf"),
    ("frmW1_10 W=2400 --at 1000,2000 --angle 30", "scr"),
    ("frmW2_10 壁厚=150 --option LAYER=1", "json"),
    ("frmW6_50 --option LAYER=1 --flow lt2000", "svg"),
    ("frmW6_51 --angle 90 --at -500.5,0.25", "dxf"),
    ('frmW3_50_2 W=800 H=900 --option "吊り元=右側" --flow lt2000', "dxf"),
    ("frmW8_50_2 --flow lt98", "scr"),
    ("frmW1_50_3 --flow lt2000 --option LAYER=1", "svg"),
    ("frmStar --flow lt2000", "dxf"),
    ("frmK1 --flow lt98 --angle 45", "json"),
    ("frmW1_10 W=2400.75 --flow lt2000 --background dark --scale 1/100", "svg"),
    # Number text at its edges: tiny and huge coordinates, many digits, in every format.
    ("frmW1_10 W=0.1 --at 999999999999999.9,-3.3e-5 --angle 0.0001 --flow lt2000", "dxf"),
    ("frmW1_10 W=0.1 --at 999999999999999.9,-3.3e-5 --angle 0.0001 --flow lt2000", "json"),
    ("frmW2_10 W=123456789.123 --at -98765.4321,7e-12 --angle 359.999999", "scr"),
    # A power of two (2^-44) whose shortest text is the next string up, not the nearest.
    ("frmW6_51 --option LAYER=1", "dxf"),
    # Numbers typed with the input method on draw as ASCII ones; no number, or a width of 0, is
    # refused by the dialog in either release.
    ("frmW1_10 W=２４００ 角度=－３０ --flow lt2000", "dxf"),
    ("frmW1_10 W=12abc", "dxf"),
    ("frmW1_10 W=0 --flow lt2000", "dxf"),
    # Refusals: the dialog's own message, an unknown box, bad usage.
    ("frmW1_10 D=abc --flow lt2000", "dxf"),
    ("frmW1_10 Q=1", "dxf"),
    ("frmNone", "json"),
    ("frmW1_10 --flow lt95", "dxf"),
    ("frmW1_10", "txt"),
    ("frmW1_10 W=1😀", "dxf"),
    # Placed on a wall: the script's cut between the jambs, and picks under a millimetre refused.
    ("frmW6_50 --option LAYER=1 --wall 2000,1000 2000,1700 1820,1300 --flow lt98", "scr"),
    ("frmW1_10 --wall 0,0 1000,333.3333 3000,1000", "dxf"),
    ("frmW1_10 --wall 0,0 0.0001,0 50,-180", "dxf"),
    # Doors and windows as a BIM model: turned, on a wall, an elevation on its sheet.
    ("frmW6_50 --option 吊り元=右吊元 --wall 2000,1000 4000,1000 2500,800.5", "ifc"),
    ("frmW1_10 W=1234.5 --at -98765.4321,7e-12 --angle 33.3", "ifc"),
    ("frmW3_50_2 W=800 H=900 --at 10.5,0.25", "ifc"),
]


def every_dialog_rows(dialogs):
    """Every dialog in both layer modes (each mode in one release), as DXF: its numbers are
    the page's own to_chars against libstdc++'s."""
    return [("%s --option LAYER=%d --flow %s" % (d, layer, "lt2000" if layer else "lt98"), "dxf")
            for d in dialogs for layer in (0, 1)]


SCHEDULE_LIST = os.path.join(ROOT, "examples", "fitting-schedule.csv")
SCHEDULE = [
    ("", "svg"),
    ("--paper A2 --scale 1/30 --flow lt2000 --title 建具表～１階①", "dxf"),
    ("--skip-bad", "scr"),
]
BAD_LIST = "記号,番号,姿図,寸法,数量\nAW,1,引違窓,W=1800 H=900,1\nAW,2,窓でない,W=1,1\nAW,3,FIX窓,W=abc H=900,2\n"

JS_CALL = """
const done = arguments[arguments.length - 1];
const [kind, a, b, c, d] = arguments;
const call = kind === 'draw' ? window.zumora.draw(a, b)
           : window.zumora.schedule(Uint8Array.from(atob(a), ch => ch.charCodeAt(0)), b, c, d);
call.then(bytes => {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  done({ok: true, bytes: btoa(s), messages: window.zumora.messages});
}, e => done({ok: false, message: e.message, stderr: e.stderr, status: e.status}));
"""


# A call whose arguments are made in the page (a text of megabytes is not sent through the
# driver): arguments[0] is an expression giving the promise.
JS_EXPR = """
const done = arguments[arguments.length - 1];
const call = eval(arguments[0]);
call.then(bytes => {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  done({ok: true, bytes: btoa(s), messages: window.zumora.messages});
}, e => done({ok: false, message: e.message, stderr: e.stderr, status: e.status}));
"""


# The native program reads no user folder of this machine's: the page has none either.
# Its messages are in Japanese, as the page's always are.
NATIVE_ENV = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES", "LANG")}
NATIVE_ENV.update(XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="zumora-web-config-"), LC_ALL="ja_JP.UTF-8")


def native(cli, words, fmt, cwd):
    out = os.path.join(cwd, "out." + fmt)
    if os.path.exists(out):
        os.unlink(out)
    r = subprocess.run([cli] + words + ["-o", out], cwd=cwd, capture_output=True, env=NATIVE_ENV)
    data = open(out, "rb").read() if r.returncode == 0 else None
    return r.returncode, data, r.stderr.decode()


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--allow-file-access-from-files"):
        options.add_argument(a)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Results:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print("ok      " + name)
        else:
            self.failed += 1
            print("FAILED  " + name + (": " + detail if detail else ""))


def compare(results, name, page, status, data, stderr):
    """The page's answer against the program's: the same bytes, or the same refusal."""
    if status == 0:
        if not page["ok"]:
            return results.check(name, False, "the page refused: " + page["message"])
        got = base64.b64decode(page["bytes"])
        return results.check(name, got == data and page["messages"] == stderr,
                             "%d bytes from the page, %d from zumora-cli%s" % (
                                 len(got), len(data), "" if page["messages"] == stderr else "; messages differ"))
    if page["ok"]:
        return results.check(name, False, "the page drew what zumora-cli refuses (%s)" % stderr.strip())
    results.check(name, page["stderr"] == stderr and page["status"] == status and page["message"] == stderr.rstrip("\n"),
                  "page %r (status %s), zumora-cli %r (status %s)" % (page["stderr"], page["status"], stderr, status))


def hostile_input(driver, cli, tmp, results):
    """Texts of megabytes, a NUL, a lone surrogate and odd list names: a clear refusal or the
    program's own answer, and the page keeps working afterwards."""
    def page(expr):
        return driver.execute_async_script(JS_EXPR, expr)

    long_box = page("window.zumora.draw('frmK1 --button Command7 Text4=' + '建'.repeat(1400000), 'dxf')")
    results.check("1.4 M kanji in a box: the dialog's message, not a broken module",
                  not long_box["ok"] and long_box["status"] == 1 and
                  long_box["message"].startswith("zumora-cli: frmK1: 建具番号 の文字が長すぎて送れません"),
                  repr({k: str(v)[:200] for k, v in long_box.items()}))
    long_line = page("window.zumora.draw('frmW1_10 W=' + '9'.repeat(9 << 20), 'dxf')")
    results.check("a line over 8 MB is refused before it reaches the module",
                  not long_line["ok"] and long_line["status"] == 2 and "1 回の依頼で送れる" in long_line["message"],
                  repr({k: str(v)[:200] for k, v in long_line.items()}))
    title = page("window.zumora.schedule(new TextEncoder().encode(" + repr(open(SCHEDULE_LIST, encoding="utf-8").read()) +
                 "), '--title ' + 'A'.repeat(2000000), 'svg', 'list.csv')")
    results.check("a 2 M-character title is drawn cut, with the warning",
                  title["ok"] and "the title is cut to fit the title block" in title["messages"],
                  repr({k: str(v)[:200] for k, v in title.items()}))
    converted = driver.execute_script(
        "try { return window.zumora.convert({dialog: 'frmStar', button: 'Command7', boxes: {Text3: '7'.repeat(3000000)},"
        " options: {}}); } catch (e) { return String(e); }")
    results.check("a calculator button with a box of megabytes answers", isinstance(converted, dict), repr(converted)[:200])
    line = "frmW6_51 --option LAYER=1 --flow lt2000"
    status, data, stderr = native(cli, ["draw"] + shlex.split(line), "dxf", tmp)
    compare(results, "after all that, draw %s -o x.dxf" % line, driver.execute_async_script(JS_CALL, "draw", line, "dxf"),
            status, data, stderr)

    nul = page("window.zumora.draw('frmW1_10 W=12\\u0000LINE', 'dxf')")
    results.check("a NUL inside a line is refused, not read up to it",
                  not nul["ok"] and nul["status"] == 2 and "NUL" in nul["message"], repr(nul))
    status, data, stderr = native(cli, ["draw", "frmW1_10", b"W=\xed\xa0\x80"], "dxf", tmp)
    lone = page("window.zumora.draw('frmW1_10 W=\\ud800', 'dxf')")
    compare(results, "a lone surrogate is refused as the program refuses bytes that are no UTF-8", lone, status, data, stderr)

    sample = open(SCHEDULE_LIST, "rb").read()
    for name, fmt, native_name in (("output.svg", "svg", "output.svg"), ("output.json", "json", "output.json"),
                                   ("..", "svg", "list")):
        with open(os.path.join(tmp, native_name), "wb") as f:
            f.write(sample)
        status, data, stderr = native(cli, ["schedule", native_name], fmt, tmp)
        got = driver.execute_async_script(JS_CALL, "schedule", base64.b64encode(sample).decode(), "", fmt, name)
        compare(results, "a list named %r drawn to .%s is the sheet, not the list" % (name, fmt), got, status, data, stderr)


def wait_for(driver, script, timeout=20):
    """Polls a script until it returns something true; returns that."""
    end = time.time() + timeout
    while True:
        value = driver.execute_script(script)
        if value or time.time() > end:
            return value
        time.sleep(0.05)


def type_and_run(driver, cli, tmp, box, text, until):
    """Types TEXT into the open dialog's BOX, waits for the script UNTIL, then draws the line the
    page now shows with the native zumora-cli; returns UNTIL's value and the CLI's result."""
    field = driver.find_element(By.CSS_SELECTOR, "#dialog-window input[name=%s]" % box)
    field.clear()
    field.send_keys(text)
    shown = wait_for(driver, until)
    line = driver.execute_script("return window.zumoraPage.requestLine('svg')")
    status, data, stderr = native(cli, ["draw"] + shlex.split(line), "svg", tmp)
    return shown, status, data, stderr


def page_ui(driver, cli, tmp, results):
    """MAIN's menu opens a dialog drawn from its form; typing redraws; a download is draw's bytes."""
    menu = [m for m in driver.find_elements(By.CSS_SELECTOR, "#menubar > .menu > .caption") if m.text.startswith("作図")]
    results.check("the menu bar has 作図", len(menu) == 1)
    if not menu:
        return
    menu[0].click()
    entry = driver.find_element(By.CSS_SELECTOR, ".item[data-dialog=frmW1_10]")
    group = entry.find_element(By.XPATH, "ancestor::div[contains(@class, 'sub')][1]")
    ActionChains(driver).move_to_element(group).move_to_element(entry).click().perform()
    opened = wait_for(driver, "return window.zumoraPage.redraws > 0 && document.querySelector('#dialog-window')"
                              " && document.querySelector('#dialog-window').dataset.dialog")
    results.check("作図 → group → 1/100 引違窓 opens frmW1_10", opened == "frmW1_10", repr(opened))
    if opened != "frmW1_10":
        return
    counts = driver.execute_script(
        "const w = document.querySelector('#dialog-window .client');"
        "return [w.querySelectorAll('input[type=text]').length, w.querySelectorAll('.frame input[type=radio]').length,"
        " w.querySelectorAll('button').length, w.querySelectorAll('svg line').length, w.querySelector('.label').textContent];")
    results.check("the dialog is drawn from its form table (boxes, options, buttons, picture, labels)",
                  counts[:4] == [3, 2, 8, 17] and counts[4] == "Ｄ：壁厚", repr(counts))

    before = driver.execute_script("return document.getElementById('preview').innerHTML")
    redrawn, status, data, stderr = type_and_run(
        driver, cli, tmp, "Text1", "2400",
        "return window.zumoraPage.requestLine('svg').includes('Text1=2400') && "
        "document.getElementById('preview').innerHTML")
    results.check("typing W=2400 redraws the preview", bool(redrawn) and redrawn != before and status == 0 and
                  b"<svg" in data, "preview unchanged" if redrawn == before else stderr)

    # A value the routine cannot read: the dialog's own message, nothing drawn.
    driver.execute_script("document.getElementById('release').value = 'lt2000';")
    shown, status, data, stderr = type_and_run(
        driver, cli, tmp, "Text2", "abc",
        "const m = document.getElementById('message');"
        "return m.className === 'refused' && !document.querySelector('#preview svg') && m.textContent")
    results.check("a refusal shows the dialog's message and draws nothing",
                  status == 1 and shown and "zumora-cli: " + shown + "\n" == stderr, "%r vs %r" % (shown, stderr))
    d = driver.find_element(By.CSS_SELECTOR, "#dialog-window input[name=Text2]")
    d.clear()
    d.send_keys("150")
    wait_for(driver, "return document.querySelector('#preview svg')")

    # The .dxf button saves the bytes zumora-cli writes for the request shown.
    downloads = os.path.join(tmp, "downloads")
    os.makedirs(downloads)
    driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    driver.find_element(By.CSS_SELECTOR, "#downloads button[data-format=dxf]").click()
    saved = os.path.join(downloads, "1-100引違窓_W2400.dxf")
    end = time.time() + 20
    while not os.path.exists(saved) and time.time() < end:
        time.sleep(0.1)
    line = driver.execute_script("return window.zumoraPage.requestLine('dxf')")
    status, data, stderr = native(cli, ["draw"] + shlex.split(line), "dxf", tmp)
    got = open(saved, "rb").read() if os.path.exists(saved) else None
    results.check("the .dxf button saves zumora-cli's bytes for the dialog's request",
                  status == 0 and got == data and "Text1=2400" in line,
                  "no file saved" if got is None else "%d bytes saved, %d from zumora-cli" % (len(got), len(data or b"")))


def calculator_ui(driver, results):
    """frmStar's calculator buttons run the dialog's own converter: boxes written, or its message."""
    driver.execute_script("document.querySelector('.item[data-dialog=frmStar]').click();")
    wait_for(driver, "return document.querySelector('#dialog-window[data-dialog=frmStar]')")

    def press(steps):
        box = driver.find_element(By.CSS_SELECTOR, "#dialog-window input[name=Text3]")
        box.clear()
        box.send_keys(steps)
        driver.execute_script("window.zumoraPage.seq++;")
        driver.find_element(By.CSS_SELECTOR, "#dialog-window button[data-name=Command7]").click()
        return driver.execute_script(
            "const v = n => document.querySelector('#dialog-window input[name=' + n + ']').value;"
            "return [v('Text1'), v('Text2'), document.getElementById('message').className,"
            " document.getElementById('message').textContent];")

    got = press("7")
    results.check("the calculator button (高さ＆長さ→計算) writes the riser and going the dialog computes",
                  got[:2] == ["128.571428571429", "166.666666666667"], repr(got))
    got = press("1")
    results.check("a calculation the dialog refuses shows its message and writes nothing",
                  got[:2] == ["128.571428571429", "166.666666666667"] and got[2] == "refused" and
                  got[3] == "段数が 1 では踏面を計算できません（長さを 段数-1 で割ります）。段数を 2 以上にしてください。",
                  repr(got))


def draw_button_ui(driver, cli, tmp, results):
    """In a dialog with several symbols, a draw button chooses the symbol and the release."""
    driver.execute_script("document.querySelector('.item[data-dialog=frmK1]').click();")
    wait_for(driver, "return document.querySelector('#dialog-window[data-dialog=frmK1]')")
    before = wait_for(driver, "return document.querySelector('#preview svg') && document.getElementById('preview').innerHTML")
    second_98 = driver.execute_script(
        "return [...document.querySelectorAll('#dialog-window button[data-role=draw_98]')][1].dataset.name")
    driver.execute_script("document.querySelector('#dialog-window button[data-name=' + arguments[0] + ']').click()", second_98)
    after = None
    end = time.time() + 10
    while time.time() < end:
        after = driver.execute_script("return document.querySelector('#preview svg') && document.getElementById('preview').innerHTML")
        if after and after != before:
            break
        time.sleep(0.05)
    line = driver.execute_script("return window.zumoraPage.requestLine('json')")
    status, data, stderr = native(cli, ["draw"] + shlex.split(line), "json", tmp)
    results.check("frmK1's second 98作図 asks for its own symbol in LT 98, which differs from the first",
                  "--button " + second_98 in line and "--flow lt98" in line and status == 0 and after != before,
                  line + " " + stderr)


def save_with(driver, button_css, name, downloads):
    """Clicks a download button; the saved file's bytes, or None."""
    saved = os.path.join(downloads, name)
    if os.path.exists(saved):
        os.unlink(saved)
    driver.find_element(By.CSS_SELECTOR, button_css).click()
    end = time.time() + 20
    while not os.path.exists(saved) and time.time() < end:
        time.sleep(0.1)
    time.sleep(0.2)
    return open(saved, "rb").read() if os.path.exists(saved) else None


def schedule_and_batch_ui(driver, cli, tmp, results):
    """A chosen list shows its bad rows by line, and saves zumora-cli's sheet; a pasted batch
    saves zumora-cli's drawing."""
    downloads = os.path.join(tmp, "downloads")
    driver.find_element(By.ID, "open-schedule").click()
    bad = os.path.join(tmp, "bad.csv")
    with open(bad, "wb") as f:
        f.write(BAD_LIST.encode())
    driver.find_element(By.ID, "schedule-file").send_keys(bad)
    shown = wait_for(driver, "const m = document.getElementById('message');"
                             "return m.className === 'refused' && m.textContent")
    status, _, stderr = native(cli, ["schedule", "bad.csv", "--paper", "A3", "--scale", "1/50", "--title", "建具表",
                                     "--flow", "lt98", "--background", "light"], "svg", tmp)
    expected = stderr.replace("zumora-cli: ", "")
    results.check("a list with bad rows lists them by line and draws nothing",
                  status == 1 and shown == expected.rstrip("\n") and "3 行目" in shown and "4 行目" in shown,
                  "%r vs %r" % (shown, expected))
    driver.find_element(By.ID, "schedule-skip").click()
    wait_for(driver, "return document.querySelector('#preview svg')")
    got = save_with(driver, "#downloads button[data-format=dxf]", "建具表.dxf", downloads)
    status, data, stderr = native(cli, ["schedule", "bad.csv", "--paper", "A3", "--scale", "1/50", "--title", "建具表",
                                        "--flow", "lt98", "--skip-bad"], "dxf", tmp)
    results.check("the schedule's .dxf button saves zumora-cli's sheet", status == 0 and got == data,
                  "no file saved" if got is None else "%d bytes saved, %d from zumora-cli" % (len(got), len(data or b"")))

    driver.find_element(By.ID, "open-batch").click()
    batch = "frmW1_10 W=2400 --at 0,0\n# 窓\nfrmW2_10 W=1200 --at 3000,0 --angle 15\n"
    driver.find_element(By.ID, "batch-text").send_keys(batch)
    wait_for(driver, "return document.querySelector('#preview svg')")
    got = save_with(driver, "#downloads button[data-format=scr]", "一括作図.scr", downloads)
    with open(os.path.join(tmp, "batch.txt"), "w") as f:
        f.write(batch)
    status, data, stderr = native(cli, ["batch", "batch.txt", "--flow", "lt98"], "scr", tmp)
    results.check("a pasted batch saves zumora-cli's drawing", status == 0 and got == data,
                  "no file saved" if got is None else "%d bytes saved, %d from zumora-cli" % (len(got), len(data or b"")))


def poppler(tool, path):
    """A poppler tool's output on a file (C locale), or None where it fails."""
    r = subprocess.run([tool, path] + (["-"] if tool == "pdftotext" else []), capture_output=True,
                       env=dict(os.environ, LC_ALL="C"))
    return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else None


def pdf_ui(driver, tmp, results):
    """The page writes PDF as the Windows build does: a schedule on its A3 sheet and an element
    on the standard paper that holds it, texts in the reader's Japanese CID font; the .pdf
    button is offered."""
    results.check("the page offers .pdf", bool(driver.find_elements(By.CSS_SELECTOR, "#downloads button[data-format=pdf]")))
    sample = base64.b64encode(open(SCHEDULE_LIST, "rb").read()).decode()
    cases = (("the sample schedule", ("schedule", sample, "", "pdf", "fitting-schedule.csv"),
              "1190.55 x 841.89 pts (A3)", "建具表"),
             ("a fitting symbol", ("draw", "frmK1", "pdf"), "841.89 x 595.276 pts (A4)", "X01"))
    for name, call, size, text in cases:
        got = driver.execute_async_script(JS_CALL, *call)
        if not got["ok"]:
            results.check(name + " as PDF", False, got["message"])
            continue
        path = os.path.join(tmp, "page.pdf")
        with open(path, "wb") as f:
            f.write(base64.b64decode(got["bytes"]))
        info, fonts, words = poppler("pdfinfo", path), poppler("pdffonts", path), poppler("pdftotext", path)
        results.check(name + " as PDF: its paper, the reader's Japanese CID font, its texts",
                      info is not None and "Page size:       " + size in info and fonts is not None and
                      "HeiseiKakuGo-W5-UniJIS-UCS2-HW-H     CID Type 0" in fonts and words is not None and text in words,
                      repr((info, fonts, (words or "")[:200])))


USER_TYPE = os.path.join(ROOT, "tests", "web", "my-opening.toml")
# A type file with a key TOML cannot read (line 2, column 8).
BROKEN_TYPE = 'id = "half"\nname = = 1\n'


def catalogue_ui(driver, cli, tmp, results):
    """window.zumora.catalogue() is zumora-cli's listing; the 建具カタログ window draws a door and
    a window as zumora-cli does; a dropped type is listed and drawn; a broken one is told."""
    listing = subprocess.run([cli, "catalogue", "--json"], capture_output=True, env=NATIVE_ENV).stdout.decode()
    got = driver.execute_script("return window.zumora.catalogue();")
    results.check("catalogue() is what zumora-cli catalogue --json prints", got == listing and '"oyako-door"' in got,
                  "%d characters from the page, %d from zumora-cli" % (len(got), len(listing)))

    downloads = os.path.join(tmp, "downloads")
    os.makedirs(downloads, exist_ok=True)
    driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    driver.find_element(By.ID, "open-catalogue").click()
    wait_for(driver, "return document.querySelector('#catalogue-types option')")

    def choose(type_id, view, release, box_key, value, fmt):
        driver.execute_script(
            "const t = document.getElementById('catalogue-types'); t.value = arguments[0];"
            "t.dispatchEvent(new Event('change'));"
            "const v = document.getElementById('catalogue-view'); v.value = arguments[1];"
            "v.dispatchEvent(new Event('change'));"
            "document.getElementById('release').value = arguments[2];", type_id, view, release)
        box = driver.execute_script(
            "return window.zumoraPage.dialog.form.boxes.find(b => b.key === arguments[0]).name", box_key)
        field = driver.find_element(By.CSS_SELECTOR, "#dialog-window input[name=%s]" % box)
        field.clear()
        field.send_keys(value)
        wait_for(driver, "return window.zumoraPage.requestLine('svg').includes(arguments[0]) &&"
                         " document.querySelector('#preview svg')".replace("arguments[0]", repr(box_key + "=" + value)))
        name = driver.execute_script("return window.zumoraPage.fileName(arguments[0])", fmt)
        got = save_with(driver, "#downloads button[data-format=%s]" % fmt, name, downloads)
        line = driver.execute_script("return window.zumoraPage.requestLine(arguments[0])", fmt)
        return line, got

    for type_id, view, release, key, value, fmt in (("oyako-door", "plan50", "lt2000", "P", "850", "dxf"),
                                                     ("tsukidashi-window", "elevation", "lt98", "H", "700", "scr")):
        line, got = choose(type_id, view, release, key, value, fmt)
        status, data, stderr = native(cli, ["draw"] + shlex.split(line), fmt, tmp)
        results.check("the catalogue window's .%s of %s (%s) is zumora-cli's" % (fmt, type_id, view),
                      status == 0 and got == data and ("--view " + view) in line and (key + "=" + value) in line,
                      "%s: %s" % (line, "no file saved" if got is None else "%d bytes saved, %d from zumora-cli %s" % (
                          len(got), len(data or b""), stderr)))

    # A type of the user's own, chosen as a file: listed as zumora-cli lists a --catalogue folder's.
    folder = os.path.join(tmp, "catalogue")
    os.makedirs(folder)
    shutil.copy(USER_TYPE, folder)
    driver.find_element(By.ID, "catalogue-file").send_keys(USER_TYPE)
    listed = wait_for(driver, "return document.querySelector('#catalogue-types option[value=\"my-opening\"]') &&"
                              " document.querySelector('#catalogue-types option[value=\"my-opening\"]').textContent")
    listing = subprocess.run([cli, "--catalogue", "catalogue", "catalogue", "--json"], cwd=tmp, capture_output=True,
                             env=NATIVE_ENV).stdout.decode()
    got = driver.execute_script("return window.zumora.catalogue();")
    results.check("a chosen type file is listed, as zumora-cli --catalogue lists it",
                  bool(listed) and "開口" in listed and got == listing and "catalogue/my-opening.toml" in got,
                  "%r; %d characters from the page, %d from zumora-cli" % (listed, len(got), len(listing)))
    line, got = choose("my-opening", "plan100", "lt98", "W", "1200", "dxf")
    status, data, stderr = native(cli, ["--catalogue", "catalogue", "draw"] + shlex.split(line), "dxf", tmp)
    results.check("the user's type drawn from the page is zumora-cli's drawing of it",
                  status == 0 and got == data and line.startswith("my-opening "),
                  "%s: %s" % (line, "no file saved" if got is None else "%d bytes saved, %d from zumora-cli %s" % (
                      len(got), len(data or b""), stderr)))

    # A broken file: zumora-cli's message, by file, line and column; drawing its type refused alike.
    broken = os.path.join(tmp, "half.toml")
    with open(broken, "w") as f:
        f.write(BROKEN_TYPE)
    shutil.copy(broken, folder)
    driver.find_element(By.ID, "catalogue-file").send_keys(broken)
    shown = wait_for(driver, "return document.getElementById('catalogue-notes').textContent")
    listing = json.loads(subprocess.run([cli, "--catalogue", "catalogue", "catalogue", "--json"], cwd=tmp,
                                        capture_output=True, env=NATIVE_ENV).stdout.decode())
    expected = [l["error"] for l in listing["left_out"] if l["id"] == "half"]
    results.check("a broken type file shows zumora-cli's message with its line and column",
                  expected and shown == expected[0] and shown.startswith("catalogue/half.toml:2:8: "),
                  "%r vs %r" % (shown, expected))
    status, data, stderr = native(cli, ["--catalogue", "catalogue", "draw", "half"], "dxf", tmp)
    page = driver.execute_async_script(JS_CALL, "draw", "half", "dxf")
    compare(results, "drawing the broken file's type is refused as zumora-cli refuses it", page, status, data, stderr)


def open_dialog(driver, name):
    driver.execute_script("document.querySelector('.item[data-dialog=' + arguments[0] + ']').click();", name)
    return wait_for(driver, "return document.querySelector('#dialog-window[data-dialog=%s]') && "
                            "document.querySelector('#preview svg')" % name)


def set_box(driver, box, text):
    field = driver.find_element(By.CSS_SELECTOR, "#dialog-window input[name=%s]" % box)
    field.clear()
    field.send_keys(text)


HALF_WIDTH_KANA = re.compile("[\uff61-\uff9f]")


def texts_ui(driver, results):
    """The page's own texts are Japanese: menus without Windows' accelerator marks or half-width
    katakana, the buttons, and the command line shown only when asked for."""
    got = driver.execute_script(
        "const t = s => [...document.querySelectorAll(s)].map(e => e.firstChild.textContent);"
        "return {bar: t('#menubar > .menu > .caption'), items: t('#menubar .item'),"
        " caption: document.getElementById('main-caption').textContent,"
        " buttons: [...document.querySelectorAll('#downloads button')].map(b => b.textContent)};")
    entries = got["bar"] + got["items"]
    for name, ok in (
            ("the menu bar reads ファイル(F) 作図(D) ツール(T) ヘルプ(H)",
             got["bar"] == ["ファイル(F)", "作図(D)", "ツール(T)", "ヘルプ(H)"]),
            ("the file menu ends with 終了(E)", "終了(E)" in got["items"]),
            ("no menu entry shows & or half-width katakana or English",
             not [e for e in entries if "&" in e or HALF_WIDTH_KANA.search(e) or re.search("Exit|MENU", e)]),
            ("MAIN's caption is Zumora メインメニュー", got["caption"] == "Zumora メインメニュー"),
            ("the download buttons say what they save",
             got["buttons"][:4] == ["DXF を保存", "SCR を保存", "SVG を保存", "JSON を保存"])):
        results.check(name, ok, repr(got))

    open_dialog(driver, "frmW1_10")
    hidden = driver.execute_script("return document.getElementById('line').offsetParent === null")
    driver.find_element(By.ID, "show-line").click()
    line = driver.execute_script("const l = document.getElementById('line');"
                                 "return l.offsetParent !== null && l.textContent")
    results.check("the command line is hidden until asked for, then zumora-cli's",
                  hidden and bool(line) and line.startswith("zumora-cli draw frmW1_10 "), repr((hidden, line)))
    driver.find_element(By.ID, "show-line").click()


def download_names_ui(driver, tmp, results):
    """A download is named after the element and its size; a schedule after its title."""
    downloads = os.path.join(tmp, "named")
    os.makedirs(downloads, exist_ok=True)
    driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    for dialog, boxes, fmt, expected in (
            ("frmW1_10", {"Text1": "1800"}, "dxf", "1-100引違窓_W1800.dxf"),
            ("frmW6_51", {}, "scr", "1-50片開き扉(WD)_W800.scr"),
            ("frmW1_50_2", {"Text1": "1690", "Text2": "900"}, "svg", "引違窓姿図_W1690_H900.svg"),
            ("frmStar", {}, "json", "階段.json")):
        open_dialog(driver, dialog)
        for box, text in boxes.items():
            set_box(driver, box, text)
        time.sleep(0.3)
        got = save_with(driver, "#downloads button[data-format=%s]" % fmt, expected, downloads)
        results.check("%s saves as %s" % (dialog, expected), got is not None, repr(os.listdir(downloads)))

    driver.find_element(By.ID, "open-schedule").click()
    driver.find_element(By.ID, "schedule-file").send_keys(SCHEDULE_LIST)
    title = driver.find_element(By.ID, "schedule-title")
    title.clear()
    title.send_keys("建具表 1/2階")
    wait_for(driver, "return document.querySelector('#dialog-window .drop').textContent === 'fitting-schedule.csv'")
    got = save_with(driver, "#downloads button[data-format=dxf]", "建具表1-2階.dxf", downloads)
    results.check("a schedule saves under its title (a / made -)", got is not None, repr(os.listdir(downloads)))


def wall_ui(driver, cli, tmp, results):
    """壁に合わせる on exactly the dialogs zumora-cli places on walls; its three points go to
    --wall, and the saved script is zumora-cli's."""
    dialogs = driver.execute_script(
        "return JSON.parse(document.getElementById('zumora-forms').textContent).dialogs"
        ".map(f => [f.name, !!f.wall]);")
    wrong = []
    for name, offered in dialogs:
        status, _, _ = native(cli, ["draw", name, "--wall", "0,0", "1000,0", "0,180"], "scr", tmp)
        if offered != (status == 0):
            wrong.append((name, offered, status))
    results.check("壁に合わせる is offered on every dialog zumora-cli places on a wall, and only there",
                  not wrong and any(o for _, o in dialogs), repr(wrong))

    open_dialog(driver, "frmW6_50")
    driver.find_element(By.ID, "wall-check").click()
    for i, point in enumerate(("2000,1000", "2000,1700", "1820,1300")):
        box = driver.find_element(By.ID, "wall-p%d" % (i + 1))
        box.clear()
        box.send_keys(point)
    wait_for(driver, "return window.zumoraPage.requestLine('scr').includes('1820,1300') &&"
                     " document.querySelector('#preview svg')")
    downloads = os.path.join(tmp, "walls")
    os.makedirs(downloads, exist_ok=True)
    driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    name = driver.execute_script("return window.zumoraPage.fileName('scr')")
    got = save_with(driver, "#downloads button[data-format=scr]", name, downloads)
    line = driver.execute_script("return window.zumoraPage.requestLine('scr')")
    status, data, stderr = native(cli, ["draw"] + shlex.split(line), "scr", tmp)
    disabled = driver.execute_script("return document.getElementById('at').disabled && "
                                     "document.getElementById('angle').disabled")
    results.check("the three points are drawn as zumora-cli draw --wall, base point and angle put aside",
                  "--wall 2000,1000 2000,1700 1820,1300" in line and "--at" not in line and disabled and
                  status == 0 and got == data and b"BREAK" in data.upper(),
                  "%s: %s" % (line, "no file saved" if got is None else stderr))
    box = driver.find_element(By.ID, "wall-p2")
    box.clear()
    box.send_keys("2000,1000")
    shown = wait_for(driver, "const m = document.getElementById('message');"
                             "return m.className === 'refused' && m.textContent")
    results.check("P1 and P2 together are refused with zumora-cli's message", bool(shown), repr(shown))


# The WCAG contrast of each visible menu entry's text on what lies behind it.
CONTRAST = """
const lum = c => {
  const [r, g, b] = c.match(/[\d.]+/g).map(Number).map(v => v / 255)
    .map(v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const back = el => {
  for (; el; el = el.parentElement) {
    const c = getComputedStyle(el).backgroundColor;
    if (!/^rgba\(.*,\s*0\)$/.test(c) && c !== 'transparent') return c;
  }
  return 'rgb(255, 255, 255)';
};
return [...document.querySelectorAll('#menubar .item, #menubar .caption')]
  .filter(e => e.offsetParent !== null)
  .map(e => {
    const a = lum(getComputedStyle(e).color), b = lum(back(e));
    return [e.firstChild.textContent, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
  });
"""


def menu_contrast_ui(driver, results):
    """Every menu entry, with the menus open as the pointer leaves them (the entry it came
    from highlighted), has text at 4.5:1 or more against its background."""
    driver.execute_script("document.querySelector('#dialog-window') && document.querySelector('#dialog-window').remove()")
    low, seen = [], set()
    for caption in driver.find_elements(By.CSS_SELECTOR, "#menubar > .menu > .caption"):
        ActionChains(driver).move_to_element(caption).perform()
        caption.click()
        for text, ratio in driver.execute_script(CONTRAST):
            seen.add(text)
            if ratio < 4.5:
                low.append((text, round(ratio, 2)))
        subs = caption.find_elements(By.XPATH, "following-sibling::div[contains(@class,'popup')]/div[contains(@class,'sub')]")
        for sub in subs:
            ActionChains(driver).move_to_element(sub).perform()
            for text, ratio in driver.execute_script(CONTRAST):
                seen.add(text)
                if ratio < 4.5:
                    low.append((text, round(ratio, 2)))
        driver.execute_script("document.body.click()")
    results.check("every menu entry reads at 4.5:1 or more, submenus open", not low and "1/100 引違窓" in seen,
                  repr(sorted(set(low)))[:600])


def main(page_path, cli):
    results = Results()
    driver = browser()
    try:
        driver.set_script_timeout(60)
        driver.get("file://" + os.path.abspath(page_path))
        driver.execute_async_script("const done = arguments[0]; window.zumora.ready.then(() => done(true));")
        dialogs = driver.execute_script("return window.zumora.dialogs();")
        listed = subprocess.run([cli, "list"], capture_output=True, text=True).stdout
        names = [line.split()[0] for line in listed.splitlines() if line.startswith("frm")]
        results.check("dialogs() names the 22 dialogs in zumora-cli's order",
                      len(dialogs) == 22 and dialogs == names, repr(dialogs))
        # MAIN and the dialogs show from the forms embedded at build time, before the program
        # is compiled: they must be the program's own.
        embedded = driver.execute_script("return JSON.parse(document.getElementById('zumora-forms').textContent)")
        program = driver.execute_script("return window.zumora.forms()")
        results.check("the forms embedded in the page are the program's forms()",
                      embedded == program and len(embedded["dialogs"]) == 22, "embedded forms differ")
        with tempfile.TemporaryDirectory(prefix="zumora-web-") as tmp:
            for line, fmt in DRAW + every_dialog_rows(names):
                status, data, stderr = native(cli, ["draw"] + shlex.split(line), fmt, tmp)
                page = driver.execute_async_script(JS_CALL, "draw", line, fmt)
                compare(results, "draw %s -o x.%s" % (line, fmt), page, status, data, stderr)
            sample = open(SCHEDULE_LIST, "rb").read()
            for args, fmt in SCHEDULE:
                for name, body in (("fitting-schedule.csv", sample), ("bad.csv", BAD_LIST.encode())):
                    with open(os.path.join(tmp, name), "wb") as f:
                        f.write(body)
                    status, data, stderr = native(cli, ["schedule", name] + shlex.split(args), fmt, tmp)
                    page = driver.execute_async_script(JS_CALL, "schedule", base64.b64encode(body).decode(), args, fmt, name)
                    compare(results, "schedule %s %s -o x.%s" % (name, args, fmt), page, status, data, stderr)
            hostile_input(driver, cli, tmp, results)
            page_ui(driver, cli, tmp, results)
            calculator_ui(driver, results)
            draw_button_ui(driver, cli, tmp, results)
            schedule_and_batch_ui(driver, cli, tmp, results)
            pdf_ui(driver, tmp, results)
            catalogue_ui(driver, cli, tmp, results)
            texts_ui(driver, results)
            download_names_ui(driver, tmp, results)
            wall_ui(driver, cli, tmp, results)
            menu_contrast_ui(driver, results)
    finally:
        driver.quit()
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], os.path.abspath(sys.argv[2])))
