// The checks every JScript test client shares, put in front of each script by the build.
// Wine's script host exits 0 on errors: a script counts its own failures and prints its
// verdict as the last line, which the test looks for. Only ASCII is echoed.
var failures = 0;
function check(name, condition) {
  if (!condition) { WScript.Echo("FAIL " + name); failures++; }
}
// Runs fn; an exception is a failure of its own.
function step(name, fn) {
  try { fn(); } catch (e) { WScript.Echo("FAIL " + name + ": error " + (e.number >>> 0).toString(16)); failures++; }
}
function trimEnd(text) { return String(text).replace(/[\x00-\x20]+$/, ""); }
// The last line: the verdict.
function verdict() { WScript.Echo(failures == 0 ? "VERDICT PASS" : "VERDICT FAIL (" + failures + ")"); }
