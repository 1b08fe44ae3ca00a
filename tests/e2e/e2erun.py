"""What the end-to-end tests share around a session (gpdrive.py): the
timed log, checks that fail the test, and a run that leaves a screenshot
and the program's output behind when the test fails."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gpdrive

START = time.monotonic()


class Failure(Exception):
    pass


def log(text):
    print(f"[{time.monotonic() - START:5.1f} s] {text}", flush=True)


def check(condition, text):
    if not condition:
        raise Failure(text)


def run(app_dir, diagnostics, drive, after=None):
    """Runs drive(session, work) in a new session in a temporary folder,
    then, with the session closed, after(result, work, env). Returns the
    exit status: 0 passed, 1 failed."""
    if diagnostics:
        shutil.rmtree(diagnostics, ignore_errors=True)
    work = tempfile.mkdtemp(prefix="gp-e2e-")
    session = gpdrive.Session(app_dir, work)
    try:
        try:
            result = drive(session, work)
        finally:
            failed = sys.exc_info()[0] is not None
            if failed and diagnostics and session.env.get("DISPLAY"):
                os.makedirs(diagnostics, exist_ok=True)
                session.screenshot(os.path.join(diagnostics, "screen.png"))
            session.close()
            if failed and diagnostics and os.path.exists(session.app_log):
                shutil.copy(session.app_log, diagnostics)
        if after:
            after(result, work, session.env)
    except (gpdrive.DriveError, Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as e:
        print(f"FAILED: {e}")
        if diagnostics and os.path.isdir(diagnostics):
            print(f"screenshot and program output in {diagnostics}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    log("PASSED")
    return 0
