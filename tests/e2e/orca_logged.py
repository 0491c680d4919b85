#!/usr/bin/python3
# Runs Orca with speech and braille off and its debug output in the file LOG, written a
# line at a time. Orca buffers that file unless it is a terminal, and a terminal is not
# to be had everywhere (a chroot without /dev/pts), so its one open of LOG is made line
# buffered here instead.
import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--replace", "-d", "speech", "-d", "braille", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
