#!/usr/bin/env python3
"""Installs the Windows build into a fresh folder (cmake --install) and reads
the imports of every .exe and .dll there (objdump -p): each DLL named must
be shipped beside the programs or be part of Windows.
Usage: check_imports.py BUILD_DIR OBJDUMP WORK_DIR"""
import os
import re
import shutil
import subprocess
import sys

# What every 64-bit Windows 8.1 or later has in System32.
WINDOWS_DLLS = {
    "advapi32", "authz", "comdlg32", "d2d1", "d3d9", "d3d11", "dwmapi", "dwrite", "dxgi", "gdi32",
    "imm32", "kernel32", "mpr", "msvcrt", "netapi32", "ole32", "oleaut32", "shcore", "shell32",
    "shlwapi", "user32", "userenv", "uxtheme", "version", "winmm", "ws2_32", "wtsapi32",
}
# API sets: names the loader maps onto the system's own DLLs.
API_SET = re.compile(r"^(api|ext)-ms-win-[a-z0-9-]+-l\d+-\d+-\d+$")


def imports(objdump, path):
    dump = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
    return re.findall(r"DLL Name: (\S+)", dump)


def main():
    build, objdump, work = sys.argv[1:4]
    root = os.path.join(work, "Glimmerpress")
    shutil.rmtree(work, ignore_errors=True)
    subprocess.run(["cmake", "--install", build, "--prefix", root], check=True, stdout=subprocess.DEVNULL)
    # The loader finds a program's DLLs in the program's folder (plug-ins in
    # sub-folders are loaded by Qt, which is there already).
    shipped = {name.lower() for name in os.listdir(root) if name.lower().endswith(".dll")}
    binaries = sorted(os.path.join(d, f) for d, _, files in os.walk(root) for f in files
                      if f.lower().endswith((".exe", ".dll")))
    missing = []
    for path in binaries:
        for dll in imports(objdump, path):
            name = dll.lower()
            if name in shipped or name.removesuffix(".dll") in WINDOWS_DLLS or API_SET.match(name.removesuffix(".dll")):
                continue
            missing.append(f"{os.path.relpath(path, root)} needs {dll}, neither shipped nor part of Windows")
    for required in ("glimmerpress.exe", "gif2swf.exe", "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll"):
        if not os.path.isfile(os.path.join(root, required)):
            missing.append(f"{required} is not installed")
    print(f"{len(binaries)} programs and DLLs read, {len(shipped)} DLLs shipped beside the programs")
    for line in missing:
        print(line)
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
