#!/usr/bin/env bash
# Prints the Windows architecture whose programs Wine can run on this machine: "i686" when the
# kernel runs 32-bit code (the shipped target), otherwise "x86_64" (64-bit Wine only; some
# virtual machines boot with 32-bit emulation disabled).
if /usr/lib/wine/wine --version >/dev/null 2>&1; then echo i686; else echo x86_64; fi
