#!/usr/bin/python3
# Runs Orca with braille off and its debug output in the file LOG, written a line at a
# time, where each line it speaks shows as "SPEECH OUTPUT". Speech stays on, so that
# every path by which Orca speaks is in the log, but no voice is started: Orca finds no
# speech server. Orca buffers the log unless it is a terminal, and a terminal is not to
# be had everywhere (a chroot without /dev/pts), so its one open of LOG is made line
# buffered here instead.
import builtins
import runpy
import sys

import orca.speech

log = sys.argv[1]
plain_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
orca.speech._initSpeechServer = lambda *args: None
sys.argv = ["orca", "--replace", "-d", "braille", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
