# A fresh Wine prefix as a school computer would be for the tests: a user of the given name, the fonts the
# layouts name (their metric twins, as Windows would have the faces themselves), no prompts for Mono or
# Gecko, and no menu entries or file types written into the host's home by Wine's menu builder.
# Usage: wineprefix.py PREFIX [USER]
import glob
import os
import shutil
import subprocess
import sys

# Wine maps these faces to the installed twins, as the Linux build does by name.
REPLACEMENTS = {"Times New Roman": "Liberation Serif", "Microsoft Sans Serif": "Liberation Sans",
                "MS Sans Serif": "Liberation Sans"}


def wine_env(prefix, base=None, user=None):
    env = dict(base if base is not None else os.environ)
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", WINEARCH="win64")
    if user:
        env.update(USER=user, LOGNAME=user)
    return env


def make_prefix(prefix, user=None, base=None):
    env = wine_env(prefix, base, user)
    subprocess.run(["wineboot", "-i"], env=env, check=True, timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=300)
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    for font in glob.glob("/usr/share/wine/fonts/*") + glob.glob("/usr/share/fonts/truetype/liberation/*.ttf"):
        shutil.copy(font, fonts)
    for face, twin in REPLACEMENTS.items():
        subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", face, "/d", twin,
                        "/f"], env=env, check=True, timeout=120, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=300)
    return env


if __name__ == "__main__":
    make_prefix(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
